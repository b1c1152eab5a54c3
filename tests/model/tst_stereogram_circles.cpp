// SPDX-License-Identifier: MIT
// Great and small circles on both figures, and the Wulff and Schmidt nets:
// each point checked against the circle the notes give or against the
// direction it stands for, found again with the notes' radius formulas.
#include "StereogramTestSupport.h"
#include "TestMain.h"

#include <set>
#include <tuple>

using namespace modeltest;

namespace
{

Vec3 mirrored(Vec3 v)
{
    return {v.x, v.y, -v.z};
}

// The largest distance of a polyline's points from a circle.
double offCircle(const Polyline &line, Point2 centre, double radius)
{
    double worst = 0;
    for (const Point2 &p : line)
        worst = std::max(worst, std::fabs(distance(p, centre) - radius));
    return worst;
}

// The largest distance of a polyline's points beyond the primitive.
double outsidePrimitive(const Polyline &line, double radius)
{
    double worst = 0;
    for (const Point2 &p : line)
        worst = std::max(worst, std::hypot(p.x, p.y) - radius);
    return worst;
}

} // namespace

class TestStereogramCircles : public QObject
{
    Q_OBJECT

private slots:
    void equalAngleGreatCircle_data();
    void equalAngleGreatCircle();
    void startCubeTrace();
    void greatCircleArc_data();
    void greatCircleArc();
    void horizontalPlaneIsThePrimitive_data();
    void horizontalPlaneIsThePrimitive();
    void noCircleForZeroVector();
    void smallCircleOnNotesCircle();
    void smallCircle_data();
    void smallCircle();
    void wulffNetCircles_data();
    void wulffNetCircles();
    void netLinesStandForTheirDirections_data();
    void netLinesStandForTheirDirections();
    void netThinsItself_data();
    void netThinsItself();
};

void TestStereogramCircles::equalAngleGreatCircle_data()
{
    QTest::addColumn<Vec3>("n");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<Point2>("centre"); // radius R = 1
    QTest::addColumn<double>("radius");

    QTest::addRow("(1 1 1)/sqrt3") << unit({1, 1, 1}) << true << Point2{1, 1} << Sqrt3;
    QTest::addRow("(1 1 1) times 100") << Vec3{100, 100, 100} << true << Point2{1, 1} << Sqrt3;
    QTest::addRow("(-1 -1 -1), the same plane")
        << Vec3{-1, -1, -1} << true << Point2{1, 1} << Sqrt3;
    QTest::addRow("(1 0 1)") << Vec3{1, 0, 1} << true << Point2{1, 0} << Sqrt2;
    QTest::addRow("(0 -1 -1)") << Vec3{0, -1, -1} << true << Point2{0, 1} << Sqrt2;
    QTest::addRow("horizontal") << Vec3{0, 0, -2} << true << Point2{0, 0} << 1.0;
    QTest::addRow("vertical") << Vec3{1, 1, 0} << false << Point2{} << 0.0;
    QTest::addRow("vertical, z -0") << Vec3{0, 1, -0.0} << false << Point2{} << 0.0;
}

void TestStereogramCircles::equalAngleGreatCircle()
{
    QFETCH(Vec3, n);
    QFETCH(bool, exists);
    QFETCH(Point2, centre);
    QFETCH(double, radius);

    for (double R : {1.0, 100.0}) {
        const std::optional<Circle> c = ::equalAngleGreatCircle(n, R);
        QVERIFY2(bool(c) == exists,
                 qPrintable(QString("trace of %1: expected %2")
                                .arg(vecText(n), exists ? "a circle" : "nothing")));
        if (!c)
            continue;
        QVERIFY2(distance(c->centre, {R * centre.x, R * centre.y}) <= 1e-12 * R &&
                     std::fabs(c->radius - R * radius) <= 1e-12 * R,
                 qPrintable(QString("trace of %1, R %2: expected centre %3 radius %4, found %5 "
                                    "radius %6")
                                .arg(vecText(n))
                                .arg(R)
                                .arg(vecText(Point2{R * centre.x, R * centre.y}))
                                .arg(R * radius)
                                .arg(vecText(c->centre))
                                .arg(c->radius)));
    }
}

