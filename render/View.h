// SPDX-License-Identifier: MIT
// The 3-D view: its one-time OpenGL set-up (which also gives the crystal
// model its start values), the frame with the key hint, the camera turned by
// the arrow keys and the mouse, and the scene. A frame is drawn when
// something it shows has changed.
#pragma once

#include "Crystal.h"

#include <cstdint>

class QMouseEvent;
class QWheelEvent;
class TOpenGLPanel;
struct GLUquadric;

extern float CameraElevation;    // radians above the equator; Up/Down arrows, vertical drag
extern float CameraAzimuth;      // radians from +x towards +y; Left/Right arrows, horizontal drag
extern double CameraDistance;    // the eye's distance from the origin; the mouse wheel
extern std::uint8_t ShowKeyHint; // 1 until the first frame with an arrow key held, or a drag
extern GLUquadric *Quadric;      // every sphere, cylinder, cone and disk of the scene

// The hint's two lines; the strokes add the Polish diacritics of the first.
inline constexpr const char *KeyHintPolish = "Uzyj klawiszy strzalek aby obrocic uklad.";
inline constexpr const char *KeyHintEnglish = "Use arrow key to rotate the coordinate system.";

// Set-up, with the panel's context current: viewport, frustum, GL state, the
// quadric, and the crystal model's start values.
void InitView(TOpenGLPanel &panel);

// With the context current: the viewport and the frustum for the panel's size.
void ResizeView(TOpenGLPanel &panel);

// With the context current, before it goes: deletes the quadric.
void DoneView();

// One frame, with the context current: clear, key hint, arrow keys, camera, scene.
void DrawFrame(TOpenGLPanel &panel);

// Multiplies the current matrix by the camera's look-at transform.
void PlaceCamera();

// The start camera: elevation and azimuth 0.6, distance 380. The key hint stays as it is.
void ResetCamera();

// The mouse over the view: a left drag orbits the camera, the wheel moves it nearer or further.
void ViewMouseDown(const QMouseEvent &event);
void ViewMouseMove(const QMouseEvent &event);
void ViewMouseUp(const QMouseEvent &event);
void ViewMouseWheel(const QWheelEvent &event);

// Everything a frame's picture depends on, besides the arrow keys it polls.
struct TViewState {
    CrystalInputs model;
    float elevation = 0, azimuth = 0;
    double distance = 0;
    std::uint8_t hint = 0;
    int width = 0, height = 0; // device pixels
    double pixelRatio = 0;
    bool operator==(const TViewState &) const = default;
};

// What the next frame of `panel` would show.
TViewState ViewState(const TOpenGLPanel &panel);

// Whether a frame would differ from the last one drawn: an arrow key is held,
// or the state has changed since (or no frame has been drawn yet).
bool ViewNeedsFrame(const TOpenGLPanel &panel);
