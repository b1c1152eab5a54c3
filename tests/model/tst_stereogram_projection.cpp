// SPDX-License-Identifier: MIT
// Where a direction lies on the equal-angle and equal-area figures, the way
// back from a point to its direction, and a direction's polar angle and azimuth.
#include "StereogramTestSupport.h"
#include "TestMain.h"

using namespace modeltest;

namespace
{

// Distance from the centre of a direction at angle t (degrees) from the pole it
// is projected towards: R tan(t/2) or R sqrt2 sin(t/2).
double figureRadius(Net net, double t, double radius)
{
    // At t = 90 both formulas give exactly the radius in theory, since tan 45 = 1 and sqrt2 sin 45
    // = 1; the two nets therefore share the primitive circle and differ only inside and beyond it.
    return net == Net::EqualAngle ? radius * std::tan(radians(t) / 2)
                                  : radius * Sqrt2 * std::sin(radians(t) / 2);
}

// The azimuth psi is in degrees, counted from +x towards +y: r = 100 and psi = 300 give about (50,
// -86.6).
Point2 polarPoint(double r, double psi)
{
    return {r * std::cos(radians(psi)), r * std::sin(radians(psi))};
}

} // namespace

// The forward tests compare projected points with the closed formulas of figureRadius or with
// worked numbers. The inverse tests start from known points, and roundTrip joins both directions.
// No state is shared between the tests: each row carries its own net, input and expected value.
class TestStereogramProjection : public QObject
{
    Q_OBJECT

private slots:
    void projectDirection_data();
    void projectDirection();
    void radiiOfNotes_data();
    void radiiOfNotes();
    void roundTrip_data();
    void roundTrip();
    void unprojectKnownPoints_data();
    void unprojectKnownPoints();
    void outsideThePrimitive_data();
    void outsideThePrimitive();
    void continuedPastThePrimitive_data();
    void continuedPastThePrimitive();
    void polarAngleAndAzimuth_data();
    void polarAngleAndAzimuth();
    void hemisphere_data();
    void hemisphere();
};

void TestStereogramProjection::projectDirection_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<double>("radius");
    QTest::addColumn<Point2>("expected");
    QTest::addColumn<double>("tolerance");

    // A direction at polar angle theta, azimuth psi, of length `length`: at t = theta
    // from the pole it is projected towards above the equator, t = 180 - theta below.
    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const auto row = [net](const char *name, double theta, double psi, double length,
                               double radius) {
            // The lower hemisphere is seen from the other pole, so theta 120 gives t = 60. With
            // radius 2.5 that is a distance of about 1.443 on the equal-angle net and 1.768 on the
            // equal-area net.
            const double t = theta <= 90 ? theta : 180 - theta;
            // The length goes into the direction but not into the expected point, so a projection
            // that forgot to normalise fails. The tolerance grows with the radius to stay a
            // relative one.
            QTest::addRow("%s %s", netName(net), name)
                << net << direction(theta, psi, length) << radius
                << polarPoint(figureRadius(net, t, radius), psi) << 1e-12 * radius;
        };
        row("centre", 0, 0, 1, 100);
        row("north pole seen as length 100", 0, 0, 100, 100);
        row("south pole", 180, 0, 1, 100);
        row("theta 30 psi 20", 30, 20, 1, 100);
        row("theta 60 psi 135 length 100", 60, 135, 100, 100);
        // This row and the one for 90.0001 lie on either side of the change of projection pole.
        // Both have t = 89.9999 and the same azimuth, so the expected points coincide: the figure
        // may not jump at the equator.
        row("theta 89.9999 psi 250", 89.9999, 250, 1, 100);
        row("equator psi 300", 90, 300, 1, 100);
        row("theta 90.0001 psi 250", 90.0001, 250, 1, 100);
        row("theta 120 psi 45 radius 2.5", 120, 45, 1, 2.5);
        row("theta 170 psi 200 length 0.01", 170, 200, 0.01, 100);

        // On the equator, z = 0 or -0, both nets give R (x, y).
        QTest::addRow("%s equator z -0", netName(net))
            << net << Vec3{0.6, -0.8, -0.0} << 100.0 << Point2{60, -80} << 1e-12;
        // The vector has length 10, so the point must come from the unit direction (-0.6, 0.8).
        QTest::addRow("%s equator z +0", netName(net))
            << net << Vec3{-6, 8, 0.0} << 100.0 << Point2{-60, 80} << 1e-12;
    }

    // The start cube's {111} poles on the equal-angle figure: all at theta 54.74,
    // 100 / (1 + sqrt3) = 36.60 from each axis, upper ones from the south pole,
    // lower ones from the north pole.
    QTest::addRow("Wulff (1 1 1)")
        << Net::EqualAngle << Vec3{1, 1, 1} << 100.0 << Point2{R, R} << 1e-12;
    QTest::addRow("Wulff (-1 1 1)")
        << Net::EqualAngle << Vec3{-1, 1, 1} << 100.0 << Point2{-R, R} << 1e-12;
    QTest::addRow("Wulff (1 -1 -1) below")
        << Net::EqualAngle << Vec3{1, -1, -1} << 100.0 << Point2{R, -R} << 1e-12;
    QTest::addRow("Wulff (-1 -1 -1) below")
        << Net::EqualAngle << Vec3{-1, -1, -1} << 100.0 << Point2{-R, -R} << 1e-12;
    // The exact coordinate is 36.6025, which differs from 36.60 by 0.0025 and so passes within
    // half a unit of the second decimal.
    QTest::addRow("Wulff (1 1 1) rounded")
        << Net::EqualAngle << Vec3{57.7, 57.7, 57.7} << 100.0 << Point2{36.60, 36.60} << 0.005;
    QTest::addRow("Wulff (1 1 -1) rounded")
        << Net::EqualAngle << Vec3{1, 1, -1} << 100.0 << Point2{36.60, 36.60} << 0.005;
}

