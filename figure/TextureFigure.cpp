// SPDX-License-Identifier: MIT
#include "figure/TextureFigure.h"

#include "base/Language.h"
#include "base/Texts.h"
#include "figure/ColourMap.h"
#include "figure/FigurePainter.h"
#include "figure/FigureStyle.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace
{

const QColor Contour(40, 40, 40);
const QColor PoleFill = QColor::fromRgb(SelectedColour);
const QColor PoleEdge(0, 60, 60);

constexpr double BarColumn = 78; // nominal pixels right of the disk for the colour bar

// A level as the colour bar writes it: its shortest digits, at most two decimals.
QString levelText(double value)
{
    // Format g drops trailing zeros, so 2.004 gives 2 and 1.256 gives 1.26. The C locale keeps the
    // decimal point in both languages.
    return QLocale::c().toString(std::round(value * 100) / 100, 'g', 6);
}

// A count with its digits in threes: "1,000,000" in English, "1 000 000" (a
// narrow no-break space) in Polish.
QString countText(std::size_t count, bool english)
{
    QString digits = QString::number(qulonglong(count));
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. The condition at > 0 avoids a leading separator for
    // 100000 and the like.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, english ? QChar(u',') : QChar(0x202f));
    return digits;
}

QStringList titleLines(const TextureScene &scene, bool english)
{
    const TextureTexts &t = textureTexts(english);
    // With neither a scatter nor a grid there is no net to name, so the block says only that there
    // is no texture.
    if (!scene.grid && !scene.scatter)
        return {t.noTexture};
    // The scatter goes before the grid when both are set, as in footLines and paintFrame; the
    // three have to agree, or the texts would describe another picture.
    const Net net = scene.scatter ? scene.scatter->net : scene.grid->net;
    const bool lower = scene.scatter ? scene.scatter->lower : scene.grid->lower;
    return {net == Net::EqualAngle ? t.wulffNet : t.schmidtNet, lower ? t.lower : t.upper};
}

QStringList footLines(const TextureScene &scene, bool english)
{
    const TextureTexts &t = textureTexts(english);
    // Drawn poles are counted apart from the orientations, and no maximum is given, since that
    // comes from a density grid.
    if (scene.scatter)
        return {t.count.arg(countText(scene.count, english)),
                t.poles.arg(countText(scene.scatter->poles, english))};
    if (!scene.grid)
        return {};
    const DensityGrid &g = *scene.grid;
    // The maximum's place as the figure shows it: theta from the pole the
    // hemisphere is projected about.
    const Vec3 m = g.maximumDirection;
    // Mirrored in z = 0 for the lower hemisphere, so a maximum straight down is given as theta 0
    // rather than 180.
    const Vec3 shown = g.lower ? Vec3{m.x, m.y, -m.z} : m;
    // A whole half-width is written without decimals, 10 as 10 and 7.5 as 7.5. On the vertical the
    // azimuth has no meaning, so a dash takes its place.
    return {t.orientations.arg(countText(scene.count, english))
                .arg(decimalText(scene.halfWidth,
                                 scene.halfWidth == std::round(scene.halfWidth) ? 0 : 1)),
            t.maximum.arg(decimalText(g.maximum, 2), decimalText(polarAngle(shown), 1),
                          isVertical(shown)
                              ? QStringLiteral("—")
                              : decimalText(azimuth(shown), 1) + QStringLiteral("°"))};
}

// The filled levels over the disk at `ratio` device pixels to a pixel: each
// device pixel the colour of the band its interpolated density lies in;
// transparent outside the primitive.
QImage levelsImage(const TextureLayout &layout, const DensityGrid &grid,
                   const std::vector<double> &levels, qreal ratio)
{
    const double r = layout.radius();
    // The diameter in device pixels rounded up, plus two spare: a radius of 200 at ratio 1.5 gives
    // 602. The spare pixels keep the disk's far edge inside the image.
    const int side = int(std::ceil(2 * r * ratio)) + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<QRgb> colours;
    // One colour more than there are levels, for the band above the last. They are opaque, so they
    // can be written to the premultiplied image as they are.
    for (std::size_t b = 0; b <= levels.size(); ++b)
        colours.push_back(bandColour(b, levels.size()).rgb());
    const QPointF origin = layout.centre - QPointF(r, r);
    const double r2 = (r * ratio) * (r * ratio);
    for (int y = 0; y < side; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Measured from the pixel's centre, hence the half; the same half enters the position
        // below, so the circle test and the sampled density refer to one point.
        const double dy = y + 0.5 - r * ratio;
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - r * ratio;
            if (dx * dx + dy * dy > r2)
                continue;
            // Back from device pixels to the painter's units, which is what toFigure takes.
            // paintFrame has to draw the image at this same origin.
            const QPointF pixel = origin + QPointF((x + 0.5) / ratio, (y + 0.5) / ratio);
            const double value = grid.at(layout.toFigure(pixel));
            // Where the grid has no density the pixel stays transparent and the paper shows
            // through.
            if (std::isnan(value))
                continue;
            // The number of levels not above the value, which needs the levels in ascending order.
            // With levels 1, 2, 4, a density of 0.5 falls in band 0, exactly 2 in band 2, and 9 in
            // band 3.
            const std::size_t band =
                std::size_t(std::upper_bound(levels.begin(), levels.end(), value) - levels.begin());
            line[x] = colours[band];
        }
    }
    // Makes the painter draw the image at its size divided by the ratio, so each image pixel falls
    // on one device pixel.
    image.setDevicePixelRatio(ratio);
    return image;
}

