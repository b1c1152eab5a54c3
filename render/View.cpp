// SPDX-License-Identifier: MIT
#include "render/View.h"

#include "render/OpenGLPanel.h"
#include "render/Scene.h"

#include "base/Font.h"
#include "base/Texts.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// A diacritic stroke over letter `letter` of the first hint line, in pixels
// relative to that letter's left edge (x) and to the panel's top (y).
struct Stroke {
    // Counted from 0, as letterLeft() sums the advances of the letters before it.
    int letter;
    int x0, y0, x1, y1;
};

// The bitmap glyphs cover only codes 32 to 127, so the Polish marks are drawn as lines over plain
// letters. The indices depend on the wording of KeyHintPolish, and a change to that text needs a
// change here.
constexpr Stroke HintStrokes[] = {
    {1, 2, 11, 2, 12},  // dot: Użyj
    {19, 0, 17, 3, 14}, // bar: strzałek
    {30, 3, 12, 5, 10}, // acute: obrócić (o)
    {33, 2, 12, 4, 10}, // acute: obrócić (c)
    {37, 0, 17, 3, 14}, // bar: układ
};

constexpr int HintLeft = 20;
constexpr int LookFromAboveMilliseconds = 500;
// The message's text size and its box's margin and padding, in pixels.
constexpr int MessagePixels = 15, MessageMargin = 24, MessagePad = 10;

// Left edge of letter `index` of the first line, in device pixels, from the glyph
// advances of the panel's font.
double letterLeft(const TOpenGLPanel &panel, int index)
{
    // Only the margin is scaled, as glyph advances are already in device pixels: at ratio 2 the
    // line starts at 40.
    double x = HintLeft * panel.PixelRatio();
    for (int k = 0; k < index; ++k)
        x += panel.GlyphAdvance(KeyHintPolish[k]);
    return x;
}

// Pixel coordinates for the overlay: origin at the surface's top left, y down, in
// device pixels; pushes the projection (undone by endOverlay).
void beginOverlay(QSize size)
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Passing the height as the bottom and 0 as the top turns y downwards. The modelview matrix is
    // left alone, so callers need an identity there.
    glOrtho(0.0, size.width(), size.height(), 0.0, 1.0, -1.0);
    glMatrixMode(GL_MODELVIEW);
}

void endOverlay()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// `message` (a messagePicture) across the middle of the surface, over everything.
void drawMessage(const QImage &message, QSize size)
{
    beginOverlay(size);
    glPushMatrix();
    glLoadIdentity(); // the camera's transform is in place after the scene
    glPushAttrib(GL_ENABLE_BIT);
    // The pixels take the raster position's depth and could otherwise be hidden by the scene.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    const double left = (size.width() - message.width()) / 2.0;
    const double bottom = (size.height() + message.height()) / 2.0;
    // The raster position is the picture's lower left corner, and y grows downwards: a message 100
    // high on a surface of 500 has its bottom at 300. A position outside the view would be invalid
    // and nothing would be drawn, so a picture larger than the surface is clamped to its edges.
    glRasterPos2d(std::max(0.0, left), std::min<double>(size.height(), bottom));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDrawPixels(message.width(), message.height(), GL_RGBA, GL_UNSIGNED_BYTE, message.constBits());
    glPopAttrib();
    glPopMatrix();
    endOverlay();
}

} // namespace

QImage messagePicture(const QString &text, QFont font, int surfaceWidth, double ratio)
{
    font.setPixelSize(qRound(MessagePixels * ratio));
    const QFontMetricsF metrics(font);
    const int pad = qRound(MessagePad * ratio);
    // At ratio 1 a surface of 500 gives a box at most 452 wide, with 432 for the text. On a very
    // narrow surface the floor of 40 still leaves 20 between the paddings.
    const int width =
        std::max(surfaceWidth - 2 * qRound(MessageMargin * ratio), qRound(4 * MessagePad * ratio));
    // The height of 10000 lets the text wrap to as many lines as it needs; the picture is then cut
    // to the measured bounds.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width - 2 * pad, 10000),
                                               Qt::AlignCenter | Qt::TextWordWrap, text);
    QImage image(
        QSize(int(std::ceil(bounds.width())) + 2 * pad, int(std::ceil(bounds.height())) + 2 * pad),
        QImage::Format_RGBA8888);
    // Partly transparent, so the scene shows dimly through the box when it is blended.
    image.fill(QColor(0, 0, 0, 190));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(image.rect().adjusted(pad, pad, -pad, -pad),
                     Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.end();
    // glDrawPixels takes the bottom row first, so the picture is returned upside down.
    return image.mirrored();
}

