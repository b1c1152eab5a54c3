// SPDX-License-Identifier: MIT
// The selected {hkl} plane: centre, normal tip, pole and its stereographic
// projection, on the start cube and on tilted and turned cells.
#include "ModelTestSupport.h"
#include "TestMain.h"

using namespace modeltest;

// Checks the derived values of a selected plane (its centre, the tip of its short normal, its
// pole, and the projection of that pole with the projection centre used) against worked figures.
// Three of the tests are table driven: a slot ending in _data fills the rows, and Qt Test runs the
// slot of the same name once per row. The model lives in global variables, so each test calls
// startFresh before it selects a plane. Where another cell is wanted, buildCell comes last and has
// to carry the selected plane along.
class TestModelPlanes : public QObject
{
    Q_OBJECT

private slots:
    void startCubePlanes_data();
    void startCubePlanes();
    void equatorPoles_data();
    void equatorPoles();
    void planeExamples_data();
    void planeExamples();
    void alpha60FirstFace();
};

void TestModelPlanes::startCubePlanes_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<Vec3>("centre");
    QTest::addColumn<Vec3>("pole");
    QTest::addColumn<Point2>("projection");
    QTest::addColumn<double>("projectionCentreZ");

    for (const StartCubePlane &p : StartCubePlanes)
        QTest::addRow("%s", qPrintable(planeName(p.family, p.number)))
            << p.family << p.number << p.centre << p.pole << p.projection << p.projectionCentreZ;
}

// No cell is built after the selection, so the values compared are those that selectPlane itself
// leaves.
void TestModelPlanes::startCubePlanes()
{
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(Vec3, centre);
    QFETCH(Vec3, pole);
    QFETCH(Point2, projection);
    QFETCH(double, projectionCentreZ);

    startFresh();
    selectPlane(family, number);
    const QString plane = "start cube " + planeName(family, number);
    MODEL_CHECK(vecMismatch(plane + " PlaneCentre", toVec3(PlaneCentre), centre));
    // The short normal: 20 units from the centre along the unit normal Pole/100.
    MODEL_CHECK(vecMismatch(plane + " NormalTip", toVec3(NormalTip), centre + 0.2 * pole));
    MODEL_CHECK(vecMismatch(plane + " Pole", toVec3(Pole), pole));
    MODEL_CHECK(vec2Mismatch(plane + " PoleProjection", toPoint2(PoleProjection), projection));
    MODEL_CHECK(numMismatch(plane + " ProjectionCentreZ", ProjectionCentreZ, projectionCentreZ));
}

// The planes whose pole has no z component on the start cube; {110} 2, for one, has its pole along
// (-1, 1, 0).
void TestModelPlanes::equatorPoles_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");

    QTest::addRow("{110} 1") << 2 << 1;
    QTest::addRow("{110} 2") << 2 << 2;
    QTest::addRow("{100} 1") << 3 << 1;
    QTest::addRow("{100} 2") << 3 << 2;
    QTest::addRow("{100} 3") << 3 << 3;
    QTest::addRow("{100} 4") << 3 << 4;
}

void TestModelPlanes::equatorPoles()
{
    QFETCH(int, family);
    QFETCH(int, number);
    startFresh();
    selectPlane(family, number);
    const QString plane = "start cube " + planeName(family, number);

    // z is 0 or -0; either way the pole counts as on or above the equator.
    QVERIFY2(
        Pole.z == 0.0f,
        qPrintable(QString("%1: expected Pole z of 0 or -0, found %2").arg(plane, num(Pole.z))));
    // In floating point -0 >= 0 holds, so both zeros choose the south pole. A test of the sign bit
    // would send -0 to the north pole, at +100. The message therefore prints which zero was found.
    QVERIFY2(ProjectionCentreZ == -100.0f,
             qPrintable(QString("%1 (Pole z %2): expected ProjectionCentreZ -100, found %3")
                            .arg(plane, std::signbit(Pole.z) ? "-0" : "+0")
                            .arg(num(ProjectionCentreZ))));
    // Projected from the south pole, a point of the equator lands on itself,
    // on the circle of radius 100.
    MODEL_CHECK(
        vec2Mismatch(plane + " PoleProjection", toPoint2(PoleProjection), {Pole.x, Pole.y}));
    // The check above compares the projection with the pole's own x and y, so it would also pass
    // for a pole of the wrong length; this one pins the length.
    MODEL_CHECK(numMismatch(plane + " |PoleProjection|",
                            std::hypot(PoleProjection.x, PoleProjection.y), 100.0));
}

