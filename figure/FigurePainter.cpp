// SPDX-License-Identifier: MIT
#include "figure/FigurePainter.h"

#include "base/Font.h"
#include "base/Texts.h"
#include "figure/FigureStyle.h"
#include "figure/FigureTexts.h"
#include "figure/LabelPlacement.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <vector>

namespace
{

// Sizes in nominal pixels (multiples of FigureLayout::unit).
constexpr double NominalSide = 500; // the area's shorter side at which one unit is one pixel
constexpr double DiskMargin = 30;   // room for labels between the primitive and the edges
constexpr double LegendRow = 17, LegendPad = 6, LegendSymbol = 18, LegendGap = 16;
constexpr double LabelGap = 3; // between a mark's edge and its label
constexpr double LabelPad = 1.5;
constexpr double UpperDot = 3.6, LowerRing = 6.5, SelectedDot = 4.6, SelectedRing = 7.5;
constexpr double TargetRing = 10.5, AxisCross = 4.5;
// Places closer than this (nominal pixels) carry one label block.
constexpr double OnePlace = 1.5;
// Neighbouring lines of the net nearer than this (pixels) are left out there.
constexpr double NetSpacing = 4;
constexpr int NetSamples = 91; // the points of each of the net's lines
// How far (in pixels) a drawn line may stray from its sampled curve.
constexpr double LineTolerance = 0.15;

const QColor NetMajor(165, 165, 165);
const QColor NetMinor(218, 218, 218);
const QColor Selected = QColor::fromRgb(SelectedColour);
const QColor SelectedEdge(0, 85, 85);
const QColor TrailColour(225, 95, 0);
const QColor MeasureColour(115, 55, 200);
const QColor TraceColour(0, 85, 85, 170); // the marked planes' traces
const QColor Backdrop(255, 255, 255, 200);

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

// What a pole's label writes: its three or four indices, in square brackets
// for a direction.
struct LabelText {
    std::vector<int> values;
    bool direction = false;
    bool operator==(const LabelText &) const = default;
};

LabelText labelText(const FigurePole &pole)
{
    LabelText text;
    text.direction = pole.kind == PoleKind::Direction;
    if (pole.four)
        text.values = {pole.four->h, pole.four->k, pole.four->i, pole.four->l};
    else
        text.values = {pole.indices.h, pole.indices.k, pole.indices.l};
    return text;
}

// A bar over the glyphs from `from` to `to` written on the baseline at `at` in
// a font of cap height `capHeight`: the labels' sign of a negative index.
void drawOverbar(QPainter &painter, QPointF at, double from, double to, double capHeight,
                 double unit)
{
    const double y = at.y() - capHeight - 1.5 * unit;
    const QPen pen = painter.pen();
    painter.setPen(QPen(pen.color(), std::max(0.8, unit), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(from + 0.4 * unit, y), QPointF(to - 0.4 * unit, y));
    painter.setPen(pen);
}

// How index labels are set in one font: single-digit indices one glyph each
// with a small gap between them (letter spacing), so that widths follow from
// the digits' common advance, and each label's text laid out once.
class LabelFace
{
public:
    LabelFace(double pixels, bool bold, double unit)
        : plain(figureFont(pixels, unit, bold)), spaced(plain), metrics(plain), unit(unit)
    {
        digit = metrics.horizontalAdvance(QLatin1Char('0'));
        gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 0.3;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, gap);
        open = metrics.horizontalAdvance(QLatin1Char('[')) + gap;
        close = metrics.horizontalAdvance(QLatin1Char(']'));
    }

    double ascent() const { return metrics.ascent(); }
    double height() const { return metrics.height(); }

    double width(const LabelText &text) const
    {
        if (wide(text))
            return writeWide(nullptr, {}, text);
        const double n = double(text.values.size());
        return (text.direction ? open + close + gap : 0) + n * digit + (n - 1) * gap;
    }

    // Writes the label from `at` on the baseline, a bar over each negative index.
    void write(QPainter &painter, QPointF at, const LabelText &text) const
    {
        if (wide(text)) {
            writeWide(&painter, at, text);
            return;
        }
        QString digits;
        if (text.direction)
            digits += QLatin1Char('[');
        for (int v : text.values)
            digits += QChar(u'0' + std::abs(v));
        if (text.direction)
            digits += QLatin1Char(']');
        if (painter.paintEngine()->type() == QPaintEngine::Raster) {
            painter.setFont(spaced);
            painter.drawStaticText(QPointF(at.x(), at.y() - ascent()), laidOut(digits));
        } else {
            // Files keep each glyph at its place: readers of SVG drop letter spacing.
            painter.setFont(plain);
            double x = at.x();
            for (QChar c : digits) {
                painter.drawText(QPointF(x, at.y()), QString(c));
                x += c == QLatin1Char('[') ? open : digit + gap;
            }
        }
        double x = at.x() + (text.direction ? open : 0);
        for (int v : text.values) {
            if (v < 0)
                overbar(painter, at, x, x + digit);
            x += digit + gap;
        }
    }

private:
    static bool wide(const LabelText &text)
    {
        return std::any_of(text.values.begin(), text.values.end(),
                           [](int v) { return std::abs(v) > 9; });
    }

    // Indices of more than one digit: each written on its own, a space apart.
    double writeWide(QPainter *painter, QPointF at, const LabelText &text) const
    {
        const double space = metrics.horizontalAdvance(QLatin1Char(' ')) * 0.8;
        double x = at.x();
        const auto part = [&](const QString &s) {
            if (painter) {
                painter->setFont(plain);
                painter->drawText(QPointF(x, at.y()), s);
            }
            x += metrics.horizontalAdvance(s);
        };
        if (text.direction)
            part(QStringLiteral("["));
        for (std::size_t i = 0; i < text.values.size(); ++i) {
            x += i > 0 ? space : 0;
            const double left = x;
            part(QString::number(std::abs(text.values[i])));
            if (text.values[i] < 0 && painter)
                overbar(*painter, at, left, x);
        }
        if (text.direction)
            part(QStringLiteral("]"));
        return x - at.x();
    }

    void overbar(QPainter &painter, QPointF at, double from, double to) const
    {
        drawOverbar(painter, at, from, to, metrics.capHeight(), unit);
    }

    // The text laid out once in the spaced font and kept.
    const QStaticText &laidOut(const QString &digits) const
    {
        auto [at, added] = texts.try_emplace(digits, digits);
        if (added) {
            at->second.setTextFormat(Qt::PlainText);
            at->second.setPerformanceHint(QStaticText::AggressiveCaching);
            at->second.prepare(QTransform(), spaced);
        }
        return at->second;
    }

    QFont plain, spaced;
    QFontMetricsF metrics;
    double unit;
    double digit = 0, gap = 0, open = 0, close = 0;
    mutable std::unordered_map<QString, QStaticText> texts;
};

} // namespace

