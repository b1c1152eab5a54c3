// SPDX-License-Identifier: MIT
#include "FigurePainter.h"

#include "FigureTexts.h"
#include "Font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

// Sizes in nominal pixels (multiples of FigureLayout::unit).
constexpr double NominalSide = 500; // the area's shorter side at which one unit is one pixel
constexpr double DiskMargin = 30;   // room for labels between the primitive and the edges
constexpr double LegendRow = 17, LegendPad = 6, LegendSymbol = 18, LegendGap = 16;
constexpr double LabelPixels = 12, SmallPixels = 11, TitlePixels = 14;
constexpr double LabelGap = 3; // between a mark's edge and its label
constexpr double LabelPad = 1.5;
constexpr double UpperDot = 3.6, LowerRing = 6.5, SelectedDot = 4.6, SelectedRing = 7.5;
constexpr double TargetRing = 10.5, AxisCross = 4.5;
// Places closer than this (nominal pixels) carry one label block.
constexpr double OnePlace = 1.5;
// How far (in pixels) a drawn line may stray from its sampled curve.
constexpr double LineTolerance = 0.15;

const QColor Paper(Qt::white);
const QColor Ink(25, 25, 25);
const QColor Grey(95, 95, 95);
const QColor NetMajor(165, 165, 165);
const QColor NetMinor(218, 218, 218);
const QColor Selected = QColor::fromRgb(SelectedColour);
const QColor SelectedEdge(0, 85, 85);
const QColor TrailColour(225, 95, 0);
const QColor MeasureColour(115, 55, 200);
const QColor Backdrop(255, 255, 255, 200);
const QColor AxisX(200, 0, 0), AxisY(0, 140, 0); // the 3-D view's axis colours, darkened

QPen linePen(const QColor &colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
    if (style == Qt::DashLine)
        pen.setDashPattern({4, 3});
    return pen;
}

// The points of `line` in pixels, only as many as keep it within
// LineTolerance of every sample (Douglas-Peucker): a curve sampled finely
// costs little to stroke.
QPolygonF toPixels(const FigureLayout &layout, const Polyline &line)
{
    const std::size_t n = line.size();
    std::vector<QPointF> points(n);
    for (std::size_t i = 0; i < n; ++i)
        points[i] = layout.toPixel(line[i]);
    std::vector<bool> keep(n, n < 3);
    if (n >= 3) {
        keep.front() = keep.back() = true;
        std::vector<std::pair<std::size_t, std::size_t>> spans{{0, n - 1}};
        while (!spans.empty()) {
            const auto [a, b] = spans.back();
            spans.pop_back();
            const QPointF d = points[b] - points[a];
            const double length = std::hypot(d.x(), d.y());
            double worst = 0;
            std::size_t at = a;
            for (std::size_t i = a + 1; i < b; ++i) {
                const QPointF v = points[i] - points[a];
                const double off = length > 0 ? std::abs(d.x() * v.y() - d.y() * v.x()) / length
                                              : std::hypot(v.x(), v.y());
                if (off > worst) {
                    worst = off;
                    at = i;
                }
            }
            if (worst > LineTolerance) {
                keep[at] = true;
                spans.push_back({a, at});
                spans.push_back({at, b});
            }
        }
    }
    QPolygonF polygon;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i])
            polygon << points[i];
    return polygon;
}

void drawPolyline(QPainter &painter, const FigureLayout &layout, const Polyline &line)
{
    if (line.size() >= 2)
        painter.drawPolyline(toPixels(layout, line));
}

void drawDisc(QPainter &painter, QPointF at, double radius, const QPen &pen, const QBrush &brush)
{
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawEllipse(at, radius, radius);
}