void TestStereogramProjection::projectDirection()
{
    QFETCH(Net, net);
    QFETCH(Vec3, v);
    QFETCH(double, radius);
    QFETCH(Point2, expected);
    QFETCH(double, tolerance);

    // The leading :: is needed: inside the class the plain name finds the test slot, which takes
    // no arguments and hides the free function.
    const Point2 found = ::projectDirection(net, v, radius);
    // Each coordinate is checked on its own. The test is written as "within tolerance", so a NaN
    // coordinate fails it.
    QVERIFY2(std::fabs(found.x - expected.x) <= tolerance &&
                 std::fabs(found.y - expected.y) <= tolerance,
             qPrintable(QString("%1 of %2 with R %3: expected %4, found %5")
                            .arg(netName(net), vecText(v))
                            .arg(radius)
                            .arg(vecText(expected), vecText(found))));
}

void TestStereogramProjection::radiiOfNotes_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("expected"); // distance from the centre, to its last digit
    QTest::addColumn<double>("unit");     // one unit of that digit

    // (1 1 1) in the start cube: theta 54.74, r = R tan 27.37 and R sqrt2 sin 27.37.
    QTest::addRow("Wulff (1 1 1)") << Net::EqualAngle << Vec3{1, 1, 1} << 1.0 << 0.51764 << 1e-5;
    QTest::addRow("Schmidt (1 1 1)") << Net::EqualArea << Vec3{1, 1, 1} << 1.0 << 0.65012 << 1e-5;
    // Scaling the radius by 100 scales the distance and its last digit alike, so the same five
    // digits are checked.
    QTest::addRow("Schmidt (1 1 1) R 100")
        << Net::EqualArea << Vec3{1, 1, 1} << 100.0 << 65.012 << 1e-3;
    QTest::addRow("Schmidt (-1 1 -1) below")
        << Net::EqualArea << Vec3{-1, 1, -1} << 1.0 << 0.65012 << 1e-5;
    // On the equator the distance is the radius itself, so a far smaller unit than in the rounded
    // rows can be asked for.
    QTest::addRow("Schmidt theta 90") << Net::EqualArea << Vec3{0, 1, 0} << 100.0 << 100.0 << 1e-9;
    QTest::addRow("Wulff theta 90") << Net::EqualAngle << Vec3{1, 1, 0} << 100.0 << 100.0 << 1e-9;
}

