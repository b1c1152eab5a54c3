// SPDX-License-Identifier: MIT
// The density of a family's poles in m.r.d. against the texture notes: the
// Laue family's members, a uniform set at 1 everywhere (the centre and the
// rim, both hemispheres), one Cube grain's {100} and {111} maxima and its
// 1 m.r.d. circle, Goss's maxima, and the density integrating to 1.
#include "TestMain.h"
#include "texture/PoleDensity.h"
#include "texture/Sampling.h"

#include "ModelTestSupport.h"
#include "StereogramTestSupport.h"

#include <QtTest>

#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(PointGroup)

namespace
{

constexpr double Radians = std::numbers::pi / 180;

Vec3 direction(double theta, double azimuth)
{
    return {std::sin(theta * Radians) * std::cos(azimuth * Radians),
            std::sin(theta * Radians) * std::sin(azimuth * Radians), std::cos(theta * Radians)};
}

FamilySpec planes(int h, int k, int l)
{
    return {PoleKind::Plane, {h, k, l}, std::nullopt, true};
}

std::vector<Vec3> cubicNormals(int h, int k, int l)
{
    return laueFamilyNormals(CrystalInputs{}, planes(h, k, l));
}

OrientationSet texture(const char *spec, std::size_t count, std::uint64_t seed = 1)
{
    std::string error;
    return generateTexture(*parseTexture(spec, error), count, seed);
}

} // namespace

class TestPoleDensity : public QObject
{
    Q_OBJECT

private slots:
    void laueFamilies_data();
    void laueFamilies();
    void uniformIsOne();
    void oneCubeGrain_data();
    void oneCubeGrain();
    void gossMaxima();
    void integratesToOne();
    void manyDirectionsAtOnce();
};

void TestPoleDensity::laueFamilies_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<Indices>("plane");
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<int>("members");
    const CellParameters cube{}, hexagonal{30, 30, 50, 90, 90, 120};
    // The notes: {100} 6, {110} 12, {111} 8 in m-3m, and 8 in -43m (the point group alone gives 4).
    QTest::newRow("m-3m {100}") << PointGroup::Oh << Indices{1, 0, 0} << cube << 6;
    QTest::newRow("m-3m {110}") << PointGroup::Oh << Indices{1, 1, 0} << cube << 12;
    QTest::newRow("m-3m {111}") << PointGroup::Oh << Indices{1, 1, 1} << cube << 8;
    QTest::newRow("-43m {111}") << PointGroup::Td << Indices{1, 1, 1} << cube << 8;
    QTest::newRow("6/mmm {0001}") << PointGroup::D6h << Indices{0, 0, 1} << hexagonal << 2;
    QTest::newRow("6mm {0001}") << PointGroup::C6v << Indices{0, 0, 1} << hexagonal << 2;
}

void TestPoleDensity::laueFamilies()
{
    QFETCH(PointGroup, group);
    QFETCH(Indices, plane);
    QFETCH(CellParameters, cell);
    QFETCH(int, members);
    CrystalInputs crystal;
    crystal.cell = cell;
    crystal.pointGroup = group;
    const std::vector<Vec3> normals = laueFamilyNormals(crystal, planes(plane.h, plane.k, plane.l));
    QCOMPARE(int(normals.size()), members);
    for (const Vec3 &n : normals)
        QVERIFY(std::abs(dot(n, n) - 1) < 1e-9);
}

// 100 000 uniform orientations, {111}, 10 degrees: 1 m.r.d. within 0.69 % (the
// notes' noise), so within 3 % at every point of a 10-degree grid of both
// hemispheres, the centre and the rim included.
void TestPoleDensity::uniformIsOne()
{
    const PoleDensity density(texture("random", 100000), cubicNormals(1, 1, 1), 10);
    double worst = 0;
    for (int theta = 0; theta <= 180; theta += 10)
        for (int azimuth = 0; azimuth < 360; azimuth += 10) {
            const double mrd = density.mrd(direction(theta, azimuth));
            worst = std::max(worst, std::abs(mrd - 1));
            QVERIFY2(std::abs(mrd - 1) < 0.03,
                     qPrintable(
                         QStringLiteral("%1 m.r.d. at (%2, %3)").arg(mrd).arg(theta).arg(azimuth)));
        }
    QVERIFY(worst > 0); // noise there is
}

