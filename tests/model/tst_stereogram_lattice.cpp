// SPDX-License-Identifier: MIT
// The lattice facts of poles: Miller indices of the model's planes, angles
// between poles, zone axes by the zone law, and the shape of the built cell.
#include "StereogramTestSupport.h"
#include "TestMain.h"

#include <numeric>

using namespace modeltest;

namespace
{

// The cell as built, its edges a, b, c read off corners 0, 2, 6 and 7, and its
// reciprocal vectors a* = (b x c) / V, b* = (c x a) / V, c* = (a x b) / V.
struct Lattice {
    CellCorners corners;
    Vec3 a, b, c;
    double volume; // a . (b x c), negative for a left-handed cell
    Vec3 aStar, bStar, cStar;

    Lattice(const CellParameters &cell, const EulerAngles &euler)
        : corners(constructCell(cell, euler.phi1, euler.Phi, euler.phi2))
    {
        const auto edge = [&](int k) { return toVec3(corners[k]) - toVec3(corners[7]); };
        a = edge(0);
        b = edge(2);
        c = edge(6);
        volume = dot(a, cross(b, c));
        aStar = (1 / volume) * cross(b, c);
        bStar = (1 / volume) * cross(c, a);
        cStar = (1 / volume) * cross(a, b);
    }
    // The pole of the plane (h k l).
    Vec3 pole(Indices i) const
    {
        return double(i.h) * aStar + double(i.k) * bStar + double(i.l) * cStar;
    }
};

// [u v w] with u a + v b + w c along n1 x n2 for the planes (h1 k1 l1) and
// (h2 k2 l2): the zone law, reduced, turned round in a left-handed cell, where
// a* x b* = c / V points against c.
Indices zoneLaw(Indices p, Indices q, double volume)
{
    int u = p.k * q.l - p.l * q.k, v = p.l * q.h - p.h * q.l, w = p.h * q.k - p.k * q.h;
    const int g = std::max(std::gcd(std::gcd(u, v), w), 1);
    const int sign = volume < 0 ? -1 : 1;
    return {sign * u / g, sign * v / g, sign * w / g};
}

} // namespace

class TestStereogramLattice : public QObject
{
    Q_OBJECT

private slots:
    void cellsAreAsNamed();
    void edgeVectorsOfCell();
    void millerIndicesOfPlanes_data();
    void millerIndicesOfPlanes();
    void millerIndicesOfStartCube_data();
    void millerIndicesOfStartCube();
    void millerIndicesOfDirections_data();
    void millerIndicesOfDirections();
    void angleBetween_data();
    void angleBetween();
    void zoneAxisInCube();
    void zoneAxis_data();
    void zoneAxis();
    void noZoneAxisOfTwins_data();
    void noZoneAxisOfTwins();
    void cellShape_data();
    void cellShape();
};

void TestStereogramLattice::cellsAreAsNamed()
{
    // The named cells: right-handed edges but for the one named left-handed.
    for (const NamedCell &c : NamedCells) {
        const bool leftHanded = QByteArray(c.name).startsWith("left-handed");
        QVERIFY2((Lattice(c.cell.parameters, c.cell.euler).volume < 0) == leftHanded, c.name);
    }
}

void TestStereogramLattice::edgeVectorsOfCell()
{
    // Edges 60, 40, 50 turned by 30 degrees about z: a and b in the xy plane.
    const CellCorners corners = constructCell({60, 40, 50, 90, 90, 90}, 30, 0, 0);
    const EdgeVectors e = edgeVectors(corners);
    const Vec3 expected[3] = {{30 * Sqrt3, 30, 0}, {-20, 20 * Sqrt3, 0}, {0, 0, 50}};
    const Vec3 found[3] = {e.a, e.b, e.c};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(distance(found[i], expected[i]) <= ExactTolerance,
                 qPrintable(QString("edge %1: expected %2, found %3")
                                .arg("abc"[i])
                                .arg(vecText(expected[i]), vecText(found[i]))));
    }
}

void TestStereogramLattice::millerIndicesOfPlanes_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");

    for (const NamedCell &c : NamedCells) {
        for (int family = 1; family <= 3; ++family) {
            for (int number = 1; number <= ExpectedPlaneCount[family - 1]; ++number)
                QTest::addRow("%s %s", c.name, qPrintable(planeName(family, number)))
                    << c.cell.parameters << c.cell.euler << family << number;
        }
    }
}

