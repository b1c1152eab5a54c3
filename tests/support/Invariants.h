// SPDX-License-Identifier: MIT
// The invariants that hold for every cell the controls can set, checked on
// the model's current state. Compiled with optimisation in every build: the
// sweeps check millions of cells.
#pragma once

#include "ModelTestSupport.h"

#include <initializer_list>

namespace modeltest
{

// Checks the cell the model holds, built from `cell`; empty when all holds,
// else what does not.
QString checkCell(const Cell &cell);

// Checks plane `number` of `family`, selected in the model; empty when all
// holds, else what does not.
QString checkPlane(int family, int number);

// Builds every cell with angles from 20 to 160 in steps of `step` at the given
// edges and orientations and checks it with every plane of every family;
// empty when all holds, else the first failure with its inputs.
QString sweepCells(int step, std::initializer_list<Cell> edgeSets,
                   std::initializer_list<EulerAngles> eulerSets, long &cells, long &planes);

} // namespace modeltest