void TestStereogramProjection::radiiOfNotes()
{
    QFETCH(Net, net);
    QFETCH(Vec3, v);
    QFETCH(double, radius);
    QFETCH(double, expected);
    QFETCH(double, unit);

    const Point2 p = ::projectDirection(net, v, radius);
    // Only the distance matters here, so the azimuth is dropped.
    const double found = std::hypot(p.x, p.y);
    // Half a unit of the last digit is what correct rounding allows: 0.51764 with unit 1e-5
    // accepts 0.517635 to 0.517645, and the exact value is about 0.517638.
    QVERIFY2(std::fabs(found - expected) <= 0.5 * unit,
             qPrintable(QString("%1 of %2: expected r %3, found %4")
                            .arg(netName(net), vecText(v))
                            .arg(expected)
                            .arg(found, 0, 'g', 12)));
}

void TestStereogramProjection::roundTrip_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<Vec3>("expected"); // v of unit length, mirrored into the upper hemisphere

    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        // The expected direction is given separately because the way back cannot restore v itself:
        // its length is lost, and so is the hemisphere it came from.
        const auto row = [net](const char *name, Vec3 v, Vec3 expected) {
            QTest::addRow("%s %s", netName(net), name) << net << v << expected;
        };
        row("centre", {0, 0, 1}, {0, 0, 1});
        row("centre, length 100", {0, 0, 100}, {0, 0, 1});
        row("theta 10", direction(10, 77), direction(10, 77));
        row("theta 54.74", {1, 1, 1}, unit({1, 1, 1}));
        row("theta 80 psi 190", direction(80, 190), direction(80, 190));
        row("theta 89.99999", direction(89.99999, 33), direction(89.99999, 33));
        row("on the equator", {0.6, 0.8, 0}, {0.6, 0.8, 0});
        row("on the equator, z -0", {-0.8, 0.6, -0.0}, {-0.8, 0.6, 0});
        // The length is about 100.01, not exactly 100, so dividing by a fixed 100 would miss the
        // expected unit vector.
        row("a pole of length 100", {-25.8, 2.38, 96.6}, unit({-25.8, 2.38, 96.6}));
        // A lower direction lands where its mirror image above the equator does.
        row("below, theta 150", direction(150, 300), direction(30, 300));
        // The mirror image is at 180 - 90.00001 = 89.99999, so even a direction just under the
        // equator comes back just above it.
        row("below, theta 90.00001", direction(90.00001, 5), direction(89.99999, 5));
    }
}

void TestStereogramProjection::roundTrip()
{
    QFETCH(Net, net);
    QFETCH(Vec3, v);
    QFETCH(Vec3, expected);

    const Point2 p = ::projectDirection(net, v, 100.0);
    const std::optional<Vec3> back = unprojectUpper(net, p, 100.0);
    // QVERIFY2 returns on failure, so *back below is read only when it holds a direction.
    QVERIFY2(back, qPrintable(QString("%1: %2 projects to %3, which gives no direction back")
                                  .arg(netName(net), vecText(v), vecText(p))));
    QVERIFY2(distance(*back, expected) <= 1e-12,
             qPrintable(QString("%1: %2 projects to %3, which gives %4 back, expected %5")
                            .arg(netName(net), vecText(v), vecText(p), vecText(*back),
                                 vecText(expected))));
}

