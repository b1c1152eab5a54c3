// SPDX-License-Identifier: MIT
// TOpenGLPanel: an OpenGL 1.1 drawing surface (500 x 500 in the main window).
// It owns a native window with its own double-buffered RGBA context and depth
// buffer, raises OnInit once, OnResize when its size in device pixels changes,
// OnPaint for every paint (context current, buffers swapped afterwards) and
// OnDone before the context goes, and draws bitmap text in its font (set
// before it is shown; the main window's is 12-pixel Arial-compatible), built
// at the device-pixel ratio. It forwards the
// mouse to its handlers. Where no OpenGL context can be had it shows a
// one-line message instead and raises none of its GL events.
#pragma once

#include <QImage>
#include <QOpenGLContext>
#include <QWidget>
#include <QWindow>

#include <array>
#include <functional>

class QLabel;
class TOpenGLPanel;

// The native window the panel draws into.
class TGLSurface : public QWindow
{
public:
    explicit TGLSurface(TOpenGLPanel &panel);

protected:
    bool event(QEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    TOpenGLPanel &Panel;
};

class TOpenGLPanel : public QWidget
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject *sender)>;
    using TMouseEvent = std::function<void(QObject *sender, QMouseEvent *event)>;
    using TWheelEvent = std::function<void(QObject *sender, QWheelEvent *event)>;

    explicit TOpenGLPanel(QWidget *parent = nullptr);
    ~TOpenGLPanel() override;

    // GL events, each raised with the context current.
    TNotifyEvent OnInit;   // once, after the context and the font exist
    TNotifyEvent OnResize; // before a paint at a new size in device pixels
    TNotifyEvent OnPaint;  // every paint; the buffers are swapped after it returns
    TNotifyEvent OnDone;   // once, before the context is destroyed; the font goes after it
    // The mouse over the view, positions in the panel's own (device-independent) pixels.
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TWheelEvent OnMouseWheel;

    // Paints a frame now: OnPaint has run when this returns (if the view is visible).
    void Repaint();

    // The drawing surface's size in device pixels, and device pixels per pixel.
    int Width() const;
    int Height() const;
    double PixelRatio() const;

    // Draws `text` at the current raster position with bitmap glyphs of codes
    // 32..127; a text that is empty or holds any other code draws nothing.
    void Draw2DText(const char *text);
    // Horizontal advance in device pixels of a glyph of Draw2DText (0 outside 32..127).
    int GlyphAdvance(char code) const;

    // Whether an OpenGL context exists (if not, the panel shows why).
    bool HasOpenGL() const { return Failure.isEmpty(); }
    // The native window drawn into (null without OpenGL).
    QWindow *Window() const { return Surface; }

    // Frames painted so far.
    quint64 FrameCount() const { return Frames; }
    // When on, each frame's picture is read back before the swap (for tests).
    void SetKeepLastFrame(bool keep) { KeepLastFrame = keep; }
    QImage LastFrame() const { return Picture; }
    // Paints a frame now and returns its picture, in device pixels (null if none was painted).
    QImage Grab();

signals:
    // The right mouse button was pressed on the view, at `globalPos` on the screen.
    void contextMenuRequested(QPoint globalPos);

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class TGLSurface;
    void Initialize();
    void Done();
    void BuildFont();
    void FollowDevice();
    void ShowFailure(const QString &reason);
    void ReadFrame();

    TGLSurface *Surface = nullptr;
    QWidget *Container = nullptr;
    QOpenGLContext Context;
    QString Failure;
    bool Initialized = false;
    unsigned FontBase = 0;
    double FontRatio = 0; // the device-pixel ratio the glyphs were built at
    std::array<int, 96> Advance{};
    QSize DeviceSize; // the size OnInit or OnResize last saw
    quint64 Frames = 0;
    bool KeepLastFrame = false;
    QImage Picture;
};
