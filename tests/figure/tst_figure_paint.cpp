// SPDX-License-Identifier: MIT
// The painted pole figure, read back pixel by pixel: the primitive where the
// layout says, the poles at the places the formulas give (filled above, open
// below), the selected pole in the view's cyan exactly where the model's
// PoleProjection maps to at every device-pixel ratio, cyan nowhere else, both
// nets, the opposite ends, the languages, and the cache changing nothing.
#include "FigureTestSupport.h"
#include "TestMain.h"
#include "figure/FigureTexts.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace figuretest;
using namespace modeltest;

namespace
{

const QSize Size(800, 800);

// Empty when the cyan pixels within `radius` device pixels of `expected` are
// centred on it to within half a device pixel, else a message.
QString cyanOffCentre(const QImage &image, QPointF expected, int radius)
{
    const QPointF centre = cyanCentre(image, expected, radius);
    if (std::hypot(centre.x() - expected.x(), centre.y() - expected.y()) < 0.5)
        return {};
    return QStringLiteral("cyan centred at %1, expected %2")
        .arg(pointText(centre), pointText(expected));
}

// Empty when two images of one size differ by at most 2 in any channel of any
// pixel (the rounding of a cached background), else in how many pixels and by
// how much at most.
QString imagesDiffer(const QImage &a, const QImage &b)
{
    int pixels = 0, worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int channel =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            pixels += channel > 0;
            worst = std::max(worst, channel);
        }
    return worst <= 2 ? QString()
                      : QStringLiteral("%1 pixels differ, by up to %2").arg(pixels).arg(worst);
}

} // namespace

class TestFigurePaint : public QObject
{
    Q_OBJECT

private slots:
    void primitiveWhereTheLayoutSays();
    void startCubePolesPainted();
    void selectedPoleAtTheModelsPixel_data();
    void selectedPoleAtTheModelsPixel();
    void cyanOnlyForTheSelectedPlane();
    void upperFilledLowerOpen();
    void schmidtNetMovesThePoles();
    void oppositeEndsShownOrNot();
    void legendFollowsTheLanguage();
    void cacheChangesNoPixel_data();
    void cacheChangesNoPixel();
    void pathGrownInTheCache();
    void paintsTheWholeArea();
    void pathListedOnlyWhenDrawn_data();
    void pathListedOnlyWhenDrawn();
};

// Dark ink on the circle of the layout's radius, none just inside or outside it.
void TestFigurePaint::primitiveWhereTheLayoutSays()
{
    const FigureScene scene = buildScene(crystalOf(1, 1), {Net::EqualAngle, false});
    const QImage image = paintImage(scene, Size);
    const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
    QVERIFY(layout.radius() > 300);
    // Every 10 degrees from the x axis: 5 degrees from where the trace of (1 1 1) meets it.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double t = radians(degrees);
        const QPointF direction(std::cos(t), -std::sin(t));
        const QPointF on = layout.centre + layout.radius() * direction;
        QVERIFY2(isInk(pixelAt(image, on)),
                 qPrintable(QStringLiteral("no ink on the primitive at %1").arg(pointText(on))));
        for (double off : {-6.0, 6.0}) {
            const QPointF beside = on + off * direction;
            QVERIFY2(!isInk(pixelAt(image, beside)),
                     qPrintable(QStringLiteral("ink at %1").arg(pointText(beside))));
        }
    }
}

// The start cube's {111} poles at (+-36.60, +-36.60) on the equal-angle net:
// (1 1 1), selected, in cyan, the other three upper poles in ink.
void TestFigurePaint::startCubePolesPainted()
{
    const FigureScene scene = buildScene(crystalOf(1, 1), {});
    const QImage image = paintImage(scene, Size);
    const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
    MODEL_CHECK(cyanOffCentre(image, layout.toPixel({R, R}), int(10 * layout.unit)));
    for (Point2 p : {Point2{-R, -R}, Point2{R, -R}, Point2{-R, R}})
        QVERIFY2(isInk(pixelAt(image, layout.toPixel(p))),
                 qPrintable(QStringLiteral("no pole at %1").arg(pointText(layout.toPixel(p)))));
    // Nothing is drawn at the cube's own corners of the figure.
    QVERIFY(!isInk(pixelAt(image, layout.toPixel({R, 0}))));
}