// Writes the indices (with `open` and `close` around them when given) from `at`
// on the baseline, a bar over each negative index, and returns the width. With
// no painter it only measures.
double writeIndices(QPainter *painter, QPointF at, Indices indices, const QFontMetricsF &metrics,
                    double unit, const QString &open = {}, const QString &close = {})
{
    const int values[3] = {indices.h, indices.k, indices.l};
    const bool wide =
        std::any_of(std::begin(values), std::end(values), [](int v) { return std::abs(v) > 9; });
    const double gap = metrics.horizontalAdvance(QLatin1Char(' ')) * (wide ? 0.8 : 0.3);
    double x = at.x();
    const auto write = [&](const QString &text) {
        if (painter)
            painter->drawText(QPointF(x, at.y()), text);
        x += metrics.horizontalAdvance(text);
    };
    write(open);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            x += gap;
        const double left = x;
        write(QString::number(std::abs(values[i])));
        if (values[i] < 0 && painter) {
            const double y = at.y() - metrics.capHeight() - 1.5 * unit;
            painter->save();
            painter->setPen(
                QPen(painter->pen().color(), std::max(0.8, unit), Qt::SolidLine, Qt::FlatCap));
            painter->drawLine(QPointF(left + 0.4 * unit, y), QPointF(x - 0.4 * unit, y));
            painter->restore();
        }
    }
    write(close);
    return x - at.x();
}

// ---------------------------------------------------------------- legend

enum class Mark { Upper, Lower, Selected, Trail, Measurement };

struct LegendItem {
    Mark mark;
    QString text;
    QPointF at; // the symbol's left end, on the row's middle line
};

// The legend's items flowed into rows across `width`; the rows' count is the
// last item's row + 1.
std::vector<LegendItem> legendItems(double width, double unit, bool english, int *rows)
{
    const FigureTexts &t = figureTexts(english);
    std::vector<LegendItem> items = {
        {Mark::Upper, t.upperPole, {}},         {Mark::Lower, t.lowerPole, {}},
        {Mark::Selected, t.selectedPlane, {}},  {Mark::Trail, t.trail, {}},
        {Mark::Measurement, t.measurement, {}},
    };
    const QFontMetricsF metrics(programFont(SmallPixels * unit));
    const double left = LegendPad * unit * 2, right = width - left;
    double x = left;
    int row = 0;
    for (LegendItem &item : items) {
        const double itemWidth = (LegendSymbol + 5) * unit + metrics.horizontalAdvance(item.text);
        if (x > left && x + itemWidth > right) {
            x = left;
            ++row;
        }
        item.at = QPointF(x, (row + 0.5) * LegendRow * unit);
        x += itemWidth + LegendGap * unit;
    }
    *rows = row + 1;
    return items;
}

void drawMark(QPainter &painter, Mark mark, QPointF left, double unit)
{
    const QPointF middle = left + QPointF(LegendSymbol * unit / 2, 0);
    const QPointF right = left + QPointF(LegendSymbol * unit, 0);
    switch (mark) {
    case Mark::Upper:
        drawDisc(painter, middle, UpperDot * unit, Qt::NoPen, Ink);
        break;
    case Mark::Lower:
        drawDisc(painter, middle, LowerRing * unit, linePen(Ink, 1.3 * unit), Qt::NoBrush);
        break;
    case Mark::Selected:
        drawDisc(painter, middle, SelectedDot * unit, linePen(SelectedEdge, 1.2 * unit), Selected);
        break;
    case Mark::Trail:
        painter.setPen(linePen(TrailColour, 1.4 * unit));
        painter.drawLine(left, right);
        break;
    case Mark::Measurement:
        painter.setPen(linePen(MeasureColour, 1.4 * unit));
        painter.drawLine(left, right);
        break;
    }
}

void paintLegend(QPainter &painter, const FigureLayout &layout, bool english)
{
    const double u = layout.unit;
    int rows = 0;
    const std::vector<LegendItem> items = legendItems(layout.size.width(), u, english, &rows);
    const QFont font = programFont(SmallPixels * u);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QPointF origin = layout.legend.topLeft() + QPointF(0, LegendPad * u);
    for (const LegendItem &item : items) {
        const QPointF at = origin + item.at;
        drawMark(painter, item.mark, at, u);
        painter.setPen(Ink);
        const double baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
        painter.drawText(QPointF(at.x() + (LegendSymbol + 5) * u, baseline), item.text);
    }
}

