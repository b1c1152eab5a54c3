// SPDX-License-Identifier: MIT
// The poles of a crystal as comma-separated values, as the command line lists them.
#pragma once

#include "figure/PoleFigure.h"
#include "model/Crystal.h"
#include "model/Stereogram.h"

#include <QString>

#include <optional>

// The columns: the family, the plane's number in it, its Miller indices in the
// drawn cell, its pole (x, y, z) on the sphere of radius 100, the pole's angle
// from +z and azimuth (degrees), its hemisphere and its projection (X, Y) on the net.
inline constexpr char PoleListHeader[] = "family,plane,h,k,l,x,y,z,theta,azimuth,hemisphere,X,Y";

// The header, one row per plane of the designed `family` (of all three families
// when none is given), in the families' and the planes' order, then one row per
// member of each added family, in the order of Crystal::members: the family as
// given ("{1 0 -1 2}", "<2 -1 -1 0>"), the member's number in it from 1, its
// three-index indices, and its pole 100 times its unit vector. Coordinates with
// 4 decimals, angles with 2, the azimuth in [0, 360); a pole that isUpper (z at
// least -1e-9 of its length: both ends of a pole on the equator) in the upper
// hemisphere, projected from the south pole, any other in the lower, projected
// from the north pole, on the net `net` (the designed
// poles on the Wulff net exactly where the model projects them).
// Only the rows of the poles `hemisphere` shows (shownIn) are listed.
QString poleList(const Crystal &crystal, std::optional<int> family, Net net,
                 Hemisphere hemisphere = Hemisphere::Both);