void TestStereogramCircles::startCubeTrace()
{
    // The notes: the (1 1 1) trace of the start cube is the circle about (100, 100)
    // of radius 173.2, from (-70.71, 70.71) to (70.71, -70.71) inside the primitive.
    const Polyline arc = ::greatCircleArc(Net::EqualAngle, {57.735, 57.735, 57.735}, 100);
    QCOMPARE(int(arc.size()), 361);
    QVERIFY2(offCircle(arc, {100, 100}, 173.2) <= 0.05, "off the circle of the notes");
    QVERIFY2(outsidePrimitive(arc, 100) <= 1e-12, "a point outside the primitive");
    QVERIFY2(distance(arc.front(), {-70.71, 70.71}) <= 0.01 &&
                 distance(arc.back(), {70.71, -70.71}) <= 0.01,
             qPrintable("ends " + vecText(arc.front()) + " and " + vecText(arc.back())));
}

void TestStereogramCircles::greatCircleArc_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Vec3>("n");
    QTest::addColumn<int>("samples");

    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const auto row = [net](const char *name, Vec3 n, int samples) {
            QTest::addRow("%s %s, %d points", netName(net), name, samples) << net << n << samples;
        };
        row("(1 1 1) in the start cube", {57.735, 57.735, 57.735}, 361);
        row("(1 1 -1), the lower pole", {1, 1, -1}, 361);
        row("(-1 2 0.3)", {-1, 2, 0.3}, 91);
        row("nearly horizontal", {1e-6, 0, 1}, 181);
        row("vertical (1 1 0): a diameter", {1, 1, 0}, 361);
        row("vertical, z -0", {0, -1, -0.0}, 5);
        row("(0 1 2), two points", {0, 1, 2}, 2);
    }
}

void TestStereogramCircles::greatCircleArc()
{
    QFETCH(Net, net);
    QFETCH(Vec3, n);
    QFETCH(int, samples);
    const double R = 100;
    const Vec3 m = unit(n);
    const Polyline arc = ::greatCircleArc(net, n, R, samples);
    const QString what = QString("%1 trace of %2").arg(netName(net), vecText(n));

    QCOMPARE(int(arc.size()), samples);
    // From R (-ny, nx) / sqrt(nx^2 + ny^2) on the primitive to the opposite point.
    const double s = std::hypot(m.x, m.y);
    const Point2 end{-R * m.y / s, R * m.x / s};
    QVERIFY2(distance(arc.front(), end) <= 1e-12 * R &&
                 distance(arc.back(), {-end.x, -end.y}) <= 1e-12 * R,
             qPrintable(QString("%1: expected ends %2 and %3, found %4 and %5")
                            .arg(what, vecText(end), vecText(Point2{-end.x, -end.y}),
                                 vecText(arc.front()), vecText(arc.back()))));
    QVERIFY2(outsidePrimitive(arc, R) <= 1e-12 * R, qPrintable(what + ": a point lies outside"));

    // Every point stands for a direction of the upper hemisphere in the plane, and
    // the points are evenly spaced along the circle.
    const double step = 180.0 / (samples - 1);
    for (std::size_t i = 0; i < arc.size(); ++i) {
        const Vec3 v = upperDirection(net, arc[i], R);
        QVERIFY2(std::fabs(dot(v, m)) <= 1e-12,
                 qPrintable(QString("%1: point %2 %3 stands for %4, not in the plane")
                                .arg(what)
                                .arg(i)
                                .arg(vecText(arc[i]), vecText(v))));
        if (i > 0) {
            const Vec3 u = upperDirection(net, arc[i - 1], R);
            const double apart = degrees(std::acos(std::clamp(dot(u, v), -1.0, 1.0)));
            QVERIFY2(std::fabs(apart - step) <= 1e-6,
                     qPrintable(QString("%1: points %2 and %3 are %4 degrees apart, expected %5")
                                    .arg(what)
                                    .arg(i - 1)
                                    .arg(i)
                                    .arg(apart)
                                    .arg(step)));
        }
    }

    // The equal-angle trace lies on the circle of the notes, or on a diameter.
    if (net == Net::EqualAngle) {
        const double k = m.z < 0 ? -1 : 1;
        if (m.z != 0) {
            const Point2 centre{R * k * m.x / std::fabs(m.z), R * k * m.y / std::fabs(m.z)};
            const double off = offCircle(arc, centre, R / std::fabs(m.z));
            QVERIFY2(off <= 1e-9 * R / std::fabs(m.z),
                     qPrintable(QString("%1: %2 off the circle about %3 of radius %4")
                                    .arg(what)
                                    .arg(off)
                                    .arg(vecText(centre))
                                    .arg(R / std::fabs(m.z))));
        } else {
            for (const Point2 &p : arc)
                QVERIFY2(std::fabs(p.x * m.x + p.y * m.y) <= 1e-12 * R,
                         qPrintable(QString("%1: %2 off the diameter").arg(what, vecText(p))));
        }
    }
}