void TestStereogramProjection::unprojectKnownPoints_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Point2>("p");
    QTest::addColumn<double>("radius");
    QTest::addColumn<Vec3>("expected");

    const Vec3 v111 = unit({1, 1, 1});
    QTest::addRow("Wulff centre") << Net::EqualAngle << Point2{0, 0} << 100.0 << Vec3{0, 0, 1};
    QTest::addRow("Schmidt centre") << Net::EqualArea << Point2{0, 0} << 100.0 << Vec3{0, 0, 1};
    QTest::addRow("Wulff (1 1 1)") << Net::EqualAngle << Point2{R, R} << 100.0 << v111;
    QTest::addRow("Schmidt (1 1 1)")
        << Net::EqualArea << polarPoint(SchmidtRadius111, 45) << 100.0 << v111;
    // The point is at 57.735, a fraction q = 0.57735 of the radius. Going back, z = (1 - q * q) /
    // (1 + q * q) = 0.5 and y = 2 q / (1 + q * q) = 0.866.
    QTest::addRow("Wulff theta 60 psi 90")
        << Net::EqualAngle << Point2{0, 100 * std::tan(radians(30))} << 100.0
        << Vec3{0, Sqrt3 / 2, 0.5};
    // With radius 1 the point is at 0.7071 from the centre, and on the equal-area net z = 1 - r *
    // r = 0.5.
    QTest::addRow("Schmidt theta 60 psi 180")
        << Net::EqualArea << Point2{-Sqrt2 * std::sin(radians(30)), 0} << 1.0
        << Vec3{-Sqrt3 / 2, 0, 0.5};
    // A point at exactly the radius still counts as inside and gives a direction on the equator.
    QTest::addRow("Wulff on the primitive")
        << Net::EqualAngle << Point2{0, -100} << 100.0 << Vec3{0, -1, 0};
    QTest::addRow("Schmidt on the primitive")
        << Net::EqualArea << Point2{-60, 80} << 100.0 << Vec3{-0.6, 0.8, 0};
}

void TestStereogramProjection::unprojectKnownPoints()
{
    QFETCH(Net, net);
    QFETCH(Point2, p);
    QFETCH(double, radius);
    QFETCH(Vec3, expected);

    const std::optional<Vec3> found = unprojectUpper(net, p, radius);
    QVERIFY2(found, qPrintable(QString("%1: no direction for %2").arg(netName(net), vecText(p))));
    QVERIFY2(distance(*found, expected) <= 1e-12,
             qPrintable(QString("%1 at %2: expected %3, found %4")
                            .arg(netName(net), vecText(p), vecText(expected), vecText(*found))));
}

void TestStereogramProjection::outsideThePrimitive_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Point2>("p");
    QTest::addColumn<bool>("inside");

    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const auto row = [net](const char *name, Point2 p, bool inside) {
            QTest::addRow("%s %s", netName(net), name) << net << p << inside;
        };
        // An angle of 1 radian gives coordinates that are not round, so the distance computed from
        // them may miss 100 by a rounding.
        const double c = std::cos(1.0), s = std::sin(1.0);
        row("on the circle", {100 * c, 100 * s}, true);
        // This point lies 1e-11 beyond the radius and must be accepted, while 100.001 below must
        // be refused; the allowance for rounding has to fall between the two.
        row("a rounding outside the circle", {100 * c * (1 + 1e-13), 100 * s * (1 + 1e-13)}, true);
        row("just inside", {99.999, 0}, true);
        row("just outside", {0, -100.001}, false);
        // Both coordinates are below the radius but the distance is about 113.1, so checking each
        // axis separately would wrongly accept it.
        row("(80, 80)", {80, 80}, false);
        // Squaring 1e300 overflows a double to infinity; the answer must still be no direction.
        row("far away", {1e300, 1e300}, false);
        // Every ordering comparison with NaN is false, so a check that only refuses distances
        // greater than the radius would let this point through.
        row("not a number", {std::nan(""), 0}, false);
    }
}

void TestStereogramProjection::outsideThePrimitive()
{
    QFETCH(Net, net);
    QFETCH(Point2, p);
    QFETCH(bool, inside);

    const std::optional<Vec3> v = unprojectUpper(net, p, 100.0);
    QVERIFY2(bool(v) == inside,
             qPrintable(QString("%1 at %2: expected %3, found %4")
                            .arg(netName(net), vecText(p), inside ? "a direction" : "nothing",
                                 v ? vecText(*v) : "nothing")));
    // Matters most for the point a rounding outside the circle, where z must not slip below 0 and
    // the length must stay 1.
    if (v) {
        QVERIFY2(std::fabs(length(*v) - 1) <= 1e-12 && v->z >= 0,
                 qPrintable(QString("%1 at %2: %3 is not a unit direction of the upper hemisphere")
                                .arg(netName(net), vecText(p), vecText(*v))));
    }
}

