// SPDX-License-Identifier: MIT
#pragma once

#include "Crystal.h"

struct GLUquadric;

// Draws the reference sphere, the axes, the crystal's cell and its selected
// plane (when shown; neither where there is no cell to draw) and the
// equatorial disk, after the camera is placed, with `quadric` for every
// sphere, cylinder, cone and disk, and lines and points `pixelRatio` device
// pixels wide for each pixel (the current line width and point size). The
// translucent plane face and disk blend with whatever lies behind them. Leaves
// blending and line smoothing off, the line width at `pixelRatio`, depth
// writes on, the quadric filled and the matrix stack as found.
void DrawScene(const Crystal &crystal, GLUquadric *quadric, float pixelRatio);
