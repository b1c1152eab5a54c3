// TOpenGLPanel: a 500 x 500 OpenGL 1.1 drawing surface for the main window.
// It owns a native window with its own double-buffered RGBA context and depth
// buffer, raises OnInit once and OnPaint for every paint (context current,
// buffers swapped afterwards), and draws bitmap text from a 12-pixel
// Arial-compatible font. Where no OpenGL context can be had it shows a
// one-line message instead and raises neither event.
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
    void exposeEvent(QExposeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    TOpenGLPanel &Panel;
};

class TOpenGLPanel : public QWidget
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject *sender)>;

    explicit TOpenGLPanel(QWidget *parent = nullptr);
    ~TOpenGLPanel() override;

    TNotifyEvent OnInit;  // once, after the context and the font exist
    TNotifyEvent OnPaint; // every paint; the buffers are swapped after it returns

    // Paints a frame now: OnPaint has run when this returns (if the view is visible).
    void Repaint();

    // The drawing surface's size in device pixels.
    int Width() const;
    int Height() const;

    // Draws `text` at the current raster position with bitmap glyphs of codes
    // 32..127; a text that is empty or holds any other code draws nothing.
    void Draw2DText(const char *text);
    // Horizontal advance in pixels of a glyph of Draw2DText (0 outside 32..127).
    int GlyphAdvance(char code) const;

    // Whether an OpenGL context exists (if not, the panel shows why).
    bool HasOpenGL() const { return Failure.isEmpty(); }

    // Frames painted so far.
    quint64 FrameCount() const { return Frames; }
    // When on, each frame's picture is read back before the swap (for tests).
    void SetKeepLastFrame(bool keep) { KeepLastFrame = keep; }
    QImage LastFrame() const { return Picture; }

signals:
    // The right mouse button was pressed on the view, at `globalPos` on the screen.
    void contextMenuRequested(QPoint globalPos);

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class TGLSurface;
    void Initialize();
    void BuildFont();
    void ShowFailure(const QString &reason);
    void ReadFrame();

    TGLSurface *Surface = nullptr;
    QWidget *Container = nullptr;
    QOpenGLContext Context;
    QString Failure;
    bool Initialized = false;
    unsigned FontBase = 0;
    std::array<int, 96> Advance{};
    quint64 Frames = 0;
    bool KeepLastFrame = false;
    QImage Picture;
};