void TestStereogramCircles::horizontalPlaneIsThePrimitive_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<Vec3>("n");

    QTest::addRow("Wulff +z") << Net::EqualAngle << Vec3{0, 0, 1};
    QTest::addRow("Schmidt -z, length 5") << Net::EqualArea << Vec3{0, 0, -5};
    QTest::addRow("Wulff +z, -0 x and y") << Net::EqualAngle << Vec3{-0.0, -0.0, 1};
    // Within 1e-9 of vertical (a pole at theta = 0 up to rounding): the plane lies in the equator.
    QTest::addRow("Wulff, 1e-10 off +z") << Net::EqualAngle << Vec3{1e-10, 0, 1};
    QTest::addRow("Schmidt, a pole of length 100, 6e-8 off +z")
        << Net::EqualArea << Vec3{6e-8, -3e-8, 100};
    QTest::addRow("Wulff, 9e-10 off -z") << Net::EqualAngle << Vec3{0, 9e-10, -1};
}

void TestStereogramCircles::horizontalPlaneIsThePrimitive()
{
    QFETCH(Net, net);
    QFETCH(Vec3, n);

    const Polyline arc = ::greatCircleArc(net, n, 100, 73);
    QCOMPARE(int(arc.size()), 73);
    QVERIFY2(arc.front().x == arc.back().x && arc.front().y == arc.back().y,
             qPrintable("not closed: " + vecText(arc.front()) + " and " + vecText(arc.back())));
    QVERIFY2(offCircle(arc, {0, 0}, 100) <= 1e-12, "a point off the primitive");
    // Round the whole circle: 72 steps of 5 degrees.
    for (std::size_t i = 1; i < arc.size(); ++i)
        QVERIFY2(std::fabs(distance(arc[i - 1], arc[i]) - 200 * std::sin(radians(2.5))) <= 1e-9,
                 qPrintable(QString("step %1 is not 5 degrees").arg(i)));
}

void TestStereogramCircles::noCircleForZeroVector()
{
    // The model's pole is NaN for collinear corners: no line, no circle.
    const double nan = std::nan("");
    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        QVERIFY(::greatCircleArc(net, {0, 0, 0}, 100).empty());
        QVERIFY(::greatCircleArc(net, {nan, nan, nan}, 100).empty());
        QVERIFY(::smallCircle(net, {0, 0, 0}, 30, 100).empty());
        QVERIFY(::smallCircle(net, {nan, 1, 0}, 30, 100).empty());
    }
    QVERIFY(!::equalAngleGreatCircle({nan, nan, nan}, 100));
}

void TestStereogramCircles::smallCircleOnNotesCircle()
{
    // The notes' check: axis at theta 40, alpha 25 gives a circle whose centre lies
    // 0.38436 R from the centre along the axis' azimuth, of radius 0.25271 R.
    const double R = 100, psi = 30;
    const std::vector<Polyline> pieces =
        ::smallCircle(Net::EqualAngle, direction(40, psi), 25, R, 361);
    QCOMPARE(int(pieces.size()), 1);
    const Point2 centre{38.436 * std::cos(radians(psi)), 38.436 * std::sin(radians(psi))};
    const double off = offCircle(pieces.front(), centre, 25.271);
    QVERIFY2(off <= 0.001, qPrintable(QString("%1 off the circle of the notes").arg(off)));
}