GLUquadric *setUpFrame()
{
    // Sets state that later frames rely on, so it runs once per context, with that context
    // current. The caller owns the quadric.
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLUquadric *quadric = gluNewQuadric();
    gluQuadricDrawStyle(quadric, GLU_POINT);
    return quadric;
}

void setFrustum(QSize size, double distance)
{
    const int width = size.width(), height = size.height();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The shorter side always spans -1 to 1 and the longer one more, so the scene keeps its
    // proportions and is not cropped. A surface of 800 x 500 gives r = 1.6 across.
    if (height >= width) {
        const double r = double(height) / width;
        glFrustum(-1.0, 1.0, -r, r, NearPlane, FarPlane(distance));
    } else {
        const double r = double(width) / height;
        glFrustum(-r, r, -1.0, 1.0, NearPlane, FarPlane(distance));
    }
    glMatrixMode(GL_MODELVIEW);
}

void drawFrame(const Crystal &crystal, const CameraState &camera, GLUquadric *quadric,
               const SceneStyle &style, QSize size, const QImage &message,
               const std::function<void()> &underlay)
{
    glLineWidth(style.lineWidth);
    glPointSize(style.lineWidth);
    const Rgb &background = scenePalette(style.light).background;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The underlay needs an identity modelview for its pixel coordinates, and PlaceCamera()
    // multiplies onto the matrix it finds.
    glLoadIdentity();
    // Drawn before the scene, which then covers it where they overlap; the message comes last and
    // lies over both.
    if (underlay) {
        beginOverlay(size);
        underlay();
        endOverlay();
    }
    PlaceCamera(camera);
    DrawScene(crystal, quadric, style);
    if (!message.isNull())
        drawMessage(message, size);
    glFlush();
}

CrystalView::CrystalView(TOpenGLPanel *panel, QObject *parent)
    : QObject(parent), glPanel(panel), keys(this), shown(computeCrystal({}))
{
    // The handlers capture this object, so it has to exist whenever the panel raises one of them,
    // including OnDone during the panel's teardown.
    panel->OnInit = [this](QObject *) { initialize(); };
    panel->OnPaint = [this](QObject *) { paint(); };
    panel->OnResize = [this](QObject *) { resize(); };
    panel->OnDone = [this](QObject *) { release(); };
    panel->OnMouseDown = [this](QObject *, QMouseEvent *event) { mouseDown(*event); };
    panel->OnMouseMove = [this](QObject *, QMouseEvent *event) { mouseMove(*event); };
    panel->OnMouseUp = [this](QObject *, QMouseEvent *event) { mouseUp(*event); };
    panel->OnMouseWheel = [this](QObject *, QWheelEvent *event) { mouseWheel(*event); };
}

void CrystalView::initialize()
{
    // The panel raises no OnResize for the size it starts with, so the first frustum is set here.
    resize();
    glLoadIdentity();
    quadric = setUpFrame();
}

// The frustum: far as the camera's distance needs (500 at the start).
void CrystalView::resize()
{
    // Remembered so that paint() can tell when a changed distance calls for a new frustum.
    projectedFar = FarPlane(cameraState.distance);
    setFrustum(QSize(glPanel->Width(), glPanel->Height()), cameraState.distance);
}

void CrystalView::release()
{
    // Called through OnDone, while the context is still current.
    gluDeleteQuadric(quadric);
    quadric = nullptr;
}

void CrystalView::paint()
{
    // The wheel alters the distance without any resize event, so the far plane is checked at each
    // paint.
    if (FarPlane(cameraState.distance) != projectedFar)
        resize();
    const bool hint = keyHint; // shown in the frame that turns the camera first
    pollArrowKeys();
    // Taken after the keys have turned the camera, so it describes the picture about to be drawn.
    // The hint is then set to what this frame shows: if a key has just hidden it, the state
    // differs from `drawn` and the next tick paints once more without it.
    drawn = frameState();
    drawn.hint = hint;
    hasDrawn = true;
    drawFrame(shown, cameraState, quadric, currentStyle(),
              QSize(glPanel->Width(), glPanel->Height()), messageShown(),
              hint ? std::function<void()>([this] { drawKeyHint(); }) : nullptr);
}