void drawPoleMarker(QPainter &painter, PoleMarker marker, QPointF at, double size, const QPen &pen,
                    const QBrush &brush)
{
    painter.setPen(pen);
    painter.setBrush(brush);
    switch (marker) {
    case PoleMarker::Dot:
        painter.drawEllipse(at, size, size);
        break;
    case PoleMarker::Square:
        painter.drawRect(QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size));
        break;
    case PoleMarker::Triangle: {
        const double h = size * 1.25; // the circumradius, for the area of the square
        const QPointF corners[] = {at + QPointF(0, -h), at + QPointF(0.866 * h, 0.5 * h),
                                   at + QPointF(-0.866 * h, 0.5 * h)};
        painter.drawPolygon(corners, 3);
        break;
    }
    }
}

namespace
{

// The marker, colour and size of a pole, nominal pixels.
struct PoleLook {
    PoleMarker marker = PoleMarker::Dot;
    QColor colour = Ink;
    double size = UpperDot; // filled above the equator; the ring below is LowerRing
};

PoleLook lookOf(const FigurePole &pole)
{
    if (pole.ref.family < 0)
        return {};
    return {familyMarker(pole.kind, pole.ref.family), familyColour(pole.ref.family), UpperDot};
}

// One pole's mark as the figure draws it: filled above the equator, open below.
void drawPoleMark(QPainter &painter, const FigureLayout &layout, const FigurePole &pole)
{
    const double u = layout.unit;
    const PoleLook look = lookOf(pole);
    const QPointF at = layout.toPixel(pole.place);
    if (pole.upper)
        drawPoleMarker(painter, look.marker, at, look.size * u, Qt::NoPen, look.colour);
    else
        drawPoleMarker(painter, look.marker, at, LowerRing * u, linePen(look.colour, 1.3 * u),
                       Qt::NoBrush);
}

// The selected pole's (or the companion's) mark in the projection colour.
void drawHighlight(QPainter &painter, const FigureLayout &layout, const FigurePole &pole)
{
    const double u = layout.unit;
    const PoleMarker marker = lookOf(pole).marker;
    const QPointF at = layout.toPixel(pole.place);
    if (pole.upper) {
        drawPoleMarker(painter, marker, at, SelectedDot * u, linePen(SelectedEdge, 1.2 * u),
                       Selected);
    } else {
        drawPoleMarker(painter, marker, at, SelectedRing * u, linePen(SelectedEdge, 4.4 * u),
                       Qt::NoBrush);
        drawPoleMarker(painter, marker, at, SelectedRing * u, linePen(Selected, 2.6 * u),
                       Qt::NoBrush);
    }
}

} // namespace

// What the marks and labels of one size are drawn from: the label faces, and
// on a raster device each kind of pole mark painted once into a small picture
// that every pole of its kind then copies.
class FigureGlyphs
{
public:
    FigureGlyphs(double unit, qreal ratio)
        : unit(unit), ratio(ratio), plain(LabelPixels, false, unit), bold(LabelPixels, true, unit)
    {
    }

    bool fits(double u, qreal r) const { return unit == u && ratio == r; }
    const LabelFace &face(bool isBold) const { return isBold ? bold : plain; }

    // The mark of `pole`, its centre at `at` on the device's pixel grid.
    void drawPole(QPainter &painter, const FigureLayout &layout, const FigurePole &pole)
    {
        const PoleLook look = lookOf(pole);
        const auto key = std::tuple(int(look.marker), look.colour.rgba(), pole.upper);
        auto found = sprites.find(key);
        if (found == sprites.end()) {
            // Wide enough for the largest mark and its pen.
            const int side = int(std::ceil((2 * LowerRing * 1.3 + 4) * unit * ratio)) | 1;
            QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
            sprite.fill(Qt::transparent);
            sprite.setDevicePixelRatio(ratio);
            QPainter on(&sprite);
            on.setRenderHint(QPainter::Antialiasing);
            FigurePole centred = pole;
            FigureLayout local = layout;
            local.centre = QPointF(side / 2.0 / ratio, side / 2.0 / ratio);
            centred.place = {0, 0};
            drawPoleMark(on, local, centred);
            on.end();
            found = sprites.emplace(key, sprite).first;
        }
        const QImage &sprite = found->second;
        const QPointF at = layout.toPixel(pole.place) * ratio;
        const QPointF corner(std::round(at.x() - sprite.width() / 2.0),
                             std::round(at.y() - sprite.height() / 2.0));
        painter.drawImage(corner / ratio, sprite);
    }

private:
    double unit;
    qreal ratio;
    LabelFace plain, bold;
    std::map<std::tuple<int, QRgb, bool>, QImage> sprites;
};

