// SPDX-License-Identifier: MIT
// Helpers of the pole figure's tests: the crystals of given states, the figure
// painted into an image, and reading its marks back.
#pragma once

#include "StereogramTestSupport.h"
#include "figure/FigurePainter.h"
#include "figure/PoleFigure.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <cmath>

namespace figuretest
{

// The start cube's model with `family` and its plane `number`, turned by the Euler angles.
inline Crystal crystalOf(int family, int number, EulerAngles euler = {})
{
    return computeCrystal(modeltest::inputsOf({{}, euler}, family, number));
}

// The figure's title: its window's caption and its files' title.
inline QString figureTitle(bool english)
{
    return english ? QStringLiteral("Pole figure") : QStringLiteral("Figura biegunowa");
}

// The figure painted into an image of `size` logical pixels at `ratio` device pixels each.
inline QImage paintImage(const FigureScene &scene, QSize size, bool english = false,
                         qreal ratio = 1, FigureCache *cache = nullptr)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red); // anything the figure leaves unpainted shows
    QPainter painter(&image);
    paintFigure(painter, QSizeF(size), scene, english, cache);
    return image;
}

inline QString pointText(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

// Whether two colours differ by at most `tolerance` in each of red, green and blue.
inline bool nearColour(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The selected plane's colour, the 3-D view's cyan.
inline constexpr QRgb Cyan = 0x00ffff;

inline bool isCyan(QRgb c)
{
    return (c & 0xffffff) == Cyan;
}

// Near the 3-D view's cyan: blue-green with little red.
inline bool isCyanish(QRgb c)
{
    return qRed(c) < 140 && qGreen(c) > 200 && qBlue(c) > 200;
}

// The dark ink of poles and the primitive (not the grey net).
inline bool isInk(QRgb c)
{
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}

// The centre of the exactly cyan pixels within `radius` device pixels of
// `around` (device pixels); (-1, -1) if there are none.
inline QPointF cyanCentre(const QImage &image, QPointF around, int radius)
{
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = int(around.y()) - radius; y <= int(around.y()) + radius; ++y)
        for (int x = int(around.x()) - radius; x <= int(around.x()) + radius; ++x)
            if (image.rect().contains(x, y) && isCyan(image.pixel(x, y))) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++count;
            }
    return count ? QPointF(sx / count, sy / count) : QPointF(-1, -1);
}

inline QRgb pixelAt(const QImage &image, QPointF devicePoint)
{
    return image.pixel(int(std::floor(devicePoint.x())), int(std::floor(devicePoint.y())));
}

} // namespace figuretest

// How QCOMPARE writes a pole of the figure: "plane 3" or "plane 3, other end".
inline char *toString(const PoleRef &ref)
{
    return qstrdup(qPrintable(QStringLiteral("plane %1%2")
                                  .arg(ref.number)
                                  .arg(ref.opposite ? QStringLiteral(", other end") : QString())));
}
