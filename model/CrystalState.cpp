// SPDX-License-Identifier: MIT
#include "model/Crystal.h"

#include "model/Stereogram.h"

#include <algorithm>

namespace
{

// The direction of the selected plane's indices, or the plane of the selected
// direction's: the chosen member's, else the designed plane's Miller indices.
std::optional<ChosenPole> companionOf(const Crystal &crystal, Vec3 a, Vec3 b, Vec3 c)
{
    // Without a chosen member the designed plane stands in: its pole vector is turned back into
    // Miller indices on the drawn edges, so the companion follows the cell as drawn.
    const bool designed = !crystal.chosen;
    const PoleKind kind = designed ? PoleKind::Plane : crystal.chosen->kind;
    const Indices indices =
        designed ? millerIndices(toVec3(crystal.plane.pole), {a, b, c}) : crystal.chosen->indices;
    // The three numbers are kept and only the kind is swapped: a chosen plane (1 1 0) gives the
    // direction [1 1 0]. The two are in general parallel only in a cubic cell.
    const FamilySpec other{kind == PoleKind::Plane ? PoleKind::Direction : PoleKind::Plane, indices,
                           std::nullopt, true};
    // C1 holds the identity alone, so the list has the given indices and no symmetry equivalents.
    // It is empty for indices 0 0 0 or a flat cell.
    const std::vector<FamilyMember> members =
        familyMembers(other, PointGroup::C1, crystal.inputs.cell, a, b, c);
    if (members.empty())
        return std::nullopt;
    return chosenPole(other, members.front(), a, b, c);
}

} // namespace

// Overwrites the cell, construction and point group from the material alone, so a second call
// gives the same result. Without a material the typed values stay.
void applyMaterial(CrystalInputs &inputs)
{
    if (!inputs.material)
        return;
    inputs.cell = drawingCell(*inputs.material);
    inputs.construction = Construction::Exact;
    inputs.pointGroup = materialPointGroup(*inputs.material);
}

void dropMaterial(CrystalInputs &inputs)
{
    if (!inputs.material)
        return;
    // Only the cell is converted back here; the construction and point group set by applyMaterial
    // keep their values.
    inputs.material.reset();
    inputs.cell = typedCell(inputs.cell);
}

std::vector<SymmetryMatrix> familyOperations(const CrystalInputs &inputs)
{
    // A material's operations come straight from its space group, in that group's own axes, so no
    // setting is derived from the cell.
    if (inputs.material)
        return pointOperations(inputs.material->spaceGroup);
    return familyOperations(familyGroup(inputs.pointGroup, inputs.cell), inputs.cell);
}

std::optional<bool> familyAbsent(const CrystalInputs &inputs, const FamilySpec &family)
{
    // Nothing means that the question does not apply, which callers must keep apart from false, a
    // plane that is present.
    if (!inputs.material || family.kind != PoleKind::Plane)
        return std::nullopt;
    return isAbsent(inputs.material->spaceGroup, family.indices);
}

Crystal computeCrystal(const CrystalInputs &inputs)
{
    Crystal crystal;
    crystal.inputs = inputs;
    // This changes the copy only. From here the cell, construction and point group must be read
    // from crystal.inputs, since those in inputs may be out of date.
    applyMaterial(crystal.inputs);
    crystal.condition = cellCondition(crystal.inputs.cell);
    const CellParameters &cell = crystal.inputs.cell;
    const EulerAngles &e = inputs.euler;
    crystal.corners = crystal.inputs.construction == Construction::Exact
                          ? constructExactCell(cell, e.phi1, e.Phi, e.phi2)
                          : constructCell(cell, e.phi1, e.Phi, e.phi2);
    // A plane number outside its family gives null corners, and crystal.plane then keeps its
    // default.
    if (const std::int8_t *corners = planeCorners(inputs.family, inputs.plane()))
        crystal.plane = computePlane(crystal.corners, inputs.family, corners);
    // applyMaterial has set the point group whenever there is a material, so the dereference
    // holds; that group is used without the test against the cell's metric.
    crystal.group =
        inputs.material ? *crystal.inputs.pointGroup : familyGroup(crystal.inputs.pointGroup, cell);
    if (!crystal.hasCell())
        return crystal;
    const Vec3 a = toVec3(crystal.corners[0]), b = toVec3(crystal.corners[2]),
               c = toVec3(crystal.corners[6]);
    const std::vector<SymmetryMatrix> ops = familyOperations(crystal.inputs);
    // A family without members still adds an empty list, so members[i] belongs to families[i]; the
    // choice below indexes both.
    for (const FamilySpec &family : inputs.families)
        crystal.members.push_back(familyMembers(family, ops, a, b, c));
    if (const std::optional<PoleChoice> &chosen = inputs.chosen;
        chosen && chosen->family >= 0 && std::size_t(chosen->family) < crystal.members.size()) {
        const std::vector<FamilyMember> &members = crystal.members[std::size_t(chosen->family)];
        if (chosen->member >= 0 && std::size_t(chosen->member) < members.size())
            crystal.chosen = chosenPole(inputs.families[std::size_t(chosen->family)],
                                        members[std::size_t(chosen->member)], a, b, c);
    }
    // This has to follow the choice above, because companionOf reads crystal.chosen and otherwise
    // falls back to the designed plane.
    if (inputs.companion)
        crystal.companion = companionOf(crystal, a, b, c);
    return crystal;
}
