// SPDX-License-Identifier: MIT
// The unit cell's construction: the turn about an axis, the angles between
// the edges that come out, and the handedness of the edges.
#include "ModelTestSupport.h"
#include "TestMain.h"

using namespace modeltest;

class TestModelCell : public QObject
{
    Q_OBJECT

private slots:
    void rotateAbout_data();
    void rotateAbout();
    void cellAngles_data();
    void cellAngles();
    void handedness_data();
    void handedness();
};

void TestModelCell::rotateAbout_data()
{
    QTest::addColumn<Vec3>("centre");
    QTest::addColumn<Vec3>("point");
    QTest::addColumn<char>("axis");
    QTest::addColumn<double>("angle");
    QTest::addColumn<Vec3>("expected");

    // A positive angle turns clockwise as seen from the positive end of the axis:
    // +y goes to -z about x, +z to -x about y, +x to -y about z.
    QTest::addRow("X +90") << Vec3{} << Vec3{0, 10, 0} << 'X' << 90.0 << Vec3{0, 0, -10};
    QTest::addRow("x +90") << Vec3{} << Vec3{0, 10, 0} << 'x' << 90.0 << Vec3{0, 0, -10};
    QTest::addRow("Y +90") << Vec3{} << Vec3{0, 0, 10} << 'Y' << 90.0 << Vec3{-10, 0, 0};
    QTest::addRow("Z +90") << Vec3{} << Vec3{10, 0, 0} << 'Z' << 90.0 << Vec3{0, -10, 0};
    QTest::addRow("z -90") << Vec3{} << Vec3{10, 0, 0} << 'z' << -90.0 << Vec3{0, 10, 0};
    // About a line through a centre off the origin; the centre's coordinate
    // along the axis does not enter, and the point keeps its own.
    QTest::addRow("Z +30 off centre") << Vec3{5, 5, 99} << Vec3{15, 5, 7} << 'Z' << 30.0
                                      << Vec3{5 + 10 * Sqrt3 / 2, 5 - 10 * 0.5, 7};
    QTest::addRow("X -45 off centre") << Vec3{100, 0, 10} << Vec3{3, 10, 10} << 'X' << -45.0
                                      << Vec3{3, 10 / Sqrt2, 10 + 10 / Sqrt2};
    QTest::addRow("y +60 off centre") << Vec3{10, -4, 0} << Vec3{10, 3, 20} << 'y' << 60.0
                                      << Vec3{10 - 20 * Sqrt3 / 2, 3, 20 * 0.5};
    // Any other letter leaves the point as it is.
    QTest::addRow("Q") << Vec3{1, 2, 3} << Vec3{7, -8, 9} << 'Q' << 45.0 << Vec3{7, -8, 9};
}

void TestModelCell::rotateAbout()
{
    QFETCH(Vec3, centre);
    QFETCH(Vec3, point);
    QFETCH(char, axis);
    QFETCH(double, angle);
    QFETCH(Vec3, expected);
    const auto f = [](double v) { return static_cast<float>(v); };
    const TVertex found = RotateAbout({f(centre.x), f(centre.y), f(centre.z)},
                                      {f(point.x), f(point.y), f(point.z)}, axis, angle);
    MODEL_CHECK(vecMismatch(QString("RotateAbout %1 by %2 of %3 about %4")
                                .arg(QChar(axis))
                                .arg(angle)
                                .arg(vecText(point), vecText(centre)),
                            toVec3(found), expected));
}