namespace
{

// ---------------------------------------------------------------- legend

using LegendItem = LegendEntry;
using Mark = LegendEntry::Mark;

// What the legend lists: only what is drawn. The last item stands for the
// count of labels left out; it is laid out always and drawn when there are any.
std::vector<LegendItem> legendEntries(const FigureScene &scene, bool english, bool trailShows)
{
    const FigureTexts &t = figureTexts(english);
    std::vector<LegendItem> items;
    const auto designed = [&scene](bool upper) {
        return std::any_of(scene.poles.begin(), scene.poles.end(), [upper](const FigurePole &p) {
            return p.ref.family < 0 && p.upper == upper;
        });
    };
    if (designed(true))
        items.push_back({Mark::Upper, t.upperPole});
    if (designed(false))
        items.push_back({Mark::Lower, t.lowerPole});
    if (const FigurePole *selected = scene.selectedPole())
        items.push_back({Mark::Selected, selected->kind == PoleKind::Plane ? t.selectedPlane
                                                                           : t.selectedDirection});
    if (scene.companion) {
        const FigurePole &c = scene.companion->pole;
        const QString indices =
            c.kind == PoleKind::Plane ? indicesText(c.indices) : indicesText(c.indices, '[', ']');
        items.push_back(
            {Mark::Companion,
             (c.kind == PoleKind::Plane ? t.companionPlane : t.companionDirection).arg(indices), -1,
             c.kind});
    }
    if (!scene.traces.empty())
        items.push_back({Mark::Traces, t.markedTraces});
    if (trailShows && std::any_of(scene.trail.begin(), scene.trail.end(),
                                  [](const TrailLine &line) { return line.points.size() >= 2; }))
        items.push_back({Mark::Trail, t.trail});
    if (scene.measurement)
        items.push_back({Mark::Measurement, t.measurement});
    for (const FigureFamily &family : scene.families)
        items.push_back({Mark::Family,
                         family.absent ? t.absentFamily.arg(familySpecText(family.spec))
                                       : familySpecText(family.spec),
                         family.index, family.spec.kind});
    items.push_back({Mark::LeftOut, t.labelsLeftOut.arg(QStringLiteral("999"))});
    for (LegendItem &item : items) {
        BarredText barred = barredText(item.text);
        item.text = std::move(barred.text);
        item.bars = std::move(barred.bars);
    }
    return items;
}

// The height of a row of the legend: grows with the figure, but holds its text.
double legendRowHeight(double unit)
{
    return std::max(LegendRow * unit, 1.2 * QFontMetricsF(figureFont(SmallPixels, unit)).height());
}

// The legend's items flowed into rows across `width`; the rows' count is the
// last item's row + 1.
std::vector<LegendItem> legendItems(const FigureScene &scene, double width, double unit,
                                    bool english, bool trailShows, int *rows)
{
    std::vector<LegendItem> items = legendEntries(scene, english, trailShows);
    const QFontMetricsF metrics(figureFont(SmallPixels, unit));
    const double rowHeight = legendRowHeight(unit);
    const double left = LegendPad * unit * 2, right = width - left;
    double x = left;
    int row = 0;
    for (LegendItem &item : items) {
        const double itemWidth = (LegendSymbol + 5) * unit + metrics.horizontalAdvance(item.text);
        if (x > left && x + itemWidth > right) {
            x = left;
            ++row;
        }
        item.at = QPointF(x, (row + 0.5) * rowHeight);
        x += itemWidth + LegendGap * unit;
    }
    *rows = row + 1;
    return items;
}

void drawMark(QPainter &painter, const LegendItem &item, QPointF left, double unit)
{
    const QPointF middle = left + QPointF(LegendSymbol * unit / 2, 0);
    const QPointF right = left + QPointF(LegendSymbol * unit, 0);
    switch (item.mark) {
    case Mark::Upper:
        drawDisc(painter, middle, UpperDot * unit, Qt::NoPen, Ink);
        break;
    case Mark::Lower:
        drawDisc(painter, middle, LowerRing * unit, linePen(Ink, 1.3 * unit), Qt::NoBrush);
        break;
    case Mark::Selected:
        painter.setPen(linePen(Selected, 1.7 * unit));
        painter.drawLine(left, right);
        drawDisc(painter, middle, SelectedDot * unit, linePen(SelectedEdge, 1.2 * unit), Selected);
        break;
    case Mark::Companion:
        painter.setPen(linePen(SelectedEdge, 1.2 * unit, Qt::DashLine));
        painter.drawLine(left, right);
        drawPoleMarker(painter,
                       item.kind == PoleKind::Direction ? PoleMarker::Square : PoleMarker::Dot,
                       middle, 3.4 * unit, linePen(SelectedEdge, 1.2 * unit), Selected);
        break;
    case Mark::Traces:
        painter.setPen(linePen(TraceColour, 1.2 * unit));
        painter.drawLine(left, right);
        break;
    case Mark::Trail:
        painter.setPen(linePen(TrailColour, 1.4 * unit));
        painter.drawLine(left, right);
        break;
    case Mark::Measurement:
        painter.setPen(linePen(MeasureColour, 1.4 * unit));
        painter.drawLine(left, right);
        break;
    case Mark::Family:
        drawPoleMarker(painter, familyMarker(item.kind, item.family), middle, UpperDot * unit,
                       Qt::NoPen, familyColour(item.family));
        break;
    case Mark::LeftOut:
        break;
    }
}

// The legend, but for the count of labels left out.
void paintLegend(QPainter &painter, const FigureLayout &layout)
{
    const double u = layout.legendUnit;
    const QFont font = figureFont(SmallPixels, u);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QPointF origin = layout.legend.topLeft() + QPointF(0, LegendPad * u);
    for (const LegendItem &item : layout.items) {
        if (item.mark == Mark::LeftOut)
            continue;
        const QPointF at = origin + item.at;
        drawMark(painter, item, at, u);
        painter.setPen(Ink);
        const double baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
        const QPointF textAt(at.x() + (LegendSymbol + 5) * u, baseline);
        painter.drawText(textAt, item.text);
        for (const auto &[first, count] : item.bars) {
            const double from = textAt.x() + metrics.horizontalAdvance(item.text.left(first));
            const double to = from + metrics.horizontalAdvance(item.text.mid(first, count));
            drawOverbar(painter, textAt, from, to, metrics.capHeight(), u);
        }
    }
}

// The count of labels left out, in the place the legend keeps for it.
void paintLeftOut(QPainter &painter, const FigureLayout &layout, int leftOut, bool english)
{
    if (leftOut <= 0 || layout.items.empty())
        return;
    const double u = layout.legendUnit;
    const QFont font = figureFont(SmallPixels, u);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Grey);
    const QPointF at = layout.legend.topLeft() + QPointF(0, LegendPad * u) + layout.items.back().at;
    const double baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
    painter.drawText(QPointF(at.x(), baseline),
                     figureTexts(english).labelsLeftOut.arg(QString::number(leftOut)));
}