void TestStereogramProjection::continuedPastThePrimitive_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Point2>("p");
    QTest::addColumn<bool>("some");
    QTest::addColumn<Vec3>("expected");
    // theta = 100 degrees from +z at azimuth 0 (or 225): Wulff r = R tan(theta / 2),
    // Schmidt r = R sqrt2 sin(theta / 2); the nets' radii run on past R.
    const Vec3 at100{std::sin(radians(100)), 0, std::cos(radians(100))};
    // The points lie at about 119.18 (Wulff) and 108.34 (Schmidt), both past the primitive at 100,
    // and their directions have a negative z of about -0.174.
    const double w = 100 * std::tan(radians(50)), s = 100 * Sqrt2 * std::sin(radians(50));
    QTest::addRow("Wulff, 100 degrees") << Net::EqualAngle << Point2{w, 0} << true << at100;
    QTest::addRow("Schmidt, 100 degrees") << Net::EqualArea << Point2{s, 0} << true << at100;
    QTest::addRow("Schmidt, 100 degrees at 225")
        << Net::EqualArea << Point2{-s / Sqrt2, -s / Sqrt2} << true
        << Vec3{-at100.x / Sqrt2, -at100.x / Sqrt2, at100.z};
    QTest::addRow("Wulff, inside") << Net::EqualAngle << Point2{R, R} << true << unit({1, 1, 1});
    // The equal-area net ends here: the south pole lies at the finite distance 100 sqrt2, about
    // 141.42. On the equal-angle net tan 90 puts it at infinity, so that net has no such row.
    QTest::addRow("Schmidt, the south pole")
        << Net::EqualArea << Point2{0, 100 * Sqrt2} << true << Vec3{0, 0, -1};
    // 142 is past the net's end at 141.42, so no direction exists; the empty Vec3 only fills the
    // column.
    QTest::addRow("Schmidt, beyond") << Net::EqualArea << Point2{0, 142} << false << Vec3{};
}

void TestStereogramProjection::continuedPastThePrimitive()
{
    QFETCH(Net, net);
    QFETCH(Point2, p);
    QFETCH(bool, some);
    QFETCH(Vec3, expected);
    const std::optional<Vec3> found = unprojectContinued(net, p, 100.0);
    QCOMPARE(bool(found), some);
    // The tolerance is wider than elsewhere because sin(theta / 2) is flat near the south pole: a
    // rounding of about 1e-16 in the radius can tilt the direction by about 1e-8.
    if (found)
        QVERIFY2(
            distance(*found, expected) <= 1e-7,
            qPrintable(QString("%1 at %2: expected %3, found %4")
                           .arg(netName(net), vecText(p), vecText(expected), vecText(*found))));
}

void TestStereogramProjection::polarAngleAndAzimuth_data()
{
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("psi");

    // A direction along the z axis has no azimuth of its own; these rows fix it as 0.
    QTest::addRow("+z") << Vec3{0, 0, 1} << 0.0 << 0.0;
    // std::atan2(-0.0, -0.0) is -pi, so taking its value directly would give 180 instead of 0.
    QTest::addRow("+z, -0 x and y") << Vec3{-0.0, -0.0, 5} << 0.0 << 0.0;
    QTest::addRow("-z") << Vec3{0, 0, -1} << 180.0 << 0.0;
    QTest::addRow("+x") << Vec3{1, 0, 0} << 90.0 << 0.0;
    QTest::addRow("+x, -0 y") << Vec3{1, -0.0, 0} << 90.0 << 0.0;
    // The raw azimuth is a tiny negative angle, and adding 360 to it rounds to exactly 360, which
    // is outside the range; the result has to be 0.
    QTest::addRow("+x, y a hair below 0")
        << Vec3{1, -1e-20, 0.5} << degrees(std::atan2(1.0, 0.5)) << 0.0;
    QTest::addRow("+y") << Vec3{0, 2, 0} << 90.0 << 90.0;
    QTest::addRow("-x") << Vec3{-1, 0, 0} << 90.0 << 180.0;
    QTest::addRow("-x, -0 y") << Vec3{-1, -0.0, 0} << 90.0 << 180.0;
    QTest::addRow("-y") << Vec3{0, -3, 0} << 90.0 << 270.0;
    QTest::addRow("(1 1 1)") << Vec3{1, 1, 1} << Theta111 << 45.0;
    QTest::addRow("(1 -1 1)") << Vec3{1, -1, 1} << Theta111 << 315.0;
    // The polar angle runs from +z all the way to 180, so it is about 125.26 here, not folded into
    // the upper hemisphere as on the figure.
    QTest::addRow("(-1 -1 -1)") << Vec3{-1, -1, -1} << 180 - Theta111 << 225.0;
    QTest::addRow("theta 123 psi 211, length 40") << direction(123, 211, 40) << 123.0 << 211.0;
}

