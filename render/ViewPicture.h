// SPDX-License-Identifier: MIT
// Pictures of the 3-D view for slides, files and the command line: the frame
// the view draws, without its key hint, square at any size, antialiased and
// opaque, drawn offscreen with an OpenGL context of its own.
#pragma once

#include "model/Crystal.h"
#include "render/Scene.h"
#include "render/View.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <optional>

// The view's designed size in pixels: a picture `size` pixels square draws its
// lines and its message size / ViewDesignSize times as large as the view does
// at one device pixel to a pixel, so it is the view enlarged.
inline constexpr int ViewDesignSize = 500;

// A picture's size in pixels where none is asked for, and the largest: its
// multisampled drawing needs about 50 bytes a pixel.
inline constexpr int DefaultViewSize = 1000;
inline constexpr int MaxViewSize = 4000;

// The samples per pixel of the picture's antialiasing, where the system has as
// many; where it has fewer the picture is drawn without.
inline constexpr int PictureSamples = 4;

// The frame of `crystal` seen by `camera`, drawn in `style` (line widths in
// pixels of the design), with `message` over it as the view shows one, in
// `font`'s typeface (empty for none): `size` x `size` pixels, opaque
// (QImage::Format_RGB32) on the view's background. The OpenGL context current
// before is current again afterwards. Where no OpenGL context or framebuffer
// of that size can be made, nothing, with one line in `error` saying why.
std::optional<QImage> viewPicture(const Crystal &crystal, const CameraState &camera,
                                  const SceneStyle &style, const QString &message,
                                  const QFont &font, int size, QString &error);
