// SPDX-License-Identifier: MIT
#include "model/Families.h"

#include "model/Crystal.h"
#include "model/Lattice.h"

#include <algorithm>

namespace
{

TVertex toVertex(Vec3 v)
{
    return {float(v.x), float(v.y), float(v.z)};
}

} // namespace

// The first failed test decides the problem reported, and success resets it to None, so a caller
// can reuse the variable.
std::optional<FamilySpec> familyFromIndices(PoleKind kind, const std::vector<int> &indices,
                                            const CellParameters &cell, FamilyProblem &problem)
{
    problem = FamilyProblem::None;
    // The count comes first, then the range, then all zeros. The range also keeps the sums of the
    // four-index conversion small: at most 2 * 9 + 9 = 27 in magnitude.
    if (indices.size() != 3 && indices.size() != 4)
        problem = FamilyProblem::Count;
    else if (std::any_of(indices.begin(), indices.end(),
                         [](int i) { return i < -MaxIndex || i > MaxIndex; }))
        problem = FamilyProblem::Range;
    else if (std::all_of(indices.begin(), indices.end(), [](int i) { return i == 0; }))
        problem = FamilyProblem::Zero;
    if (problem != FamilyProblem::None)
        return std::nullopt;
    FamilySpec family;
    family.kind = kind;
    if (indices.size() == 3) {
        family.indices = {indices[0], indices[1], indices[2]};
        return family;
    }
    const FourIndices four{indices[0], indices[1], indices[2], indices[3]};
    // Tested before the lattice, so 1 0 0 0 on a cubic cell is reported as ThirdIndex, not
    // NotHexagonal.
    if (!isMillerBravais(four)) {
        problem = FamilyProblem::ThirdIndex;
        return std::nullopt;
    }
    if (latticeSystem(cell) != LatticeSystem::Hexagonal) {
        problem = FamilyProblem::NotHexagonal;
        return std::nullopt;
    }
    family.four = four;
    // Both conversions fail only on the third index, already checked, so the dereference holds.
    // The plane (1 0 -1 1) becomes (1 0 1) undivided, while the direction [2 -1 -1 0] becomes [3 0
    // 0] and is reduced to [1 0 0].
    family.indices = *(kind == PoleKind::Plane ? threeIndexPlane(four) : threeIndexDirection(four));
    return family;
}

FamilySpec multipleOf(const FamilySpec &family, int n)
{
    FamilySpec multiple = family;
    // Both forms are scaled separately. Converting the scaled four indices again would reduce a
    // direction and lose n: [4 -2 -2 0] would give [1 0 0], not [2 0 0]. The products are not
    // checked against MaxIndex.
    multiple.indices = {n * family.indices.h, n * family.indices.k, n * family.indices.l};
    if (const std::optional<FourIndices> &four = family.four)
        multiple.four = FourIndices{n * four->h, n * four->k, n * four->i, n * four->l};
    return multiple;
}

std::vector<FamilySpec> standardFamilies(const CellParameters &cell)
{
    using enum PoleKind;
    std::vector<std::pair<PoleKind, std::vector<int>>> given;
    const LatticeSystem lattice = latticeSystem(cell);
    if (lattice == LatticeSystem::Cubic) {
        given = {{Plane, {1, 0, 0}}, {Plane, {1, 1, 0}}, {Plane, {1, 1, 1}}};
    } else if (lattice == LatticeSystem::Hexagonal) {
        given = {{Plane, {0, 0, 0, 1}},
                 {Plane, {1, 0, -1, 0}},
                 {Plane, {1, 1, -2, 0}},
                 {Plane, {1, 0, -1, 1}}};
    } else {
        // The three axis planes come first, then the three axis directions, six families in all.
        const std::vector<int> axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (PoleKind kind : {Plane, Direction})
            for (const std::vector<int> &axis : axes)
                given.push_back({kind, axis});
    }
    std::vector<FamilySpec> families;
    FamilyProblem problem = FamilyProblem::None;
    // Four-index entries occur only in the hexagonal branch, for this same cell, so the lattice
    // test in familyFromIndices passes. A new entry must also meet its range and third-index
    // rules, as the result is dereferenced unchecked.
    for (const auto &[kind, indices] : given)
        families.push_back(*familyFromIndices(kind, indices, cell, problem)); // all valid here
    return families;
}

