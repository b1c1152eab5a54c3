// The 3-D view: its one-time OpenGL set-up (which also gives the crystal
// model its start values), the frame with the key hint, the arrow-key camera
// and the scene.
#pragma once

#include <cstdint>

class TOpenGLPanel;
struct GLUquadric;

extern float CameraElevation;    // radians above the equator; Up/Down arrows
extern float CameraAzimuth;      // radians from +x towards +y; Left/Right arrows
extern std::uint8_t ShowKeyHint; // 1 until the first frame with an arrow key held
extern GLUquadric *Quadric;      // every sphere, cylinder, cone and disk of the scene

// The hint's two lines; the strokes add the Polish diacritics of the first.
inline constexpr const char *KeyHintPolish = "Uzyj klawiszy strzalek aby obrocic uklad.";
inline constexpr const char *KeyHintEnglish = "Use arrow key to rotate the coordinate system.";

// Set-up, with the panel's context current: viewport, frustum, GL state, the
// quadric, and the crystal model's start values.
void InitView(TOpenGLPanel &panel);

// One frame, with the context current: clear, key hint, arrow keys, camera, scene.
void DrawFrame(TOpenGLPanel &panel);

// Multiplies the current matrix by the camera's look-at transform.
void PlaceCamera();
