// SPDX-License-Identifier: MIT
// The model after its start values are given, and the corners that BuildCell
// gives for hand-checked cells and orientations.
#include "ModelTestSupport.h"
#include "TestMain.h"

using namespace modeltest;

class TestModelStart : public QObject
{
    Q_OBJECT

private slots:
    void startInputs();
    void startCorners_data();
    void startCorners();
    void startPlane();

    void cellCorners_data();
    void cellCorners();
};

void TestModelStart::startInputs()
{
    startFresh();
    QCOMPARE(EdgeA, 50.0f);
    QCOMPARE(EdgeB, 50.0f);
    QCOMPARE(EdgeC, 50.0f);
    QCOMPARE(AngleAlfa, 90.0f);
    QCOMPARE(AngleBeta, 90.0f);
    QCOMPARE(AngleGamma, 90.0f);
    QCOMPARE(EulerFi1, 0.0f);
    QCOMPARE(EulerFI, 0.0f);
    QCOMPARE(EulerFi2, 0.0f);
    QCOMPARE(ShowHkl, false);
    QCOMPARE(int(HklFamily), 1);
    QCOMPARE(int(HklNumber111), 1);
    QCOMPARE(int(HklNumber110), 1);
    QCOMPARE(int(HklNumber100), 1);
    // Plane 1 of {111}: corners 2, 0, 6; entry 3 has never been written.
    MODEL_CHECK(cornersMismatch({2, 0, 6, 0}));
}

void TestModelStart::startCorners_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<Vec3>("expected");

    // The cube of edge 50 in the octant of positive coordinates.
    for (int k = 0; k < 8; ++k)
        QTest::addRow("corner %d", k) << k << StartCube[k];
}

void TestModelStart::startCorners()
{
    QFETCH(int, corner);
    QFETCH(Vec3, expected);
    startFresh();
    MODEL_CHECK(
        vecMismatch(QString("start corner %1").arg(corner), toVec3(CellVertex[corner]), expected));
}

void TestModelStart::startPlane()
{
    startFresh();
    // Plane 1 of {111}, with its normal 20 units long.
    const StartCubePlane &plane = startCubePlane(1, 1);
    MODEL_CHECK(vecMismatch("PlaneCentre", toVec3(PlaneCentre), plane.centre));
    MODEL_CHECK(vecMismatch("NormalTip", toVec3(NormalTip), plane.centre + 0.2 * plane.pole));
    MODEL_CHECK(vecMismatch("Pole", toVec3(Pole), plane.pole));
    MODEL_CHECK(vec2Mismatch("PoleProjection", toPoint2(PoleProjection), plane.projection));
    QCOMPARE(ProjectionCentreZ, -100.0f);
    // The rounded figures of the same values.
    MODEL_CHECK(vecMismatch("PlaneCentre", toVec3(PlaneCentre), {16.7, 16.7, 16.7}, true));
    MODEL_CHECK(vecMismatch("NormalTip", toVec3(NormalTip), {28.2, 28.2, 28.2}, true));
    MODEL_CHECK(vecMismatch("Pole", toVec3(Pole), {57.7, 57.7, 57.7}, true));
    MODEL_CHECK(vec2Mismatch("PoleProjection", toPoint2(PoleProjection), {36.6, 36.6}, true));
}

