// SPDX-License-Identifier: MIT
// The exact cell against the textbook: its angles are the ones set, its volume
// is a b c v, it lies in the frame of the crystallographic libraries (a along
// x, c* along z) and turns as they turn it; and the test of a real cell agrees
// with v^2 > 0 over the controls' ranges.
#include "ModelTestSupport.h"
#include "TestMain.h"

using namespace modeltest;

Q_DECLARE_METATYPE(CellCondition)

namespace
{

// v^2 = 1 - cos^2 a - cos^2 b - cos^2 g + 2 cos a cos b cos g, from the angles in degrees.
double volumeFactorSquared(double alfa, double beta, double gamma)
{
    const double ca = std::cos(radians(alfa)), cb = std::cos(radians(beta)),
                 cg = std::cos(radians(gamma));
    return 1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg;
}

struct Edges {
    Vec3 a, b, c;
};

Edges edgesOf(const CellCorners &corners)
{
    return {toVec3(corners[0]), toVec3(corners[2]), toVec3(corners[6])};
}

// The crystal-to-sample turn of Bunge's angles: Rz(phi1) Rx(Phi) Rz(phi2),
// counter-clockwise about the fixed axes.
Vec3 bungeTurn(const EulerAngles &e, Vec3 v)
{
    const auto rz = [](double t, Vec3 w) {
        return Vec3{std::cos(t) * w.x - std::sin(t) * w.y, std::sin(t) * w.x + std::cos(t) * w.y,
                    w.z};
    };
    const auto rx = [](double t, Vec3 w) {
        return Vec3{w.x, std::cos(t) * w.y - std::sin(t) * w.z,
                    std::sin(t) * w.y + std::cos(t) * w.z};
    };
    return rz(radians(e.phi1), rx(radians(e.Phi), rz(radians(e.phi2), v)));
}

} // namespace

class TestExactCell : public QObject
{
    Q_OBJECT

private slots:
    void anglesAndVolume_data();
    void anglesAndVolume();
    void libraryFrame_data();
    void libraryFrame();
    void reciprocalAngle();
    void cornersAreSums();
    void conditionNamesTheBrokenRule_data();
    void conditionNamesTheBrokenRule();
    void conditionAgreesWithVolume();
    void noRealCellHasNoCorners();
};

void TestExactCell::anglesAndVolume_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::newRow("triclinic 40,50,60 / 60,75,110") << CellParameters{40, 50, 60, 60, 75, 110};
    QTest::newRow("rhombohedral 50 / 70") << CellParameters{50, 50, 50, 70, 70, 70};
    QTest::newRow("60,60,60 angles") << CellParameters{50, 50, 50, 60, 60, 60};
    QTest::newRow("near flat 20,20,20 / 150,100,100") << CellParameters{20, 20, 20, 150, 100, 100};
    QTest::newRow("hexagonal") << CellParameters{30, 30, 50, 90, 90, 120};
}

// The angles between the built edges are the set ones to 1e-4 degree (the
// designed construction misses them once two differ from 90), and the volume
// is a b c v.
void TestExactCell::anglesAndVolume()
{
    QFETCH(CellParameters, cell);
    const Edges e = edgesOf(constructExactCell(cell, 0, 0, 0));
    QVERIFY(std::abs(angleDeg(e.b, e.c) - cell.alfa) < 1e-4);
    QVERIFY(std::abs(angleDeg(e.a, e.c) - cell.beta) < 1e-4);
    QVERIFY(std::abs(angleDeg(e.a, e.b) - cell.gamma) < 1e-4);
    QVERIFY(std::abs(length(e.a) - cell.edgeA) < 1e-4);
    QVERIFY(std::abs(length(e.b) - cell.edgeB) < 1e-4);
    QVERIFY(std::abs(length(e.c) - cell.edgeC) < 1e-4);
    const double volume = double(cell.edgeA) * cell.edgeB * cell.edgeC *
                          std::sqrt(volumeFactorSquared(cell.alfa, cell.beta, cell.gamma));
    const double found = triple(e.a, e.b, e.c);
    QVERIFY2(std::abs(found - volume) <= 1e-5 * volume,
             qPrintable(QStringLiteral("volume %1, expected %2").arg(found).arg(volume)));
}

