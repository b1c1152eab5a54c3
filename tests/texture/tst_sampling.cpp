// SPDX-License-Identifier: MIT
// Generated textures: the ideal components' exact orientations, the kernel's
// kappa, the texture's written form, reproducible sets with each component's
// share, uniform orientations and the de la Vallee Poussin sampler against
// the check values of the texture notes.
#include "TestMain.h"
#include "texture/OrientationList.h"
#include "texture/Sampling.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

// Bunge angles in degrees.
using Angles = std::array<double, 3>;
Q_DECLARE_METATYPE(Angles)

namespace
{

constexpr double Degrees = 180 / std::numbers::pi;

// cos(w/2) of the turn between two orientations: |q . p|.
double halfAngleCosine(const Quaternion &q, const Quaternion &p)
{
    return std::min(1.0, std::abs(q.q0 * p.q0 + q.q1 * p.q1 + q.q2 * p.q2 + q.q3 * p.q3));
}

OrientationSet generated(const char *spec, std::size_t count, std::uint64_t seed)
{
    std::string error;
    const auto components = parseTexture(spec, error);
    if (!components)
        qFatal("%s", error.c_str());
    return generateTexture(*components, count, seed);
}

} // namespace

class TestSampling : public QObject
{
    Q_OBJECT

private slots:
    void idealComponents_data();
    void idealComponents();
    void kappaOfHalfWidth_data();
    void kappaOfHalfWidth();
    void writtenTextures_data();
    void writtenTextures();
    void refusedTextures_data();
    void refusedTextures();
    void sameSeedSameSet();
    void sharesOfComponents();
    void uniformOrientations();
    void kernelSampler_data();
    void kernelSampler();
    void listedRows();
    void stopsWhenAsked();
};

void TestSampling::idealComponents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Angles>("euler");
    // The exact angles of the notes (Engler and Randle).
    QTest::newRow("cube") << "cube" << Angles{0, 0, 0};
    QTest::newRow("goss") << "goss" << Angles{0, 45, 0};
    QTest::newRow("brass") << "brass" << Angles{35.2644, 45, 0};
    QTest::newRow("copper") << "copper" << Angles{90, 35.2644, 45};
    QTest::newRow("s") << "s" << Angles{58.9799, 36.6992, 63.4349};
}

void TestSampling::idealComponents()
{
    QFETCH(QString, name);
    QFETCH(Angles, euler);
    const std::optional<EulerAngles> found = idealComponent(name.toStdString());
    QVERIFY(found);
    const double angles[3] = {found->phi1, found->Phi, found->phi2};
    for (int k = 0; k < 3; ++k)
        QVERIFY2(std::abs(angles[k] - euler[std::size_t(k)]) < 1e-4,
                 qPrintable(QStringLiteral("angle %1: %2, not %3")
                                .arg(k)
                                .arg(angles[k], 0, 'f', 5)
                                .arg(euler[std::size_t(k)])));
}

void TestSampling::kappaOfHalfWidth_data()
{
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("kappa");
    QTest::newRow("5 degrees") << 5.0 << 363.96;
    QTest::newRow("10 degrees") << 10.0 << 90.90;
}

void TestSampling::kappaOfHalfWidth()
{
    QFETCH(double, halfWidth);
    QFETCH(double, kappa);
    QVERIFY(std::abs(kernelKappa(halfWidth) - kappa) < 0.005);
    // The kernel cos^(2 kappa)(w/2) is half its peak at the half-width.
    QVERIFY(std::abs(std::pow(std::cos(halfWidth / Degrees / 2), 2 * kernelKappa(halfWidth)) -
                     0.5) < 1e-12);
}

void TestSampling::writtenTextures_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<int>("parts");
    QTest::addColumn<double>("lastWeight");
    QTest::addColumn<double>("lastHalfWidth");
    QTest::addColumn<bool>("lastRandom");
    QTest::newRow("one name") << "cube" << 1 << 1.0 << 10.0 << false;
    QTest::newRow("weights and widths") << "cube:2:8,goss,random:0.5" << 3 << 0.5 << 10.0 << true;
    QTest::newRow("angles") << "30/45/60:1.5:5" << 1 << 1.5 << 5.0 << false;
    QTest::newRow("sharp") << "s:1:0" << 1 << 1.0 << 0.0 << false;
}