// ---------------------------------------------------------------- background

// Where the axes' letters stand: x right of the primitive, y above it.
QRectF axisLetterBox(const FigureLayout &layout, bool xAxis)
{
    const double u = layout.unit, r = layout.radius();
    const QFontMetricsF metrics(figureFont(LabelPixels, u, true));
    const QString letter = xAxis ? QStringLiteral("x") : QStringLiteral("y");
    const QSizeF size(metrics.horizontalAdvance(letter), metrics.height());
    const QPointF baseline = xAxis ? layout.centre + QPointF(r + 5 * u, 9 * u + metrics.ascent())
                                   : layout.centre + QPointF(-18 * u - size.width(), -r - 5 * u);
    return {QPointF(baseline.x(), baseline.y() - metrics.ascent()), size};
}

// The least distance (figure units) between neighbouring lines of the net drawn.
double closestNetLines(const FigureLayout &layout)
{
    return NetSpacing / layout.scale;
}

// The paper, the net (its lines keep their width when the marks grow), the
// primitive, the axes' letters and the legend.
void paintBackground(QPainter &painter, const FigureLayout &layout, const NetLines &net)
{
    const double u = layout.unit, fu = layout.frameUnit;
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), Paper);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(NetMinor, 0.5 * fu));
    for (const Polyline &line : net.minor)
        drawPolyline(painter, layout, line);
    painter.setPen(linePen(NetMajor, 0.9 * fu));
    for (const Polyline &line : net.major)
        drawPolyline(painter, layout, line);
    drawDisc(painter, layout.centre, layout.radius(), linePen(Ink, 1.5 * u), Qt::NoBrush);

    // World x to the right, world y up, in the 3-D view's axis colours.
    const QFont font = figureFont(LabelPixels, u, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (bool xAxis : {true, false}) {
        const QRectF box = axisLetterBox(layout, xAxis);
        painter.setPen(xAxis ? AxisX : AxisY);
        painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()),
                         xAxis ? QStringLiteral("x") : QStringLiteral("y"));
    }
    paintLegend(painter, layout);
}

// ---------------------------------------------------------------- the crystal's marks

// The title block's lines below the family: a file's crystal, then the net.
QStringList titleLines(const FigureScene &scene, bool english)
{
    const FigureTexts &t = figureTexts(english);
    QStringList lines;
    if (scene.material)
        lines << crystalTitle(*scene.material, english);
    lines << (scene.options.net == Net::EqualAngle ? t.wulffNet : t.schmidtNet);
    return lines;
}

// Where the title block stands: the family, the crystal and the net, top left.
QRectF titleBox(const FigureLayout &layout, const FigureScene &scene, bool english)
{
    const double u = layout.frameUnit;
    const QFontMetricsF title(figureFont(TitlePixels, u, true)), small(figureFont(SmallPixels, u));
    const QStringList lines = titleLines(scene, english);
    double width = title.horizontalAdvance(familyText(scene.family));
    for (const QString &line : lines)
        width = std::max(width, small.horizontalAdvance(line));
    return {8 * u, 6 * u, width, title.height() + double(lines.size()) * small.height() + u};
}

void paintTitle(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                bool english)
{
    paintTitleBlock(painter, layout.frameUnit, familyText(scene.family),
                    titleLines(scene, english));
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

// The marked planes' traces, then the selected plane's trace (or direction's zone).
void paintTraces(QPainter &painter, const FigureLayout &layout, const FigureScene &scene)
{
    const double u = layout.unit;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(TraceColour, 1.2 * u));
    for (const Polyline &trace : scene.traces)
        drawPolyline(painter, layout, trace);
    painter.setPen(linePen(SelectedEdge, 3.4 * u));
    drawPolyline(painter, layout, scene.trace);
    painter.setPen(linePen(Selected, 1.7 * u));
    drawPolyline(painter, layout, scene.trace);
}

// The poles' marks: copied from `sprites` where given, else drawn.
void paintPoles(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                FigureGlyphs *sprites)
{
    // Open marks first, so that a filled one on the same place shows within.
    for (bool upper : {false, true})
        for (const FigurePole &p : scene.poles)
            if (p.upper == upper) {
                if (sprites)
                    sprites->drawPole(painter, layout, p);
                else
                    drawPoleMark(painter, layout, p);
            }
    if (scene.companion) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(linePen(SelectedEdge, 1.4 * layout.unit, Qt::DashLine));
        for (const Polyline &piece : scene.companion->arc)
            drawPolyline(painter, layout, piece);
        drawHighlight(painter, layout, scene.companion->pole);
    }
    if (const FigurePole *p = scene.selectedPole())
        drawHighlight(painter, layout, *p);
}