PointGroup familyGroup(std::optional<PointGroup> chosen, const CellParameters &cell)
{
    // A chosen group that does not fit the metric is passed over for this cell, not reported; the
    // caller's choice is left unchanged.
    if (chosen && fits(*chosen, cell))
        return *chosen;
    return holohedry(latticeSystem(cell));
}

std::vector<SymmetryMatrix> familyOperations(PointGroup group, const CellParameters &cell)
{
    // The matrices of a group depend on how its elements lie along the axes, so the setting is
    // taken from the cell before they are built.
    return operations(group, settingOn(group, cell));
}

std::vector<FamilyMember> familyMembers(const FamilySpec &family, PointGroup group,
                                        const CellParameters &cell, Vec3 a, Vec3 b, Vec3 c)
{
    return familyMembers(family, familyOperations(group, cell), a, b, c);
}

std::vector<FamilyMember> familyMembers(const FamilySpec &family,
                                        const std::vector<SymmetryMatrix> &ops, Vec3 a, Vec3 b,
                                        Vec3 c)
{
    const EdgeVectors edges{a, b, c};
    const std::optional<ReciprocalVectors> reciprocal = reciprocalVectors(edges);
    // A flat cell has no reciprocal vectors. Directions are refused then too, although they need
    // only the edges.
    if (family.indices == Indices{} || !reciprocal)
        return {};
    const bool plane = family.kind == PoleKind::Plane;
    // Plane indices transform as a row and direction indices as a column, which differ in oblique
    // axes, so each kind has its own routine.
    const std::vector<Indices> indices =
        plane ? planeFamily(family.indices, ops) : directionFamily(family.indices, ops);
    std::vector<FamilyMember> members;
    members.reserve(indices.size());
    for (const Indices &i : indices) {
        const Vec3 v = plane ? planeNormal(i, *reciprocal) : directionVector(i, edges);
        // An entry whose vector cannot be normalised is skipped. Member numbers count places in
        // this returned list.
        if (const std::optional<Vec3> unit = normalized(v))
            members.push_back({i, *unit});
    }
    return members;
}

ChosenPole chosenPole(const FamilySpec &family, const FamilyMember &member, Vec3 a, Vec3 b, Vec3 c)
{
    ChosenPole chosen;
    chosen.kind = family.kind;
    chosen.indices = member.indices;
    // A direction skips the block below, so its outline stays empty and its centre stays at the
    // origin.
    Vec3 centre{};
    if (family.kind == PoleKind::Plane) {
        // The indices are used unreduced: (2 0 0) cuts the cell at u = 1/2, while (1 0 0) gives
        // the face u = 1.
        const std::vector<Vec3> section = cellSection(member.indices);
        for (const Vec3 &uvw : section) {
            const Vec3 p = cellPoint(uvw, {a, b, c});
            chosen.outline.push_back(toVertex(p));
            // The mean of the vertices, summed in double before narrowing: for (1 1 1) it is (a +
            // b + c) / 3.
            centre = centre + (1.0 / double(section.size())) * p;
        }
    }
    chosen.centre = toVertex(centre);
    chosen.normalTip = toVertex(centre + 20.0 * member.unit);
    chosen.pole = toVertex(100.0 * member.unit);
    // The pole must already be on the sphere of radius 100. The call also sets projectionCentreZ
    // by reference: a pole at (100, 0, 0) projects to itself, from z = -100.
    chosen.projection = projectPole(chosen.pole, chosen.projectionCentreZ);
    return chosen;
}