void TestStereogramCircles::smallCircle_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<double>("theta"); // the axis' polar angle, degrees
    QTest::addColumn<double>("psi");   // its azimuth
    QTest::addColumn<double>("alpha");
    QTest::addColumn<int>("pieces"); // 1: closed; 2: above, then below the equator

    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const auto row = [net](double theta, double psi, double alpha, int pieces) {
            QTest::addRow("%s axis %g,%g alpha %g", netName(net), theta, psi, alpha)
                << net << theta << psi << alpha << pieces;
        };
        row(40, 30, 25, 1);   // above the equator
        row(0, 0, 30, 1);     // about +z
        row(180, 0, 30, 1);   // about -z, from the north pole
        row(120, 250, 20, 1); // below the equator
        row(80, 10, 25, 2);   // crosses the equator
        row(100, 200, 45, 2); // crosses, mostly below
        row(90, 90, 90, 2);   // a great circle through the poles
        row(30, 300, 100, 2); // more than a hemisphere around the axis
        row(30, 300, 130, 1); // the same, wholly below the equator
        row(60, 45, 30, 1);   // touches the equator at one point, from above
        row(4, 0, 86, 1);     // the same
        row(10, 0, 100, 1);   // touches it from below
    }
}

void TestStereogramCircles::smallCircle()
{
    QFETCH(Net, net);
    QFETCH(double, theta);
    QFETCH(double, psi);
    QFETCH(double, alpha);
    QFETCH(int, pieces);
    const double R = 100;
    const Vec3 axis = direction(theta, psi);
    const std::vector<Polyline> found =
        ::smallCircle(net, {2 * axis.x, 2 * axis.y, 2 * axis.z}, alpha, R, 361);
    const QString what =
        QString("%1 circle %2 about (%3, %4)").arg(netName(net)).arg(alpha).arg(theta).arg(psi);

    QCOMPARE(int(found.size()), pieces);
    std::size_t points = 0;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const Polyline &line = found[k];
        points += line.size();
        // Which hemisphere: a closed circle lies on the side of its centre
        // cos(alpha) axis, a split one is given upper piece first.
        const bool below = pieces == 1 ? std::cos(radians(alpha)) * axis.z < 0 : k == 1;
        const QString piece = QString("%1 piece %2").arg(what).arg(k);
        QVERIFY2(line.size() >= 2, qPrintable(piece + ": fewer than 2 points"));
        if (pieces == 1)
            QVERIFY2(line.front().x == line.back().x && line.front().y == line.back().y,
                     qPrintable(piece + ": not closed"));
        else
            QVERIFY2(std::fabs(std::hypot(line.front().x, line.front().y) - R) <= 1e-12 * R &&
                         std::fabs(std::hypot(line.back().x, line.back().y) - R) <= 1e-12 * R,
                     qPrintable(piece + ": does not end on the primitive at both ends"));
        QVERIFY2(outsidePrimitive(line, R) <= 1e-12 * R,
                 qPrintable(piece + ": a point outside the primitive"));

        // Each point stands for a direction at alpha from the axis, taken from the
        // upper hemisphere or from the lower one.
        for (const Point2 &p : line) {
            const Vec3 v = below ? mirrored(upperDirection(net, p, R)) : upperDirection(net, p, R);
            const double apart = degrees(std::acos(std::clamp(dot(v, axis), -1.0, 1.0)));
            QVERIFY2(std::fabs(apart - alpha) <= 1e-6,
                     qPrintable(QString("%1: %2 stands for %3, %4 degrees from the axis")
                                    .arg(piece, vecText(p), vecText(v))
                                    .arg(apart)));
        }

        // Equal-angle: a circle, centre R sin t / (cos t + cos alpha) along the
        // azimuth and radius |R sin alpha / (cos t + cos alpha)|, with t the axis'
        // angle from the pole it is projected towards (halfway between the images
        // of the circle's nearest and farthest points, at t -+ alpha).
        const double t = radians(below ? 180 - theta : theta), a = radians(alpha);
        const double d = std::cos(t) + std::cos(a);
        if (net == Net::EqualAngle && std::fabs(d) > 0.01) {
            const Point2 centre{R * std::sin(t) / d * std::cos(radians(psi)),
                                R * std::sin(t) / d * std::sin(radians(psi))};
            const double off = offCircle(line, centre, std::fabs(R * std::sin(a) / d));
            QVERIFY2(off <= 1e-9 * R / std::fabs(d),
                     qPrintable(QString("%1: %2 off the circle about %3")
                                    .arg(piece)
                                    .arg(off)
                                    .arg(vecText(centre))));
        }
    }
    QVERIFY2(points >= 361 && points <= 363,
             qPrintable(QString("%1: %2 points for 361 samples").arg(what).arg(points)));
}

