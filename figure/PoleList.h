// SPDX-License-Identifier: MIT
// The poles of a crystal as comma-separated values, as the command line lists them.
#pragma once

#include "Crystal.h"

#include <QString>

#include <optional>

// The columns: the family, the plane's number in it, its Miller indices in the
// drawn cell, its pole (x, y, z) on the sphere of radius 100, the pole's angle
// from +z and azimuth (degrees), its hemisphere and its equal-angle projection (X, Y).
inline constexpr char PoleListHeader[] = "family,plane,h,k,l,x,y,z,theta,azimuth,hemisphere,X,Y";

// The header and one row per plane of `family` (of all three families when
// none is given), in the families' and the planes' order; coordinates with 4
// decimals, angles with 2, the azimuth in [0, 360).
QString poleList(const Crystal &crystal, std::optional<int> family);
