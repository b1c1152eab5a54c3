// SPDX-License-Identifier: MIT
// The pole figure's sizes at every size it is written at, recorded as it is
// drawn (no cache, so everything comes as text and lines): every text at least
// 9 px high from 100 px up, no hairline at 8000 px, the caption below the
// figure naming the cell as set, the point group and the orientation, and the
// presentation's scale enlarging marks, lines and texts. The expected values
// follow from the figure's rules (one nominal pixel is the shorter side / 500
// times the scale; no text below 9 px), not from the painter's constants.
#include "FigureTestSupport.h"
#include "TestMain.h"
#include "figure/FigurePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <vector>

using namespace figuretest;
using namespace modeltest;

Q_DECLARE_METATYPE(Construction)

namespace
{

// The least height of any text of the figure, pixels.
constexpr double LeastTextPixels = 9;

// One text as drawn: what it says, where its baseline starts and its font.
struct DrawnText {
    QString text;
    QPointF baseline;
    QFont font;
    double pixels = 0; // the font's height
};

// One shape drawn with a pen (a line, a path, a polygon, an ellipse or a rectangle).
struct DrawnStroke {
    QString shape;
    QPen pen;
    QRectF bounds; // of the shape's geometry, on the device
};

struct Drawing {
    std::vector<DrawnText> texts;
    std::vector<DrawnStroke> strokes;
    std::vector<QRectF> ellipses; // every ellipse's bounds, with a pen or without
};

// A paint engine that draws nothing and records every text with its font and
// every shape's pen.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}

