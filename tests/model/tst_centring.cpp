// SPDX-License-Identifier: MIT
// Standard projections: the centred pole lies at the figure's centre and the
// direction asked for at +x, measured in the cell the model builds with the
// angles found, whatever the cell and its construction.
#include "StereogramTestSupport.h"
#include "TestMain.h"
#include "model/Centring.h"
#include "model/Lattice.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

using namespace modeltest;

Q_DECLARE_METATYPE(Construction)
Q_DECLARE_METATYPE(PoleKind)
Q_DECLARE_METATYPE(PointGroup)
Q_DECLARE_METATYPE(std::optional<Indices>)

namespace
{

// The figure's centre and the right are reached to this, in degrees.
constexpr double Exact = 1e-4;

constexpr Vec3 X{1, 0, 0}, Z{0, 0, 1};

const CellParameters Cube{50, 50, 50, 90, 90, 90};
const CellParameters Hexagonal{30, 30, 50, 90, 90, 120};
const CellParameters Triclinic{30, 45, 60, 70, 100, 115};
const CellParameters Monoclinic{30, 45, 60, 90, 100, 90};

// The angle between u and v in degrees, exact for small angles too.
double angleApart(Vec3 u, Vec3 v)
{
    return degrees(std::atan2(norm(cross(u, v)), dot(u, v)));
}

// The vector of a plane's normal or a direction in the cell built with `euler`.
Vec3 turnedVector(const CellParameters &cell, Construction construction, const EulerAngles &euler,
                  PoleKind kind, Indices indices)
{
    CrystalInputs inputs;
    inputs.cell = cell;
    inputs.construction = construction;
    inputs.euler = euler;
    const Crystal crystal = computeCrystal(inputs);
    const EdgeVectors edges = edgeVectors(crystal.corners);
    if (kind == PoleKind::Direction)
        return directionVector(indices, edges);
    return planeNormal(indices, *reciprocalVectors(edges));
}

QString eulerText(const EulerAngles &e)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(e.phi1, 0, 'f', 6)
        .arg(e.Phi, 0, 'f', 6)
        .arg(e.phi2, 0, 'f', 6);
}

} // namespace

class TestCentring : public QObject
{
    Q_OBJECT

private slots:
    void centredAndRight_data();
    void centredAndRight();
    void shortestDirectionRight_data();
    void shortestDirectionRight();
    void standardProjectionOf111();
    void rightAlongTheCentreRefused();
};

void TestCentring::centredAndRight_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<Construction>("construction");
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<PoleKind>("kind");
    QTest::addColumn<Indices>("centre");
    QTest::addColumn<std::optional<Indices>>("right"); // a direction; none: the family's
    QTest::addColumn<PoleKind>("rightKind");
    QTest::addColumn<Indices>("expectedRight"); // what lies at +x

    const auto row = [](const char *name, CellParameters cell, Construction construction,
                        PointGroup group, PoleKind kind, Indices centre,
                        std::optional<Indices> right, PoleKind rightKind, Indices expected) {
        QTest::newRow(name) << cell << construction << group << kind << centre << right << rightKind
                            << expected;
    };
    const auto P = PoleKind::Plane, D = PoleKind::Direction;
    const auto designed = Construction::Designed, exact = Construction::Exact;
    row("[111] of a cube, [1 -1 0] right", Cube, designed, PointGroup::Oh, D, {1, 1, 1},
        Indices{1, -1, 0}, D, {1, -1, 0});
    row("[0001] of a hexagonal cell, [100] right", Hexagonal, exact, PointGroup::D6h, D, {0, 0, 1},
        Indices{1, 0, 0}, D, {1, 0, 0});
    row("[0001] of a hexagonal cell, designed", Hexagonal, designed, PointGroup::D6h, D, {0, 0, 1},
        Indices{1, 0, 0}, D, {1, 0, 0});
    row("(110) of a cube, [001] right", Cube, designed, PointGroup::Oh, P, {1, 1, 0},
        Indices{0, 0, 1}, D, {0, 0, 1});
    row("(110) of a cube, exact, [001] right", Cube, exact, PointGroup::Oh, P, {1, 1, 0},
        Indices{0, 0, 1}, D, {0, 0, 1});
    // Without a direction asked for, the shortest lattice direction in (110) goes right.
    row("(110) of a cube, nothing asked for", Cube, designed, PointGroup::Oh, P, {1, 1, 0},
        std::nullopt, D, {0, 0, 1});
    row("(1 3 0) of a triclinic cell, exact, [001] right", Triclinic, exact, PointGroup::Ci, P,
        {1, 3, 0}, Indices{0, 0, 1}, D, {0, 0, 1});
    row("(1 3 0) of a triclinic cell, designed, [001] right", Triclinic, designed, PointGroup::Ci,
        P, {1, 3, 0}, Indices{0, 0, 1}, D, {0, 0, 1});
    row("[0 1 0] of a monoclinic cell, [100] right", Monoclinic, exact, PointGroup::C2h, D,
        {0, 1, 0}, Indices{1, 0, 0}, D, {1, 0, 0});
}