// ---------------------------------------------------------------- background

void paintBackground(QPainter &painter, const FigureLayout &layout, const NetLines &net,
                     bool english)
{
    const double u = layout.unit;
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), Paper);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(NetMinor, 0.5 * u));
    for (const Polyline &line : net.minor)
        drawPolyline(painter, layout, line);
    painter.setPen(linePen(NetMajor, 0.9 * u));
    for (const Polyline &line : net.major)
        drawPolyline(painter, layout, line);
    const double r = layout.radius();
    drawDisc(painter, layout.centre, r, linePen(Ink, 1.5 * u), Qt::NoBrush);

    // World x to the right, world y up, in the 3-D view's axis colours.
    const QFont font = programFont(LabelPixels * u, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(AxisX);
    painter.drawText(layout.centre + QPointF(r + 5 * u, 9 * u + metrics.ascent()),
                     QStringLiteral("x"));
    painter.setPen(AxisY);
    painter.drawText(layout.centre +
                         QPointF(-18 * u - metrics.horizontalAdvance(QLatin1Char('y')), -r - 5 * u),
                     QStringLiteral("y"));
    paintLegend(painter, layout, english);
}

// ---------------------------------------------------------------- the crystal's marks

void paintTitle(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                bool english)
{
    const double u = layout.unit;
    const QFont title = programFont(TitlePixels * u, true);
    const QFont small = programFont(SmallPixels * u);
    const QFontMetricsF titleMetrics(title), smallMetrics(small);
    const FigureTexts &t = figureTexts(english);
    QPointF at(8 * u, 6 * u + titleMetrics.ascent());
    painter.setPen(Ink);
    painter.setFont(title);
    painter.drawText(at, familyText(scene.family));
    at.ry() += titleMetrics.descent() + smallMetrics.ascent() + u;
    painter.setPen(Grey);
    painter.setFont(small);
    painter.drawText(at, scene.options.net == Net::EqualAngle ? t.wulffNet : t.schmidtNet);
}

// The steps of a run of the path from its point `from` on: solid above the
// equator, every other step below it. Each step is a line of its own, so that
// a cached path that grows by its new steps alone is the path drawn whole.
void paintTrailSteps(QPainter &painter, const FigureLayout &layout, const TrailLine &line,
                     std::size_t from)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(TrailColour, 1.3 * layout.unit));
    for (std::size_t i = std::max<std::size_t>(from, 1); i < line.points.size(); ++i)
        if (line.upper || i % 2 == 1)
            painter.drawLine(layout.toPixel(line.points[i - 1]), layout.toPixel(line.points[i]));
}

void paintTrail(QPainter &painter, const FigureLayout &layout, const FigureScene &scene)
{
    for (const TrailLine &line : scene.trail)
        paintTrailSteps(painter, layout, line, 0);
}

void paintTrace(QPainter &painter, const FigureLayout &layout, const FigureScene &scene)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(SelectedEdge, 3.4 * layout.unit));
    drawPolyline(painter, layout, scene.trace);
    painter.setPen(linePen(Selected, 1.7 * layout.unit));
    drawPolyline(painter, layout, scene.trace);
}

void paintPoles(QPainter &painter, const FigureLayout &layout, const FigureScene &scene)
{
    const double u = layout.unit;
    for (const FigurePole &p : scene.poles)
        if (!p.upper)
            drawDisc(painter, layout.toPixel(p.place), LowerRing * u, linePen(Ink, 1.3 * u),
                     Qt::NoBrush);
    for (const FigurePole &p : scene.poles)
        if (p.upper)
            drawDisc(painter, layout.toPixel(p.place), UpperDot * u, Qt::NoPen, Ink);
    if (const FigurePole *p = scene.selectedPole()) {
        const QPointF at = layout.toPixel(p->place);
        if (p->upper) {
            drawDisc(painter, at, SelectedDot * u, linePen(SelectedEdge, 1.2 * u), Selected);
        } else {
            drawDisc(painter, at, SelectedRing * u, linePen(SelectedEdge, 4.4 * u), Qt::NoBrush);
            drawDisc(painter, at, SelectedRing * u, linePen(Selected, 2.6 * u), Qt::NoBrush);
        }
    }
}