// A light backdrop behind a text block in `box`.
void backdrop(QPainter &painter, const QRectF &box, double unit)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Backdrop);
    painter.drawRoundedRect(box, 2 * unit, 2 * unit);
}

// A light backdrop for a text block of size `content` centred at `centre`; returns
// the block's rectangle.
QRectF backdrop(QPainter &painter, QPointF centre, QSizeF content, double unit)
{
    const QRectF box(centre.x() - content.width() / 2 - LabelPad * unit,
                     centre.y() - content.height() / 2 - LabelPad * unit,
                     content.width() + 2 * LabelPad * unit, content.height() + 2 * LabelPad * unit);
    backdrop(painter, box, unit);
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
    double radius = p.upper
                        ? UpperDot * (lookOf(p).marker == PoleMarker::Dot ? 1.0 : 1.3)
                        : LowerRing * (lookOf(p).marker == PoleMarker::Triangle ? 1.25 : 1.0) + 0.7;
    if (int(index) == scene.selected)
        radius = p.upper ? SelectedDot * 1.3 + 0.6 : SelectedRing * 1.25 + 2.2;
    if (scene.measurement && int(index) == scene.measurement->to)
        radius = TargetRing + 0.8;
    return radius;
}

Point2 toPoint(QPointF p)
{
    return {p.x(), p.y()};
}

Rect2 toRect(const QRectF &r)
{
    return {r.left(), r.top(), r.right(), r.bottom()};
}

// A label block: what one place's label writes, a line each.
struct LabelLine {
    LabelText text;
    QColor colour;
    bool selected = false;
};
struct LabelBlockOf {
    std::vector<LabelLine> lines;
    std::size_t mark = 0; // into the marks, one for each place
    bool first = false;   // holds the selected pole or the companion: placed first
};

// The poles grouped by place (within OnePlace nominal pixels), each group in
// the order its first pole comes, upper poles first within it.
std::vector<std::vector<std::size_t>> placeGroups(const FigureLayout &layout,
                                                  const FigureScene &scene)
{
    const double cell = OnePlace * layout.unit;
    std::unordered_map<long long, std::vector<std::size_t>> buckets; // groups by grid cell
    std::vector<std::vector<std::size_t>> groups;
    std::vector<QPointF> firsts;
    const auto key = [](long long x, long long y) { return (x << 32) ^ (y & 0xffffffff); };
    for (std::size_t i = 0; i < scene.poles.size(); ++i) {
        const QPointF at = layout.toPixel(scene.poles[i].place);
        const long long gx = std::llround(std::floor(at.x() / cell)),
                        gy = std::llround(std::floor(at.y() / cell));
        std::size_t found = groups.size();
        for (long long dx = -1; dx <= 1 && found == groups.size(); ++dx)
            for (long long dy = -1; dy <= 1 && found == groups.size(); ++dy)
                for (std::size_t g : buckets[key(gx + dx, gy + dy)]) {
                    const QPointF d = firsts[g] - at;
                    if (std::hypot(d.x(), d.y()) < cell) {
                        found = g;
                        break;
                    }
                }
        if (found == groups.size()) {
            groups.push_back({});
            firsts.push_back(at);
            buckets[key(gx, gy)].push_back(found);
        }
        groups[found].push_back(i);
    }
    for (std::vector<std::size_t> &group : groups)
        std::stable_sort(group.begin(), group.end(), [&scene](std::size_t a, std::size_t b) {
            return scene.poles[a].upper && !scene.poles[b].upper;
        });
    return groups;
}

// The label of one place: the indices of its upper poles (of its lower ones
// where it has no upper pole), each different text once, in the colour of the
// first pole that has it; the selected pole's text in bold.
std::vector<LabelLine> placeLines(const FigureScene &scene, const std::vector<std::size_t> &group)
{
    const bool anyUpper = scene.poles[group.front()].upper;
    std::vector<LabelLine> lines;
    // Whether the pole's family has its labels switched off (never the selected pole's).
    const auto unlabelled = [&scene](const FigurePole &pole) {
        return std::any_of(scene.families.begin(), scene.families.end(),
                           [&pole](const FigureFamily &f) {
                               return f.index == pole.ref.family && !f.spec.labelled;
                           });
    };
    for (std::size_t j : group) {
        const FigurePole &pole = scene.poles[j];
        const bool selected = int(j) == scene.selected;
        if (!selected && unlabelled(pole))
            continue;
        if (pole.upper != anyUpper) {
            // A lower pole under an upper one: its place's first line stands for it.
            if (selected && !lines.empty())
                lines.front().selected = true;
            continue;
        }
        const LabelText text = labelText(pole);
        const auto same = std::find_if(lines.begin(), lines.end(), [&text](const LabelLine &line) {
            return line.text == text;
        });
        if (same != lines.end())
            same->selected = same->selected || selected;
        else
            lines.push_back({text, lookOf(pole).colour, selected});
    }
    for (LabelLine &line : lines)
        if (line.selected)
            line.colour = SelectedEdge;
    return lines;
}

// Every place's label beside its own mark, nearer to it than to any other,
// clear of every mark, every other label, the title and the axes' letters, or
// further out with a thin leader line; the block of the selected pole and the
// companion first, then the rest in order. Labels that found no room are
// counted in `leftOut`.
struct LaidLabel {
    std::vector<LabelLine> lines;
    PlacedLabel place;
    Point2 mark; // its mark's centre
    double markRadius = 0;
};