void TestExactCell::libraryFrame_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<EulerAngles>("euler");
    const CellParameters hexagonal{30, 30, 50, 90, 90, 120}, triclinic{40, 50, 60, 60, 75, 110};
    QTest::newRow("hexagonal, unturned") << hexagonal << EulerAngles{};
    QTest::newRow("hexagonal, 30,45,60") << hexagonal << EulerAngles{30, 45, 60};
    QTest::newRow("triclinic, 0,54.7356,45") << triclinic << EulerAngles{0, 54.7356, 45};
    QTest::newRow("monoclinic beta 100, 211,77,13")
        << CellParameters{40, 50, 60, 90, 100, 90} << EulerAngles{211, 77, 13};
}

// Before the turn a lies along x, b in the xy plane and c* (a x b) along z; the
// Euler angles then turn the cell as Bunge's crystal-to-sample matrix does.
void TestExactCell::libraryFrame()
{
    QFETCH(CellParameters, cell);
    QFETCH(EulerAngles, euler);
    const double ca = std::cos(radians(cell.alfa)), cb = std::cos(radians(cell.beta));
    const double cg = std::cos(radians(cell.gamma)), sg = std::sin(radians(cell.gamma));
    const double v = std::sqrt(volumeFactorSquared(cell.alfa, cell.beta, cell.gamma));
    const Edges textbook{{cell.edgeA, 0, 0},
                         {cell.edgeB * cg, cell.edgeB * sg, 0},
                         {cell.edgeC * cb, cell.edgeC * (ca - cb * cg) / sg, cell.edgeC * v / sg}};
    const Edges e = edgesOf(constructExactCell(cell, euler.phi1, euler.Phi, euler.phi2));
    // The model's degree is a shade short of pi/180: 3e-8 of each angle.
    const auto near = [](Vec3 found, Vec3 expected) { return distance(found, expected) < 2e-4; };
    QVERIFY2(near(e.a, bungeTurn(euler, textbook.a)), qPrintable(vecText(e.a)));
    QVERIFY2(near(e.b, bungeTurn(euler, textbook.b)), qPrintable(vecText(e.b)));
    QVERIFY2(near(e.c, bungeTurn(euler, textbook.c)), qPrintable(vecText(e.c)));
}

// The (1 0 0) and (0 1 0) normals meet at gamma* with cos gamma* = (cos a cos b -
// cos g) / (sin a sin b): 55.70 degrees for 40,50,60 / 60,75,110.
void TestExactCell::reciprocalAngle()
{
    const CellParameters cell{40, 50, 60, 60, 75, 110};
    const Edges e = edgesOf(constructExactCell(cell, 0, 0, 0));
    const Vec3 aStar = cross(e.b, e.c), bStar = cross(e.c, e.a);
    const double cosGammaStar =
        (std::cos(radians(60)) * std::cos(radians(75)) - std::cos(radians(110))) /
        (std::sin(radians(60)) * std::sin(radians(75)));
    const double expected = degrees(std::acos(cosGammaStar));
    QCOMPARE(QString::number(expected, 'f', 2), QStringLiteral("55.70"));
    QVERIFY(std::abs(angleDeg(aStar, bStar) - expected) < 1e-4);
    // The designed construction draws this cell with other angles, and so another gamma*.
    const Edges designed = edgesOf(constructCell(cell, 0, 0, 0));
    QVERIFY(std::abs(angleDeg(cross(designed.b, designed.c), cross(designed.c, designed.a)) -
                     expected) > 5);
}