// A light backdrop for a text block of size `content` centred at `centre`; returns
// the block's rectangle.
QRectF backdrop(QPainter &painter, QPointF centre, QSizeF content, double unit)
{
    const QRectF box(centre.x() - content.width() / 2 - LabelPad * unit,
                     centre.y() - content.height() / 2 - LabelPad * unit,
                     content.width() + 2 * LabelPad * unit, content.height() + 2 * LabelPad * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Backdrop);
    painter.drawRoundedRect(box, 2 * unit, 2 * unit);
    return box.adjusted(LabelPad * unit, LabelPad * unit, -LabelPad * unit, -LabelPad * unit);
}

// Where a label block of `size` goes beside a mark of `markRadius` (nominal
// pixels) at `at`: outwards from the figure's centre, its near corner or edge
// just clear of the mark.
QPointF labelCentre(const FigureLayout &layout, QPointF at, double markRadius, QSizeF size)
{
    QPointF out = at - layout.centre;
    const double length = std::max(std::abs(out.x()), std::abs(out.y()));
    out = length > 1e-6 ? out / length : QPointF(1, -1);
    const double norm = std::hypot(out.x(), out.y());
    return at + out / norm * (markRadius + LabelGap) * layout.unit +
           QPointF(out.x() * size.width() / 2, out.y() * size.height() / 2);
}

// How far the marks of pole `index` reach from its centre, in nominal pixels.
double markRadius(const FigureScene &scene, std::size_t index)
{
    const FigurePole &p = scene.poles[index];
    double radius = p.upper ? UpperDot : LowerRing + 0.7;
    if (int(index) == scene.selected)
        radius = p.upper ? SelectedDot + 0.6 : SelectedRing + 2.2;
    if (scene.measurement && int(index) == scene.measurement->to)
        radius = TargetRing + 0.8;
    return radius;
}

void paintLabels(QPainter &painter, const FigureLayout &layout, const FigureScene &scene)
{
    const double u = layout.unit;
    const QFont plain = programFont(LabelPixels * u), bold = programFont(LabelPixels * u, true);
    const QFontMetricsF plainMetrics(plain), boldMetrics(bold);
    const double lineHeight = boldMetrics.height();

    // Poles on one place share a block: upper first, then lower, each by its order.
    std::vector<bool> done(scene.poles.size(), false);
    for (std::size_t i = 0; i < scene.poles.size(); ++i) {
        if (done[i])
            continue;
        const QPointF at = layout.toPixel(scene.poles[i].place);
        std::vector<std::size_t> group;
        for (std::size_t j = i; j < scene.poles.size(); ++j) {
            const QPointF d = layout.toPixel(scene.poles[j].place) - at;
            if (!done[j] && std::hypot(d.x(), d.y()) < OnePlace * u) {
                group.push_back(j);
                done[j] = true;
            }
        }
        std::stable_sort(group.begin(), group.end(), [&scene](std::size_t a, std::size_t b) {
            return scene.poles[a].upper && !scene.poles[b].upper;
        });
        double width = 0, reach = 0;
        for (std::size_t j : group) {
            width =
                std::max(width, writeIndices(nullptr, {}, scene.poles[j].indices, boldMetrics, u));
            reach = std::max(reach, markRadius(scene, j));
        }
        const QSizeF size(width, lineHeight * double(group.size()));
        const QRectF box = backdrop(painter, labelCentre(layout, at, reach, size), size, u);
        double baseline = box.top() + boldMetrics.ascent();
        for (std::size_t j : group) {
            const bool selected = int(j) == scene.selected;
            painter.setFont(selected ? bold : plain);
            painter.setPen(selected ? SelectedEdge : Ink);
            writeIndices(&painter, {box.left(), baseline}, scene.poles[j].indices,
                         selected ? boldMetrics : plainMetrics, u);
            baseline += lineHeight;
        }
    }
}