void TestPoleDensity::oneCubeGrain_data()
{
    QTest::addColumn<Indices>("plane");
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("theta"); // a maximum
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("peak");   // (kappa + 1) / |F|
    QTest::addColumn<double>("radius"); // the 1 m.r.d. circle about that maximum
    QTest::newRow("{100}, 10 degrees, centre")
        << Indices{1, 0, 0} << 10.0 << 0.0 << 0.0 << 15.32 << 19.81;
    QTest::newRow("{100}, 10 degrees, rim")
        << Indices{1, 0, 0} << 10.0 << 90.0 << 90.0 << 15.32 << 19.81;
    QTest::newRow("{100}, 5 degrees") << Indices{1, 0, 0} << 5.0 << 0.0 << 0.0 << 60.83 << 12.16;
    QTest::newRow("{111}, 10 degrees")
        << Indices{1, 1, 1} << 10.0 << 54.7356 << 135.0 << 11.49 << -1.0;
}

void TestPoleDensity::oneCubeGrain()
{
    QFETCH(Indices, plane);
    QFETCH(double, halfWidth);
    QFETCH(double, theta);
    QFETCH(double, azimuth);
    QFETCH(double, peak);
    QFETCH(double, radius);
    const PoleDensity density(texture("cube:1:0", 1), cubicNormals(plane.h, plane.k, plane.l),
                              halfWidth);
    QVERIFY2(std::abs(density.mrd(direction(theta, azimuth)) - peak) < 0.01,
             qPrintable(QString::number(density.mrd(direction(theta, azimuth)))));
    if (radius < 0)
        return;
    // 1 m.r.d. at `radius` from the maximum, on the side away from the other poles.
    const double away = theta == 0 ? radius : 90 - radius;
    QVERIFY2(std::abs(density.mrd(direction(away, theta == 0 ? 45 : azimuth)) - 1) < 0.01,
             qPrintable(QString::number(density.mrd(direction(away, azimuth)))));
}

// Goss {100}: maxima at (45, 90), (45, 270) and on the rim at (90, 0), (90, 180).
void TestPoleDensity::gossMaxima()
{
    const PoleDensity density(texture("goss:1:0", 1), cubicNormals(1, 0, 0), 10);
    for (const auto &[theta, azimuth] :
         {std::pair{45.0, 90.0}, {45.0, 270.0}, {90.0, 0.0}, {90.0, 180.0}})
        QVERIFY(std::abs(density.mrd(direction(theta, azimuth)) - 15.32) < 0.01);
    QVERIFY(density.mrd(direction(0, 0)) < 0.01);
}

// The mean m.r.d. over the sphere is 1: a Fibonacci lattice of 40 000 equal-area points.
void TestPoleDensity::integratesToOne()
{
    const PoleDensity density(texture("copper:1:7,s:1:7", 50), cubicNormals(1, 1, 0), 5);
    constexpr int N = 40000;
    const double golden = std::numbers::pi * (3 - std::sqrt(5.0));
    double sum = 0;
    for (int k = 0; k < N; ++k) {
        const double z = 1 - (2 * k + 1.0) / N, r = std::sqrt(1 - z * z);
        sum += density.mrd({r * std::cos(golden * k), r * std::sin(golden * k), z});
    }
    QVERIFY2(std::abs(sum / N - 1) < 0.01, qPrintable(QString::number(sum / N)));
}

// The densities of many directions, computed on all cores, are each direction's own.
void TestPoleDensity::manyDirectionsAtOnce()
{
    const PoleDensity density(texture("brass:1:8,random", 2000), cubicNormals(1, 1, 1), 5);
    std::vector<Vec3> directions;
    for (int theta = 0; theta <= 90; theta += 3)
        for (int azimuth = 0; azimuth < 360; azimuth += 7)
            directions.push_back(direction(theta, azimuth));
    const std::vector<double> values = density.mrd(directions);
    QCOMPARE(values.size(), directions.size());
    for (std::size_t k = 0; k < directions.size(); ++k)
        QCOMPARE(values[k], density.mrd(directions[k]));
}

STEREON_TEST(TestPoleDensity, None);
#include "tst_pole_density.moc"