// The corners are numbered as the designed cell's: sums of a, b and c, 7 the origin.
void TestExactCell::cornersAreSums()
{
    const CellCorners v = constructExactCell({30, 45, 60, 70, 100, 115}, 10, 20, 30);
    const Vec3 a = toVec3(v[0]), b = toVec3(v[2]), c = toVec3(v[6]);
    MODEL_CHECK(vecMismatch("corner 7", toVec3(v[7]), {0, 0, 0}));
    MODEL_CHECK(vecMismatch("corner 1", toVec3(v[1]), a + b));
    MODEL_CHECK(vecMismatch("corner 3", toVec3(v[3]), a + c));
    MODEL_CHECK(vecMismatch("corner 5", toVec3(v[5]), b + c));
    MODEL_CHECK(vecMismatch("corner 4", toVec3(v[4]), a + b + c));
}

void TestExactCell::conditionNamesTheBrokenRule_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<CellCondition>("condition");
    QTest::newRow("cube") << CellParameters{} << CellCondition::Real;
    QTest::newRow("20,20,20") << CellParameters{40, 40, 40, 20, 20, 20} << CellCondition::Real;
    QTest::newRow("gamma too large: 20,20,160")
        << CellParameters{40, 40, 40, 20, 20, 160} << CellCondition::Gamma;
    QTest::newRow("alpha too large: 100,30,60")
        << CellParameters{40, 40, 40, 100, 30, 60} << CellCondition::Alfa;
    QTest::newRow("beta equals the others' sum: 30,90,60")
        << CellParameters{40, 40, 40, 30, 90, 60} << CellCondition::Beta;
    QTest::newRow("sum too large: 160,116,140")
        << CellParameters{40, 40, 40, 160, 116, 140} << CellCondition::AngleSum;
    QTest::newRow("sum exactly 360: 120,120,120")
        << CellParameters{40, 40, 40, 120, 120, 120} << CellCondition::AngleSum;
}

void TestExactCell::conditionNamesTheBrokenRule()
{
    QFETCH(CellParameters, cell);
    QFETCH(CellCondition, condition);
    QCOMPARE(cellCondition(cell), condition);
}

// Over the controls' whole-degree angles (every 2 degrees), a cell is real
// exactly where v^2 > 0.
void TestExactCell::conditionAgreesWithVolume()
{
    for (int a = MinAngle; a <= MaxAngle; a += 2)
        for (int b = MinAngle; b <= MaxAngle; b += 2)
            for (int g = MinAngle; g <= MaxAngle; g += 2) {
                const CellParameters cell{50, 50, 50, float(a), float(b), float(g)};
                const double v2 = volumeFactorSquared(a, b, g);
                const bool real = cellCondition(cell) == CellCondition::Real;
                if (std::abs(v2) > 1e-9 && real != (v2 > 0))
                    QFAIL(qPrintable(QStringLiteral("%1,%2,%3: v^2 %4 but %5")
                                         .arg(a)
                                         .arg(b)
                                         .arg(g)
                                         .arg(v2)
                                         .arg(real ? "real" : "not real")));
            }
}

// Of a cell that is not real the exact construction builds nothing, and the
// crystal says it has no cell to draw; the designed construction still builds one.
void TestExactCell::noRealCellHasNoCorners()
{
    const CellParameters cell{40, 40, 40, 20, 20, 160};
    for (const TVertex &corner : constructExactCell(cell, 10, 20, 30))
        MODEL_CHECK(vecMismatch("corner", toVec3(corner), {0, 0, 0}));
    CrystalInputs in;
    in.cell = cell;
    in.construction = Construction::Exact;
    const Crystal exact = computeCrystal(in);
    QCOMPARE(exact.condition, CellCondition::Gamma);
    QVERIFY(!exact.hasCell());
    in.construction = Construction::Designed;
    const Crystal designed = computeCrystal(in);
    QVERIFY(designed.hasCell());
    QVERIFY(length(toVec3(designed.corners[4])) > 0);
}

STEREON_TEST(TestExactCell, None);
#include "tst_exact_cell.moc"
