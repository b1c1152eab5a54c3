#include "View.h"

#include "Camera.h"
#include "Crystal.h"
#include "KeyState.h"
#include "OpenGLPanel.h"
#include "Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

float CameraElevation;
float CameraAzimuth;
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

// Left edge of letter `index` of the first line, from the glyph advances of the panel's font.
int LetterLeft(const TOpenGLPanel &panel, int index)
{
    int x = HintLeft;
    for (int k = 0; k < index; ++k)
        x += panel.GlyphAdvance(KeyHintPolish[k]);
    return x;
}

void DrawKeyHint(TOpenGLPanel &panel)
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, panel.Width(), panel.Height(), 0.0, 1.0, -1.0);
    glMatrixMode(GL_MODELVIEW);

    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glRasterPos2i(HintLeft, 20);
    panel.Draw2DText(KeyHintPolish);
    glRasterPos2i(HintLeft, 40);
    panel.Draw2DText(KeyHintEnglish);

    glBegin(GL_LINES);
    for (const TStroke &stroke : HintStrokes) {
        const int left = LetterLeft(panel, stroke.letter);
        glVertex2i(left + stroke.x0, stroke.y0);
        glVertex2i(left + stroke.x1, stroke.y1);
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
    const int width = panel.Width(), height = panel.Height();
    glViewport(0, 0, width, height);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (height >= width) {
        const double r = double(height) / width;
        glFrustum(-1.0, 1.0, -r, r, 3.0, 500.0);
    } else {
        const double r = double(width) / height;
        glFrustum(-r, r, -1.0, 1.0, 3.0, 500.0);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glEnable(GL_DEPTH_TEST);
    Quadric = gluNewQuadric();
    gluQuadricDrawStyle(Quadric, GLU_POINT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    CameraElevation = CameraAzimuth = StartCameraAngle;
    setStartValues();
}

void DrawFrame(TOpenGLPanel &panel)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    if (ShowKeyHint == 1)
        DrawKeyHint(panel);
    PollArrowKeys();
    PlaceCamera();
    DrawScene();
    glFlush();
}

void PlaceCamera()
{
    const TLookAt view = CameraLookAt(CameraElevation, CameraAzimuth);
    gluLookAt(view.eye[0], view.eye[1], view.eye[2], 0.0, 0.0, 0.0, view.up[0], view.up[1],
              view.up[2]);
}