void TestStereogramLattice::millerIndicesOfPlanes()
{
    QFETCH(CellParameters, cell);
    QFETCH(EulerAngles, euler);
    QFETCH(int, family);
    QFETCH(int, number);

    // The model's pole of the plane gives the plane's indices, signed as the pole
    // points: along h a* + k b* + l c* or against it.
    const Lattice lattice(cell, euler);
    const Vec3 pole = toVec3(familyPlanes(lattice.corners, family)[number - 1].pole);
    const Indices nominal = startCubeIndices(family, number);
    const Indices expected = dot(pole, lattice.pole(nominal)) > 0 ? nominal : negated(nominal);
    MODEL_CHECK(indicesMismatch("pole " + vecText(pole),
                                millerIndices(pole, edgeVectors(lattice.corners)), expected));
}

void TestStereogramLattice::millerIndicesOfStartCube_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<Indices>("expected");

    // The start cube's poles: (p, p, p) for {111} 1, (-q, -q, 0) for {110} 1, ...
    for (const StartCubePlane &p : StartCubePlanes)
        QTest::addRow("%s", qPrintable(planeName(p.family, p.number)))
            << p.family << p.number << startCubeIndices(p.family, p.number);
}

void TestStereogramLattice::millerIndicesOfStartCube()
{
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(Indices, expected);

    const CellCorners cube = constructCell({}, 0, 0, 0);
    const Vec3 pole = toVec3(familyPlanes(cube, family)[number - 1].pole);
    MODEL_CHECK(
        indicesMismatch("pole " + vecText(pole), millerIndices(pole, edgeVectors(cube)), expected));
}

void TestStereogramLattice::millerIndicesOfDirections_data()
{
    QTest::addColumn<Vec3>("n");
    QTest::addColumn<Indices>("expected");

    // In the start cube (a, b, c along x, y, z) the pole (h k l) points along (h, k, l).
    QTest::addRow("(1 2 3)") << Vec3{1, 2, 3} << Indices{1, 2, 3};
    QTest::addRow("(-2 4 0)") << Vec3{-0.2, 0.4, 0} << Indices{-1, 2, 0};
    QTest::addRow("(0 0 -7)") << Vec3{0, 0, -7} << Indices{0, 0, -1};
    QTest::addRow("(3 -3 6), length 100")
        << Vec3{100 / Sqrt6, -100 / Sqrt6, 200 / Sqrt6} << Indices{1, -1, 2};
    QTest::addRow("(1 0 0) with a rounding in y") << Vec3{1, 1e-9, 0} << Indices{1, 0, 0};
    QTest::addRow("(1 2 0) with a rounding in y") << Vec3{1, 1.999999, 0} << Indices{1, 2, 0};
    QTest::addRow("zero") << Vec3{0, 0, 0} << Indices{0, 0, 0};
    QTest::addRow("not a number") << Vec3{std::nan(""), 1, 0} << Indices{0, 0, 0};
}

void TestStereogramLattice::millerIndicesOfDirections()
{
    QFETCH(Vec3, n);
    QFETCH(Indices, expected);

    MODEL_CHECK(indicesMismatch(
        "pole " + vecText(n), millerIndices(n, edgeVectors(constructCell({}, 0, 0, 0))), expected));
}

void TestStereogramLattice::angleBetween_data()
{
    QTest::addColumn<Vec3>("u");
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // In a cube the pole (h k l) points along (h, k, l); the notes' values and
    // their exact forms.
    QTest::addRow("(1 1 1)-(1 -1 1)") << Vec3{1, 1, 1} << Vec3{1, -1, 1} << 70.53 << 0.005;
    QTest::addRow("(1 0 0)-(1 1 0)") << Vec3{1, 0, 0} << Vec3{1, 1, 0} << 45.0 << 1e-12;
    QTest::addRow("(1 0 0)-(1 1 1)") << Vec3{1, 0, 0} << Vec3{1, 1, 1} << 54.74 << 0.005;
    QTest::addRow("(1 1 0)-(1 1 1)") << Vec3{1, 1, 0} << Vec3{1, 1, 1} << 35.26 << 0.005;
    QTest::addRow("(1 1 1)-(1 -1 1) exact")
        << Vec3{2, 2, 2} << Vec3{1, -1, 1} << degrees(std::acos(1.0 / 3)) << 1e-12;
    QTest::addRow("(1 0 0)-(1 1 1) exact") << Vec3{1, 0, 0} << Vec3{1, 1, 1} << Theta111 << 1e-12;
    QTest::addRow("(1 1 0)-(1 1 1) exact")
        << Vec3{1, 1, 0} << Vec3{1, 1, 1} << degrees(std::acos(2 / Sqrt6)) << 1e-12;
    QTest::addRow("perpendicular") << Vec3{0, 0, 3} << Vec3{-4, 0, 0} << 90.0 << 1e-12;
    // Equal and opposite vectors whose cosine rounds beyond +-1.
    QTest::addRow("the same") << Vec3{1.6, 0.3, 0.7} << Vec3{1.6, 0.3, 0.7} << 0.0 << 1e-6;
    QTest::addRow("opposite") << Vec3{1.6, 0.3, 0.7} << Vec3{-1.6, -0.3, -0.7} << 180.0 << 1e-6;
}

