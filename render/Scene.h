#pragma once

// Draws the reference sphere, the axes, the cell, the selected plane (when
// shown) and the equatorial disk from the crystal model, after the camera is
// placed. Leaves blending and line smoothing off, line width 1, the quadric
// filled and the matrix stack as found.
void DrawScene();
