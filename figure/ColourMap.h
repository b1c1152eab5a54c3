// SPDX-License-Identifier: MIT
// The texture figure's colour map: sequential and perceptually uniform, from
// a pale cream through orange and crimson to a dark violet, its lightness
// falling and its steps equal in CIELAB (D65) from one end to the other, so
// that equal steps of density look equal and the map reads in grey too.
#pragma once

#include <QColor>

// The colour at t from 0 (the least density) to 1 (the most), clamped.
QColor densityColour(double t);