    Drawing drawing;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            pen = state.pen();
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QFont font = item.font();
        const double pixels = font.pixelSize() > 0
                                  ? font.pixelSize()
                                  : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
        drawing.texts.push_back({item.text(), transform.map(p), font, pixels});
    }

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void drawLines(const QLineF *lines, int count) override
    {
        QPolygonF points;
        for (int k = 0; k < count; ++k)
            points << lines[k].p1() << lines[k].p2();
        stroke(QStringLiteral("line"), points.boundingRect());
    }
    void drawPath(const QPainterPath &path) override
    {
        stroke(QStringLiteral("path"), path.boundingRect());
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        stroke(QStringLiteral("polygon"),
               QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawRects(const QRectF *rects, int count) override
    {
        QRectF bounds;
        for (int k = 0; k < count; ++k)
            bounds |= rects[k];
        stroke(QStringLiteral("rectangle"), bounds);
    }
    void drawEllipse(const QRectF &rect) override
    {
        drawing.ellipses.push_back(transform.mapRect(rect));
        stroke(QStringLiteral("ellipse"), rect);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    void stroke(const QString &shape, const QRectF &bounds)
    {
        if (pen.style() != Qt::NoPen)
            drawing.strokes.push_back({shape, pen, transform.mapRect(bounds)});
    }

    QPen pen;
    QTransform transform;
};

// A square paint device of `side` pixels at 96 dots to the inch that records
// what is painted on it.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(int side) : side(side) {}

    QPaintEngine *paintEngine() const override { return &engine; }
    const Drawing &drawing() const { return engine.drawing; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        constexpr int Dpi = 96;
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return side;
        case PdmWidthMM:
        case PdmHeightMM:
            return int(std::lround(side * 25.4 / Dpi));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    int side;
    mutable RecordingEngine engine;
};

// What painting the figure of `scene` over a `side` x `side` area without a cache draws.
Drawing drawingOf(const FigureScene &scene, int side, bool english)
{
    RecordingDevice device(side);
    QPainter painter(&device);
    paintFigure(painter, QSizeF(side, side), scene, english);
    painter.end();
    return device.drawing();
}

FigureOptions optionsWith(bool caption, double scale = 1)
{
    FigureOptions options;
    options.caption = caption;
    options.scale = scale;
    return options;
}

// The start crystal's figure ("start"), or its cubic standard projection
// added ("busy"), or that with its caption ("busy with caption").
FigureScene sceneNamed(const QString &name, double scale = 1)
{
    CrystalInputs in;
    if (name != QLatin1String("start"))
        in.families = standardFamilies(in.cell);
    return buildScene(computeCrystal(in),
                      optionsWith(name == QLatin1String("busy with caption"), scale));
}

QString textsList(const std::vector<DrawnText> &texts)
{
    QStringList list;
    for (const DrawnText &t : texts)
        list << QStringLiteral("'%1' at %2 px").arg(t.text).arg(t.pixels);
    return list.join(QStringLiteral(", "));
}

// The texts drawn below `top` as read: the pieces on one baseline joined from
// left to right, the lines from top to bottom, runs of spaces made one.
QString textBelow(const Drawing &drawing, double top)
{
    std::map<double, std::vector<const DrawnText *>> lines;
    for (const DrawnText &t : drawing.texts)
        if (t.baseline.y() > top)
            lines[t.baseline.y()].push_back(&t);
    QStringList read;
    for (auto &[y, pieces] : lines) {
        std::sort(pieces.begin(), pieces.end(), [](const DrawnText *a, const DrawnText *b) {
            return a->baseline.x() < b->baseline.x();
        });
        QString line;
        for (const DrawnText *piece : pieces)
            line += piece->text;
        read << line;
    }
    return read.join(QLatin1Char(' ')).simplified();
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1, %2) to (%3, %4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

// The largest font each text is drawn with.
std::map<QString, double> fontByText(const Drawing &drawing)
{
    std::map<QString, double> fonts;
    for (const DrawnText &t : drawing.texts)
        fonts[t.text] = std::max(fonts[t.text], t.pixels);
    return fonts;
}

// The smallest and largest diameter of the ellipses narrower than a quarter of
// `side` (the marks, not the primitive circle) that lie above `below`.
std::pair<double, double> markDiameters(const Drawing &drawing, int side, double below = INFINITY)
{
    double least = INFINITY, most = 0;
    for (const QRectF &e : drawing.ellipses)
        if (e.width() < side / 4.0 && e.bottom() < below) {
            least = std::min(least, e.width());
            most = std::max(most, e.width());
        }
    return {least, most};
}

// Whether a colour is the net's: its light or its darker grey.
bool netStroke(QRgb colour)
{
    const QColor c = QColor::fromRgba(colour);
    return c.red() == c.green() && c.green() == c.blue() && (c.red() == 165 || c.red() == 218);
}

// The widths of the pens of each colour of the shapes that lie above
// `below`; not the bars over indices (square-ended, and never thinner than a
// pixel's fraction that stays visible), which go with the texts.
std::map<QRgb, std::set<double>> penWidths(const Drawing &drawing, double below)
{
    std::map<QRgb, std::set<double>> widths;
    for (const DrawnStroke &s : drawing.strokes)
        if (s.bounds.bottom() < below && s.pen.capStyle() != Qt::FlatCap)
            widths[s.pen.color().rgba()].insert(s.pen.widthF());
    return widths;
}

bool nearlyTwice(double larger, double smaller)
{
    return std::abs(larger - 2 * smaller) <= 1e-9 * larger;
}

} // namespace

class TestFigureSizes : public QObject
{
    Q_OBJECT

private slots:
    void textsReadableAtEverySize_data();
    void textsReadableAtEverySize();
    void noHairlinesWhenLarge_data();
    void noHairlinesWhenLarge();
    void captionNamesTheCrystal_data();
    void captionNamesTheCrystal();
    void scaleEnlargesMarksAndTexts_data();
    void scaleEnlargesMarksAndTexts();
};

void TestFigureSizes::textsReadableAtEverySize_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("scene");
    for (const char *scene : {"start", "busy", "busy with caption"})
        for (int side : {100, 300, 500, 800})
            for (bool english : {false, true})
                QTest::addRow("%s, %d px, %s", scene, side, english ? "English" : "Polish")
                    << side << english << QString::fromLatin1(scene);
}

// However small the picture, no text is drawn below LeastTextPixels.
void TestFigureSizes::textsReadableAtEverySize()
{
    QFETCH(int, side);
    QFETCH(bool, english);
    QFETCH(QString, scene);
    const Drawing drawing = drawingOf(sceneNamed(scene), side, english);
    // The axes' letters are always drawn: the recording sees the texts.
    const auto drawn = [&drawing](const QString &text) {
        return std::any_of(drawing.texts.begin(), drawing.texts.end(),
                           [&text](const DrawnText &t) { return t.text == text; });
    };
    QVERIFY2(drawn(QStringLiteral("x")) && drawn(QStringLiteral("y")),
             qPrintable(QStringLiteral("expected the axes' letters among the texts drawn: ") +
                        textsList(drawing.texts)));
    std::vector<DrawnText> small;
    std::copy_if(drawing.texts.begin(), drawing.texts.end(), std::back_inserter(small),
                 [](const DrawnText &t) { return t.pixels < LeastTextPixels; });
    QVERIFY2(small.empty(),
             qPrintable(QStringLiteral("expected every text at least %1 px high; drawn smaller: %2")
                            .arg(LeastTextPixels)
                            .arg(textsList(small))));
}

void TestFigureSizes::noHairlinesWhenLarge_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("english");
    QTest::newRow("start, Polish") << QStringLiteral("start") << false;
    QTest::newRow("busy, English") << QStringLiteral("busy") << true;
    QTest::newRow("busy with caption, Polish") << QStringLiteral("busy with caption") << false;
}

