// SPDX-License-Identifier: MIT
#include "CrystalModel.h"

// Holds the current crystal and recomputes it when its inputs change: each setter of a single
// value edits a copy of the inputs and hands it to setInputs, the one place that computes,
// publishes and signals.
CrystalModel::CrystalModel(QObject *parent) : QObject(parent), current(computeCrystal({}))
{
    publishCrystal(current);
}

void CrystalModel::setInputs(const CrystalInputs &inputs)
{
    // Equal inputs stop here, so a control that sets its value again on `changed` starts no
    // endless round.
    if (inputs == current.inputs)
        return;
    current = computeCrystal(inputs);
    // Published before the signal, so receivers find the new crystal already in place.
    publishCrystal(current);
    emit changed(current);
}

void CrystalModel::setCell(const CellParameters &cell)
{
    CrystalInputs in = current.inputs;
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
    setInputs(in);
}

void CrystalModel::setPlane(int number)
{
    CrystalInputs in = current.inputs;
    // The number is stored for the family chosen now, so to set both, call setFamily first.
    in.setPlaneOf(in.family, number);
    setInputs(in);
}