std::vector<LaidLabel> layOutLabels(const FigureLayout &layout, const FigureScene &scene,
                                    bool english, const FigureGlyphs &glyphs, int &leftOut)
{
    const double u = layout.unit;
    const LabelFace &bold = glyphs.face(true);
    const double lineHeight = bold.height(), pad = LabelPad * u;

    std::vector<MarkDisc> marks;
    std::vector<LabelBlockOf> blocks;
    for (const std::vector<std::size_t> &group : placeGroups(layout, scene)) {
        // One disc round every mark of the place.
        const QPointF at = layout.toPixel(scene.poles[group.front()].place);
        double radius = 0;
        for (std::size_t j : group) {
            const QPointF d = layout.toPixel(scene.poles[j].place) - at;
            radius = std::max(radius, markRadius(scene, j) * u + std::hypot(d.x(), d.y()));
        }
        marks.push_back({toPoint(at), radius});
        std::vector<LabelLine> lines = placeLines(scene, group);
        if (lines.empty())
            continue; // its families' labels are switched off; its mark stays clear
        blocks.push_back({std::move(lines), marks.size() - 1, false});
        for (const LabelLine &line : blocks.back().lines)
            blocks.back().first = blocks.back().first || line.selected;
    }
    if (scene.companion) {
        // Its own block, or a line of the block of the place it shares.
        const QPointF at = layout.toPixel(scene.companion->pole.place);
        const LabelLine line{labelText(scene.companion->pole), SelectedEdge, true};
        const auto shared = std::find_if(marks.begin(), marks.end(), [&](const MarkDisc &mark) {
            return std::hypot(mark.centre.x - at.x(), mark.centre.y - at.y()) < OnePlace * u;
        });
        if (shared != marks.end()) {
            const std::size_t mark = std::size_t(shared - marks.begin());
            auto block = std::find_if(blocks.begin(), blocks.end(),
                                      [mark](const LabelBlockOf &b) { return b.mark == mark; });
            if (block == blocks.end())
                block = blocks.insert(blocks.end(), {{}, mark, true});
            if (std::none_of(block->lines.begin(), block->lines.end(),
                             [&line](const LabelLine &l) { return l.text == line.text; }))
                block->lines.push_back(line);
            block->first = true;
        } else {
            marks.push_back({toPoint(at), (SelectedDot * 1.3 + 0.6) * u});
            blocks.push_back({{line}, marks.size() - 1, true});
        }
    }
    std::stable_sort(
        blocks.begin(), blocks.end(),
        [](const LabelBlockOf &a, const LabelBlockOf &b) { return a.first && !b.first; });

    std::vector<LabelBlock> labels;
    for (const LabelBlockOf &block : blocks) {
        double width = 0;
        for (const LabelLine &line : block.lines)
            width = std::max(width, bold.width(line.text));
        labels.push_back(
            {block.mark, width + 2 * pad, lineHeight * double(block.lines.size()) + 2 * pad});
    }
    LabelSpace space;
    space.area = toRect(layout.plot);
    space.centre = toPoint(layout.centre);
    space.gap = LabelGap * u;
    space.obstacles = {toRect(titleBox(layout, scene, english)),
                       toRect(axisLetterBox(layout, true)), toRect(axisLetterBox(layout, false))};
    const std::vector<std::optional<PlacedLabel>> placed = placeLabels(marks, labels, space);

    leftOut = 0;
    std::vector<LaidLabel> laid;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!placed[b]) {
            ++leftOut;
            continue;
        }
        const MarkDisc &mark = marks[blocks[b].mark];
        laid.push_back({std::move(blocks[b].lines), *placed[b], mark.centre, mark.radius});
    }
    return laid;
}