// Lines grow with the nominal pixel (the shorter side / 500): at 8000 px a
// nominal pixel is 16 px, and the figure's thinnest lines, half a nominal
// pixel, are 8 px; no pen is cosmetic (drawn one device pixel wide at any size).
void TestFigureSizes::noHairlinesWhenLarge()
{
    QFETCH(QString, scene);
    QFETCH(bool, english);
    constexpr int Side = 8000;
    const double thinnest = Side / 500.0 / 2;
    const Drawing drawing = drawingOf(sceneNamed(scene), Side, english);
    QVERIFY2(!drawing.strokes.empty(), "expected lines drawn, found none");
    for (const DrawnStroke &s : drawing.strokes) {
        QVERIFY2(!s.pen.isCosmetic(),
                 qPrintable(QStringLiteral("a %1 drawn with a cosmetic pen of width %2")
                                .arg(s.shape)
                                .arg(s.pen.widthF())));
        QVERIFY2(s.pen.widthF() >= thinnest - 1e-9,
                 qPrintable(QStringLiteral("a %1 drawn %2 px wide, expected at least %3 px")
                                .arg(s.shape)
                                .arg(s.pen.widthF())
                                .arg(thinnest)));
    }
}

void TestFigureSizes::captionNamesTheCrystal_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("english");
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<Construction>("construction");
    QTest::addColumn<QString>("group"); // chosen; empty: the lattice's holohedry
    QTest::addColumn<QString>("symbol");
    const CellParameters triclinic{40, 45, 50, 80, 90, 100};
    const CellParameters monoclinic{40, 45, 50, 90, 100, 90};
    const CellParameters cubic{50, 50, 50, 90, 90, 90};
    for (int side : {300, 800})
        for (bool english : {false, true})
            for (Construction c : {Construction::Designed, Construction::Exact})
                QTest::addRow("triclinic, %s, %s, %d px",
                              c == Construction::Exact ? "exact" : "designed",
                              english ? "English" : "Polish", side)
                    << side << english << triclinic << c << QString() << QStringLiteral("-1");
    QTest::newRow("monoclinic 2/m, exact, English, 300 px")
        << 300 << true << monoclinic << Construction::Exact << QStringLiteral("2/m")
        << QStringLiteral("2/m");
    QTest::newRow("cubic, designed, Polish, 300 px")
        << 300 << false << cubic << Construction::Designed << QString() << QStringLiteral("m-3m");
}

