// SPDX-License-Identifier: MIT
// A set of orientations as comma-separated values. Plain C++, no Qt.
#pragma once

#include "texture/OrientationSet.h"

#include <cstddef>
#include <string>

inline constexpr char OrientationListHeader[] = "phi1,Phi,phi2,weight";

// Appends the rows of orientations [from, to) to `out`, one a line: the Bunge
// angles in degrees (as eulerFromQuaternion gives them: phi1 and phi2 in
// [0, 360), Phi in [0, 180]) and the weight, each with 4 decimals.
void appendOrientationRows(const OrientationSet &set, std::size_t from, std::size_t to,
                           std::string &out);
