// SPDX-License-Identifier: MIT
#include "render/ViewPicture.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

namespace
{

// The context the view's own has: legacy OpenGL with its fixed functions.
QSurfaceFormat pictureFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    return format;
}

// Makes the context that was current when it was made current again when it
// goes, or, where there was none, leaves none current.
class CurrentContextKeeper
{
public:
    // The surface is kept along with the context because makeCurrent() needs both to restore the
    // earlier state.
    CurrentContextKeeper()
        : context(QOpenGLContext::currentContext()), surface(context ? context->surface() : nullptr)
    {
    }
    ~CurrentContextKeeper()
    {
        if (context)
            context->makeCurrent(surface);
        else if (QOpenGLContext *current = QOpenGLContext::currentContext())
            current->doneCurrent();
    }
    CurrentContextKeeper(const CurrentContextKeeper &) = delete;
    CurrentContextKeeper &operator=(const CurrentContextKeeper &) = delete;

private:
    QOpenGLContext *context;
    QSurface *surface;
};

// The bound framebuffer's colours, rows top to bottom, alpha left out.
QImage readPicture(int size)
{
    // At 101 pixels a row holds 303 bytes, and QImage and OpenGL both pad it to 304.
    QImage rows(size, size, QImage::Format_RGB888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4); // a QImage's rows start on 32-bit boundaries
    glReadPixels(0, 0, size, size, GL_RGB, GL_UNSIGNED_BYTE, rows.bits());
    // glReadPixels delivers the bottom row first, hence the flip; the conversion then makes the
    // pixels opaque.
    return rows.mirrored().convertToFormat(QImage::Format_RGB32);
}

// The picture, with its own context current; every GL resource it makes is
// freed before it returns.
std::optional<QImage> drawPicture(const Crystal &crystal, const CameraState &camera,
                                  const SceneStyle &style, const QString &message,
                                  const QFont &font, int size, QString &error)
{
    GLint textureSize = 0, renderbufferSize = 0, samples = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSize);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbufferSize);
    // Both limits count: a framebuffer object without samples keeps its colours in a texture,
    // while depth and multisampled colours go into renderbuffers.
    const int largest = std::min(textureSize, renderbufferSize);
    if (size < 1 || size > largest) {
        error = QCoreApplication::translate(
                    "ViewPicture", "cannot draw the 3-D view %1 pixels wide: OpenGL draws from "
                                   "1 to %2 pixels")
                    .arg(size)
                    .arg(largest);
        return std::nullopt;
    }
    if (QOpenGLFramebufferObject::hasOpenGLFramebufferBlit()) // multisampled pictures resolve
        glGetIntegerv(GL_MAX_SAMPLES, &samples);

    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    // Without blit support samples is still 0, so no multisampling is asked for; a limit of 2 also
    // gives 0, and a limit of 8 gives PictureSamples.
    format.setSamples(samples >= PictureSamples ? PictureSamples : 0);
    QOpenGLFramebufferObject frame(size, size, format);
    std::optional<QOpenGLFramebufferObject> resolved; // the samples averaged to pixels
    // This asks what the framebuffer really got, which may differ from the format requested.
    if (frame.format().samples() > 0)
        resolved.emplace(size, size);
    if (!frame.isValid() || (resolved && !resolved->isValid()) || !frame.bind()) {
        error = QCoreApplication::translate("ViewPicture",
                                            "no OpenGL framebuffer of %1 x %1 pixels: cannot "
                                            "draw the 3-D view offscreen")
                    .arg(size);
        return std::nullopt;
    }

    const QSize area(size, size);
    const double ratio = double(size) / ViewDesignSize;
    GLUquadric *quadric = setUpFrame();
    setFrustum(area, camera.distance);
    SceneStyle enlarged = style;
    enlarged.lineWidth = static_cast<float>(style.lineWidth * ratio);
    drawFrame(crystal, camera, quadric, enlarged, area,
              message.isEmpty() ? QImage() : messagePicture(message, font, size, ratio));
    gluDeleteQuadric(quadric);

    // glReadPixels cannot read a multisampled framebuffer, so the samples are first blitted into
    // the plain one, which is then bound because readPicture reads whatever is bound.
    if (resolved) {
        QOpenGLFramebufferObject::blitFramebuffer(&*resolved, &frame);
        resolved->bind();
    }
    QImage picture = readPicture(size);
    QOpenGLFramebufferObject::bindDefault();
    return picture;
}

} // namespace

std::optional<QImage> viewPicture(const Crystal &crystal, const CameraState &camera,
                                  const SceneStyle &style, const QString &message,
                                  const QFont &font, int size, QString &error)
{
    // Declared first so that it is destroyed last, on the early return too: the context and
    // surface below are gone before the earlier context is made current again.
    const CurrentContextKeeper keeper;
    // Qt requires create() on an offscreen surface to run in the GUI thread, which binds callers
    // of this function as well. Being declared before the context, the surface also outlives it.
    QOffscreenSurface surface;
    surface.setFormat(pictureFormat());
    surface.create();
    QOpenGLContext context;
    context.setFormat(pictureFormat());
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) {
        error = QCoreApplication::translate("ViewPicture",
                                            "no OpenGL: cannot draw the 3-D view offscreen");
        return std::nullopt;
    }
    // The framebuffers are locals of drawPicture, so they are destroyed on its return, while this
    // context is still current.
    return drawPicture(crystal, camera, style, message, font, size, error);
}