// With the caption on, a strip below the legend and the circle names the cell
// as set (edges and angles), the point group and the Euler angles, with a
// parenthesised note (in English "exact cell") only for the exact cell, and
// its lines fit in the strip in a readable font; without it, none of that is
// drawn and the strip is empty.
void TestFigureSizes::captionNamesTheCrystal()
{
    QFETCH(int, side);
    QFETCH(bool, english);
    QFETCH(CellParameters, cell);
    QFETCH(Construction, construction);
    QFETCH(QString, group);
    QFETCH(QString, symbol);
    CrystalInputs in;
    in.cell = cell;
    in.euler = {10.5, 20, 30.25};
    in.construction = construction;
    if (!group.isEmpty())
        in.pointGroup = pointGroupFromSymbol(group.toStdString());
    const Crystal crystal = computeCrystal(in);
    const QString number = QStringLiteral("(\\.0+)?");
    const auto edge = [&number](const char *name, float value) {
        return QStringLiteral("%1 = %2%3\\b").arg(QLatin1String(name)).arg(value).arg(number);
    };
    const auto angle = [&number](const QString &name, double value) {
        return QStringLiteral("%1 = %2%3°").arg(name).arg(value).arg(number);
    };
    // The cell as set, whole numbers written with or without decimals; the
    // Euler angles with at least their own decimals.
    const QStringList named = {edge("a", cell.edgeA),
                               edge("b", cell.edgeB),
                               edge("c", cell.edgeC),
                               angle(QStringLiteral("α"), cell.alfa),
                               angle(QStringLiteral("β"), cell.beta),
                               angle(QStringLiteral("γ"), cell.gamma),
                               QStringLiteral("φ1 = 10\\.50*°"),
                               QStringLiteral("Φ = 20(\\.0+)?°"),
                               QStringLiteral("φ2 = 30\\.250*°"),
                               QStringLiteral("(^|\\s)") + QRegularExpression::escape(symbol) +
                                   QStringLiteral("($|[\\s;,.)])")};
    const QRegularExpression exactNote(angle(QStringLiteral("γ"), cell.gamma) +
                                       QStringLiteral(" \\([^)]+\\)"));
    const QString exactWord = QStringLiteral("exact cell");
    const bool exact = construction == Construction::Exact;

    // With the caption.
    const FigureScene with = buildScene(crystal, optionsWith(true));
    const FigureLayout layout = figureLayout(QSizeF(side, side), with, english);
    const QRectF strip = layout.caption;
    QVERIFY2(!strip.isEmpty(), "expected a caption strip, found an empty one");
    QVERIFY2(QRectF(0, 0, side, side).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(strip),
             qPrintable(QStringLiteral("caption %1 reaches out of the %2 px area")
                            .arg(rectText(strip))
                            .arg(side)));
    QVERIFY2(strip.top() >= layout.legend.bottom() - 1e-9,
             qPrintable(QStringLiteral("caption %1 overlaps the legend %2")
                            .arg(rectText(strip), rectText(layout.legend))));
    const Drawing drawing = drawingOf(with, side, english);
    // The primitive circle: the widest ellipse drawn.
    QVERIFY2(!drawing.ellipses.empty(), "expected the primitive circle drawn, found no ellipse");
    const QRectF circle =
        *std::max_element(drawing.ellipses.begin(), drawing.ellipses.end(),
                          [](const QRectF &a, const QRectF &b) { return a.width() < b.width(); });
    QVERIFY2(strip.top() >= circle.bottom(),
             qPrintable(QStringLiteral("caption from %1 overlaps the circle reaching %2")
                            .arg(strip.top())
                            .arg(circle.bottom())));
    const QString caption = textBelow(drawing, layout.legend.bottom());
    for (const QString &pattern : named)
        QVERIFY2(caption.contains(QRegularExpression(pattern)),
                 qPrintable(QStringLiteral("expected the caption to name /%1/; it reads '%2'")
                                .arg(pattern, caption)));
    QVERIFY2(caption.contains(exactNote) == exact,
             qPrintable(QStringLiteral("expected %1 note after the cell; the caption reads '%2'")
                            .arg(exact ? QStringLiteral("a") : QStringLiteral("no"), caption)));
    if (english)
        QVERIFY2(caption.contains(exactWord) == exact,
                 qPrintable(QStringLiteral("expected '%1' %2; the caption reads '%3'")
                                .arg(exactWord,
                                     exact ? QStringLiteral("in it") : QStringLiteral("not in it"),
                                     caption)));

    // Its lines lie in the strip, each readable, their heights within the strip's.
    std::map<double, QFont> lines;
    for (const DrawnText &t : drawing.texts) {
        if (t.baseline.y() <= layout.legend.bottom())
            continue;
        QVERIFY2(t.pixels >= LeastTextPixels,
                 qPrintable(QStringLiteral("caption text '%1' drawn at %2 px, expected at least %3")
                                .arg(t.text)
                                .arg(t.pixels)
                                .arg(LeastTextPixels)));
        const double descent = QFontMetricsF(t.font).descent();
        QVERIFY2(t.baseline.y() + descent <= strip.bottom() + 1e-9,
                 qPrintable(QStringLiteral("caption text '%1' reaches %2, below the strip %3")
                                .arg(t.text)
                                .arg(t.baseline.y() + descent)
                                .arg(rectText(strip))));
        lines.emplace(t.baseline.y(), t.font);
    }
    double heights = 0;
    for (const auto &[y, font] : lines)
        heights += QFontMetricsF(font).height();
    QVERIFY2(heights <= strip.height() + 1e-9,
             qPrintable(QStringLiteral("%1 caption lines %2 px high in all, the strip %3 px")
                            .arg(lines.size())
                            .arg(heights)
                            .arg(strip.height())));

    // Without it.
    const FigureScene without = buildScene(crystal, optionsWith(false));
    const QRectF none = figureLayout(QSizeF(side, side), without, english).caption;
    QVERIFY2(none.isEmpty(),
             qPrintable(QStringLiteral("expected no caption strip, found %1").arg(rectText(none))));
    const QString all = textBelow(drawingOf(without, side, english), -INFINITY);
    for (const QString &pattern : named)
        QVERIFY2(!all.contains(QRegularExpression(pattern)),
                 qPrintable(QStringLiteral("expected no /%1/ without the caption; drawn: '%2'")
                                .arg(pattern, all)));
    QVERIFY2(!all.contains(exactNote) && !all.contains(exactWord),
             qPrintable(QStringLiteral("expected no exact cell's note without the caption; "
                                       "drawn: '%1'")
                            .arg(all)));
}