// Every pole: dark dots where they are few, else each cell of the raster
// shaded by the logarithm of its poles, darkest where they are most.
void paintScatter(QPainter &painter, const TextureLayout &layout, const PoleScatter &scatter,
                  qreal ratio)
{
    const double u = layout.unit, r = layout.radius();
    QPainterPath disk;
    disk.addEllipse(layout.centre, r, r);
    painter.save();
    painter.setClipPath(disk);
    // Dots win over the raster; the counts are read only when there are no dots.
    if (!scatter.dots.empty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 90, 200));
        for (const Point2 p : scatter.dots)
            painter.drawEllipse(layout.toPixel(p), 1.6 * u, 1.6 * u);
    } else if (scatter.most > 0) {
        QImage image(scatter.side, scatter.side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Positive because at least one cell has a pole, so the division below is defined. log1p
        // also gives a cell with a single pole a shade above zero.
        const double top = std::log1p(double(scatter.most));
        for (int j = 0; j < scatter.side; ++j) {
            // Row 0 of the counts is at y = -radius: the image's last line.
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(scatter.side - 1 - j));
            for (int i = 0; i < scatter.side; ++i) {
                const std::uint32_t n =
                    scatter.counts[std::size_t(j) * std::size_t(scatter.side) + std::size_t(i)];
                if (n > 0) {
                    // Opacity runs up to 35 + 220 = 255 for the fullest cell. With 1000 poles in
                    // that one, a cell with a single pole gets 22 + 35 = 57 and remains visible.
                    // Empty cells are left transparent.
                    const int shade = int(std::lround(220 * std::log1p(double(n)) / top));
                    line[i] = qPremultiply(qRgba(40, 40, 90, 35 + shade));
                }
            }
        }
        // Smoothing is used only when the disk has fewer device pixels than the raster has cells,
        // where plain sampling would drop some of them. Enlarged cells keep sharp edges. The
        // restore below undoes the hint.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio * 2 * r < scatter.side);
        painter.drawImage(QRectF(layout.centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), image);
    }
    painter.restore();
}

