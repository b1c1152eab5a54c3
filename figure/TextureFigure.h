// SPDX-License-Identifier: MIT
// The texture pole figure: a family's pole density over a set of orientations
// as filled levels in the colour map, its contour lines, a colour bar in
// m.r.d., the maximum's value and place, the number of orientations, and the
// current crystal's poles of the family over it. One paint routine for the
// screen and every file format.
#pragma once

#include "figure/PoleFigure.h"
#include "texture/DensityGrid.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class QPainter;

struct TextureScene {
    std::shared_ptr<const DensityGrid> grid; // its net and hemisphere are the figure's
    std::vector<double> levels;              // the contours, m.r.d., rising; none: doublingLevels
    QString family;                          // as the pole figure writes it: "{1 1 1}"
    std::size_t count = 0;                   // the orientations, N
    double halfWidth = 5;                    // of the kernel, degrees
    // The crystal's poles of the family on the figure's hemisphere, in figure units.
    std::vector<Point2> crystalPoles;
    // Where given, every pole is drawn instead of the density: as dots, or as
    // a raster shaded by the poles in each cell where there are too many.
    std::shared_ptr<const PoleScatter> scatter;

    // The levels drawn: `levels`, or 1, 2, 4, ... up to the maximum.
    std::vector<double> shownLevels() const;
};

// Where the parts lie in an area of `size` pixels (y down).
struct TextureLayout {
    double unit = 1;  // one nominal pixel: the shorter side / 500
    QPointF centre;   // of the primitive circle
    double scale = 1; // pixels per figure unit
    QRectF bar;       // the colour bar's boxes, the least density at the bottom
    double radius() const { return PrimitiveRadius * scale; }
    QPointF toPixel(Point2 p) const { return {centre.x() + scale * p.x, centre.y() - scale * p.y}; }
    Point2 toFigure(QPointF p) const
    {
        return {(p.x() - centre.x()) / scale, (centre.y() - p.y()) / scale};
    }
};
TextureLayout textureLayout(QSizeF size);

// The colour of the band between the levels `band` - 1 and `band` (0: below
// the first) of a figure with `levels` levels.
QColor bandColour(std::size_t band, std::size_t levels);

// The figure without the crystal's poles, kept as pixels: made anew only when
// the size, the device-pixel ratio, the scene's grid, levels or texts change.
class TextureCache
{
public:
    const QImage &picture(QSizeF size, qreal ratio, const TextureScene &scene, bool english);

private:
    QImage image;
    QSizeF drawnSize;
    qreal drawnRatio = 0;
    std::shared_ptr<const DensityGrid> drawnGrid;
    std::shared_ptr<const PoleScatter> drawnScatter;
    std::vector<double> drawnLevels;
    QString drawnFamily;
    std::size_t drawnCount = 0;
    bool drawnEnglish = false;
};

// Paints the figure of `scene` over (0, 0) to `size` of `painter`, the texts in
// English or Polish; with a cache and a raster device, all but the crystal's
// poles come from the cache. A scene without a grid paints the empty disk.
void paintTextureFigure(QPainter &painter, QSizeF size, const TextureScene &scene, bool english,
                        TextureCache *cache = nullptr);

// The texts of the texture figure and its window in English or Polish.
struct TextureTexts {
    QString windowTitle;
    QString orientations; // N
    QString halfWidth;    // degrees
    QString wulffNet, schmidtNet, upper, lower;
    QString mrd;     // the colour bar's unit
    QString poles;   // the count of poles of a scatter
    QString count;   // N alone, under a scatter
    QString maximum; // value, theta, azimuth
    QString noTexture;
};
const TextureTexts &textureTexts(bool english);