void TestFigurePaint::selectedPoleAtTheModelsPixel_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        QTest::addRow("{111} 1, ratio %g", ratio) << 1 << 1 << EulerAngles{} << ratio;
        QTest::addRow("{111} 6 (lower), ratio %g", ratio) << 1 << 6 << EulerAngles{} << ratio;
        QTest::addRow("{110} 3, turned 30 45 60, ratio %g", ratio)
            << 2 << 3 << EulerAngles{30, 45, 60} << ratio;
        QTest::addRow("{100} 5 (lower), turned 30 45 60, ratio %g", ratio)
            << 3 << 5 << EulerAngles{30, 45, 60} << ratio;
        QTest::addRow("{111} 4, turned 211 77 13, ratio %g", ratio)
            << 1 << 4 << EulerAngles{211, 77, 13} << ratio;
    }
}

// The cyan mark is centred, to within half a device pixel, on the pixel that
// the model's PoleProjection maps to.
void TestFigurePaint::selectedPoleAtTheModelsPixel()
{
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(EulerAngles, euler);
    QFETCH(qreal, ratio);
    const Crystal crystal = crystalOf(family, number, euler);
    const FigureScene scene = buildScene(crystal, {});
    FigureCache cache;
    const QImage image = paintImage(scene, Size, false, ratio, &cache);
    const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
    const QPointF expected =
        layout.toPixel({crystal.plane.projection.x, crystal.plane.projection.y}) * ratio;
    MODEL_CHECK(cyanOffCentre(image, expected, int(std::ceil(12 * layout.unit * ratio))));
}

// With a path and a measurement drawn too, every cyan pixel outside the legend
// belongs to the selected pole or its trace.
void TestFigurePaint::cyanOnlyForTheSelectedPlane()
{
    PoleTrail trail;
    for (int phi1 = 0; phi1 <= 120; ++phi1)
        trail.add(crystalOf(1, 1, {double(phi1), 20, 0}).plane.pole);
    const Crystal crystal = crystalOf(1, 1, {120, 20, 0});
    const FigureScene scene = buildScene(crystal, {}, trail, PoleRef{3, false});
    QVERIFY(scene.measurement);
    const QImage image = paintImage(scene, Size);
    const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
    const QPointF pole = layout.toPixel(scene.selectedPole()->place);
    const auto nearTrace = [&](QPointF p) {
        for (const Point2 &q : scene.trace) {
            const QPointF d = layout.toPixel(q) - p;
            if (std::hypot(d.x(), d.y()) < 5)
                return true;
        }
        return false;
    };
    int cyan = 0;
    for (int y = 0; y < int(layout.legend.top()); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isCyanish(image.pixel(x, y)))
                continue;
            ++cyan;
            const QPointF p(x + 0.5, y + 0.5);
            if (std::hypot(p.x() - pole.x(), p.y() - pole.y()) > 10 * layout.unit && !nearTrace(p))
                QFAIL(qPrintable(QStringLiteral("a cyan pixel at %1").arg(pointText(p))));
        }
    QVERIFY(cyan > 200);
}

// Every pole of a turned cell: filled (ink at its centre) above the equator,
// open (ink on a ring, paper at its centre) below.
void TestFigurePaint::upperFilledLowerOpen()
{
    const Crystal crystal = crystalOf(1, 2, {30, 45, 60});
    const FigureScene scene = buildScene(crystal, {Net::EqualAngle, false});
    const QImage image = paintImage(scene, Size);
    const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
    const std::vector<PlaneGeometry> planes = familyPlanes(crystal.corners, 1);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        if (int(i) + 1 == scene.number)
            continue;
        const QPointF at = layout.toPixel(place(Net::EqualAngle, toVec3(planes[i].pole)));
        const bool upper = planes[i].pole.z >= 0;
        QVERIFY2(isInk(pixelAt(image, at)) == upper,
                 qPrintable(QStringLiteral("plane %1 at %2: centre %3")
                                .arg(i + 1)
                                .arg(pointText(at))
                                .arg(upper ? "not filled" : "filled")));
        if (!upper) {
            int inked = 0;
            // Each of 16 directions meets ink between 4 and 9 nominal pixels out.
            for (int k = 0; k < 16; ++k) {
                const double t = k * Pi / 8;
                bool ink = false;
                for (double r = 4; r <= 9 && !ink; r += 0.5)
                    ink = isInk(
                        pixelAt(image, at + r * layout.unit * QPointF(std::cos(t), std::sin(t))));
                inked += ink;
            }
            QVERIFY2(inked >= 12, qPrintable(QStringLiteral("plane %1: no ring").arg(i + 1)));
        }
    }
}