void CrystalView::tick()
{
    if (needsFrame())
        glPanel->Repaint();
}

bool CrystalView::needsFrame() const
{
    // A held key needs a frame at every tick because the camera turns inside paint(). Otherwise a
    // frame is due only when something recorded in FrameState has changed.
    return keys.anyDown() || !hasDrawn || frameState() != drawn;
}

CrystalView::FrameState CrystalView::frameState() const
{
    // Of the crystal only the inputs are recorded, so a crystal with equal inputs does not ask for
    // a new frame.
    return {shown.inputs,   cameraState,      keyHint,           messageText,          noticeText,
            currentStyle(), glPanel->Width(), glPanel->Height(), glPanel->PixelRatio()};
}

SceneStyle CrystalView::currentStyle() const
{
    // At ratio 1.5 and scale 2, lines are 3 device pixels wide.
    return {static_cast<float>(glPanel->PixelRatio() * scale), style.trace, style.light};
}

void CrystalView::setTraceShown(bool shown)
{
    // Like the other setters, this only stores the value; the next tick() sees the difference and
    // repaints.
    style.trace = shown;
}

void CrystalView::setLightBackground(bool light)
{
    style.light = light;
}

void CrystalView::setLineScale(double lineScale)
{
    scale = lineScale;
}

// From the camera as it stands to elevation pi/2 (the eye on +z) and azimuth
// -pi/2 (so that the up point beyond the pole lies towards +y), each the
// nearest of its equivalents, eased in and out.
void CrystalView::lookFromAbove()
{
    constexpr double Turn = 2 * std::numbers::pi;
    const auto nearest = [](double from, double to) {
        // Shifts the target by whole turns to within half a turn of the start. From 5.0 to pi/2
        // (1.571), the difference is 0.546 turns, rounded to 1, so the target becomes 7.854 and
        // the camera moves 2.85 forwards instead of 3.43 back.
        return to + Turn * std::round((from - to) / Turn);
    };
    const CameraState from = cameraState;
    CameraState to = from;
    to.elevation = float(nearest(from.elevation, std::numbers::pi / 2));
    to.azimuth = float(nearest(from.azimuth, -std::numbers::pi / 2));
    // Two running turns would both write the angles. The new one starts from the camera as the old
    // one left it.
    if (turn)
        turn->stop();
    turn = new QVariantAnimation(this);
    turn->setDuration(LookFromAboveMilliseconds);
    turn->setEasingCurve(QEasingCurve::InOutCubic);
    turn->setStartValue(0.0);
    turn->setEndValue(1.0);
    // Start and target are captured by value, and each step sets both angles afresh from them. The
    // distance is not written, so the wheel still works during the turn.
    connect(turn, &QVariantAnimation::valueChanged, this, [this, from, to](const QVariant &value) {
        const double t = value.toDouble();
        cameraState.elevation = float(from.elevation + t * (to.elevation - from.elevation));
        cameraState.azimuth = float(from.azimuth + t * (to.azimuth - from.azimuth));
    });
    turn->start(QAbstractAnimation::DeleteWhenStopped);
}

void CrystalView::setCrystal(const Crystal &crystal)
{
    shown = crystal;
}

void CrystalView::setMessage(const QString &text)
{
    // Drops the cached picture only when the text differs, so setting the same text repeatedly
    // costs no new rendering. With an empty text the picture stays null and nothing is drawn.
    if (text != messageText)
        messageImage = QImage();
    messageText = text;
}

void CrystalView::setNotice(const QString &text)
{
    // The notice and the message share one cached picture, so a change to either discards it.
    if (text != noticeText)
        messageImage = QImage();
    noticeText = text;
}

void CrystalView::setCamera(const CameraState &camera)
{
    cameraState = camera;
}

void CrystalView::resetCamera()
{
    // Otherwise the turn's next step would overwrite the reset angles.
    if (turn)
        turn->stop();
    cameraState = CameraState();
}

void CrystalView::setKeyHintShown(bool shown)
{
    keyHint = shown;
}