// The labels as layOutLabels places them, leaders first; returns how many found no room.
int paintLabels(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                bool english, const FigureGlyphs &glyphs)
{
    int leftOut = 0;
    const std::vector<LaidLabel> laid = layOutLabels(layout, scene, english, glyphs, leftOut);
    const double u = layout.unit;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(Grey, 0.8 * u));
    for (const LaidLabel &label : laid)
        if (label.place.leader) {
            const Point2 from = label.mark, to = leaderEnd(from, label.place.box);
            const double length = std::hypot(to.x - from.x, to.y - from.y);
            const double start = std::min(label.markRadius, length) / length;
            painter.drawLine(
                QPointF(from.x + (to.x - from.x) * start, from.y + (to.y - from.y) * start),
                QPointF(to.x, to.y));
        }
    const LabelFace &plain = glyphs.face(false), &bold = glyphs.face(true);
    const double pad = LabelPad * u;
    for (const LaidLabel &label : laid) {
        const Rect2 &r = label.place.box;
        const QRectF box(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
        painter.fillRect(box, Backdrop);
        double baseline = box.top() + pad + bold.ascent();
        for (const LabelLine &line : label.lines) {
            painter.setPen(line.colour);
            (line.selected ? bold : plain).write(painter, {box.left() + pad, baseline}, line.text);
            baseline += bold.height();
        }
    }
    return leftOut;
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
void paintMeasurement(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                      const FigureGlyphs &glyphs)
{
    if (!scene.measurement)
        return;
    const FigureMeasurement &m = *scene.measurement;
    const double u = layout.unit;
    const FigurePole &to = scene.poles[std::size_t(m.to)];
    drawDisc(painter, layout.toPixel(to.place), TargetRing * u, linePen(MeasureColour, 1.5 * u),
             Qt::NoBrush);

    const QFont font = figureFont(LabelPixels, u, true);
    const QFontMetricsF metrics(font);
    const LabelFace &face = glyphs.face(true);
    if (!m.zone.empty()) {
        const QPointF axis = layout.toPixel(m.axisPlace);
        const double d = AxisCross * u;
        painter.setPen(linePen(MeasureColour, 1.6 * u));
        painter.drawLine(axis + QPointF(-d, -d), axis + QPointF(d, d));
        painter.drawLine(axis + QPointF(-d, d), axis + QPointF(d, -d));
        const LabelText text{{m.axisLabel.h, m.axisLabel.k, m.axisLabel.l}, true};
        const QSizeF size(face.width(text), face.height());
        const QRectF box = backdrop(painter, labelCentre(layout, axis, AxisCross, size), size, u);
        painter.setPen(MeasureColour);
        face.write(painter, {box.left(), box.top() + face.ascent()}, text);
    }
    painter.setFont(font);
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

// The caption: the cell as set (and whether exactly) or the file's crystal, the point
// group and the orientation.
QString captionText(const FigureScene &scene, bool english)
{
    const FigureTexts &t = figureTexts(english);
    const CellParameters &p = scene.parameters;
    QString cell = scene.material
                       ? crystalCellText(*scene.material, english)
                       : t.captionCell.arg(decimalText(p.edgeA, 0), decimalText(p.edgeB, 0),
                                           decimalText(p.edgeC, 0), decimalText(p.alfa, 0),
                                           decimalText(p.beta, 0), decimalText(p.gamma, 0));
    if (scene.construction == Construction::Exact && !scene.material)
        cell += QStringLiteral(" (") + t.captionExact + QLatin1Char(')');
    const QString group = t.captionGroup.arg(QString::fromUtf8(
        pointGroupSymbol(scene.group).data(), qsizetype(pointGroupSymbol(scene.group).size())));
    const EulerAngles &e = scene.euler;
    const QString orientation =
        t.orientation.arg(decimalText(e.phi1, 2), decimalText(e.Phi, 2), decimalText(e.phi2, 2));
    return cell + QStringLiteral("; ") + group + QStringLiteral("; ") + orientation;
}

void paintCaption(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                  bool english)
{
    if (layout.caption.isEmpty())
        return;
    const double pad = 2 * LegendPad * layout.frameUnit;
    painter.setFont(figureFont(SmallPixels, layout.frameUnit));
    painter.setPen(Ink);
    painter.drawText(layout.caption.adjusted(pad, LegendPad * layout.frameUnit, -pad, 0),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, captionText(scene, english));
}

// Why nothing of the cell is drawn, in a box across the middle of the disk.
void paintNoCell(QPainter &painter, const FigureLayout &layout, const FigureScene &scene,
                 bool english)
{
    const double u = layout.unit;
    const QString text = noCellMessage(scene.condition, english);
    const QFont font = figureFont(LabelPixels, u, true);
    painter.setFont(font);
    const double width = 1.4 * layout.radius();
    const QRectF bounds = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, width, 10 * layout.radius()), Qt::AlignCenter | Qt::TextWordWrap, text);
    const QRectF box = backdrop(painter, layout.centre, bounds.size(), u);
    painter.setPen(Ink);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace

FigureCache::FigureCache() = default;
FigureCache::~FigureCache() = default;

FigureGlyphs &FigureCache::glyphsFor(double unit, qreal ratio)
{
    if (!glyphs || !glyphs->fits(unit, ratio))
        glyphs = std::make_unique<FigureGlyphs>(unit, ratio);
    return *glyphs;
}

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

namespace
{

// The width of the legend as a column, one entry to a row.
double columnWidth(const std::vector<LegendItem> &items, double unit)
{
    const QFontMetricsF metrics(figureFont(SmallPixels, unit));
    double widest = 0;
    for (const LegendItem &item : items)
        widest = std::max(widest, (LegendSymbol + 5) * unit + metrics.horizontalAdvance(item.text));
    return widest + 4 * LegendPad * unit;
}

// The layout of the figure, with or without the path in its legend. The
// legend grows with the marks; it stands in a column right of the disk where
// the area is wider than tall by the column's width, else in rows below. The
// disk's margin for labels keeps its size, so that larger marks never make
// the disk smaller.
// Places the legend, its unit `lu`, above `bottom` in `layout` and the disk
// in what is left.
void placeLegend(FigureLayout &layout, const FigureScene &scene, bool english, bool trailShown,
                 double lu, double bottom)
{
    const QSizeF size = layout.size;
    layout.legendUnit = lu;
    int rows = 0;
    layout.items = legendItems(scene, size.width(), lu, english, trailShown, &rows);
    const double rowHeight = legendRowHeight(lu);
    const double column = columnWidth(layout.items, lu);
    double plotWidth = size.width(), plotHeight;
    if (size.width() - bottom >= column) {
        plotWidth = size.width() - column;
        plotHeight = bottom;
        const double height = double(layout.items.size()) * rowHeight + 2 * LegendPad * lu;
        for (std::size_t i = 0; i < layout.items.size(); ++i)
            layout.items[i].at = QPointF(2 * LegendPad * lu, (double(i) + 0.5) * rowHeight);
        layout.legend = QRectF(plotWidth, std::max(0.0, (bottom - height) / 2), column, height);
    } else {
        const double height = rows * rowHeight + 2 * LegendPad * lu;
        layout.legend = QRectF(0, bottom - height, size.width(), height);
        plotHeight = layout.legend.top();
    }
    layout.plot = QRectF(0, 0, plotWidth, plotHeight);
    const double radius =
        std::max(1.0, std::min(plotWidth, plotHeight) / 2 - DiskMargin * layout.frameUnit);
    layout.scale = radius / PrimitiveRadius;
    layout.centre = QPointF(plotWidth / 2, plotHeight / 2);
}

FigureLayout layOutFigure(QSizeF size, const FigureScene &scene, bool english, bool trailShown)
{
    FigureLayout layout;
    layout.size = size;
    layout.frameUnit = std::max(0.5, std::min(size.width(), size.height()) / NominalSide);
    layout.unit = layout.frameUnit * scene.options.scale;
    const double u = layout.frameUnit;
    double bottom = size.height();
    if (scene.options.caption) {
        const QRectF text =
            QFontMetricsF(figureFont(SmallPixels, u))
                .boundingRect(QRectF(0, 0, size.width() - 4 * LegendPad * u, size.height()),
                              Qt::TextWordWrap, captionText(scene, english));
        const double height = text.height() + 2 * LegendPad * u;
        bottom -= height;
        layout.caption = QRectF(0, bottom, size.width(), height);
    }
    // The legend grows with the marks as far as the disk keeps the size it
    // has in this area with the legend at its own size.
    placeLegend(layout, scene, english, trailShown, u, bottom);
    if (layout.unit == u)
        return layout;
    const double least = layout.scale;
    placeLegend(layout, scene, english, trailShown, layout.unit, bottom);
    if (layout.scale < least) {
        double low = u, high = layout.unit;
        for (int i = 0; i < 10; ++i) {
            const double mid = (low + high) / 2;
            placeLegend(layout, scene, english, trailShown, mid, bottom);
            (layout.scale >= least ? low : high) = mid;
        }
        placeLegend(layout, scene, english, trailShown, low, bottom);
    }
    return layout;
}

// Whether some of the path shows beside the selected pole's mark, which is
// drawn over it (any path shows where no pole is selected).
bool trailShows(const FigureLayout &layout, const FigureScene &scene)
{
    const FigurePole *selected = scene.selectedPole();
    if (!selected)
        return true;
    const QPointF at = layout.toPixel(selected->place);
    const double reach = markRadius(scene, std::size_t(scene.selected)) * layout.unit;
    for (const TrailLine &line : scene.trail)
        for (const Point2 &p : line.points) {
            const QPointF d = layout.toPixel(p) - at;
            if (std::hypot(d.x(), d.y()) > reach)
                return true;
        }
    return false;
}

} // namespace

double legendColumnWidth(double height, const FigureScene &scene, bool english)
{
    const double unit = std::max(0.5, height / NominalSide) * scene.options.scale;
    int rows = 0;
    return columnWidth(legendItems(scene, 2 * height, unit, english, true, &rows), unit);
}

FigureLayout figureLayout(QSizeF size, const FigureScene &scene, bool english)
{
    // Laid out with the path in the legend; again without it where it hides
    // under the selected pole's mark, so that the legend lists only what shows.
    FigureLayout layout = layOutFigure(size, scene, english, true);
    if (layout.items.end() !=
            std::find_if(layout.items.begin(), layout.items.end(),
                         [](const LegendItem &item) { return item.mark == Mark::Trail; }) &&
        !trailShows(layout, scene))
        layout = layOutFigure(size, scene, english, false);
    return layout;
}

const NetLines &FigureCache::lines(Net net, double closest)
{
    const std::size_t which = net == Net::EqualAngle ? 0 : 1;
    std::optional<NetLines> &lines = nets[which];
    if (!lines || netClosest[which] != closest) {
        lines = netLines(net, PrimitiveRadius, NetSamples, closest);
        netClosest[which] = closest;
    }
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
                                qreal devicePixelRatio)
{
    const QSize pixels = (layout.size * devicePixelRatio).toSize();
    const Net net = scene.options.net;
    bool redraw = !continuesDrawnPath(scene.trail);
    if (background.size() != pixels || background.devicePixelRatio() != devicePixelRatio ||
        backgroundNet != net || backgroundUnit != layout.unit || legend != layout.items) {
        background = QImage(pixels, QImage::Format_RGB32);
        background.setDevicePixelRatio(devicePixelRatio);
        QPainter painter(&background);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paintBackground(painter, layout, lines(net, closestNetLines(layout)));
        backgroundNet = net;
        backgroundUnit = layout.unit;
        legend = layout.items;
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
    const FigureLayout layout = figureLayout(size, scene, english);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
    const qreal ratio = painter.device()->devicePixelRatioF();
    std::optional<FigureGlyphs> own;
    FigureGlyphs &glyphs =
        cache ? cache->glyphsFor(layout.unit, ratio) : own.emplace(layout.unit, ratio);
    if (cache && raster) {
        painter.drawImage(QPointF(0, 0), cache->base(scene, layout, ratio));
    } else {
        paintBackground(
            painter, layout,
            netLines(scene.options.net, PrimitiveRadius, NetSamples, closestNetLines(layout)));
        paintTrail(painter, layout, scene);
    }
    paintTitle(painter, layout, scene, english);
    if (!scene.hasCell())
        paintNoCell(painter, layout, scene, english);
    paintZone(painter, layout, scene);
    paintTraces(painter, layout, scene);
    paintPoles(painter, layout, scene, raster ? &glyphs : nullptr);
    const int leftOut = paintLabels(painter, layout, scene, english, glyphs);
    paintLeftOut(painter, layout, leftOut, english);
    paintMeasurement(painter, layout, scene, glyphs);
    paintCaption(painter, layout, scene, english);
    painter.restore();
}

std::vector<FigureLabel> figureLabels(QSizeF size, const FigureScene &scene, bool english,
                                      int *leftOut)
{
    const FigureLayout layout = figureLayout(size, scene, english);
    const FigureGlyphs glyphs(layout.unit, 1);
    int out = 0;
    std::vector<FigureLabel> labels;
    for (const LaidLabel &laid : layOutLabels(layout, scene, english, glyphs, out)) {
        FigureLabel label;
        const Rect2 &r = laid.place.box;
        label.box = QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
        label.leader = laid.place.leader;
        label.mark = QPointF(laid.mark.x, laid.mark.y);
        for (const LabelLine &line : laid.lines)
            label.lines.push_back({line.text.values, line.text.direction});
        labels.push_back(std::move(label));
    }
    if (leftOut)
        *leftOut = out;
    return labels;
}
