// SPDX-License-Identifier: MIT
#include "render/OpenGLPanel.h"

#include <QExposeEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QVBoxLayout>

#include <GL/gl.h>

#include <vector>

namespace
{

// Hosts a native OpenGL window inside a widget and runs its context from creation to teardown. The
// context is created with the panel, but it is first made current, and the glyphs built, when the
// panel is shown. After that, exposures, resizes and direct calls lead to one paint routine, which
// follows device changes, raises the paint event and swaps the buffers. The window passes its
// input events on to the panel. The surface pointer and the initialized flag gate all drawing, and
// teardown clears both.
constexpr int FirstGlyph = 32;
constexpr int GlyphCount = 96;

// Given to both the window and the context so that the two match. The compatibility profile keeps
// display lists and glBitmap, on which the text depends.
QSurfaceFormat PanelFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

// The panel's font as bitmap glyphs want it: at `ratio` device pixels per
// pixel, unsmoothed and fully hinted.
QFont TextFont(QFont font, double ratio)
{
    // A font sized in points reports a pixel size of -1, so its resolved size is taken from
    // QFontInfo. A 12-pixel font at ratio 1.5 becomes 18.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    font.setPixelSize(qRound(pixels * ratio));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// One glyph as a glBitmap: rows bottom to top, most significant bit first, byte-aligned.
std::vector<GLubyte> GlyphBits(const QImage &glyph)
{
    // Rows are padded to whole bytes: a glyph 17 pixels wide takes 3 bytes a row.
    const int rowBytes = (glyph.width() + 7) / 8;
    std::vector<GLubyte> bits(std::size_t(rowBytes) * glyph.height(), 0);
    for (int row = 0; row < glyph.height(); ++row) {
        // Row 0 of a bitmap is its lowest, so it is read from the image's last line.
        const int y = glyph.height() - 1 - row;
        // Pixel x = 10, for example, sets bit 0x20 of the row's byte 1.
        for (int x = 0; x < glyph.width(); ++x)
            if (qGray(glyph.pixel(x, y)) > 127)
                bits[std::size_t(row) * rowBytes + x / 8] |= GLubyte(0x80 >> (x % 8));
    }
    return bits;
}

} // namespace

TGLSurface::TGLSurface(TOpenGLPanel &panel) : Panel(panel)
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(PanelFormat());
    // A click on the view leaves the keyboard focus where it was, so the window's
    // key preview keeps seeing every key.
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

bool TGLSurface::event(QEvent *event)
{
    // Done() needs the native surface to make the context current, so it runs before the base
    // class handles the event.
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        Panel.Done();
    return QWindow::event(event);
}

void TGLSurface::exposeEvent(QExposeEvent *)
{
    // An expose event also arrives when the window becomes hidden, hence the test.
    if (isExposed())
        Panel.Repaint();
}

void TGLSurface::resizeEvent(QResizeEvent *)
{
    // A resize before exposure needs no action: the next paint compares sizes itself.
    if (isExposed())
        Panel.Repaint();
}

// Keys that reach the view itself (where the keyboard follows the pointer) go on to
// the panel, and so through the window's key preview like any other control's.
void TGLSurface::keyPressEvent(QKeyEvent *event)
{
    QCoreApplication::sendEvent(&Panel, event);
}

void TGLSurface::keyReleaseEvent(QKeyEvent *event)
{
    QCoreApplication::sendEvent(&Panel, event);
}

void TGLSurface::mousePressEvent(QMouseEvent *event)
{
    // The signal goes out first, and the same press still reaches OnMouseDown.
    if (event->button() == Qt::RightButton)
        emit Panel.contextMenuRequested(event->globalPosition().toPoint());
    if (Panel.OnMouseDown)
        Panel.OnMouseDown(&Panel, event);
}

void TGLSurface::mouseMoveEvent(QMouseEvent *event)
{
    if (Panel.OnMouseMove)
        Panel.OnMouseMove(&Panel, event);
}

void TGLSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (Panel.OnMouseUp)
        Panel.OnMouseUp(&Panel, event);
}

void TGLSurface::wheelEvent(QWheelEvent *event)
{
    if (Panel.OnMouseWheel)
        Panel.OnMouseWheel(&Panel, event);
}

TOpenGLPanel::TOpenGLPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // Without margins the view covers the whole panel, so mouse positions need no translation and
    // Width() and Height(), taken from the panel, fit the surface.
    layout->setContentsMargins(0, 0, 0, 0);

    Context.setFormat(PanelFormat());
    if (!Context.create()) {
        // Surface stays null on this path, which makes Initialize() and Repaint() return at once.
        ShowFailure(tr("OpenGL is not available: the display system (%1) could not create an "
                       "OpenGL context.")
                        .arg(QGuiApplication::platformName()));
        return;
    }
    Surface = new TGLSurface(*this);
    // The container takes ownership of the window; Surface is only a plain pointer to it.
    Container = QWidget::createWindowContainer(Surface, this);
    Container->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(Container);
}

TOpenGLPanel::~TOpenGLPanel()
{
    Done();           // the context, a member, goes after this
    delete Container; // and the drawing surface with it, while the panel is still whole
}

// Raises OnDone and deletes the glyphs, with the context current, while the
// drawing surface still exists. The panel draws nothing and never starts again.
void TOpenGLPanel::Done()
{
    // Runs from the surface's destruction event as well as from the destructor; the cleared flag
    // makes a second call do nothing here. OnDone comes before the lists are deleted, so its
    // handler can still draw text.
    if (Initialized && Context.makeCurrent(Surface)) {
        if (OnDone)
            OnDone(this);
        glDeleteLists(FontBase, GlyphCount);
        Context.doneCurrent();
    }
    Initialized = false;
    Surface = nullptr;
}