void TestModelStart::cellCorners_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("corner");
    QTest::addColumn<Vec3>("expected");
    QTest::addColumn<bool>("approx"); // expected written to three significant digits

    auto rows = [](const char *name, Cell cell, std::initializer_list<std::pair<int, Vec3>> corners,
                   bool approx = false) {
        for (const auto &[k, v] : corners)
            QTest::addRow("%s, corner %d", name, k) << cell << k << v << approx;
    };

    for (int k = 0; k < 8; ++k)
        QTest::addRow("start cube, corner %d", k) << Cell{} << k << StartCube[k] << false;

    // Edges 60, 40, 50 turned by 30 degrees about z: a = 60 (cos 30, sin 30, 0),
    // b = 40 (-sin 30, cos 30, 0). While Phi is 0, phi1 and phi2 add, so the
    // turn may come from either.
    const double r3 = Sqrt3;
    const std::initializer_list<std::pair<int, Vec3>> turned30 = {
        {0, {30 * r3, 30, 0}},
        {1, {30 * r3 - 20, 30 + 20 * r3, 0}},
        {2, {-20, 20 * r3, 0}},
        {3, {30 * r3, 30, 50}},
        {4, {30 * r3 - 20, 30 + 20 * r3, 50}},
        {5, {-20, 20 * r3, 50}},
        {6, {0, 0, 50}},
        {7, {0, 0, 0}}};
    rows("60,40,50 Euler 30,0,0", {60, 40, 50, 90, 90, 90, 30, 0, 0}, turned30);
    rows("60,40,50 Euler 0,0,30", {60, 40, 50, 90, 90, 90, 0, 0, 30}, turned30);

    // Phi 90 turns about x: (x, y, z) goes to (x, -z, y).
    rows("start cube Euler 0,90,0", {50, 50, 50, 90, 90, 90, 0, 90, 0},
         {{0, {50, 0, 0}},
          {1, {50, 0, 50}},
          {2, {0, 0, 50}},
          {3, {50, -50, 0}},
          {4, {50, -50, 50}},
          {5, {0, -50, 50}},
          {6, {0, -50, 0}},
          {7, {0, 0, 0}}});

    const Cell euler304560{50, 50, 50, 90, 90, 90, 30, 45, 60};
    rows("start cube Euler 30,45,60", euler304560,
         {{0, {6.34, 39.0, 30.6}}, {2, {-46.3, -6.34, 17.7}}, {6, {17.7, -30.6, 35.4}}}, true);
    // Corner 6 = 50 (sin phi1 sin Phi, -cos phi1 sin Phi, cos Phi).
    rows("start cube Euler 30,45,60 exact", euler304560,
         {{6, {12.5 * Sqrt2, -12.5 * Sqrt6, 25 * Sqrt2}}, {7, {0, 0, 0}}});

    // One angle of 60: each edge of its pair leans by 15 degrees towards the other.
    const double c15 = 50 * Cos15, s15 = 50 * Sin15;
    rows("alpha 60", {50, 50, 50, 60, 90, 90},
         {{0, {50, 0, 0}},
          {2, {0, c15, s15}},
          {6, {0, s15, c15}},
          {4, {50, 25 * Sqrt6, 25 * Sqrt6}}});
    rows("beta 60", {50, 50, 50, 90, 60, 90},
         {{0, {c15, 0, s15}}, {2, {0, 50, 0}}, {6, {s15, 0, c15}}});
    rows("gamma 60", {50, 50, 50, 90, 90, 60},
         {{0, {c15, s15, 0}}, {2, {s15, c15, 0}}, {6, {0, 0, 50}}});

    rows("60,60,60 angles", {50, 50, 50, 60, 60, 60},
         {{0, {46.7, 12.5, 12.9}}, {2, {12.5, 46.7, 12.9}}, {6, {12.5, 12.9, 46.7}}}, true);

    // Nothing keeps the cell inside the reference sphere: corner 4 is 60 sqrt 3 out.
    rows("edges 60 right angles", {60, 60, 60, 90, 90, 90}, {{4, {60, 60, 60}}});
}

void TestModelStart::cellCorners()
{
    QFETCH(Cell, cell);
    QFETCH(int, corner);
    QFETCH(Vec3, expected);
    QFETCH(bool, approx);
    buildCell(cell);
    MODEL_CHECK(vecMismatch(QString("%1: corner %2").arg(cellText(cell)).arg(corner),
                            toVec3(CellVertex[corner]), expected, approx));
}

STEREON_TEST(TestModelStart, None);
#include "tst_model_start.moc"