void TestStereogramCircles::wulffNetCircles_data()
{
    QTest::addColumn<bool>("major");
    QTest::addColumn<bool>("meridian");
    QTest::addColumn<Point2>("centre"); // R = 1
    QTest::addColumn<double>("radius");

    // The notes: a meridian tilted by beta from the vertical diameter has centre
    // (+-R tan beta, 0) and radius R / cos beta; a parallel alpha from N has centre
    // (0, R / cos alpha) and radius R tan alpha.
    QTest::addRow("meridian 30 east") << true << true << Point2{0.57735, 0} << 1.15470;
    QTest::addRow("meridian 30 west") << true << true << Point2{-0.57735, 0} << 1.15470;
    const double b4 = radians(4), b80 = radians(80);
    QTest::addRow("meridian 4 east")
        << false << true << Point2{std::tan(b4), 0} << 1 / std::cos(b4);
    QTest::addRow("meridian 80 west")
        << true << true << Point2{-std::tan(b80), 0} << 1 / std::cos(b80);
    const double a40 = radians(40), a2 = radians(2), a86 = radians(86);
    QTest::addRow("parallel 40 from N")
        << true << false << Point2{0, 1 / std::cos(a40)} << std::tan(a40);
    QTest::addRow("parallel 40 from S")
        << true << false << Point2{0, -1 / std::cos(a40)} << std::tan(a40);
    QTest::addRow("parallel 2 from N")
        << false << false << Point2{0, 1 / std::cos(a2)} << std::tan(a2);
    QTest::addRow("parallel 86 from S")
        << false << false << Point2{0, -1 / std::cos(a86)} << std::tan(a86);
}

void TestStereogramCircles::wulffNetCircles()
{
    QFETCH(bool, major);
    QFETCH(bool, meridian);
    QFETCH(Point2, centre);
    QFETCH(double, radius);
    const double R = 100;
    const NetLines net = netLines(Net::EqualAngle, R);
    const std::vector<Polyline> &lines = major ? net.major : net.minor;

    // Exactly one line of its list lies on the circle (to the notes' five digits).
    const Point2 c{R * centre.x, R * centre.y};
    std::vector<const Polyline *> onCircle;
    for (const Polyline &line : lines) {
        if (offCircle(line, c, R * radius) <= 1e-5 * R * radius)
            onCircle.push_back(&line);
    }
    QVERIFY2(onCircle.size() == 1,
             qPrintable(QString("%1 lines on the circle about %2 of radius %3")
                            .arg(onCircle.size())
                            .arg(vecText(c))
                            .arg(R * radius)));
    const Polyline &line = *onCircle.front();
    QCOMPARE(int(line.size()), 91);
    QVERIFY2(outsidePrimitive(line, R) <= 1e-12 * R, "a point outside the primitive");
    if (meridian) {
        QVERIFY2(distance(line.front(), {0, R}) <= 1e-12 * R &&
                     distance(line.back(), {0, -R}) <= 1e-12 * R,
                 qPrintable("meridian from " + vecText(line.front()) + " to " +
                            vecText(line.back()) + ", expected N to S"));
    } else {
        QVERIFY2(std::fabs(std::hypot(line.front().x, line.front().y) - R) <= 1e-12 * R &&
                     std::fabs(std::hypot(line.back().x, line.back().y) - R) <= 1e-12 * R,
                 qPrintable("parallel from " + vecText(line.front()) + " to " +
                            vecText(line.back()) + ", expected ends on the primitive"));
    }
}

void TestStereogramCircles::netLinesStandForTheirDirections_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<int>("samples");

    QTest::addRow("Wulff") << Net::EqualAngle << 91;
    QTest::addRow("Schmidt") << Net::EqualArea << 91;
    QTest::addRow("Schmidt, 17 points a line") << Net::EqualArea << 17;
}

