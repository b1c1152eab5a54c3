// SPDX-License-Identifier: MIT
#pragma once

// Draws the reference sphere, the axes, the cell, the selected plane (when
// shown) and the equatorial disk from the crystal model, after the camera is
// placed, with lines and points `pixelRatio` device pixels wide for each pixel
// (the current line width and point size). The translucent plane face and disk
// blend with whatever lies behind them. Leaves blending and line smoothing off,
// the line width at `pixelRatio`, depth writes on, the quadric filled and the
// matrix stack as found.
void DrawScene(float pixelRatio);
