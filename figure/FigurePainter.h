// SPDX-License-Identifier: MIT
// The one paint routine of the pole figure, for the screen, the clipboard and
// every file format, and the cache of what does not change with the crystal.
#pragma once

#include "figure/PoleFigure.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QBrush;
class QPainter;
class QPen;

// An entry of the figure's legend: what it shows, and where.
struct LegendEntry {
    enum class Mark {
        Upper,
        Lower,
        Selected,
        Companion,
        Traces,
        Trail,
        Measurement,
        Family,
        LeftOut // the count of labels left out, drawn when there are any
    };
    Mark mark;
    QString text;    // indices as the labels write them: no minus sign, a bar over the digits
    int family = -1; // Mark::Family: the family's index
    PoleKind kind = PoleKind::Plane; // Mark::Family and Mark::Companion
    QPointF at{};                    // the symbol's left end on the row's middle line, in the strip
    std::vector<std::pair<qsizetype, qsizetype>> bars{}; // the barred characters of `text`
    bool operator==(const LegendEntry &) const = default;
};

// Where the parts of the figure lie in a paint area of a given size (pixels,
// y down): the primitive circle in the plot, and the legend's strip along the
// bottom or its column at the right.
struct FigureLayout {
    QSizeF size;
    // One nominal pixel: the area's shorter side / 500 (at least 0.5), times the
    // options' scale; the disk's marks, lines and labels and the legend grow with it.
    double unit = 1;
    // The same without the options' scale, for the title, the caption and the
    // disk's margin, which keep their size when the others grow.
    double frameUnit = 1;
    // The legend's nominal pixel: the disk's unit, or less where the legend so
    // large would make the disk smaller than the legend at frameUnit does.
    double legendUnit = 1;
    QRectF plot;      // the disk with its labels: the area less the legend and the caption
    QPointF centre;   // of the primitive circle
    double scale = 1; // pixels per figure unit
    QRectF legend;
    std::vector<LegendEntry> items; // the legend's entries
    QRectF caption;                 // below the legend; empty without a caption

    double radius() const { return PrimitiveRadius * scale; }
    QPointF toPixel(Point2 p) const { return {centre.x() + scale * p.x, centre.y() - scale * p.y}; }
    Point2 toFigure(QPointF p) const
    {
        return {(p.x() - centre.x()) / scale, (centre.y() - p.y()) / scale};
    }
};

// The width of the legend of `scene` as a column right of the disk, in an
// area `height` high and wider than that: an area `height` + this wide gives
// the disk the whole height.
double legendColumnWidth(double height, const FigureScene &scene, bool english);

// The layout of the figure of `scene`, whose legend lists what it draws.
FigureLayout figureLayout(QSizeF size, const FigureScene &scene, bool english);

// The colour of the selected plane's pole and trace: the 3-D view's projection colour.
inline constexpr QRgb SelectedColour = 0xff00ffff;

// How the poles of an added family are marked: planes as dots, directions as
// squares and triangles by turns (filled above the equator, open below).
enum class PoleMarker { Dot, Square, Triangle };
PoleMarker familyMarker(PoleKind kind, int index);
// The colour of the added family at `index` (from 0), from a palette that
// repeats and keeps clear of the colours of the designed marks.
QColor familyColour(int index);
// A mark centred at `at`: a dot of radius `size`, a square of half-side `size`,
// or a triangle of the same area.
void drawPoleMarker(QPainter &painter, PoleMarker marker, QPointF at, double size, const QPen &pen,
                    const QBrush &brush);

// What a change of the model leaves as it was, kept as pixels: the background
// (paper, the net, the primitive circle, the axes' letters and the legend),
// drawn again only when the size, the device-pixel ratio, the net, the disk's
// nominal pixel or the legend changes, and over it the pole's path, to which each change adds
// only its new steps.
class FigureGlyphs;

class FigureCache
{
public:
    FigureCache();
    ~FigureCache();
    // The label faces and the marks' pictures at `unit` and `ratio`, made anew
    // when either changes.
    FigureGlyphs &glyphsFor(double unit, qreal ratio);

    // The background with the path of `scene` on it, for an area laid out as
    // `layout` at `devicePixelRatio`.
    const QImage &base(const FigureScene &scene, const FigureLayout &layout,
                       qreal devicePixelRatio);

private:
    const NetLines &lines(Net net, double closest);
    bool continuesDrawnPath(const std::vector<TrailLine> &trail) const;

    std::array<std::optional<NetLines>, 2> nets; // equal-angle, equal-area
    std::array<double, 2> netClosest{};          // the spacing each was thinned to
    QImage background;
    Net backgroundNet = Net::EqualAngle;
    double backgroundUnit = 0;       // the disk's nominal pixel it was drawn at
    std::vector<LegendEntry> legend; // the legend it shows
    QImage withPath;                 // the background with the path drawn on it
    std::vector<TrailLine> drawn;    // that path
    std::unique_ptr<FigureGlyphs> glyphs;
};

// A label of the figure as painted in an area of `size`: its lines (the
// indices, and whether in square brackets), its box, whether a leader line
// joins it to its mark, and the centre of that mark (pixels, y down).
struct FigureLabel {
    struct Line {
        std::vector<int> values;
        bool direction = false;
    };
    std::vector<Line> lines;
    QRectF box;
    bool leader = false;
    QPointF mark;
};
// The labels the paint routine draws for `scene` in an area of `size`, and
// how many it leaves out.
std::vector<FigureLabel> figureLabels(QSizeF size, const FigureScene &scene, bool english,
                                      int *leftOut = nullptr);

// Paints the figure of `scene` over the area (0, 0) to `size` of `painter`,
// with the texts in English or Polish. With a cache and a raster device, the
// background and the path come from the cache; otherwise they are drawn as
// lines and text.
void paintFigure(QPainter &painter, QSizeF size, const FigureScene &scene, bool english,
                 FigureCache *cache = nullptr);
