// SPDX-License-Identifier: MIT
// A plane whose first three corners are collinear: with floating-point
// exceptions masked, the normal, pole and projection become not-a-number, the
// centre stays valid, and the next update of a proper cell restores everything.
#include "ModelTestSupport.h"
#include "TestMain.h"

#include <cfenv>
#include <utility>

using namespace modeltest;

using CornerMoves = QList<std::pair<int, Vec3>>;
Q_DECLARE_METATYPE(CornerMoves)

class TestModelDegenerate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void collinearCorners_data();
    void collinearCorners();
};

void TestModelDegenerate::initTestCase()
{
    // As the main window does at its creation: no floating-point exception traps.
    fedisableexcept(FE_ALL_EXCEPT);
    QCOMPARE(fegetexcept(), 0);
}

void TestModelDegenerate::init()
{
    startFresh();
}

void TestModelDegenerate::collinearCorners_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<CornerMoves>("moves"); // corners set by hand on the start cube
    QTest::addColumn<Vec3>("centre");       // centroid of the plane's corners after the moves
    QTest::addColumn<Vec3>("pole");         // on the start cube, once rebuilt

    const double t = 50.0 / 3;
    // Corners 2, 0, 6: 6 moved onto the line through (0, 50, 0) and (50, 0, 0).
    QTest::addRow("{111} 1, corner 6 on the line 2-0")
        << 1 << 1 << CornerMoves{{6, {100, -50, 0}}} << Vec3{50, 0, 0} << Vec3{P, P, P};
    // Corners 2, 0, 6 with 0 moved onto 2.
    QTest::addRow("{111} 1, corner 0 on corner 2")
        << 1 << 1 << CornerMoves{{0, {0, 50, 0}}} << Vec3{0, 2 * t, t} << Vec3{P, P, P};
    // Corners 3, 6, 7, 0: 3 moved onto the z axis with 6 and 7; 0 stays at (50, 0, 0).
    QTest::addRow("{100} 1, corners 3, 6, 7 on the z axis")
        << 3 << 1 << CornerMoves{{3, {0, 0, 100}}} << Vec3{12.5, 0, 37.5} << Vec3{0, 100, 0};
    // Corners 4, 6, 7, 1 all at the origin.
    QTest::addRow("{110} 2, every corner at the origin")
        << 2 << 2 << CornerMoves{{4, {0, 0, 0}}, {6, {0, 0, 0}}, {1, {0, 0, 0}}} << Vec3{0, 0, 0}
        << Vec3{-Q, Q, 0};
}

void TestModelDegenerate::collinearCorners()
{
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(CornerMoves, moves);
    QFETCH(Vec3, centre);
    QFETCH(Vec3, pole);

    selectPlane(family, number);
    QCOMPARE(ProjectionCentreZ, -100.0f); // the pole starts on or above the equator

    for (const auto &[k, at] : moves)
        CellVertex[k] = {float(at.x), float(at.y), float(at.z)};
    UpdateHklPlane();

    MODEL_CHECK(vecMismatch("PlaneCentre", toVec3(PlaneCentre), centre));
    const auto allNaN = [](std::initializer_list<float> values) {
        for (float v : values)
            if (!std::isnan(v))
                return false;
        return true;
    };
    QVERIFY2(
        allNaN({NormalTip.x, NormalTip.y, NormalTip.z}),
        qPrintable("NormalTip: expected (nan, nan, nan), found " + vecText(toVec3(NormalTip))));
    QVERIFY2(allNaN({Pole.x, Pole.y, Pole.z}),
             qPrintable("Pole: expected (nan, nan, nan), found " + vecText(toVec3(Pole))));
    QVERIFY2(allNaN({PoleProjection.x, PoleProjection.y}),
             qPrintable("PoleProjection: expected (nan, nan), found " +
                        vecText(toPoint2(PoleProjection))));
    // A not-a-number z is not >= 0: projected from the north pole.
    MODEL_CHECK(numMismatch("ProjectionCentreZ", ProjectionCentreZ, 100.0));

    // The next update of a proper cell brings back finite values.
    buildCell(Cell{});
    MODEL_CHECK(vecMismatch("Pole after rebuilding the start cube", toVec3(Pole), pole));
    QVERIFY2(std::isfinite(NormalTip.x) && std::isfinite(NormalTip.y) && std::isfinite(NormalTip.z),
             qPrintable("NormalTip after rebuilding: found " + vecText(toVec3(NormalTip))));
    QVERIFY2(
        std::isfinite(PoleProjection.x) && std::isfinite(PoleProjection.y),
        qPrintable("PoleProjection after rebuilding: found " + vecText(toPoint2(PoleProjection))));
    MODEL_CHECK(numMismatch("ProjectionCentreZ after rebuilding", ProjectionCentreZ, -100.0));
}

STEREON_TEST(TestModelDegenerate, None);
#include "tst_model_degenerate.moc"