void TestCentring::centredAndRight()
{
    QFETCH(CellParameters, cell);
    QFETCH(Construction, construction);
    QFETCH(PointGroup, group);
    QFETCH(PoleKind, kind);
    QFETCH(Indices, centre);
    QFETCH(std::optional<Indices>, right);
    QFETCH(PoleKind, rightKind);
    QFETCH(Indices, expectedRight);

    CentringProblem problem = CentringProblem::RightParallel;
    std::optional<FamilySpec> rightSpec;
    if (right)
        rightSpec = FamilySpec{PoleKind::Direction, *right, std::nullopt, true};
    const std::optional<EulerAngles> euler = centredOrientation(
        cell, construction, group, {kind, centre, std::nullopt, true}, rightSpec, problem);
    QVERIFY2(euler, "expected an orientation, found none");
    QCOMPARE(problem, CentringProblem::None);

    const double off = angleApart(turnedVector(cell, construction, *euler, kind, centre), Z);
    QVERIFY2(off <= Exact, qPrintable(QStringLiteral("expected the pole at the centre, found it "
                                                     "%1 degrees away with Euler angles %2")
                                          .arg(off)
                                          .arg(eulerText(*euler))));
    // The part of the right direction perpendicular to the centre lies along +x:
    // its azimuth about z is 0.
    const Vec3 r = turnedVector(cell, construction, *euler, rightKind, expectedRight);
    const double azimuth = degrees(std::atan2(r.y, r.x));
    QVERIFY2(std::fabs(azimuth) <= Exact,
             qPrintable(QStringLiteral("expected %1 at +x, found it at azimuth %2 degrees")
                            .arg(indicesText(expectedRight))
                            .arg(azimuth)));
}

void TestCentring::shortestDirectionRight_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<Construction>("construction");
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<PoleKind>("kind");
    QTest::addColumn<Indices>("centre");
    QTest::addColumn<int>("squares"); // u^2 + v^2 + w^2 of the direction that goes right

    const auto row = [](const char *name, CellParameters cell, Construction construction,
                        PointGroup group, PoleKind kind, Indices centre, int squares) {
        QTest::newRow(name) << cell << construction << group << kind << centre << squares;
    };
    const auto P = PoleKind::Plane, D = PoleKind::Direction;
    const auto designed = Construction::Designed, exact = Construction::Exact;
    // Cells whose designed construction draws the angles set, or built exactly.
    row("cubic [111]", Cube, designed, PointGroup::Oh, D, {1, 1, 1}, 2);
    row("cubic [001]", Cube, exact, PointGroup::Oh, D, {0, 0, 1}, 1);
    row("cubic (1 2 3)", Cube, designed, PointGroup::Oh, P, {1, 2, 3}, 3);
    row("hexagonal [0001]", Hexagonal, exact, PointGroup::D6h, D, {0, 0, 1}, 1);
    row("hexagonal (1 0 -1 2)", Hexagonal, exact, PointGroup::D6h, P, {1, 0, 2}, 1);
    row("hexagonal [2 -1 -1 0]", Hexagonal, designed, PointGroup::D6h, D, {1, 0, 0}, 1);
    row("trigonal, rhombohedral axes, [111]", CellParameters{40, 40, 40, 70, 70, 70}, exact,
        PointGroup::D3d, D, {1, 1, 1}, 2);
    row("tetragonal [1 0 1]", CellParameters{40, 40, 55, 90, 90, 90}, designed, PointGroup::D4h, D,
        {1, 0, 1}, 1);
    row("orthorhombic (1 2 3)", CellParameters{30, 45, 60, 90, 90, 90}, exact, PointGroup::D2h, P,
        {1, 2, 3}, 3);
    row("monoclinic [0 1 0]", Monoclinic, exact, PointGroup::C2h, D, {0, 1, 0}, 1);
    row("monoclinic (1 1 1)", Monoclinic, designed, PointGroup::C2h, P, {1, 1, 1}, 2);
    row("triclinic (1 3 0)", Triclinic, exact, PointGroup::Ci, P, {1, 3, 0}, 1);
    row("triclinic (2 1 -1)", Triclinic, exact, PointGroup::Ci, P, {2, 1, -1}, 2);
}