void TestModelPlanes::planeExamples_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<Vec3>("pole");
    QTest::addColumn<Point2>("projection");
    QTest::addColumn<bool>("approx"); // pole and projection written to three significant digits
    QTest::addColumn<double>("projectionCentreZ");

    const Cell alpha60{50, 50, 50, 60, 90, 90};
    // The pole lies below the equator, so it is projected from the north pole with the factor 100
    // / (100 + 25.9) = 0.794, and y becomes 96.6 * 0.794 = 76.7.
    QTest::addRow("alpha 60 {100} 1") << alpha60 << 3 << 1 << Vec3{0, 100 * Cos15, -100 * Sin15}
                                      << Point2{0, 100 * Cos15 / (1 + Sin15)} << false << 100.0;
    QTest::addRow("alpha 60 {100} 1 rounded")
        << alpha60 << 3 << 1 << Vec3{0, 96.6, -25.9} << Point2{0, 76.7} << true << 100.0;
    // Here z is positive and the south pole serves: the factor is 100 / 153.5 = 0.651, which takes
    // 65.5 to 42.7.
    QTest::addRow("alpha 60 {111} 1")
        << alpha60 << 1 << 1 << Vec3{65.5, 53.5, 53.5} << Point2{42.7, 34.8} << true << -100.0;

    // The start cube turned by phi1 30, Phi 45, phi2 60.
    const Cell turned{50, 50, 50, 90, 90, 90, 30, 45, 60};
    QTest::addRow("Euler 30,45,60 {111} 1")
        << turned << 1 << 1 << Vec3{-25.8, 2.37, 96.6} << Point2{-13.1, 1.21} << true << -100.0;
    // This pole points opposite to the turned edge c. With z = -70.7 the factor is 1 / (1 + Sqrt2
    // / 2) = 2 - Sqrt2 = 0.586, so x goes from -35.4 to -20.7.
    QTest::addRow("Euler 30,45,60 {100} 5")
        << turned << 3 << 5 << Vec3{-25 * Sqrt2, 25 * Sqrt6, -50 * Sqrt2}
        << Point2{-50 * (Sqrt2 - 1), 50 * (Sqrt6 - Sqrt3)} << false << 100.0;
    QTest::addRow("Euler 30,45,60 {100} 5 rounded")
        << turned << 3 << 5 << Vec3{-35.4, 61.2, -70.7} << Point2{-20.7, 35.9} << true << 100.0;
}

void TestModelPlanes::planeExamples()
{
    QFETCH(Cell, cell);
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(Vec3, pole);
    QFETCH(Point2, projection);
    QFETCH(bool, approx);
    QFETCH(double, projectionCentreZ);

    startFresh();
    // The plane is chosen on the start cube and the cell changed afterwards, so the row passes
    // only if buildCell also recomputes the plane.
    selectPlane(family, number);
    buildCell(cell);
    const QString plane = cellText(cell) + ", " + planeName(family, number);
    MODEL_CHECK(vecMismatch(plane + " Pole", toVec3(Pole), pole, approx));
    MODEL_CHECK(
        vec2Mismatch(plane + " PoleProjection", toPoint2(PoleProjection), projection, approx));
    MODEL_CHECK(numMismatch(plane + " ProjectionCentreZ", ProjectionCentreZ, projectionCentreZ));
}

void TestModelPlanes::alpha60FirstFace()
{
    // Face v = 0 through corners 3, 6, 7, 0, with c leaning by 15 degrees towards +y.
    startFresh();
    selectPlane(3, 1);
    buildCell({50, 50, 50, 60, 90, 90});
    // The four corners are a + c, c, the origin and a, so their mean is (a + c) / 2, about (25,
    // 6.47, 24.15).
    MODEL_CHECK(vecMismatch("alpha 60 {100} 1 PlaneCentre", toVec3(PlaneCentre),
                            {25, 25 * Sin15, 25 * Cos15}));
    // The tip is 20 units from the centre along the unit normal (0, Cos15, -Sin15), about (25,
    // 25.79, 18.97).
    MODEL_CHECK(vecMismatch("alpha 60 {100} 1 NormalTip", toVec3(NormalTip),
                            {25, 25 * Sin15 + 20 * Cos15, 25 * Cos15 - 20 * Sin15}));
}

STEREON_TEST(TestModelPlanes, None);
#include "tst_model_planes.moc"