void TestStereogramLattice::angleBetween()
{
    QFETCH(Vec3, u);
    QFETCH(Vec3, v);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    const double found = ::angleBetween(u, v);
    QVERIFY2(std::fabs(found - expected) <= tolerance,
             qPrintable(QString("%1 and %2: expected %3, found %4")
                            .arg(vecText(u), vecText(v))
                            .arg(expected, 0, 'g', 12)
                            .arg(found, 0, 'g', 12)));
}

void TestStereogramLattice::zoneAxisInCube()
{
    // The notes: the zone axis of (1 1 1) and (1 -1 1) is [1 0 -1], up to sign.
    const Indices found =
        ::zoneAxis({1, 1, 1}, {1, -1, 1}, edgeVectors(constructCell({}, 0, 0, 0)));
    QVERIFY2(
        found == (Indices{1, 0, -1}) || found == (Indices{-1, 0, 1}),
        qPrintable(QString("expected [1 0 -1] up to sign, found [%1]").arg(indicesText(found))));
}

void TestStereogramLattice::zoneAxis_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<Indices>("first");
    QTest::addColumn<Indices>("second");

    const Indices pairs[][2] = {
        {{1, 1, 1}, {1, -1, 1}}, // [1 0 -1]
        {{1, 0, 0}, {0, 1, 0}},  // [0 0 1]
        {{1, 1, 0}, {1, -1, 0}}, // [0 0 -2] reduced
        {{1, 1, 1}, {2, -1, 0}}, // [1 2 -3]
        {{3, -2, 0}, {0, 0, 1}}, // [-2 -3 0]: needs a multiplier of 2
        {{4, -3, 0}, {0, 0, 2}}, // [-3 -4 0]: a multiplier of 3
        {{1, 2, 3}, {3, 1, 2}},  // [1 7 -5]
        {{0, 1, -1}, {1, 1, 1}}, // [2 -1 -1]
    };
    for (const NamedCell &c : NamedCells) {
        for (const auto &pair : pairs)
            QTest::addRow("%s (%s) (%s)", c.name, qPrintable(indicesText(pair[0])),
                          qPrintable(indicesText(pair[1])))
                << c.cell.parameters << c.cell.euler << pair[0] << pair[1];
    }
}

void TestStereogramLattice::zoneAxis()
{
    QFETCH(CellParameters, cell);
    QFETCH(EulerAngles, euler);
    QFETCH(Indices, first);
    QFETCH(Indices, second);

    const Lattice lattice(cell, euler);
    const EdgeVectors edges = edgeVectors(lattice.corners);
    const Indices expected = zoneLaw(first, second, lattice.volume);
    // The poles at any length, as the figure would hand them over.
    const Vec3 p1 = lattice.pole(first), p2 = lattice.pole(second);
    const Vec3 n1 = 100 * p1;
    const Indices found = ::zoneAxis(n1, p2, edges);
    QVERIFY2(
        found == expected,
        qPrintable(
            QString("expected [%1], found [%2]").arg(indicesText(expected), indicesText(found))));
    // Swapped, the axis turns round; a plane with itself has none.
    QCOMPARE(::zoneAxis(p2, n1, edges), negated(expected));
    QCOMPARE(::zoneAxis(p1, n1, edges), (Indices{0, 0, 0}));
}

