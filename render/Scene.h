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
    bool light = false; // on a white background, for print (ScenePalette)
    bool operator==(const SceneStyle &) const = default;
};

// A colour: red, green and blue from 0 to 1.
struct Rgb {
    float r, g, b;
};

// Every colour of the 3-D view: on its black background, or on white for
// print, where dark lines replace the white ones and each colour is a darker,
// saturated one that reads on white (the yellow pole amber), all kept apart.
struct ScenePalette {
    Rgb background;
    Rgb sphere;              // the reference sphere's points
    Rgb axisX, axisY, axisZ; // the axes' arrows
    Rgb corner, edge;        // the cell's corners and edges
    Rgb face, outline;       // the selected plane (the face at alpha 0.5)
    Rgb normal;              // the normal, the line to the pole, a direction's arrow
    Rgb projection;          // the projection ray, the projected point, the trace
    Rgb pole;                // the pole on the sphere
    Rgb companion;           // the direction of a plane's indices, or its plane
    Rgb disk;                // the equatorial disk (at alpha 0.5)
    Rgb hint;                // the view's key hint
};
const ScenePalette &scenePalette(bool light);

// Draws the reference sphere, the axes, the crystal's cell and its selected
// plane (when shown, with its trace when the style asks; neither where there
// is no cell to draw) and the equatorial disk, after the camera is placed,
// with `quadric` for every sphere, cylinder, cone and disk. The translucent
// plane face and disk blend with whatever lies behind them. Leaves blending,
// line smoothing and stippling off, the line width at style.lineWidth, depth
// writes on, the quadric filled and the matrix stack as found.
void DrawScene(const Crystal &crystal, GLUquadric *quadric, const SceneStyle &style);
