// SPDX-License-Identifier: MIT
// Standard projections: the orientation that puts a chosen pole of the crystal
// at the centre of the figure.
#pragma once

#include "model/Cell.h"
#include "model/Families.h"

#include <optional>

// Why a centring cannot be made.
enum class CentringProblem {
    None,
    NoCell,        // the cell is flat or, built exactly, not real
    RightParallel, // the direction asked for the right lies along the centre pole
};

// The Euler angles that turn the crystal of `cell` (built by `construction`)
// so that the pole of `centre` (its first indices, a plane's normal or a
// direction) lies at the sample's +z, the figure's centre, and the part of
// `right` perpendicular to it points to +x. Without `right`, the first member
// of the centre's family under `group` perpendicular to the centre pole goes
// to +x; where there is none, any perpendicular does. Nothing, with `problem`
// set, where there is no cell or `right` lies along the centre pole.
std::optional<EulerAngles> centredOrientation(const CellParameters &cell, Construction construction,
                                              PointGroup group, const FamilySpec &centre,
                                              const std::optional<FamilySpec> &right,
                                              CentringProblem &problem);