// On the Schmidt net (1 -1 1) lies at 100 sqrt 2 sin(27.37) = 65.01 from the
// centre, not at the Wulff net's 51.76.
void TestFigurePaint::schmidtNetMovesThePoles()
{
    const double schmidt = SchmidtRadius111 / Sqrt2, wulff = R;
    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const FigureScene scene = buildScene(crystalOf(1, 1), {net});
        const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
        const QImage image = paintImage(scene, Size);
        const bool equalArea = net == Net::EqualArea;
        QCOMPARE(isInk(pixelAt(image, layout.toPixel({schmidt, -schmidt}))), equalArea);
        QCOMPARE(isInk(pixelAt(image, layout.toPixel({wulff, -wulff}))), !equalArea);
    }
}

// {110} in the start cube: the other end of (-1 -1 0) is (1 1 0) on the
// primitive at 45 degrees, drawn only with the option.
void TestFigurePaint::oppositeEndsShownOrNot()
{
    for (bool opposite : {true, false}) {
        const FigureScene scene = buildScene(crystalOf(2, 3), {Net::EqualAngle, opposite});
        const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
        const QImage image = paintImage(scene, Size);
        QCOMPARE(isInk(pixelAt(image, layout.toPixel({Q, Q}) + QPointF(-2, 2))), opposite);
        QVERIFY(isInk(pixelAt(image, layout.toPixel({-Q, -Q}) + QPointF(2, -2))));
    }
}

// The legend speaks the language asked for; the poles stay where they are.
void TestFigurePaint::legendFollowsTheLanguage()
{
    const FigureScene scene = buildScene(crystalOf(1, 1), {});
    const QImage polish = paintImage(scene, Size, false), english = paintImage(scene, Size, true);
    const FigureLayout layout = figureLayout(QSizeF(Size), scene, false);
    QVERIFY(polish.copy(layout.legend.toRect()) != english.copy(layout.legend.toRect()));
    for (bool inEnglish : {false, true}) {
        const FigureLayout l = figureLayout(QSizeF(Size), scene, inEnglish);
        MODEL_CHECK(cyanOffCentre(inEnglish ? english : polish, l.toPixel({R, R}), 16));
    }
}

void TestFigurePaint::cacheChangesNoPixel_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<bool>("english");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("Wulff, Polish, 1x") << Net::EqualAngle << false << 1.0;
    QTest::newRow("Schmidt, English, 1x") << Net::EqualArea << true << 1.0;
    QTest::newRow("Wulff, English, 2x") << Net::EqualAngle << true << 2.0;
}

// The same figure with the background from the cache as without it, also when
// one cache has served another net, language and ratio before.
void TestFigurePaint::cacheChangesNoPixel()
{
    QFETCH(Net, net);
    QFETCH(bool, english);
    QFETCH(qreal, ratio);
    const FigureScene scene = buildScene(crystalOf(2, 4, {10, 20, 30}), {net});
    FigureCache cache;
    const Net other = net == Net::EqualAngle ? Net::EqualArea : Net::EqualAngle;
    paintImage(buildScene(crystalOf(1, 1), {other}), Size, !english, 3 - ratio, &cache);
    MODEL_CHECK(imagesDiffer(paintImage(scene, Size, english, ratio, &cache),
                             paintImage(scene, Size, english, ratio)));
}

