#include "OpenGLPanel.h"

#include <QExposeEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <GL/gl.h>

#include <vector>

namespace
{

constexpr int FirstGlyph = 32;
constexpr int GlyphCount = 96;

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

// The 12-pixel Arial-compatible font of the panel's bitmap text.
QFont TextFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// One glyph as a glBitmap: rows bottom to top, most significant bit first, byte-aligned.
std::vector<GLubyte> GlyphBits(const QImage &glyph)
{
    const int rowBytes = (glyph.width() + 7) / 8;
    std::vector<GLubyte> bits(std::size_t(rowBytes) * glyph.height(), 0);
    for (int row = 0; row < glyph.height(); ++row) {
        const int y = glyph.height() - 1 - row;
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
}

void TGLSurface::exposeEvent(QExposeEvent *)
{
    if (isExposed())
        Panel.Repaint();
}

void TGLSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit Panel.contextMenuRequested(event->globalPosition().toPoint());
}

TOpenGLPanel::TOpenGLPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Context.setFormat(PanelFormat());
    if (!Context.create()) {
        ShowFailure(tr("OpenGL is not available: the display system (%1) could not create an "
                       "OpenGL context.")
                        .arg(QGuiApplication::platformName()));
        return;
    }
    Surface = new TGLSurface(*this);
    Container = QWidget::createWindowContainer(Surface, this);
    Container->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(Container);
}

TOpenGLPanel::~TOpenGLPanel()
{
    if (Initialized && Context.makeCurrent(Surface)) {
        glDeleteLists(FontBase, GlyphCount);
        Context.doneCurrent();
    }
    Initialized = false;
    Surface = nullptr; // no frame and no new start while the windows go
}

void TOpenGLPanel::ShowFailure(const QString &reason)
{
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
    if (Initialized || !Surface)
        return;
    Surface->create();
    if (!Context.makeCurrent(Surface)) {
        Container->hide();
        Surface = nullptr;
        ShowFailure(tr("OpenGL is not available: the OpenGL context could not be made current."));
        return;
    }
    BuildFont();
    Initialized = true;
    if (OnInit)
        OnInit(this);
}

void TOpenGLPanel::BuildFont()
{
    const QFont font = TextFont();
    const QFontMetrics metrics(font);
    const int margin = 2;
    const int width = metrics.maxWidth() + 2 * margin;
    const int height = metrics.height();

    FontBase = glGenLists(GlyphCount);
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
        glNewList(FontBase + code - FirstGlyph, GL_COMPILE);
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
    if (OnPaint)
        OnPaint(this);
    if (KeepLastFrame)
        ReadFrame();
    Context.swapBuffers(Surface);
    ++Frames;
}

void TOpenGLPanel::ReadFrame()
{
    QImage frame(Width(), Height(), QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    Picture = frame.mirrored();
}

int TOpenGLPanel::Width() const
{
    return qRound(width() * devicePixelRatioF());
}

int TOpenGLPanel::Height() const
{
    return qRound(height() * devicePixelRatioF());
}

void TOpenGLPanel::Draw2DText(const char *text)
{
    if (!Initialized || !text || !*text)
        return;
    int length = 0;
    for (const char *p = text; *p; ++p, ++length) {
        const auto code = static_cast<unsigned char>(*p);
        if (code < FirstGlyph || code >= FirstGlyph + GlyphCount)
            return;
    }
    glPushAttrib(GL_LIST_BIT);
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