void TestSampling::writtenTextures()
{
    QFETCH(QString, spec);
    QFETCH(int, parts);
    QFETCH(double, lastWeight);
    QFETCH(double, lastHalfWidth);
    QFETCH(bool, lastRandom);
    std::string error;
    const auto components = parseTexture(spec.toStdString(), error);
    QVERIFY2(components, error.c_str());
    QCOMPARE(int(components->size()), parts);
    QCOMPARE(components->back().weight, lastWeight);
    QCOMPARE(components->back().random, lastRandom);
    if (!lastRandom)
        QCOMPARE(components->back().halfWidth, lastHalfWidth);
}

void TestSampling::refusedTextures_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown name") << "cubic"
                                  << "'cubic' names no component";
    QTest::newRow("empty") << ""
                           << "'' names no component";
    QTest::newRow("empty item") << "cube,,goss"
                                << "'' names no component";
    QTest::newRow("two angles") << "30/45:1"
                                << "'30/45:1' names no component";
    QTest::newRow("zero weight") << "cube:0"
                                 << "the weight '0'";
    QTest::newRow("word as weight") << "cube:x"
                                    << "the weight 'x'";
    QTest::newRow("half-width too wide") << "cube:1:91"
                                         << "the half-width '91'";
    QTest::newRow("negative half-width") << "cube:1:-1"
                                         << "the half-width '-1'";
    QTest::newRow("random with a width") << "random:1:5"
                                         << "more fields than random:WEIGHT";
    QTest::newRow("four fields") << "goss:1:5:2"
                                 << "more fields";
}

void TestSampling::refusedTextures()
{
    QFETCH(QString, spec);
    QFETCH(QString, says);
    std::string error;
    QVERIFY(!parseTexture(spec.toStdString(), error));
    QVERIFY2(QString::fromStdString(error).contains(says), error.c_str());
}

// The same texture, count and seed give the same set, bit for bit; another seed another.
void TestSampling::sameSeedSameSet()
{
    const OrientationSet a = generated("cube,goss:1:5,random", 3000, 7);
    const OrientationSet b = generated("cube,goss:1:5,random", 3000, 7);
    const OrientationSet c = generated("cube,goss:1:5,random", 3000, 8);
    QCOMPARE(a.size(), std::size_t(3000));
    const auto same = [](const OrientationSet &x, const OrientationSet &y) {
        return std::memcmp(x.orientations.data(), y.orientations.data(),
                           x.size() * sizeof(StoredQuaternion)) == 0;
    };
    QVERIFY(same(a, b));
    QVERIFY(!same(a, c));
}

// Each component's share is the nearest whole number of count times its
// fraction, the largest remainders first, ties to the earlier component:
// 10 as 3 : 1 is 7.5 : 2.5, so 8 : 2.
void TestSampling::sharesOfComponents()
{
    const OrientationSet set = generated("cube:3:0,goss:1:0", 10, 1);
    const Quaternion cube = quaternionFromEuler({0, 0, 0}), goss = quaternionFromEuler({0, 45, 0});
    int cubes = 0, gosses = 0;
    for (std::size_t k = 0; k < set.size(); ++k) {
        cubes += halfAngleCosine(set.quaternion(k), cube) > 1 - 1e-12;
        gosses += halfAngleCosine(set.quaternion(k), goss) > 1 - 1e-12;
    }
    QCOMPARE(cubes, 8);
    QCOMPARE(gosses, 2);
}

