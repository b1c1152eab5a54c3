// SPDX-License-Identifier: MIT
// The rules of the model's state: the corner lists of each plane, each family
// keeping its own plane number, the {111} lists leaving entry 3 alone, lookups
// outside the tables, and a hidden plane that still follows the cell.
#include "ModelTestSupport.h"
#include "TestMain.h"

#include <QList>

using namespace modeltest;

class TestModelState : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void cornerLists_data();
    void cornerLists();
    void familyKeepsNumber_data();
    void familyKeepsNumber();
    void threeCornerPlaneLeavesEntry3();
    void outsideTablesLeavesCorners_data();
    void outsideTablesLeavesCorners();
    void hiddenPlaneFollowsCell_data();
    void hiddenPlaneFollowsCell();
};

void TestModelState::init()
{
    startFresh();
}

void TestModelState::cornerLists_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("corners"); // in outline order

    for (int family = 1; family <= 3; ++family)
        for (int n = 1; n <= ExpectedPlaneCount[family - 1]; ++n)
            QTest::addRow("%s", qPrintable(planeName(family, n)))
                << family << n << expectedCorners(family, n);
}

void TestModelState::cornerLists()
{
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(QList<int>, corners);
    selectPlane(family, number);
    MODEL_CHECK(cornersMismatch(corners));
}

void TestModelState::familyKeepsNumber_data()
{
    QTest::addColumn<QList<int>>("families"); // chosen one after the other
    QTest::addColumn<QList<int>>("corners");  // HklCorner after the last
    QTest::addColumn<Vec3>("pole");           // on the start cube

    // Numbers set beforehand: {111} 4, {110} 5, {100} 3.
    QTest::addRow("{110} then {111} then {110}")
        << QList<int>{2, 1, 2} << QList<int>{6, 3, 1, 2} << Vec3{0, -Q, -Q};
    QTest::addRow("{110} then {100}")
        << QList<int>{2, 3} << QList<int>{4, 3, 0, 1} << Vec3{-100, 0, 0};
    // {111} 4 after {100} 3: entry 3 keeps the 1 of {100} 3.
    QTest::addRow("{110} then {100} then {111}")
        << QList<int>{2, 3, 1} << QList<int>{7, 1, 3, 1} << Vec3{-P, P, P};
}

void TestModelState::familyKeepsNumber()
{
    QFETCH(QList<int>, families);
    QFETCH(QList<int>, corners);
    QFETCH(Vec3, pole);

    // The track bar writes the number of the family selected at the time.
    selectPlane(1, 4);
    selectPlane(2, 5);
    selectPlane(3, 3);
    for (int family : families) {
        selectFamily(family);
        QCOMPARE(int(HklNumber111), 4);
        QCOMPARE(int(HklNumber110), 5);
        QCOMPARE(int(HklNumber100), 3);
    }
    MODEL_CHECK(cornersMismatch(corners));
    MODEL_CHECK(vecMismatch("Pole", toVec3(Pole), pole));
}

void TestModelState::threeCornerPlaneLeavesEntry3()
{
    QCOMPARE(hklCorners(), (QList<int>{2, 0, 6, 0}));
    selectPlane(2, 1);
    QCOMPARE(hklCorners(), (QList<int>{5, 3, 0, 2}));
    selectPlane(1, 1);
    QCOMPARE(hklCorners(), (QList<int>{2, 0, 6, 2}));
    // The centre is that of the triangle, whatever entry 3 holds.
    const StartCubePlane &plane = startCubePlane(1, 1);
    MODEL_CHECK(vecMismatch("{111} 1 PlaneCentre", toVec3(PlaneCentre), plane.centre));
    MODEL_CHECK(vecMismatch("{111} 1 Pole", toVec3(Pole), plane.pole));
}