void TestStereogramProjection::polarAngleAndAzimuth()
{
    QFETCH(Vec3, v);
    QFETCH(double, theta);
    QFETCH(double, psi);

    const double foundTheta = polarAngle(v);
    const double foundPsi = azimuth(v);
    QVERIFY2(std::fabs(foundTheta - theta) <= 1e-12,
             qPrintable(QString("polar angle of %1: expected %2, found %3")
                            .arg(vecText(v))
                            .arg(theta, 0, 'g', 15)
                            .arg(foundTheta, 0, 'g', 15)));
    // In [0, 360), and the expected angle up to rounding.
    const double apart = std::fabs(std::remainder(foundPsi - psi, 360.0));
    // The remainder measures the difference around the circle: 359.9 against 0 is 0.1 apart, not
    // 359.9. The range is checked separately, since 360 itself would otherwise pass for 0.
    QVERIFY2(foundPsi >= 0 && foundPsi < 360 && apart <= 1e-12,
             qPrintable(QString("azimuth of %1: expected %2 in [0, 360), found %3")
                            .arg(vecText(v))
                            .arg(psi, 0, 'g', 15)
                            .arg(foundPsi, 0, 'g', 17)));
}

void TestStereogramProjection::hemisphere_data()
{
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<bool>("upper");
    // On the equator means within 1e-9 of the direction's length; both ends of a
    // normal there count as upper. Lengths 1 and 100 (the model's poles).
    for (double length : {1.0, 100.0}) {
        // Both x and z are scaled by the length, so the limit must be relative: at length 100,
        // 0.9e-9 below means z = -9e-8, which still counts as upper.
        const auto row = [length](const char *name, double x, double zPerLength, bool upper) {
            QTest::addRow("length %g, %s", length, name)
                << Vec3{length * x, 0, length * zPerLength} << upper;
        };
        row("z = 0", 1, 0.0, true);
        row("z = -0", 1, -0.0, true);
        row("1e-10 above the equator", 1, 1e-10, true);
        row("1e-10 below the equator", 1, -1e-10, true);
        // This row and the next enclose the limit of 1e-9 from both sides.
        row("0.9e-9 below the equator", 1, -0.9e-9, true);
        row("1.1e-9 below the equator", 1, -1.1e-9, false);
        row("1e-6 below the equator", 1, -1e-6, false);
        row("the north pole", 0, 1, true);
        row("the south pole", 0, -1, false);
        row("45 degrees below", std::sqrt(0.5), -std::sqrt(0.5), false);
    }
    // A NaN z has no hemisphere and must give false; the check of the opposite end skips it, since
    // both of its branches need a finite z.
    QTest::newRow("a NaN z") << Vec3{1, 0, std::nan("")} << false;
}

void TestStereogramProjection::hemisphere()
{
    QFETCH(Vec3, v);
    QFETCH(bool, upper);
    QCOMPARE(isUpper(v), upper);
    // Its opposite end: upper too when v lies on the equator, else the other hemisphere.
    if (std::isfinite(v.z) && std::fabs(v.z) > 1e-9 * norm(v))
        QCOMPARE(isUpper(-1.0 * v), !upper);
    else if (std::isfinite(v.z))
        QVERIFY(isUpper(-1.0 * v));
}

STEREON_TEST(TestStereogramProjection, None);
#include "tst_stereogram_projection.moc"