void TestModelCell::cellAngles_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<Vec3>("expected"); // angles (b,c), (a,c), (a,b) in degrees
    QTest::addColumn<bool>("approx");   // expected written to three significant digits

    // While at most one parameter differs from 90, the cell has exactly its parameters.
    QTest::addRow("alpha 60") << Cell{50, 50, 50, 60, 90, 90} << Vec3{60, 90, 90} << false;
    QTest::addRow("beta 130") << Cell{50, 50, 50, 90, 130, 90} << Vec3{90, 130, 90} << false;
    QTest::addRow("gamma 25 edges 20,40,60")
        << Cell{20, 40, 60, 90, 90, 25} << Vec3{90, 90, 25} << false;
    // With two or three off 90, every angle comes out off.
    QTest::addRow("60,60,60") << Cell{50, 50, 50, 60, 60, 60} << Vec3{56.9, 57.4, 57.8} << true;
    QTest::addRow("60,60,60 edges 30,50,60")
        << Cell{30, 50, 60, 60, 60, 60} << Vec3{56.9, 57.4, 57.8} << true;
    QTest::addRow("60,90,60") << Cell{50, 50, 50, 60, 90, 60} << Vec3{60.6, 86.2, 61.1} << true;
    QTest::addRow("20,20,20") << Cell{50, 50, 50, 20, 20, 20} << Vec3{7.90, 14.2, 16.4} << true;
    QTest::addRow("160,160,160") << Cell{50, 50, 50, 160, 160, 160} << Vec3{123, 116, 108} << true;
    // A proper rotation leaves the angles as they are.
    QTest::addRow("60,60,60 Euler 30,45,60")
        << Cell{50, 50, 50, 60, 60, 60, 30, 45, 60} << Vec3{56.9, 57.4, 57.8} << true;
}

void TestModelCell::cellAngles()
{
    QFETCH(Cell, cell);
    QFETCH(Vec3, expected);
    QFETCH(bool, approx);
    buildCell(cell);
    const Vec3 a = toVec3(CellVertex[0]), b = toVec3(CellVertex[2]), c = toVec3(CellVertex[6]);
    const Vec3 found{angleDeg(b, c), angleDeg(a, c), angleDeg(a, b)};
    const QString what = cellText(cell) + ": angles (b,c), (a,c), (a,b)";
    if (approx) {
        MODEL_CHECK(vecMismatch(what, found, expected, true));
    } else {
        const bool ok = closeTo(found.x, expected.x, 1e-3) && closeTo(found.y, expected.y, 1e-3) &&
                        closeTo(found.z, expected.z, 1e-3);
        QVERIFY2(
            ok,
            qPrintable(
                QString("%1: expected %2, found %3").arg(what, vecText(expected), vecText(found))));
    }
}

void TestModelCell::handedness_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<bool>("rightHanded");

    QTest::addRow("start cube") << Cell{} << true;
    QTest::addRow("160,160,160") << Cell{50, 50, 50, 160, 160, 160} << false;
    QTest::addRow("20,20,160") << Cell{50, 50, 50, 20, 20, 160} << false;
    QTest::addRow("20,20,160 edges 20,40,60") << Cell{20, 40, 60, 20, 20, 160} << false;
    // A rotation keeps the handedness.
    QTest::addRow("160,160,160 Euler 30,45,60")
        << Cell{50, 50, 50, 160, 160, 160, 30, 45, 60} << false;
    QTest::addRow("start cube Euler 200,300,359")
        << Cell{50, 50, 50, 90, 90, 90, 200, 300, 359} << true;
}

void TestModelCell::handedness()
{
    QFETCH(Cell, cell);
    QFETCH(bool, rightHanded);
    buildCell(cell);
    const double t =
        triple(toVec3(CellVertex[0]), toVec3(CellVertex[2]), toVec3(CellVertex[6])) /
        (double(cell.parameters.edgeA) * cell.parameters.edgeB * cell.parameters.edgeC);
    // Well away from zero in every case here: a flat cell is no answer.
    QVERIFY2(std::fabs(t) > 0.1,
             qPrintable(QString("%1: a.(b x c)/(abc) = %2, expected clearly %3")
                            .arg(cellText(cell), num(t), rightHanded ? "positive" : "negative")));
    QVERIFY2((t > 0) == rightHanded,
             qPrintable(QString("%1: a.(b x c)/(abc) = %2, expected a %3-handed set")
                            .arg(cellText(cell), num(t), rightHanded ? "right" : "left")));
}

STEREON_TEST(TestModelCell, None);
#include "tst_model_cell.moc"
