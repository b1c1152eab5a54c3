// SPDX-License-Identifier: MIT
#include "ui/CrystalModel.h"

#include "model/ModelVariables.h"

// Each setter copies the current inputs, edits the copy and passes it to setInputs, the one path
// that recomputes, publishes and then emits. The constructor publishes the start crystal without a
// signal, since nothing can be connected yet.
CrystalModel::CrystalModel(QObject *parent) : QObject(parent), current(computeCrystal({}))
{
    publishCrystal(current);
}

void CrystalModel::setInputs(const CrystalInputs &inputs)
{
    // Equal inputs end here, so a view that sets back the value it was just told of starts no loop
    // of signals.
    if (inputs == current.inputs)
        return;
    current = computeCrystal(inputs);
    // Published before the signal, so that a slot reading the program-wide variables finds them
    // equal to the crystal it receives.
    publishCrystal(current);
    emit changed(current);
}

void CrystalModel::setCell(const CellParameters &cell)
{
    CrystalInputs in = current.inputs;
    // Comes before the assignment, so that the given cell has the last word over whatever cell
    // dropMaterial leaves.
    dropMaterial(in);
    in.cell = cell;
    setInputs(in);
}

void CrystalModel::setEuler(const EulerAngles &euler)
{
    CrystalInputs in = current.inputs;
    in.euler = euler;
    setInputs(in);
}

void CrystalModel::setConstruction(Construction construction)
{
    CrystalInputs in = current.inputs;
    if (construction == Construction::Designed)
        dropMaterial(in);
    in.construction = construction;
    setInputs(in);
}

void CrystalModel::setShowPlane(bool shown)
{
    CrystalInputs in = current.inputs;
    in.showPlane = shown;
    setInputs(in);
}

void CrystalModel::setFamily(int family)
{
    CrystalInputs in = current.inputs;
    in.family = family;
    in.chosen.reset();
    setInputs(in);
}

void CrystalModel::setPlane(int number)
{
    CrystalInputs in = current.inputs;
    in.setPlaneOf(in.family, number);
    in.chosen.reset();
    setInputs(in);
}

void CrystalModel::setFamilies(const std::vector<FamilySpec> &families)
{
    CrystalInputs in = current.inputs;
    const auto family = [](const std::vector<FamilySpec> &list, int k) {
        return k < int(list.size()) ? std::optional(list[std::size_t(k)]) : std::nullopt;
    };
    // The choice names its family by position: with family 1 chosen, removing family 0 puts a
    // different entry, or none, in place 1.
    if (in.chosen) {
        // The same family in the same place, shown as before: kept.
        const std::optional<FamilySpec> was = family(in.families, in.chosen->family);
        const std::optional<FamilySpec> is = family(families, in.chosen->family);
        if (!was || !is || was->kind != is->kind || was->indices != is->indices || !is->shown)
            in.chosen.reset();
    }
    in.families = families;
    setInputs(in);
}

void CrystalModel::setPointGroup(std::optional<PointGroup> group)
{
    CrystalInputs in = current.inputs;
    dropMaterial(in);
    in.pointGroup = group;
    setInputs(in);
}

void CrystalModel::setMaterial(const Material &material)
{
    CrystalInputs in = current.inputs;
    in.material = material;
    applyMaterial(in);
    setInputs(in);
}

void CrystalModel::setChosen(std::optional<PoleChoice> chosen)
{
    CrystalInputs in = current.inputs;
    in.chosen = chosen;
    setInputs(in);
}

void CrystalModel::setFamilyShown(bool shown)
{
    CrystalInputs in = current.inputs;
    in.familyShown = shown;
    setInputs(in);
}

void CrystalModel::setCompanion(bool shown)
{
    CrystalInputs in = current.inputs;
    in.companion = shown;
    setInputs(in);
}