void paintZone(QPainter &painter, const FigureLayout &layout, const FigureScene &scene)
{
    if (!scene.measurement)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(MeasureColour, 1.4 * layout.unit));
    drawPolyline(painter, layout, scene.measurement->zone);
    painter.setPen(linePen(MeasureColour, 1.2 * layout.unit, Qt::DashLine));
    drawPolyline(painter, layout, scene.measurement->zoneBelow);
}

// The second pole's ring, the zone axis and the angle.
void paintMeasurement(QPainter &painter, const FigureLayout &layout, const FigureScene &scene)
{
    if (!scene.measurement)
        return;
    const FigureMeasurement &m = *scene.measurement;
    const double u = layout.unit;
    const FigurePole &to = scene.poles[std::size_t(m.to)];
    drawDisc(painter, layout.toPixel(to.place), TargetRing * u, linePen(MeasureColour, 1.5 * u),
             Qt::NoBrush);

    const QFont font = programFont(LabelPixels * u, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    if (!m.zone.empty()) {
        const QPointF axis = layout.toPixel(m.axisPlace);
        const double d = AxisCross * u;
        painter.setPen(linePen(MeasureColour, 1.6 * u));
        painter.drawLine(axis + QPointF(-d, -d), axis + QPointF(d, d));
        painter.drawLine(axis + QPointF(-d, d), axis + QPointF(d, -d));
        const QString open = QStringLiteral("["), close = QStringLiteral("]");
        const double width = writeIndices(nullptr, {}, m.axisLabel, metrics, u, open, close);
        const QSizeF size(width, metrics.height());
        const QRectF box = backdrop(painter, labelCentre(layout, axis, AxisCross, size), size, u);
        painter.setPen(MeasureColour);
        writeIndices(&painter, {box.left(), box.top() + metrics.ascent()}, m.axisLabel, metrics, u,
                     open, close);
    }
    // The angle, halfway between the two poles (beside the second one when they are opposite).
    const Vec3 a = toVec3(scene.poles[std::size_t(m.from)].pole), b = toVec3(to.pole);
    const Vec3 half{a.x + b.x, a.y + b.y, a.z + b.z};
    const bool opposite = std::hypot(half.x, half.y, half.z) < 1e-3 * PrimitiveRadius;
    const QPointF at =
        opposite ? layout.toPixel(to.place) + QPointF(0, 2 * TargetRing * u)
                 : layout.toPixel(projectDirection(scene.options.net, half, PrimitiveRadius));
    const QString text = decimalText(m.angle, 2) + QChar(0x00b0);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const QRectF box = backdrop(painter, at, size, u);
    painter.setPen(MeasureColour);
    painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
}

// Why nothing of the cell is drawn, in a box across the middle of the disk.
void paintNoCell(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                 bool english)
{
    const double u = layout.unit;
    const QString text =
        figureTexts(english).nothingDrawn.arg(conditionText(scene.condition, english));
    const QFont font = programFont(LabelPixels * u, true);
    painter.setFont(font);
    const double width = 1.4 * layout.radius();
    const QRectF bounds = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, width, 10 * layout.radius()), Qt::AlignCenter | Qt::TextWordWrap, text);
    const QRectF box = backdrop(painter, layout.centre, bounds.size(), u);
    painter.setPen(Ink);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace

PoleMarker familyMarker(PoleKind kind, int index)
{
    if (kind == PoleKind::Plane)
        return PoleMarker::Dot;
    return index % 2 == 0 ? PoleMarker::Square : PoleMarker::Triangle;
}

QColor familyColour(int index)
{
    static const QColor palette[] = {{0, 90, 200},  {200, 30, 30}, {30, 140, 50}, {150, 90, 20},
                                     {200, 0, 140}, {110, 110, 0}, {0, 110, 110}};
    const int count = int(std::size(palette));
    return palette[((index % count) + count) % count];
}

