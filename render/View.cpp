// SPDX-License-Identifier: MIT
#include "View.h"

#include "Camera.h"
#include "KeyState.h"
#include "OpenGLPanel.h"
#include "Scene.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

float CameraElevation;
float CameraAzimuth;
double CameraDistance = CameraRadius;
std::uint8_t ShowKeyHint = 1;
GLUquadric *Quadric;

namespace
{

// A diacritic stroke over letter `letter` of the first hint line, in pixels
// relative to that letter's left edge (x) and to the panel's top (y).
struct TStroke {
    int letter;
    int x0, y0, x1, y1;
};

constexpr TStroke HintStrokes[] = {
    {1, 2, 11, 2, 12},  // dot: Użyj
    {19, 0, 17, 3, 14}, // bar: strzałek
    {30, 3, 12, 5, 10}, // acute: obrócić (o)
    {33, 2, 12, 4, 10}, // acute: obrócić (c)
    {37, 0, 17, 3, 14}, // bar: układ
};

constexpr int HintLeft = 20;

// The far plane the projection was last set with.
double ProjectedFar = 0;

// What the last frame drawn showed.
TViewState Drawn;

// Where a left drag last was, while one goes on.
bool Dragging = false;
QPointF DragFrom;

// Left edge of letter `index` of the first line, in device pixels, from the glyph
// advances of the panel's font.
double LetterLeft(const TOpenGLPanel &panel, int index)
{
    double x = HintLeft * panel.PixelRatio();
    for (int k = 0; k < index; ++k)
        x += panel.GlyphAdvance(KeyHintPolish[k]);
    return x;
}

// The overlay is laid out in pixels and drawn in device pixels, `PixelRatio` to a pixel.
void DrawKeyHint(TOpenGLPanel &panel)
{
    const double r = panel.PixelRatio();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, panel.Width(), panel.Height(), 0.0, 1.0, -1.0);
    glMatrixMode(GL_MODELVIEW);

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glRasterPos2d(HintLeft * r, 20 * r);
    panel.Draw2DText(KeyHintPolish);
    glRasterPos2d(HintLeft * r, 40 * r);
    panel.Draw2DText(KeyHintEnglish);

    glBegin(GL_LINES);
    for (const TStroke &stroke : HintStrokes) {
        const double left = LetterLeft(panel, stroke.letter);
        glVertex2d(left + stroke.x0 * r, stroke.y0 * r);
        glVertex2d(left + stroke.x1 * r, stroke.y1 * r);
    }
    glEnd();

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// Adds `step` radians to `angle`, stored back as a 32-bit float.
void Turn(float &angle, double step)
{
    angle = static_cast<float>(double(angle) + step);
    ShowKeyHint = 0;
}

bool AnyArrowKeyDown()
{
    return IsKeyDown(VK_UP) || IsKeyDown(VK_DOWN) || IsKeyDown(VK_LEFT) || IsKeyDown(VK_RIGHT);
}

void PollArrowKeys()
{
    if (IsKeyDown(VK_UP))
        Turn(CameraElevation, +CameraStep);
    if (IsKeyDown(VK_DOWN))
        Turn(CameraElevation, -CameraStep);
    if (IsKeyDown(VK_LEFT))
        Turn(CameraAzimuth, +CameraStep);
    if (IsKeyDown(VK_RIGHT))
        Turn(CameraAzimuth, -CameraStep);
}

} // namespace

void InitView(TOpenGLPanel &panel)
{
    ResizeView(panel);
    glLoadIdentity();

    glEnable(GL_DEPTH_TEST);
    Quadric = gluNewQuadric();
    gluQuadricDrawStyle(Quadric, GLU_POINT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    ResetCamera();
    setStartValues();
}

// The frustum: near 3, far as the camera's distance needs (500 at the start), bounds
// -1..1 on the panel's shorter side and the aspect ratio on its longer one.
void ResizeView(TOpenGLPanel &panel)
{
    const int width = panel.Width(), height = panel.Height();
    glViewport(0, 0, width, height);

    ProjectedFar = FarPlane(CameraDistance);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (height >= width) {
        const double r = double(height) / width;
        glFrustum(-1.0, 1.0, -r, r, NearPlane, ProjectedFar);
    } else {
        const double r = double(width) / height;
        glFrustum(-r, r, -1.0, 1.0, NearPlane, ProjectedFar);
    }
    glMatrixMode(GL_MODELVIEW);
}

void DoneView()
{
    gluDeleteQuadric(Quadric);
    Quadric = nullptr;
}

void DrawFrame(TOpenGLPanel &panel)
{
    if (FarPlane(CameraDistance) != ProjectedFar)
        ResizeView(panel);
    const auto pixelRatio = static_cast<float>(panel.PixelRatio());
    glLineWidth(pixelRatio);
    glPointSize(pixelRatio);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const std::uint8_t hint = ShowKeyHint;
    if (hint == 1)
        DrawKeyHint(panel);
    PollArrowKeys();
    Drawn = ViewState(panel);
    Drawn.hint = hint;
    PlaceCamera();
    DrawScene(pixelRatio);
    glFlush();
}

void PlaceCamera()
{
    const TLookAt view = CameraLookAt(CameraElevation, CameraAzimuth, CameraDistance);
    gluLookAt(view.eye[0], view.eye[1], view.eye[2], 0.0, 0.0, 0.0, view.up[0], view.up[1],
              view.up[2]);
}

void ResetCamera()
{
    CameraElevation = CameraAzimuth = StartCameraAngle;
    CameraDistance = CameraRadius;
}

void ViewMouseDown(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    Dragging = true;
    DragFrom = event.position();
}

void ViewMouseMove(const QMouseEvent &event)
{
    if (!Dragging)
        return;
    const QPointF moved = event.position() - DragFrom;
    DragFrom = event.position();
    if (moved.isNull())
        return;
    const TOrbit orbit = DragOrbit({CameraElevation, CameraAzimuth}, moved.x(), moved.y());
    CameraElevation = orbit.elevation;
    CameraAzimuth = orbit.azimuth;
    ShowKeyHint = 0;
}

void ViewMouseUp(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton)
        Dragging = false;
}

void ViewMouseWheel(const QWheelEvent &event)
{
    CameraDistance = WheelDistance(CameraDistance, event.angleDelta().y() / 120.0);
}

TViewState ViewState(const TOpenGLPanel &panel)
{
    return {currentInputs(), CameraElevation, CameraAzimuth,  CameraDistance,
            ShowKeyHint,     panel.Width(),   panel.Height(), panel.PixelRatio()};
}

bool ViewNeedsFrame(const TOpenGLPanel &panel)
{
    return AnyArrowKeyDown() || ViewState(panel) != Drawn;
}