void TestStereogramCircles::netLinesStandForTheirDirections()
{
    QFETCH(Net, net);
    QFETCH(int, samples);
    const double R = 100;
    const NetLines lines = netLines(net, R, samples);

    // Name each line by the directions its points stand for: the primitive, the
    // meridian whose plane has normal (cos b, 0, sin b) ("M b"), or the parallel at
    // alpha from N, the direction (0, 1, 0) ("P alpha").
    const auto name = [&](const Polyline &line) -> QString {
        std::vector<Vec3> v;
        for (const Point2 &p : line)
            v.push_back(upperDirection(net, p, R));
        const auto all = [&](auto near) { return std::all_of(v.begin(), v.end(), near); };
        if (all([](Vec3 u) { return std::fabs(u.z) <= 1e-12; }) &&
            line.front().x == line.back().x && line.front().y == line.back().y)
            return "primitive";
        const Vec3 middle = v[v.size() / 2];
        const double alpha = degrees(std::acos(middle.y));
        if (all([&](Vec3 u) { return std::fabs(degrees(std::acos(u.y)) - alpha) <= 1e-6; }))
            return QString("P %1").arg(std::lround(alpha));
        const double b = degrees(std::atan(-middle.x / middle.z));
        const Vec3 n{std::cos(radians(b)), 0, std::sin(radians(b))};
        if (all([&](Vec3 u) { return std::fabs(dot(u, n)) <= 1e-9; })) {
            if (distance(line.front(), {0, R}) > 1e-12 * R ||
                distance(line.back(), {0, -R}) > 1e-12 * R)
                return QString("M %1 not from N to S").arg(b);
            return QString("M %1").arg(std::lround(b));
        }
        return "unknown line through " + vecText(line.front()) + ", " + vecText(middle);
    };

    // Every 2 degrees; multiples of 10, the primitive and the diameters in major.
    std::multiset<QString> expectedMajor{"primitive"}, expectedMinor;
    for (int b = -88; b <= 88; b += 2)
        (b % 10 == 0 ? expectedMajor : expectedMinor).insert(QString("M %1").arg(b));
    for (int alpha = 2; alpha <= 178; alpha += 2)
        (alpha % 10 == 0 ? expectedMajor : expectedMinor).insert(QString("P %1").arg(alpha));

    const auto joined = [](const std::multiset<QString> &names) {
        return QStringList(names.begin(), names.end()).join(", ");
    };
    for (const auto &[which, found, expected] :
         {std::tuple{"major", &lines.major, &expectedMajor},
          std::tuple{"minor", &lines.minor, &expectedMinor}}) {
        std::multiset<QString> names;
        for (const Polyline &line : *found) {
            QCOMPARE(int(line.size()), samples);
            QVERIFY2(outsidePrimitive(line, R) <= 1e-12 * R, "a point outside the primitive");
            names.insert(name(line));
        }
        QVERIFY2(names == *expected, qPrintable(QString("%1 lines: expected %2, found %3")
                                                    .arg(which, joined(*expected), joined(names))));
    }
}

void TestStereogramCircles::netThinsItself_data()
{
    QTest::addColumn<Net>("net");
    QTest::addColumn<double>("closest");
    for (double closest : {0.5, 1.0, 1.5}) {
        QTest::addRow("Wulff, %g", closest) << Net::EqualAngle << closest;
        QTest::addRow("Schmidt, %g", closest) << Net::EqualArea << closest;
    }
}