FigureLayout figureLayout(QSizeF size, bool english)
{
    FigureLayout layout;
    layout.size = size;
    layout.unit = std::max(0.5, std::min(size.width(), size.height()) / NominalSide);
    const double u = layout.unit;
    int rows = 0;
    legendItems(size.width(), u, english, &rows);
    const double legendHeight = (rows * LegendRow + 2 * LegendPad) * u;
    layout.legend = QRectF(0, size.height() - legendHeight, size.width(), legendHeight);
    const double free = layout.legend.top();
    const double radius = std::max(1.0, std::min(size.width(), free) / 2 - DiskMargin * u);
    layout.scale = radius / PrimitiveRadius;
    layout.centre = QPointF(size.width() / 2, free / 2);
    return layout;
}

const NetLines &FigureCache::lines(Net net)
{
    std::optional<NetLines> &lines = nets[net == Net::EqualAngle ? 0 : 1];
    if (!lines)
        lines = netLines(net, PrimitiveRadius);
    return *lines;
}

// Whether `trail` is the drawn path with steps added at its end.
bool FigureCache::continuesDrawnPath(const std::vector<TrailLine> &trail) const
{
    if (drawn.size() > trail.size())
        return false;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Polyline &was = drawn[i].points, &now = trail[i].points;
        const bool last = i + 1 == drawn.size();
        if (drawn[i].upper != trail[i].upper || now.size() < was.size() ||
            (!last && now.size() != was.size()))
            return false;
        for (std::size_t k = 0; k < was.size(); ++k)
            if (was[k].x != now[k].x || was[k].y != now[k].y)
                return false;
    }
    return true;
}

const QImage &FigureCache::base(const FigureScene &scene, const FigureLayout &layout,
                                qreal devicePixelRatio, bool english)
{
    const QSize pixels = (layout.size * devicePixelRatio).toSize();
    const Net net = scene.options.net;
    bool redraw = !continuesDrawnPath(scene.trail);
    if (background.size() != pixels || background.devicePixelRatio() != devicePixelRatio ||
        backgroundNet != net || backgroundInEnglish != english) {
        background = QImage(pixels, QImage::Format_RGB32);
        background.setDevicePixelRatio(devicePixelRatio);
        QPainter painter(&background);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paintBackground(painter, layout, lines(net), english);
        backgroundNet = net;
        backgroundInEnglish = english;
        redraw = true;
    }
    if (redraw) {
        withPath = background;
        drawn.clear();
    }
    // The new steps: the rest of the last drawn run, then the new runs.
    QPainter painter;
    for (std::size_t i = 0; i < scene.trail.size(); ++i) {
        const std::size_t from = i < drawn.size() ? drawn[i].points.size() : 0;
        if (from >= scene.trail[i].points.size())
            continue;
        if (!painter.isActive()) {
            painter.begin(&withPath);
            painter.setRenderHints(QPainter::Antialiasing);
        }
        paintTrailSteps(painter, layout, scene.trail[i], from);
    }
    drawn = scene.trail;
    return withPath;
}

void paintFigure(QPainter &painter, QSizeF size, const FigureScene &scene, bool english,
                 FigureCache *cache)
{
    const FigureLayout layout = figureLayout(size, english);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (cache && painter.paintEngine()->type() == QPaintEngine::Raster) {
        const qreal ratio = painter.device()->devicePixelRatioF();
        painter.drawImage(QPointF(0, 0), cache->base(scene, layout, ratio, english));
    } else {
        paintBackground(painter, layout, netLines(scene.options.net, PrimitiveRadius), english);
        paintTrail(painter, layout, scene);
    }
    paintTitle(painter, layout, scene, english);
    if (!scene.hasCell())
        paintNoCell(painter, layout, scene, english);
    paintZone(painter, layout, scene);
    paintTrace(painter, layout, scene);
    paintPoles(painter, layout, scene);
    paintLabels(painter, layout, scene);
    paintMeasurement(painter, layout, scene);
    painter.restore();
}
