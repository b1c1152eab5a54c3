// SPDX-License-Identifier: MIT
// Standard projections: the centred pole lies at the figure's centre and the
// direction asked for at +x, measured in the cell the model builds with the
// angles found, whatever the cell and its construction.
#include "StereogramTestSupport.h"
#include "TestMain.h"
#include "model/Centring.h"
#include "model/Lattice.h"

#include <QtTest>

#include <cmath>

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
    // The first member of {110} perpendicular to (110) in m-3m order goes right:
    // (1 -1 0) or (-1 1 0), both normal to (110); either is a {110} plane.
    row("(110) of a cube, its family right", Cube, designed, PointGroup::Oh, P, {1, 1, 0},
        std::nullopt, P, {1, -1, 0});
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
    Vec3 r = turnedVector(cell, construction, *euler, rightKind, expectedRight);
    if (!right && r.x < 0) // the family's member may be either of a pair
        r = -1 * r;
    const double azimuth = degrees(std::atan2(r.y, r.x));
    QVERIFY2(std::fabs(azimuth) <= Exact,
             qPrintable(QStringLiteral("expected %1 at +x, found it at azimuth %2 degrees")
                            .arg(indicesText(expectedRight))
                            .arg(azimuth)));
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