// A path painted from the cache as it grows, step by step across the equator
// and back, looks as if drawn whole; a path cleared or cut at its start
// leaves nothing of itself behind.
void TestFigurePaint::pathGrownInTheCache()
{
    const QSize size(500, 500);
    FigureCache cache;
    PoleTrail trail;
    const auto cachedDiffers = [&](const FigureScene &scene) {
        return imagesDiffer(paintImage(scene, size, false, 1, &cache), paintImage(scene, size));
    };
    FigureScene scene;
    for (int Phi = 100; Phi <= 170; Phi += 2) {
        const Crystal crystal = crystalOf(1, 1, {0, float(Phi), 0});
        trail.add(crystal.plane.pole);
        scene = buildScene(crystal, {}, trail);
        paintImage(scene, size, false, 1, &cache);
    }
    QVERIFY(scene.trail.size() >= 2); // both hemispheres
    MODEL_CHECK(cachedDiffers(scene));

    trail.clear();
    const Crystal now = crystalOf(1, 1);
    trail.add(now.plane.pole);
    scene = buildScene(now, {}, trail);
    MODEL_CHECK(cachedDiffers(scene));

    // A full path that loses its oldest steps.
    for (int step = 0; step < int(PoleTrail::MaxPoints) + 10; ++step)
        trail.add(crystalOf(1, 1, {float(step % 360), float(step / 360 * 11), 0}).plane.pole);
    scene = buildScene(now, {}, trail);
    paintImage(scene, size, false, 1, &cache);
    trail.add(crystalOf(1, 1, {1, 2, 3}).plane.pole);
    scene = buildScene(now, {}, trail);
    MODEL_CHECK(cachedDiffers(scene));
}

// No pixel is left as it was: the figure paints its whole area, at any size.
void TestFigurePaint::paintsTheWholeArea()
{
    const FigureScene scene = buildScene(crystalOf(1, 1), {});
    for (QSize size : {QSize(800, 800), QSize(300, 650), QSize(900, 260)}) {
        FigureCache cache;
        for (FigureCache *c : {&cache, static_cast<FigureCache *>(nullptr)}) {
            const QImage image = paintImage(scene, size, false, 1, c);
            for (int y = 0; y < image.height(); y += 3)
                for (int x = 0; x < image.width(); x += 3)
                    QVERIFY(image.pixel(x, y) != qRgb(255, 0, 0));
        }
    }
}

void TestFigurePaint::pathListedOnlyWhenDrawn_data()
{
    QTest::addColumn<double>("turn");
    QTest::addColumn<bool>("drawn");
    // phi1 turns the start plane's pole (theta 54.7 degrees) along a small
    // circle of radius 100 sin(theta) / (1 + cos(theta)) = 51.8 figure units
    // (Wulff): a turn of t degrees moves it 0.904 t units, about 1.7 t pixels
    // on a 500-pixel figure, where the selected pole's mark covers about 6.6
    // pixels round it: up to a turn of about 4 degrees the path hides under it.
    QTest::newRow("no turn") << 0.0 << false;
    QTest::newRow("a ten-thousandth of a degree") << 1e-4 << false;
    QTest::newRow("one degree") << 1.0 << false;
    QTest::newRow("three degrees") << 3.0 << false;
    QTest::newRow("five degrees") << 5.0 << true;
    QTest::newRow("ten degrees") << 10.0 << true;
}

// The legend names the path exactly when some of it shows: the trail's orange
// appears on the disk.
void TestFigurePaint::pathListedOnlyWhenDrawn()
{
    QFETCH(double, turn);
    QFETCH(bool, drawn);
    PoleTrail trail;
    constexpr int Steps = 20;
    Crystal crystal;
    for (int i = 0; i <= Steps; ++i) {
        CrystalInputs inputs = modeltest::inputsOf({}, 1, 1);
        inputs.euler.phi1 = turn * i / Steps;
        crystal = computeCrystal(inputs);
        trail.add(crystal.plane.pole);
    }
    const FigureScene scene = buildScene(crystal, {}, trail);
    const QSize size(500, 500);
    const FigureLayout layout = figureLayout(QSizeF(size), scene, true);
    const bool listed =
        std::any_of(layout.items.begin(), layout.items.end(),
                    [](const LegendEntry &e) { return e.mark == LegendEntry::Mark::Trail; });
    QCOMPARE(listed, drawn);
    const QImage image = paintImage(scene, size, true);
    bool orange = false;
    for (int y = 0; y < int(layout.legend.top()); ++y)
        for (int x = 0; x < size.width(); ++x)
            orange = orange || nearColour(image.pixelColor(x, y), QColor(225, 95, 0), 40);
    QCOMPARE(orange, drawn);
}

STEREON_TEST(TestFigurePaint, Gui);
#include "tst_figure_paint.moc"
