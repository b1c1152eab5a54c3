// SPDX-License-Identifier: MIT
#pragma once

#include "model/Crystal.h"

struct GLUquadric;

// How the scene is drawn: lines and points `lineWidth` device pixels wide for
// each pixel of the design (the device-pixel ratio times any enlargement), and
// whether the selected plane's trace is drawn (the great circle in which the
// plane through the centre parallel to it cuts the sphere, dashed below the
// equator, and its projection on the disk, the figure's trace).
struct SceneStyle {
    float lineWidth = 1;
    bool trace = true;
    bool operator==(const SceneStyle &) const = default;
};

// Draws the reference sphere, the axes, the crystal's cell and its selected
// plane (when shown, with its trace when the style asks; neither where there
// is no cell to draw) and the equatorial disk, after the camera is placed,
// with `quadric` for every sphere, cylinder, cone and disk. The translucent
// plane face and disk blend with whatever lies behind them. Leaves blending,
// line smoothing and stippling off, the line width at style.lineWidth, depth
// writes on, the quadric filled and the matrix stack as found.
void DrawScene(const Crystal &crystal, GLUquadric *quadric, const SceneStyle &style);
