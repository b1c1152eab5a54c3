// SPDX-License-Identifier: MIT
// CrystalModel: the one owner of the crystal. It holds the inputs (the cell,
// the orientation as given, the construction, the plane and its family),
// computes the crystal from them through the model's plain functions, keeps
// the model's program-wide variables equal to it, and tells every change to
// whoever shows it. It has the start values from the moment it exists.
#pragma once

#include "model/Crystal.h"

#include <QObject>

class CrystalModel : public QObject
{
    Q_OBJECT

public:
    explicit CrystalModel(QObject *parent = nullptr);

    const Crystal &crystal() const { return current; }
    const CrystalInputs &inputs() const { return current.inputs; }

    // Each setter changes what it names, leaves the rest, and recomputes and
    // emits changed() when anything changed.
    void setInputs(const CrystalInputs &inputs);
    // A typed cell, a chosen point group or the designed construction leaves
    // the crystal of a file, if any, for the typed cell nearest its drawn one.
    void setCell(const CellParameters &cell);
    void setEuler(const EulerAngles &euler);
    void setConstruction(Construction construction);
    void setShowPlane(bool shown);
    // The designed family, with the plane it keeps, or the selected family's
    // plane number; either returns the 3-D view to the designed plane.
    void setFamily(int family);
    void setPlane(int number);
    // The added families; a chosen pole goes with its family.
    void setFamilies(const std::vector<FamilySpec> &families);
    // The point group of the families (none: the holohedry of the cell's lattice).
    void setPointGroup(std::optional<PointGroup> group);
    // The crystal of a structure file: its cell, exactly built, and its space group.
    void setMaterial(const Material &material);
    // The pole of an added family shown in 3-D instead of the designed plane (none: that plane).
    void setChosen(std::optional<PoleChoice> chosen);
    // With the selected plane also the direction of its indices, and the other way round.
    void setCompanion(bool shown);
    // The designed family on the pole figure, or hidden from it.
    void setFamilyShown(bool shown);

signals:
    // The crystal has changed; `crystal` is the new one.
    void changed(const Crystal &crystal);

private:
    Crystal current;
};