void TestModelState::outsideTablesLeavesCorners_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number111");
    QTest::addColumn<int>("number110");
    QTest::addColumn<int>("number100");

    QTest::addRow("family 0") << 0 << 1 << 1 << 1;
    QTest::addRow("family 4") << 4 << 1 << 1 << 1;
    QTest::addRow("family -1") << -1 << 1 << 1 << 1;
    QTest::addRow("{111} number 0") << 1 << 0 << 1 << 1;
    QTest::addRow("{111} number 9") << 1 << 9 << 1 << 1;
    QTest::addRow("{110} number 7") << 2 << 1 << 7 << 1;
    QTest::addRow("{110} number -3") << 2 << 1 << -3 << 1;
    QTest::addRow("{100} number 0") << 3 << 1 << 1 << 0;
    QTest::addRow("{100} number 127") << 3 << 1 << 1 << 127;
}

void TestModelState::outsideTablesLeavesCorners()
{
    QFETCH(int, family);
    QFETCH(int, number111);
    QFETCH(int, number110);
    QFETCH(int, number100);

    // Start from a list that no family's first entry shares.
    selectPlane(2, 3);
    const QList<int> before{4, 3, 7, 2};
    QCOMPARE(hklCorners(), before);

    HklFamily = static_cast<std::int8_t>(family);
    HklNumber111 = static_cast<std::int8_t>(number111);
    HklNumber110 = static_cast<std::int8_t>(number110);
    HklNumber100 = static_cast<std::int8_t>(number100);
    SelectHklCorners();
    MODEL_CHECK(cornersMismatch(before));
}

void TestModelState::hiddenPlaneFollowsCell_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<Vec3>("centre");
    QTest::addColumn<Vec3>("pole");

    // {111} 1 through a = (A, 0, 0), b = (0, 50, 0), c = (0, 0, 50): the plane
    // x/A + y/50 + z/50 = 1, with normal (1/A, 1/50, 1/50).
    const double n20 = std::sqrt(25.0 + 4 + 4); // (5, 2, 2) for A = 20
    QTest::addRow("edge a 20") << Cell{20, 50, 50} << Vec3{20.0 / 3, 50.0 / 3, 50.0 / 3}
                               << Vec3{500 / n20, 200 / n20, 200 / n20};
    const double n60 = std::sqrt(25.0 + 36 + 36); // (5, 6, 6) for A = 60
    QTest::addRow("edge a 60") << Cell{60, 50, 50} << Vec3{20, 50.0 / 3, 50.0 / 3}
                               << Vec3{500 / n60, 600 / n60, 600 / n60};
    // Phi 90 carries (x, y, z) to (x, -z, y).
    const double t = 50.0 / 3;
    QTest::addRow("Euler 0,90,0") << Cell{50, 50, 50, 90, 90, 90, 0, 90, 0} << Vec3{t, -t, t}
                                  << Vec3{P, -P, P};
}

void TestModelState::hiddenPlaneFollowsCell()
{
    QFETCH(Cell, cell);
    QFETCH(Vec3, centre);
    QFETCH(Vec3, pole);

    QCOMPARE(ShowHkl, false);
    buildCell(cell);
    QCOMPARE(ShowHkl, false);
    MODEL_CHECK(vecMismatch("hidden {111} 1 PlaneCentre", toVec3(PlaneCentre), centre));
    MODEL_CHECK(vecMismatch("hidden {111} 1 NormalTip", toVec3(NormalTip), centre + 0.2 * pole));
    MODEL_CHECK(vecMismatch("hidden {111} 1 Pole", toVec3(Pole), pole));
    // Above the equator: projected from the south pole, x and y times 100/(100 + z).
    const double k = 100.0 / (100.0 + pole.z);
    MODEL_CHECK(vec2Mismatch("hidden {111} 1 PoleProjection", toPoint2(PoleProjection),
                             {pole.x * k, pole.y * k}));
}

STEREON_TEST(TestModelState, None);
#include "tst_model_state.moc"