void TestFigureSizes::scaleEnlargesMarksAndTexts_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("scene");
    for (int side : {300, 500, 800})
        QTest::addRow("start, %d px", side) << side << QStringLiteral("start");
    QTest::newRow("busy, 500 px") << 500 << QStringLiteral("busy");
}

// At scale 2 a nominal pixel of the disk is twice as large: its marks and lines
// twice as wide, and the font of every text on it and of the legend twice as
// high (to a whole pixel), but never below LeastTextPixels: a text at that
// floor at scale 1 stood for at most LeastTextPixels + 0.5 pixels and is at
// most twice that. The title and the net's lines keep their sizes.
void TestFigureSizes::scaleEnlargesMarksAndTexts()
{
    QFETCH(int, side);
    QFETCH(QString, scene);
    const FigureScene scene1 = sceneNamed(scene, 1), scene2 = sceneNamed(scene, 2);
    const Drawing once = drawingOf(scene1, side, false);
    const Drawing twice = drawingOf(scene2, side, false);
    // The disk ends where the legend begins.
    const double disk1 = figureLayout(QSizeF(side, side), scene1, false).legend.top();
    const double disk2 = figureLayout(QSizeF(side, side), scene2, false).legend.top();

    const auto [least1, most1] = markDiameters(once, side, disk1);
    const auto [least2, most2] = markDiameters(twice, side, disk2);
    QVERIFY2(most1 > 0, "expected marks drawn at scale 1, found none");
    QVERIFY2(nearlyTwice(least2, least1) && nearlyTwice(most2, most1),
             qPrintable(QStringLiteral("marks %1 to %2 px across at scale 1, expected twice that "
                                       "at scale 2, found %3 to %4")
                            .arg(least1)
                            .arg(most1)
                            .arg(least2)
                            .arg(most2)));
    // Each line drawn at both scales in one colour is twice as wide at scale 2;
    // the net's lines keep their width.
    const auto widths1 = penWidths(once, disk1), widths2 = penWidths(twice, disk2);
    int comparedLines = 0;
    for (const auto &[colour, at2] : widths2) {
        const auto found = widths1.find(colour);
        if (found == widths1.end())
            continue; // drawn at one scale only: a leader, say
        const bool net = netStroke(colour);
        for (double w2 : at2) {
            const bool matches =
                std::any_of(found->second.begin(), found->second.end(),
                            [&](double w1) { return net ? w1 == w2 : nearlyTwice(w2, w1); });
            QVERIFY2(matches, qPrintable(QStringLiteral("a line of colour %1 drawn %2 px wide at "
                                                        "scale 2; expected %3 of a width at "
                                                        "scale 1")
                                             .arg(QColor(colour).name())
                                             .arg(w2)
                                             .arg(net ? "the same" : "twice")));
            ++comparedLines;
        }
    }
    QVERIFY2(comparedLines > 0, "no line drawn at both scales");

    // The title (the designed family in braces, the net by its name) keeps its
    // size; the legend grows as far as the disk keeps its size, at most twice.
    static const QRegularExpression title(QStringLiteral("^\\{[0-9]+\\}$|Wulff|Schmidt"));
    const auto inFrame = [](const DrawnText &drawn) { return title.match(drawn.text).hasMatch(); };
    std::map<QString, double> fonts1 = fontByText(once), fonts2 = fontByText(twice);
    int compared = 0, larger = 0;
    for (const DrawnText &drawn : twice.texts) {
        const bool title = inFrame(drawn), legend = !title && drawn.baseline.y() >= disk2;
        if (!(title || legend) || !fonts1.count(drawn.text))
            continue;
        const double pixels1 = fonts1[drawn.text];
        const double high = title ? pixels1 : 2 * pixels1 + 1;
        QVERIFY2(drawn.pixels >= pixels1 && drawn.pixels <= high,
                 qPrintable(QStringLiteral("'%1' %2 drawn at %3 px at scale 1, expected %3 to "
                                           "%4 px at scale 2, found %5")
                                .arg(drawn.text, title ? "in the title" : "in the legend")
                                .arg(pixels1)
                                .arg(high)
                                .arg(drawn.pixels)));
        fonts1.erase(drawn.text);
    }
    for (const auto &[text, pixels1] : fonts1) {
        const auto found = fonts2.find(text);
        if (found == fonts2.end())
            continue; // a count, or a label left out at one scale
        const double pixels2 = found->second;
        const double low = pixels1 > LeastTextPixels ? 2 * pixels1 - 1 : LeastTextPixels;
        const double high =
            pixels1 > LeastTextPixels ? 2 * pixels1 + 1 : 2 * (LeastTextPixels + 0.5);
        QVERIFY2(pixels2 >= low && pixels2 <= high,
                 qPrintable(QStringLiteral("'%1' drawn at %2 px at scale 1, expected %3 to %4 px "
                                           "at scale 2, found %5")
                                .arg(text)
                                .arg(pixels1)
                                .arg(low)
                                .arg(high)
                                .arg(pixels2)));
        ++compared;
        larger += pixels2 > pixels1 ? 1 : 0;
    }
    QVERIFY2(compared > 0, "expected texts drawn at both scales, found none in common");
    QVERIFY2(larger > 0,
             qPrintable(QStringLiteral("expected larger texts at scale 2; none of %1 is larger")
                            .arg(compared)));
}

STEREON_TEST(TestFigureSizes, Gui);
#include "tst_figure_sizes.moc"