// A thinned net keeps exactly the samples of the whole net that lie at least
// `closest` from the same sample of each neighbouring line of their set: for a
// meridian the direction turned about the N-S axis by the set's step, for a
// parallel the direction moved along its meridian by the step. The primitive
// and the diameters stay whole.
void TestStereogramCircles::netThinsItself()
{
    QFETCH(Net, net);
    QFETCH(double, closest);
    const double R = 100;
    const NetLines whole = netLines(net, R), thinned = netLines(net, R, 91, closest);

    // Whether a point of a line of the whole net, standing for direction v, is
    // kept: of the meridian b or the parallel alpha (degrees) of its set.
    const auto kept = [&](Vec3 v, bool major, bool meridian, double b, double alpha) {
        const int step = major ? 10 : 2, last = major ? 80 : 88;
        const Point2 p = place(net, v, R);
        const auto onStep = [](double degrees) {
            return std::fabs(degrees - 2 * std::round(degrees / 2)) <= 1e-6;
        };
        bool keep = true;
        // A meridian: the neighbours at b -/+ step, as far as the set goes.
        if (meridian && onStep(b) && std::lround(b) != 0)
            for (int side : {-1, 1}) {
                const double to = std::round(b) + side * step;
                if (std::fabs(to) > last)
                    continue;
                const double turn = radians(to - b);
                const Vec3 n{v.x * std::cos(turn) - v.z * std::sin(turn), v.y,
                             v.x * std::sin(turn) + v.z * std::cos(turn)};
                keep = keep && distance(p, place(net, n, R)) >= closest;
            }
        // A parallel: the neighbours at alpha -/+ step on the same meridian.
        if (!meridian && onStep(alpha) && std::lround(alpha) != 90)
            for (int side : {-1, 1}) {
                const double to = std::round(alpha) + side * step;
                if (to < 90 - last - 0.5 || to > 90 + last + 0.5)
                    continue;
                const double h = std::hypot(v.x, v.z), a = radians(to);
                const Vec3 n{std::sin(a) * v.x / h, std::cos(a), std::sin(a) * v.z / h};
                keep = keep && distance(p, place(net, n, R)) >= closest;
            }
        return keep;
    };

    for (bool major : {true, false}) {
        const std::vector<Polyline> &from = major ? whole.major : whole.minor;
        const std::vector<Polyline> &to = major ? thinned.major : thinned.minor;
        std::set<std::pair<double, double>> drawn;
        for (const Polyline &line : to) {
            QVERIFY(line.size() >= 2);
            for (const Point2 &p : line)
                drawn.insert({p.x, p.y});
        }
        std::size_t expected = 0;
        int lines = 0;
        for (const Polyline &line : from) {
            const bool primitive =
                line.front().x == line.back().x && line.front().y == line.back().y;
            // A parallel's points all lie at one angle from N.
            const double alpha = degrees(std::acos(upperDirection(net, line.front(), R).y));
            const bool meridian = std::any_of(line.begin(), line.end(), [&](const Point2 &p) {
                return std::fabs(degrees(std::acos(upperDirection(net, p, R).y)) - alpha) > 1e-6;
            });
            // A meridian's plane has normal (cos b, 0, sin b).
            const Vec3 middle = upperDirection(net, line[line.size() / 2], R);
            const double b = degrees(std::atan2(-middle.x, middle.z));
            // Runs of two or more samples kept are drawn.
            std::vector<bool> keep;
            for (const Point2 &p : line)
                keep.push_back(primitive ||
                               kept(upperDirection(net, p, R), major, meridian, b, alpha));
            for (std::size_t i = 0; i < line.size(); ++i) {
                const bool inRun =
                    keep[i] && ((i > 0 && keep[i - 1]) || (i + 1 < line.size() && keep[i + 1]));
                const bool found = drawn.count({line[i].x, line[i].y}) > 0;
                // Where lines cross, a sample left out of one may be drawn by another.
                if (inRun && !found)
                    QFAIL(qPrintable(QStringLiteral("%1 line %2: the point %3 is left out")
                                         .arg(major ? "major" : "minor")
                                         .arg(lines)
                                         .arg(vecText(line[i]))));
                expected += inRun;
            }
            ++lines;
        }
        std::size_t points = 0;
        for (const Polyline &line : to)
            points += line.size();
        QVERIFY2(points == expected,
                 qPrintable(QStringLiteral("%1 lines: %2 points drawn, expected %3")
                                .arg(major ? "major" : "minor")
                                .arg(points)
                                .arg(expected)));
    }
    // The thinning leaves some of the minor lines out, and never all.
    std::size_t minor = 0, all = 0;
    for (const Polyline &line : thinned.minor)
        minor += line.size();
    for (const Polyline &line : whole.minor)
        all += line.size();
    QVERIFY2(minor > 0 && minor < all,
             qPrintable(QStringLiteral("%1 of %2 minor points drawn").arg(minor).arg(all)));
}

STEREON_TEST(TestStereogramCircles, None);
#include "tst_stereogram_circles.moc"
