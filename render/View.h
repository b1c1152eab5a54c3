// SPDX-License-Identifier: MIT
// CrystalView: a 3-D view of a crystal in its reference sphere, drawn into an
// OpenGL panel. Each view holds its own camera (turned by the arrow keys and the
// mouse), key hint, arrow-key state, drag and GL resources, and draws the
// crystal it was last given: its OpenGL set-up, the frame (clear, key hint,
// arrow keys, camera, scene, message) and the scene. A frame is drawn when
// something it shows has changed. The frame's set-up and drawing are also the
// pictures' drawn offscreen (ViewPicture.h).
#pragma once

#include "model/Crystal.h"
#include "render/Camera.h"
#include "render/KeyState.h"
#include "render/Scene.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class QMouseEvent;
class QVariantAnimation;
class QWheelEvent;
class TOpenGLPanel;
struct GLUquadric;

// The interval of the views' frame timers: a frame is drawn, where one would
// differ from the last, every FrameMilliseconds.
inline constexpr int FrameMilliseconds = 33;

// The 3-D view's font (12 pixels high): its key hint's, and its message's typeface.
QFont viewFont();
// What a 3-D view says over `crystal`, in English or Polish: why it draws no
// cell, or nothing where it draws one.
QString viewMessage(const Crystal &crystal, bool english);

// The hint's two lines; the strokes add the Polish diacritics of the first.
inline constexpr const char *KeyHintPolish = "Uzyj klawiszy strzalek aby obrocic uklad.";
inline constexpr const char *KeyHintEnglish = "Use arrow key to rotate the coordinate system.";

// The camera: angles in radians (elevation above the equator, azimuth from +x
// towards +y; neither bounded nor wrapped) and the eye's distance from the origin.
struct CameraState {
    float elevation = StartCameraAngle;
    float azimuth = StartCameraAngle;
    double distance = CameraRadius;
    bool operator==(const CameraState &) const = default;
};

class CrystalView : public QObject
{
    Q_OBJECT

public:
    // A view drawing into `panel`: it takes the panel's GL and mouse events.
    explicit CrystalView(TOpenGLPanel *panel, QObject *parent = nullptr);

    TOpenGLPanel *panel() const { return glPanel; }

    // With the panel's context current. Set-up: viewport, frustum, GL state, the quadric.
    void initialize();
    // The viewport and the frustum for the panel's size.
    void resize();
    // One frame: clear, key hint, arrow keys, camera, scene, message.
    void paint();
    // Before the context goes: deletes the quadric.
    void release();

    // Draws a frame now if one would differ from the last drawn.
    void tick();
    // Whether a frame would differ from the last one drawn: an arrow key is held,
    // or what it shows has changed since (or no frame has been drawn yet).
    bool needsFrame() const;

    const Crystal &crystal() const { return shown; }
    const CameraState &camera() const { return cameraState; }
    // How the scene is drawn, lines in pixels of the design (lineScale() wide);
    // a frame widens them by the device-pixel ratio.
    SceneStyle sceneStyle() const { return {static_cast<float>(scale), style.trace, style.light}; }
    void setCamera(const CameraState &camera);
    // The start camera: elevation and azimuth 0.6, distance 380. The key hint stays as it is.
    void resetCamera();
    // The key hint is drawn until the first frame with an arrow key held, or a drag.
    bool keyHintShown() const { return keyHint; }
    void setKeyHintShown(bool shown);
    const QString &message() const { return messageText; }
    // A short notice (such as "Copied") drawn where the message is, in its
    // place while it is not empty; never in the view's pictures. The caller
    // clears it.
    const QString &notice() const { return noticeText; }
    void setNotice(const QString &text);
    // Whether the selected plane's trace is drawn (on at first).
    bool traceShown() const { return style.trace; }
    void setTraceShown(bool shown);
    // Whether it is drawn on white for print (off at first: on black).
    bool lightBackground() const { return style.light; }
    void setLightBackground(bool light);
    // Lines and points this many times their designed width (1 at first).
    double lineScale() const { return scale; }
    void setLineScale(double lineScale);
    // Turns the camera, over half a second, to look down -z with world x to the
    // right and y up, as the pole figure lies.
    void lookFromAbove();
    // Whether it holds GL resources: from initialize() to release().
    bool holdsResources() const { return quadric != nullptr; }
    // The arrow keys this view turns with.
    const ArrowKeys &arrowKeys() const { return keys; }

public slots:
    void setCrystal(const Crystal &crystal);
    // A text drawn over the middle of the scene (for instance why no cell is
    // drawn); empty for none.
    void setMessage(const QString &text);

private:
    // Everything a frame's picture depends on, besides the arrow keys it polls.
    struct FrameState {
        CrystalInputs crystal;
        CameraState camera;
        bool hint = false;
        QString message;
        QString notice;
        SceneStyle style;
        int width = 0, height = 0; // device pixels
        double pixelRatio = 0;
        bool operator==(const FrameState &) const = default;
    };
    FrameState frameState() const;
    SceneStyle currentStyle() const;

    void pollArrowKeys();
    void drawKeyHint();
    // The message as drawn at the panel's size and ratio; null when there is none.
    const QImage &messageShown();
    void mouseDown(const QMouseEvent &event);
    void mouseMove(const QMouseEvent &event);
    void mouseUp(const QMouseEvent &event);
    void mouseWheel(const QWheelEvent &event);

    TOpenGLPanel *glPanel;
    ArrowKeys keys;
    Crystal shown;
    CameraState cameraState;
    bool keyHint = true;
    QString messageText;
    QString noticeText;
    SceneStyle style;
    double scale = 1;
    QPointer<QVariantAnimation> turn; // the camera's turn to look from above, while it runs
    GLUquadric *quadric = nullptr;
    double projectedFar = 0; // the far plane the projection was last set with
    FrameState drawn;        // what the last frame drawn showed
    bool hasDrawn = false;
    bool dragging = false; // a left drag goes on, last at dragFrom
    QPointF dragFrom;
    QImage messageImage; // the notice, else the message, as drawn on a panel messageWidth
                         // wide at messageRatio
    int messageWidth = 0;
    double messageRatio = 0;
};

// Multiplies the current matrix by the look-at transform of `camera`.
void PlaceCamera(const CameraState &camera);

// The frame, one for the view on screen and for its pictures drawn offscreen,
// each with a GL context current on a surface `size` device pixels large.

// The GL state every frame relies on (depth test, the blending function) and a new quadric for the
// scene, which the caller deletes (gluDeleteQuadric) while the context is current.
GLUquadric *setUpFrame();
// The viewport and the frustum: near 3, far FarPlane(distance), bounds -1..1
// on the surface's shorter side and the aspect ratio on its longer one.
void setFrustum(QSize size, double distance);
// `text` as the frame shows a message: in `font`'s typeface 15 pixels high,
// wrapped to the width of a surface `surfaceWidth` device pixels wide less
// its margins, at `ratio` device pixels per pixel, light on a dark
// translucent box; its rows bottom to top, as glDrawPixels takes them.
QImage messagePicture(const QString &text, QFont font, int surfaceWidth, double ratio);
// One frame: the background (the style's palette's, opaque); `underlay` (when given) in device
// pixels from the surface's top left, y down; the scene seen by `camera`, drawn with `quadric` in
// `style`; `message` (a messagePicture, or null for none) across the middle over everything.
void drawFrame(const Crystal &crystal, const CameraState &camera, GLUquadric *quadric,
               const SceneStyle &style, QSize size, const QImage &message,
               const std::function<void()> &underlay = {});