void paintFrame(QPainter &painter, QSizeF size, const TextureLayout &layout,
                const TextureScene &scene, bool english, qreal ratio)
{
    const double u = layout.unit, r = layout.radius();
    // Covers the whole area first: picture hands over an image with undefined contents.
    painter.fillRect(QRectF(QPointF(0, 0), size), Paper);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<double> levels = scene.shownLevels();
    if (scene.scatter) {
        paintScatter(painter, layout, *scene.scatter, ratio);
    } else if (scene.grid) {
        const DensityGrid &grid = *scene.grid;
        QPainterPath disk;
        disk.addEllipse(layout.centre, r, r);
        // The clip is limited to the filled levels; the restore lifts it before the lines, the
        // cross and the texts are drawn.
        painter.save();
        painter.setClipPath(disk);
        painter.drawImage(layout.centre - QPointF(r, r), levelsImage(layout, grid, levels, ratio));
        painter.restore();
        // The width does not go below 0.8, so the contours stay visible in a small figure.
        painter.setPen(
            QPen(Contour, std::max(0.8 * u, 0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        for (double level : levels)
            for (const Polyline &line : contourLines(grid, level)) {
                QPolygonF polygon;
                for (const Point2 p : line)
                    polygon << layout.toPixel(p);
                painter.drawPolyline(polygon);
            }
        // The maximum's place: a cross.
        const QPointF m = layout.toPixel(grid.maximumAt);
        painter.setPen(QPen(Ink, 1.4 * u, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(m + QPointF(-5 * u, 0), m + QPointF(5 * u, 0));
        painter.drawLine(m + QPointF(0, -5 * u), m + QPointF(0, 5 * u));
    }
    painter.setPen(QPen(Ink, 1.5 * u));
    painter.setBrush(Qt::NoBrush);
    // Drawn after the filling, so the circle covers the stepped edge of the image or raster.
    painter.drawEllipse(layout.centre, r, r);

    // Sample x to the right, y up, as on the pole figure.
    const QFont letterFont = figureFont(LabelPixels, u, true);
    painter.setFont(letterFont);
    const QFontMetricsF letters(letterFont);
    painter.setPen(AxisX);
    painter.drawText(layout.centre + QPointF(r + 5 * u, letters.ascent() / 2 - 1),
                     QStringLiteral("x"));
    painter.setPen(AxisY);
    painter.drawText(layout.centre +
                         QPointF(-letters.horizontalAdvance(QStringLiteral("y")) / 2, -r - 5 * u),
                     QStringLiteral("y"));

    // The title block, top left: the family, the net, the hemisphere.
    paintTitleBlock(painter, u, scene.family, titleLines(scene, english));
    const QFont small = figureFont(SmallPixels, u);
    const QFontMetricsF smallMetrics(small);
    painter.setPen(Grey);
    painter.setFont(small);
    // The foot: N and the half-width, the maximum.
    const QStringList foot = footLines(scene, english);
    // Counted up from the bottom edge by the number of lines, so the last line ends 6 units above
    // it. The ascent is added below because drawText takes the baseline.
    double y = size.height() - 6 * u - double(foot.size()) * smallMetrics.height();
    for (const QString &line : foot) {
        painter.drawText(QPointF(8 * u, y + smallMetrics.ascent()), line);
        y += smallMetrics.height();
    }

    // The colour bar: a box a band, the least density at the bottom, the
    // levels at the boxes' edges, the least and the most at the ends.
    if (!scene.grid || scene.scatter)
        return;
    const QRectF bar = layout.bar;
    const std::size_t bands = levels.size() + 1;
    // Boxes have equal height whatever the distance between their levels, so the bar is a key to
    // the bands and not a linear scale.
    const double box = bar.height() / double(bands);
    painter.setPen(Qt::NoPen);
    for (std::size_t b = 0; b < bands; ++b) {
        painter.setBrush(bandColour(b, levels.size()));
        painter.drawRect(QRectF(bar.left(), bar.bottom() - double(b + 1) * box, bar.width(), box));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, 0.8 * u));
    painter.drawRect(bar);
    painter.setFont(small);
    const auto tick = [&](double yAt, const QString &text) {
        painter.drawLine(QPointF(bar.right(), yAt), QPointF(bar.right() + 3 * u, yAt));
        painter.drawText(QPointF(bar.right() + 5 * u, yAt + smallMetrics.ascent() / 2 - u), text);
    };
    // Starts at the maximum and goes down over the cells that hold a number; comparing with a NaN
    // cell would not give a usable minimum.
    double least = scene.grid->maximum;
    for (double v : scene.grid->values)
        if (!std::isnan(v))
            least = std::min(least, v);
    // The end label does not exceed the first level: with a least density of 1.3 and a first level
    // of 1, the bottom reads 1. It needs at least one level, as does the top.
    tick(bar.bottom(), levelText(std::min(least, levels.front())));
    // Level k lies on the border between boxes k and k + 1, the same border at which levelsImage
    // changes colour.
    for (std::size_t k = 0; k < levels.size(); ++k)
        tick(bar.bottom() - double(k + 1) * box, levelText(levels[k]));
    // Likewise the top does not fall below the last level: a maximum of 3 with a last level of 4
    // is labelled 4.
    tick(bar.top(), levelText(std::max(scene.grid->maximum, levels.back())));
    painter.setPen(Ink);
    painter.drawText(QPointF(bar.left(), bar.top() - 6 * u), textureTexts(english).mrd);
}

// Kept out of paintFrame, and so out of the cached picture: these poles can move without the
// density being painted again.
void paintCrystalPoles(QPainter &painter, const TextureLayout &layout, const TextureScene &scene)
{
    const double u = layout.unit;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(PoleEdge, 1.2 * u));
    painter.setBrush(PoleFill);
    for (const Point2 p : scene.crystalPoles)
        painter.drawEllipse(layout.toPixel(p), 4 * u, 4 * u);
}

} // namespace

std::vector<double> TextureScene::shownLevels() const
{
    if (!levels.empty())
        return levels;
    // The scene's own levels come first; otherwise they follow from the grid's maximum, or from 1
    // when there is no grid.
    return doublingLevels(grid ? grid->maximum : 1);
}

TextureLayout textureLayout(QSizeF size)
{
    TextureLayout layout;
    // The unit is 1 when the shorter side is 500 pixels, and stops shrinking at 0.5. Most
    // distances in the figure are multiples of it.
    const double u = std::max(0.5, std::min(size.width(), size.height()) / 500);
    layout.unit = u;
    // The disk in the area left of the bar's column and above the foot's two
    // lines, with room for the axes' letters.
    const double foot = 2 * 1.3 * std::max(MinTextPixels, SmallPixels * u) + 6 * u;
    const double width = size.width() - BarColumn * u, height = size.height() - foot;
    // At least 1, so a tiny window does not give a zero or negative radius, by which the ratio for
    // vector devices is divided.
    const double r = std::max(1.0, std::min(width, height) / 2 - 24 * u);
    layout.scale = r / PrimitiveRadius;
    layout.centre = QPointF(width / 2, height / 2 + 6 * u);
    const double barHeight = 1.4 * r;
    // The bar takes 14 of its column's 78 units and begins 8 in, which leaves 56 on its right for
    // the ticks and their labels.
    layout.bar =
        QRectF(width + 8 * u, layout.centre.y() - barHeight / 2 + 8 * u, 14 * u, barHeight);
    return layout;
}

QColor bandColour(std::size_t band, std::size_t levels)
{
    // Few levels keep to the light half of the map, so that a uniform set is
    // not painted in the map's extremes.
    return densityColour(double(band) / double(std::max<std::size_t>(levels, 3)));
}

const QImage &TextureCache::picture(QSizeF size, qreal ratio, const TextureScene &scene,
                                    bool english)
{
    // The crystal's poles are not compared, as they are not in the picture. The copies stored
    // below must match this list: a value compared but not stored would cause a repaint at each
    // call.
    if (image.isNull() || size != drawnSize || ratio != drawnRatio || scene.grid != drawnGrid ||
        scene.scatter != drawnScatter || scene.levels != drawnLevels ||
        scene.family != drawnFamily || scene.count != drawnCount || english != drawnEnglish) {
        image = QImage((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so paintFrame works in the figure's own units while
        // the image holds size times ratio device pixels.
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        paintFrame(painter, size, textureLayout(size), scene, english, ratio);
        drawnSize = size;
        drawnRatio = ratio;
        drawnGrid = scene.grid;
        drawnScatter = scene.scatter;
        drawnLevels = scene.levels;
        drawnFamily = scene.family;
        drawnCount = scene.count;
        drawnEnglish = english;
    }
    // A reference to the cache's own image, which a later call with other arguments repaints.
    return image;
}

void paintTextureFigure(QPainter &painter, QSizeF size, const TextureScene &scene, bool english,
                        TextureCache *cache)
{
    const TextureLayout layout = textureLayout(size);
    const bool raster = painter.device() && painter.device()->devType() == QInternal::Image;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Only images and widgets use the cached picture; a vector device is painted directly, so that
    // its lines and texts stay vectors.
    if (cache && (raster || painter.device()->devType() == QInternal::Widget))
        painter.drawImage(QPointF(0, 0), cache->picture(size, ratio, scene, english));
    else
        // Vector devices get the filled levels at the picture's own pixels, at
        // least 1000 across the disk.
        paintFrame(painter, size, layout, scene, english,
                   raster ? ratio : std::max(1.0, 1000 / (2 * layout.radius())));
    // Comes last on both ways, so the poles lie on top of the levels or the scatter.
    paintCrystalPoles(painter, layout, scene);
}

const TextureTexts &textureTexts(bool english)
{
    // The macro only marks the strings for the translation tools; the lookup happens in
    // translated, with the same context name.
    const auto make = [](Language language) {
        const auto text = [language](const char *source) {
            return translated(language, "TextureFigure", source);
        };
        TextureTexts t;
        t.windowTitle = text(QT_TRANSLATE_NOOP("TextureFigure", "Texture pole figure"));
        t.orientations = text(QT_TRANSLATE_NOOP("TextureFigure", "N = %1, half-width %2°"));
        t.wulffNet = text(QT_TRANSLATE_NOOP("TextureFigure", "Wulff net (equal-angle)"));
        t.schmidtNet = text(QT_TRANSLATE_NOOP("TextureFigure", "Schmidt net (equal-area)"));
        t.upper = text(QT_TRANSLATE_NOOP("TextureFigure", "Upper hemisphere"));
        t.lower = text(QT_TRANSLATE_NOOP("TextureFigure", "Lower hemisphere"));
        t.mrd = text(QT_TRANSLATE_NOOP("TextureFigure", "m.r.d."));
        t.poles = text(QT_TRANSLATE_NOOP("TextureFigure", "%1 poles drawn"));
        t.count = text(QT_TRANSLATE_NOOP("TextureFigure", "N = %1"));
        t.maximum =
            text(QT_TRANSLATE_NOOP("TextureFigure", "Maximum %1 m.r.d. at θ = %2°, azimuth %3"));
        t.noTexture = text(QT_TRANSLATE_NOOP("TextureFigure", "No texture"));
        return t;
    };
    // Both sets are made at the first call and kept for the life of the program, so the returned
    // references stay valid.
    static const TextureTexts polish = make(Language::Polish);
    static const TextureTexts inEnglish = make(Language::English);
    return english ? inEnglish : polish;
}