void PlaceCamera(const CameraState &camera)
{
    const TLookAt view = CameraLookAt(camera.elevation, camera.azimuth, camera.distance);
    gluLookAt(view.eye[0], view.eye[1], view.eye[2], 0.0, 0.0, 0.0, view.up[0], view.up[1],
              view.up[2]);
}

// Each held arrow key turns the camera by one step (stored back as 32-bit
// floats) and hides the key hint.
void CrystalView::pollArrowKeys()
{
    // Opposite keys held together cancel out, up to rounding, but still hide the hint.
    const auto turn = [this](float &angle, double step) {
        angle = static_cast<float>(double(angle) + step);
        keyHint = false;
    };
    if (keys.isDown(Qt::Key_Up))
        turn(cameraState.elevation, +CameraStep);
    if (keys.isDown(Qt::Key_Down))
        turn(cameraState.elevation, -CameraStep);
    if (keys.isDown(Qt::Key_Left))
        turn(cameraState.azimuth, +CameraStep);
    if (keys.isDown(Qt::Key_Right))
        turn(cameraState.azimuth, -CameraStep);
}

// The overlay is laid out in pixels and drawn in device pixels, `PixelRatio` to a pixel.
void CrystalView::drawKeyHint()
{
    const double r = glPanel->PixelRatio();
    const Rgb &ink = scenePalette(style.light).hint;
    // Must come before glRasterPos, which fixes the colour used for the bitmaps that follow.
    glColor4f(ink.r, ink.g, ink.b, 1.0f);
    glRasterPos2d(HintLeft * r, 20 * r);
    glPanel->Draw2DText(KeyHintPolish);
    glRasterPos2d(HintLeft * r, 40 * r);
    glPanel->Draw2DText(KeyHintEnglish);

    glBegin(GL_LINES);
    for (const Stroke &stroke : HintStrokes) {
        const double left = letterLeft(*glPanel, stroke.letter);
        // At ratio 2 the dot of the first entry runs 4 device pixels right of its letter's edge,
        // from y = 22 to 24.
        glVertex2d(left + stroke.x0 * r, stroke.y0 * r);
        glVertex2d(left + stroke.x1 * r, stroke.y1 * r);
    }
    glEnd();
}

const QImage &CrystalView::messageShown()
{
    const double ratio = glPanel->PixelRatio();
    const int width = glPanel->Width();
    // A notice takes precedence; the message shows again once the notice is empty.
    const QString &text = noticeText.isEmpty() ? messageText : noticeText;
    // The text is wrapped to the surface's width and sized by its ratio, so a change of either
    // also needs a new picture.
    if (!text.isEmpty() &&
        (messageImage.isNull() || messageWidth != width || messageRatio != ratio)) {
        messageImage = messagePicture(text, glPanel->font(), width, ratio);
        messageWidth = width;
        messageRatio = ratio;
    }
    return messageImage;
}

void CrystalView::mouseDown(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    dragging = true;
    dragFrom = event.position();
}

void CrystalView::mouseMove(const QMouseEvent &event)
{
    if (!dragging)
        return;
    const QPointF moved = event.position() - dragFrom;
    // Moved on at every event, so each one turns the camera only by the distance since the last.
    dragFrom = event.position();
    if (moved.isNull())
        return;
    const TOrbit orbit =
        DragOrbit({cameraState.elevation, cameraState.azimuth}, moved.x(), moved.y());
    cameraState.elevation = orbit.elevation;
    cameraState.azimuth = orbit.azimuth;
    keyHint = false;
}

void CrystalView::mouseUp(const QMouseEvent &event)
{
    // Releasing another button during a drag does not end it.
    if (event.button() == Qt::LeftButton)
        dragging = false;
}

void CrystalView::mouseWheel(const QWheelEvent &event)
{
    // One notch of a common wheel reports 120; finer devices give fractions, such as 30 for a
    // quarter step.
    cameraState.distance = WheelDistance(cameraState.distance, event.angleDelta().y() / 120.0);
}

QFont viewFont()
{
    return programFont(12);
}

QString viewMessage(const Crystal &crystal, bool english)
{
    // An empty string stands for no message, as setMessage() expects.
    return crystal.hasCell() ? QString() : noCellMessage(crystal.condition, english);
}