// Uniform orientations: each q_i^2 averages 1/4, cos Phi is flat on [-1, 1]
// (a Phi drawn flat would crowd the end bins at 2.05 times).
void TestSampling::uniformOrientations()
{
    constexpr std::size_t N = 200000;
    const OrientationSet set = generated("random", N, 1);
    double squares[4] = {};
    std::array<int, 10> bins{};
    for (std::size_t k = 0; k < N; ++k) {
        const Quaternion q = set.quaternion(k);
        squares[0] += q.q0 * q.q0;
        squares[1] += q.q1 * q.q1;
        squares[2] += q.q2 * q.q2;
        squares[3] += q.q3 * q.q3;
        const double c = std::cos(eulerFromQuaternion(q).Phi / Degrees);
        ++bins[std::size_t(std::clamp(int((c + 1) * 5), 0, 9))];
    }
    for (double s : squares) // standard error 0.25 / sqrt(N) = 5.6e-4
        QVERIFY2(std::abs(s / N - 0.25) < 3e-3, qPrintable(QString::number(s / N)));
    for (int count : bins) // 20000 each, standard deviation 134
        QVERIFY2(std::abs(count - int(N / 10)) < 700, qPrintable(QString::number(count)));
}

void TestSampling::kernelSampler_data()
{
    QTest::addColumn<double>("halfWidth");
    QTest::addColumn<double>("meanCos2");    // (kappa + 1/2) / (kappa + 2)
    QTest::addColumn<double>("error");       // its standard error at 2e5 draws
    QTest::addColumn<double>("withinWidth"); // the share with w <= h, or -1
    QTest::newRow("5 degrees") << 5.0 << 0.995901 << 0.7e-5 << -1.0;
    QTest::newRow("10 degrees") << 10.0 << 0.983854 << 2.9e-5 << 0.294;
}

// The de la Vallee Poussin sampler: the mean of cos^2(w/2) about the
// component, and the share of turns within the half-width (29.4 % at 10
// degrees: the kernel's half-width is no peak of the angles' histogram).
void TestSampling::kernelSampler()
{
    QFETCH(double, halfWidth);
    QFETCH(double, meanCos2);
    QFETCH(double, error);
    QFETCH(double, withinWidth);
    constexpr std::size_t N = 200000;
    const OrientationSet set =
        generated(qPrintable(QStringLiteral("brass:1:%1").arg(halfWidth)), N, 3);
    const Quaternion g0 = quaternionFromEuler(*idealComponent("brass"));
    double sum = 0;
    std::size_t within = 0;
    for (std::size_t k = 0; k < N; ++k) {
        // In double precision, the stored quaternion's error left aside.
        const double c = halfAngleCosine(set.quaternion(k), g0);
        sum += c * c;
        within += 2 * std::acos(c) * Degrees <= halfWidth;
    }
    // Single-precision storage adds about 1e-7 to each cos^2.
    QVERIFY2(
        std::abs(sum / N - meanCos2) < 5 * error + 1e-6,
        qPrintable(
            QStringLiteral("mean cos^2(w/2) %1, not %2").arg(sum / N, 0, 'f', 6).arg(meanCos2)));
    if (withinWidth > 0)
        QVERIFY2(std::abs(double(within) / N - withinWidth) < 0.005,
                 qPrintable(QString::number(double(within) / N)));
}

// The rows: Bunge degrees and the weight, 4 decimals, Phi of Goss 45.
void TestSampling::listedRows()
{
    const OrientationSet set = generated("goss:1:0,cube:1:0", 2, 1);
    std::string rows;
    appendOrientationRows(set, 0, set.size(), rows);
    QCOMPARE(QString::fromStdString(rows),
             QStringLiteral("0.0000,45.0000,0.0000,1.0000\n0.0000,0.0000,0.0000,1.0000\n"));
    QCOMPARE(QLatin1String(OrientationListHeader), QLatin1String("phi1,Phi,phi2,weight"));
}

// Asked every 65,536 orientations, a generation told to stop at the second
// asking returns the first 65,536, the same as the whole set's first ones.
void TestSampling::stopsWhenAsked()
{
    std::string error;
    const std::vector<TextureComponent> random = *parseTexture("random", error);
    int asked = 0;
    const OrientationSet part =
        generateTexture(random, 1000000, 5, [&asked] { return ++asked == 2; });
    QCOMPARE(part.size(), std::size_t(65536));
    const OrientationSet whole = generateTexture(random, 100000, 5);
    const StoredQuaternion a = part.orientations.back(), b = whole.orientations[65535];
    QVERIFY(a.q0 == b.q0 && a.q1 == b.q1 && a.q2 == b.q2 && a.q3 == b.q3);
}

STEREON_TEST(TestSampling, None);
#include "tst_sampling.moc"