// Centred with no direction asked for, the lattice direction at the figure's
// right is perpendicular to the centre in the cell's metric, has the least
// u^2 + v^2 + w^2 of all lattice directions perpendicular to it (found here by
// brute force in the metric of the angles set) and, of those, is the first in
// the order of u, then v, then w, the greatest first.
void TestCentring::shortestDirectionRight()
{
    QFETCH(CellParameters, cell);
    QFETCH(Construction, construction);
    QFETCH(PointGroup, group);
    QFETCH(PoleKind, kind);
    QFETCH(Indices, centre);
    QFETCH(int, squares);

    // The metric G of the cell set; a direction's vector d, a plane's normal G^-1 h.
    const double ca = std::cos(radians(cell.alfa)), cb = std::cos(radians(cell.beta)),
                 cg = std::cos(radians(cell.gamma));
    const double e[3] = {cell.edgeA, cell.edgeB, cell.edgeC};
    const double cosines[3][3] = {{1, cg, cb}, {cg, 1, ca}, {cb, ca, 1}};
    const auto metric = [&](Indices u, Indices v) {
        const int x[3] = {u.h, u.k, u.l}, y[3] = {v.h, v.k, v.l};
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                sum += x[i] * y[j] * e[i] * e[j] * cosines[i][j];
        return sum;
    };
    // Perpendicular to a plane's normal: lying in the plane, h u + k v + l w = 0.
    const auto perpendicular = [&](Indices d) {
        if (kind == PoleKind::Plane)
            return centre.h * d.h + centre.k * d.k + centre.l * d.l == 0;
        return std::fabs(metric(d, centre)) <=
               1e-9 * std::sqrt(metric(d, d) * metric(centre, centre));
    };
    std::vector<Indices> shortest;
    int least = 1000;
    for (int u = -3; u <= 3; ++u)
        for (int v = -3; v <= 3; ++v)
            for (int w = -3; w <= 3; ++w) {
                const int n = u * u + v * v + w * w;
                if (n == 0 || n > least || !perpendicular({u, v, w}))
                    continue;
                if (n < least)
                    shortest.clear();
                least = n;
                shortest.push_back({u, v, w});
            }
    QCOMPARE(least, squares);
    const Indices expected =
        *std::max_element(shortest.begin(), shortest.end(), [](Indices a, Indices b) {
            return std::tuple(a.h, a.k, a.l) < std::tuple(b.h, b.k, b.l);
        });

    CentringProblem problem = CentringProblem::RightParallel;
    const std::optional<EulerAngles> euler = centredOrientation(
        cell, construction, group, {kind, centre, std::nullopt, true}, std::nullopt, problem);
    QVERIFY(euler);
    QCOMPARE(problem, CentringProblem::None);
    const double off = angleApart(turnedVector(cell, construction, *euler, kind, centre), Z);
    QVERIFY2(off <= Exact, qPrintable(QStringLiteral("the centre %1 degrees away").arg(off)));
    const Vec3 r = turnedVector(cell, construction, *euler, PoleKind::Direction, expected);
    const double apart = angleApart(r, X);
    QVERIFY2(apart <= Exact, qPrintable(QStringLiteral("expected %1 at +x, found it %2 degrees "
                                                       "away, with Euler angles %3")
                                            .arg(indicesText(expected))
                                            .arg(apart)
                                            .arg(eulerText(*euler))));
}

// The [111] standard projection of a cube needs Phi = arccos(1 / sqrt 3) = 54.7356 degrees.
void TestCentring::standardProjectionOf111()
{
    CentringProblem problem = CentringProblem::None;
    const std::optional<EulerAngles> euler = centredOrientation(
        Cube, Construction::Designed, PointGroup::Oh,
        {PoleKind::Direction, {1, 1, 1}, std::nullopt, true}, std::nullopt, problem);
    QVERIFY(euler);
    const double expected = degrees(std::acos(1 / Sqrt3));
    QVERIFY2(std::fabs(euler->Phi - expected) <= 1e-9,
             qPrintable(QStringLiteral("expected Phi = %1, found %2")
                            .arg(expected, 0, 'f', 9)
                            .arg(euler->Phi, 0, 'f', 9)));
}

void TestCentring::rightAlongTheCentreRefused()
{
    CentringProblem problem = CentringProblem::None;
    const std::optional<EulerAngles> euler = centredOrientation(
        Cube, Construction::Designed, PointGroup::Oh,
        {PoleKind::Plane, {1, 1, 0}, std::nullopt, true},
        FamilySpec{PoleKind::Direction, {-2, -2, 0}, std::nullopt, true}, problem);
    QVERIFY2(!euler, qPrintable(QStringLiteral("expected none, found %1").arg(eulerText(*euler))));
    QCOMPARE(problem, CentringProblem::RightParallel);
}

STEREON_TEST(TestCentring, None);
#include "tst_centring.moc"