void TOpenGLPanel::ShowFailure(const QString &reason)
{
    // A non-empty reason is also what makes HasOpenGL() false. The layout must already exist, as
    // the label is added to it.
    Failure = reason;
    auto *message = new QLabel(reason, this);
    message->setObjectName(QStringLiteral("OpenGLFailure"));
    message->setAlignment(Qt::AlignCenter);
    layout()->addWidget(message);
}

void TOpenGLPanel::showEvent(QShowEvent *)
{
    Initialize();
}

void TOpenGLPanel::Initialize()
{
    // Every show event leads here, but only the first one that finds a surface goes on.
    if (Initialized || !Surface)
        return;
    // The context can be made current only on a window that has its native surface.
    Surface->create();
    if (!Context.makeCurrent(Surface)) {
        Container->hide();
        // Stops a later show from trying again; the hidden container still owns the window.
        Surface = nullptr;
        ShowFailure(tr("OpenGL is not available: the OpenGL context could not be made current."));
        return;
    }
    BuildFont();
    // Recorded before OnInit, so the first paint raises OnResize only if the size has changed
    // since. An OnInit handler must therefore set up for the current size itself.
    DeviceSize = QSize(Width(), Height());
    Initialized = true;
    if (OnInit)
        OnInit(this);
}

void TOpenGLPanel::BuildFont()
{
    FontRatio = PixelRatio();
    const QFont font = TextFont(this->font(), FontRatio);
    const QFontMetrics metrics(font);
    const int margin = 2;
    // The margin leaves room for strokes that reach left or right of a glyph's own cell.
    const int width = metrics.maxWidth() + 2 * margin;
    const int height = metrics.height();

    FontBase = glGenLists(GlyphCount);
    // The unpack settings are restored at the end. Alignment 1 matches the byte-packed rows of
    // GlyphBits; the default of 4 would misread rows of 3 bytes.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    for (int code = FirstGlyph; code < FirstGlyph + GlyphCount; ++code) {
        QImage glyph(width, height, QImage::Format_RGB32);
        glyph.fill(Qt::black);
        if (code != 127) { // DEL has no glyph
            QPainter painter(&glyph);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(margin, metrics.ascent(), QString(QChar(code)));
        }
        const int advance = code == 127 ? 0 : metrics.horizontalAdvance(QChar(code));
        const std::vector<GLubyte> bits = GlyphBits(glyph);
        // Code c has list FontBase + c - 32, so 'A' (65) is FontBase + 33.
        glNewList(FontBase + code - FirstGlyph, GL_COMPILE);
        // The origin lies on the baseline, `margin` in from the left: height 15 and ascent 12 put
        // it 3 rows up. The list keeps its own copy of the bits, so the vector may go.
        glBitmap(width, height, float(margin), float(height - metrics.ascent()), float(advance),
                 0.0f, bits.data());
        glEndList();
        Advance[code - FirstGlyph] = advance;
    }
    glPopClientAttrib();
}

void TOpenGLPanel::Repaint()
{
    if (!Initialized || !Surface || !Surface->isExposed() || !Context.makeCurrent(Surface))
        return;
    FollowDevice();
    if (OnPaint)
        OnPaint(this);
    // Read before the swap, after which the back buffer's content is undefined.
    if (KeepLastFrame)
        ReadFrame();
    Context.swapBuffers(Surface);
    ++Frames;
}

// Rebuilds the glyphs at a new device-pixel ratio; raises OnResize at a new device size.
void TOpenGLPanel::FollowDevice()
{
    // The ratio can change while the panel lives, as when its window moves to another screen. The
    // context must be current here.
    if (FontRatio != PixelRatio()) {
        glDeleteLists(FontBase, GlyphCount);
        BuildFont();
    }
    const QSize size(Width(), Height());
    if (size != DeviceSize) {
        DeviceSize = size;
        if (OnResize)
            OnResize(this);
    }
}

QImage TOpenGLPanel::Grab()
{
    const bool keep = KeepLastFrame;
    // Repaint() does not report whether it painted, so the counter decides; without it a stale
    // Picture could be returned.
    const quint64 before = Frames;
    KeepLastFrame = true;
    Repaint();
    KeepLastFrame = keep;
    return Frames > before ? Picture : QImage();
}

void TOpenGLPanel::ReadFrame()
{
    QImage frame(Width(), Height(), QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    // OpenGL delivers the bottom row first, a QImage starts at the top.
    Picture = frame.mirrored();
}

int TOpenGLPanel::Width() const
{
    return qRound(width() * PixelRatio());
}

int TOpenGLPanel::Height() const
{
    return qRound(height() * PixelRatio());
}

double TOpenGLPanel::PixelRatio() const
{
    return devicePixelRatioF();
}

void TOpenGLPanel::Draw2DText(const char *text)
{
    if (!Initialized || !text || !*text)
        return;
    int length = 0;
    // The whole text is checked before anything is drawn, so a text is never drawn in part.
    for (const char *p = text; *p; ++p, ++length) {
        // Where char is signed, bytes above 127 would be negative without the cast.
        const auto code = static_cast<unsigned char>(*p);
        if (code < FirstGlyph || code >= FirstGlyph + GlyphCount)
            return;
    }
    glPushAttrib(GL_LIST_BIT);
    // With this base each character's code selects its own list; the attribute push keeps the
    // caller's list base.
    glListBase(FontBase - FirstGlyph);
    glCallLists(length, GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

int TOpenGLPanel::GlyphAdvance(char code) const
{
    const auto c = static_cast<unsigned char>(code);
    if (c < FirstGlyph || c >= FirstGlyph + GlyphCount)
        return 0;
    return Advance[c - FirstGlyph];
}
