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

// The lattice direction [u v w] that goes to the right of a centred pole when
// none is asked for: of the directions u a + v b + w c (each index -9..9, not all
// zero) perpendicular to the pole of `centre` (a plane (h k l): h u + k v + l w
// = 0; a direction: perpendicular in the metric of the edges a, b, c, its cosine
// within 1e-6, as the single-precision corners allow), the one with the least
// u^2 + v^2 + w^2; of those, the greatest in the order of u, then v, then w
// (so [1 0 0] before [0 1 0] before [0 0 1] before [0 0 -1] before [-1 0 0], and
// [1 0 -1] before [1 -1 0] before [0 1 -1]). Nothing where no lattice direction
// in that range is perpendicular (a direction of a cell of general metric).
std::optional<Indices> shortestPerpendicular(const FamilySpec &centre, Vec3 a, Vec3 b, Vec3 c);

// The Euler angles that turn the crystal of `cell` (built by `construction`)
// so that the pole of `centre` (its first indices, a plane's normal or a
// direction) lies at the sample's +z, the figure's centre, and the part of
// `right` perpendicular to it points to +x. Without `right`, the
// shortestPerpendicular direction goes to +x; where there is none, any
// perpendicular does. `group` is the point group of the cell. Nothing, with
// `problem` set, where there is no cell or `right` lies along the centre pole.
std::optional<EulerAngles> centredOrientation(const CellParameters &cell, Construction construction,
                                              PointGroup group, const FamilySpec &centre,
                                              const std::optional<FamilySpec> &right,
                                              CentringProblem &problem);
