// SPDX-License-Identifier: MIT
// Where a window goes on the screen.
#pragma once

#include <QPoint>
#include <QRect>

// The top-left corner nearest to frame's own at which the whole frame lies
// inside `available`: the frame moved the least distance that makes it fit.
// A frame larger than `available` is put at available's top (or left) edge.
QPoint fitInside(const QRect &frame, const QRect &available);
