// SPDX-License-Identifier: MIT
// The texture figure's grid and contour lines against the texture notes' check
// values: one Cube grain's {100} at a half-width of 10 degrees peaks at
// (kappa + 1) / 6 = 15.32 m.r.d.; its 1 m.r.d. line is a circle of 19.81
// degrees about each pole (Schmidt r = 24.32, Wulff r = 17.46 about the
// centre) and meets the primitive at 19.81 degrees either side of the rim's
// poles; the area at or above 1 m.r.d. in the Schmidt disk is
// 3 pi R^2 (1 - cos 19.81) = 5575.
#include "TestMain.h"
#include "texture/DensityGrid.h"
#include "texture/Sampling.h"

#include <QtTest>

#include <algorithm>

#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(Net)

namespace
{

constexpr double Degrees = 180 / std::numbers::pi;

DensityGrid cubeGrain(Net net, bool lower)
{
    std::string error;
    const OrientationSet set = generateTexture(*parseTexture("cube:1:0", error), 1, 1);
    const PoleDensity density(
        set, laueFamilyNormals(CrystalInputs{}, {PoleKind::Plane, {1, 0, 0}, std::nullopt, true}),
        10);
    return densityGrid(density, net, lower, 100);
}

double radiusOf(Point2 p)
{
    return std::hypot(p.x, p.y);
}

} // namespace

class TestDensityGrid : public QObject
{
    Q_OBJECT

private slots:
    void cubeGrainsLines_data();
    void cubeGrainsLines();
    void areaAtOrAboveOne();
    void doublingLevels_data();
    void doublingLevels();
    void scatterOfEveryPole_data();
    void scatterOfEveryPole();
};

void TestDensityGrid::cubeGrainsLines_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<double>("centreRadius"); // of the 1 m.r.d. circle about the centre
    QTest::newRow("Schmidt, upper") << Net::EqualArea << false << 24.32;
    QTest::newRow("Schmidt, lower") << Net::EqualArea << true << 24.32;
    QTest::newRow("Wulff, upper") << Net::EqualAngle << false << 17.46;
}

void TestDensityGrid::cubeGrainsLines()
{
    QFETCH(Net, net);
    QFETCH(bool, lower);
    QFETCH(double, centreRadius);
    const DensityGrid grid = cubeGrain(net, lower);
    QVERIFY2(std::abs(grid.maximum - 15.32) < 0.05,
             qPrintable(QStringLiteral("maximum %1, expected 15.32").arg(grid.maximum)));
    const std::vector<Polyline> lines = contourLines(grid, 1.0);
    // One closed line about the centre, four arcs ending on the primitive.
    int closed = 0;
    std::vector<double> rimAzimuths;
    for (const Polyline &line : lines) {
        QVERIFY(line.size() > 2);
        if (radiusOf(line.front()) < 50) {
            ++closed;
            QVERIFY2(std::hypot(line.front().x - line.back().x, line.front().y - line.back().y) <
                         1e-9,
                     "the line about the centre is not closed");
            for (const Point2 p : line)
                QVERIFY2(std::abs(radiusOf(p) - centreRadius) < 0.3,
                         qPrintable(QStringLiteral("a point of the centre's line at r = %1, "
                                                   "expected %2")
                                        .arg(radiusOf(p))
                                        .arg(centreRadius)));
            continue;
        }
        for (const Point2 end : {line.front(), line.back()}) {
            QVERIFY2(std::abs(radiusOf(end) - 100) < 1e-6,
                     qPrintable(QStringLiteral("a rim line ends at r = %1").arg(radiusOf(end))));
            rimAzimuths.push_back(std::fmod(std::atan2(end.y, end.x) * Degrees + 360, 360));
        }
    }
    QCOMPARE(closed, 1);
    std::sort(rimAzimuths.begin(), rimAzimuths.end());
    const std::vector<double> expected{19.81,  70.19,  109.81, 160.19,
                                       199.81, 250.19, 289.81, 340.19};
    QCOMPARE(rimAzimuths.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        QVERIFY2(std::abs(rimAzimuths[k] - expected[k]) < 0.3,
                 qPrintable(QStringLiteral("a rim crossing at azimuth %1, expected %2")
                                .arg(rimAzimuths[k])
                                .arg(expected[k])));
}

void TestDensityGrid::areaAtOrAboveOne()
{
    const DensityGrid grid = cubeGrain(Net::EqualArea, false);
    double area = 0;
    for (int j = 0; j < grid.side(); ++j)
        for (int i = 0; i < grid.side(); ++i)
            if (radiusOf(grid.node(i, j)) <= 100 && grid.value(i, j) >= 1)
                area += grid.step * grid.step;
    QVERIFY2(std::abs(area - 5575) < 0.01 * 5575,
             qPrintable(QStringLiteral("area %1, expected 5575").arg(area)));
}

void TestDensityGrid::doublingLevels_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<std::vector<double>>("levels");
    QTest::newRow("Cube, 10 degrees") << 15.32 << std::vector<double>{1, 2, 4, 8};
    QTest::newRow("exactly 16") << 16.0 << std::vector<double>{1, 2, 4, 8, 16};
    QTest::newRow("uniform") << 1.02 << std::vector<double>{1};
    QTest::newRow("below random") << 0.9 << std::vector<double>{1};
}

void TestDensityGrid::doublingLevels()
{
    QFETCH(double, maximum);
    QFETCH(std::vector<double>, levels);
    QCOMPARE(::doublingLevels(maximum), levels);
}

void TestDensityGrid::scatterOfEveryPole_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("poles"); // on the upper hemisphere
    QTest::addColumn<bool>("dots");
    // One Cube grain's {100}: [001] at the centre and the four of the equator,
    // which count on either hemisphere. Of {111}'s eight ends, four lie on the
    // upper hemisphere in every orientation off the equator.
    QTest::newRow("one Cube grain, {100}") << "cube:1:0" << 1 << 0 << 5 << true;
    QTest::newRow("uniform, {111}, dots") << "random" << 1000 << 1 << 4000 << true;
    QTest::newRow("uniform, {111}, a raster") << "random" << 20000 << 1 << 80000 << false;
}

// Every pole on the hemisphere is counted once on the raster; few are kept as dots.
void TestDensityGrid::scatterOfEveryPole()
{
    QFETCH(QString, spec);
    QFETCH(int, count);
    QFETCH(int, h);
    QFETCH(int, poles);
    QFETCH(bool, dots);
    std::string error;
    const OrientationSet set =
        generateTexture(*parseTexture(spec.toStdString(), error), std::size_t(count), 3);
    const std::vector<Vec3> normals = laueFamilyNormals(
        CrystalInputs{}, {PoleKind::Plane, {1, h, h == 0 ? 0 : 1}, std::nullopt, true});
    const PoleScatter scatter = poleScatter(set, normals, Net::EqualArea, false, 100);
    QCOMPARE(scatter.poles, std::size_t(poles));
    std::size_t counted = 0;
    for (const std::uint32_t n : scatter.counts)
        counted += n;
    QCOMPARE(counted, std::size_t(poles));
    QCOMPARE(scatter.dots.empty(), !dots);
    if (dots)
        QCOMPARE(scatter.dots.size(), std::size_t(poles));
    if (count == 1)
        for (const Point2 p : scatter.dots)
            QVERIFY2(std::hypot(p.x, p.y) < 1e-9 || std::abs(std::hypot(p.x, p.y) - 100) < 1e-9,
                     qPrintable(QStringLiteral("a dot at (%1, %2)").arg(p.x).arg(p.y)));
}

STEREON_TEST(TestDensityGrid, None);
#include "tst_density_grid.moc"