void TestStereogramLattice::noZoneAxisOfTwins_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<EulerAngles>("euler");

    for (const NamedCell &c : NamedCells)
        QTest::addRow("%s", c.name) << c.cell.parameters << c.cell.euler;
}

void TestStereogramLattice::noZoneAxisOfTwins()
{
    QFETCH(CellParameters, cell);
    QFETCH(EulerAngles, euler);

    // A plane and its parallel twin have opposite poles, up to single-precision
    // rounding: they share no zone.
    const CellCorners corners = constructCell(cell, euler.phi1, euler.Phi, euler.phi2);
    const EdgeVectors edges = edgeVectors(corners);
    const int twins[][3] = {{1, 1, 5}, {1, 2, 6}, {1, 3, 7}, {1, 4, 8},
                            {3, 1, 2}, {3, 3, 4}, {3, 5, 6}};
    for (const auto &t : twins) {
        const std::vector<PlaneGeometry> planes = familyPlanes(corners, t[0]);
        const Vec3 p = toVec3(planes[t[1] - 1].pole), q = toVec3(planes[t[2] - 1].pole);
        const Indices found = ::zoneAxis(p, q, edges);
        QVERIFY2(found == (Indices{0, 0, 0}),
                 qPrintable(QString("%1 %2 and %3: expected [0 0 0], found [%4]")
                                .arg(familyName(t[0]))
                                .arg(t[1])
                                .arg(t[2])
                                .arg(indicesText(found))));
    }
}

void TestStereogramLattice::cellShape_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<CellShape>("expected");
    QTest::addColumn<double>("tolerance"); // of the angles, degrees

    QTest::addRow("start cube") << CellParameters{} << EulerAngles{}
                                << CellShape{50, 50, 50, 90, 90, 90} << 1e-6;
    QTest::addRow("edges 30,45,60 alpha 60 turned")
        << CellParameters{30, 45, 60, 60, 90, 90} << EulerAngles{30, 45, 60}
        << CellShape{30, 45, 60, 60, 90, 90} << 1e-4;
    // Two or three angles off 90 come out off (to the three digits given).
    QTest::addRow("60,60,60") << CellParameters{50, 50, 50, 60, 60, 60} << EulerAngles{}
                              << CellShape{50, 50, 50, 56.9, 57.4, 57.8} << 0.05;
    QTest::addRow("60,60,60 edges 30,50,60 turned")
        << CellParameters{30, 50, 60, 60, 60, 60} << EulerAngles{100, 200, 300}
        << CellShape{30, 50, 60, 56.9, 57.4, 57.8} << 0.05;
    QTest::addRow("60,90,60") << CellParameters{50, 50, 50, 60, 90, 60} << EulerAngles{}
                              << CellShape{50, 50, 50, 60.6, 86.2, 61.1} << 0.05;
    QTest::addRow("160,160,160") << CellParameters{50, 50, 50, 160, 160, 160} << EulerAngles{}
                                 << CellShape{50, 50, 50, 123, 116, 108} << 0.5;
}

void TestStereogramLattice::cellShape()
{
    QFETCH(CellParameters, cell);
    QFETCH(EulerAngles, euler);
    QFETCH(CellShape, expected);
    QFETCH(double, tolerance);

    const CellShape found =
        ::cellShape(edgeVectors(constructCell(cell, euler.phi1, euler.Phi, euler.phi2)));
    const double edges[][2] = {{found.a, expected.a}, {found.b, expected.b}, {found.c, expected.c}};
    const double angles[][2] = {
        {found.alfa, expected.alfa}, {found.beta, expected.beta}, {found.gamma, expected.gamma}};
    const auto text = [](const CellShape &s) {
        return QString("%1, %2, %3, %4, %5, %6")
            .arg(s.a)
            .arg(s.b)
            .arg(s.c)
            .arg(s.alfa)
            .arg(s.beta)
            .arg(s.gamma);
    };
    const QString shape = QString("expected %1, found %2").arg(text(expected), text(found));
    for (const auto &e : edges)
        QVERIFY2(std::fabs(e[0] - e[1]) <= ExactTolerance, qPrintable(shape));
    for (const auto &a : angles)
        QVERIFY2(std::fabs(a[0] - a[1]) <= tolerance, qPrintable(shape));
}

STEREON_TEST(TestStereogramLattice, None);
#include "tst_stereogram_lattice.moc"
