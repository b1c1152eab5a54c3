// SPDX-License-Identifier: MIT
// The pole figure's scene: the family's poles with their places on both nets,
// hemispheres and Miller indices, the opposite ends, the selected pole as the
// model puts it, its trace, the path, the measurement and the hit testing.
// Expected values come from the stereographic formulas and the lattice facts,
// not from the code under test.
#include "FigureTestSupport.h"
#include "TestMain.h"
#include "figure/FigureTexts.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(Hemisphere)

using namespace figuretest;
using namespace modeltest;

class TestFigureScene : public QObject
{
    Q_OBJECT

private slots:
    void startCubePoles_data();
    void startCubePoles();
    void indicesInTurnedCells_data();
    void indicesInTurnedCells();
    void poleCounts_data();
    void poleCounts();
    void selectedPoleIsTheModels_data();
    void selectedPoleIsTheModels();
    void traceOf111();
    void traceIsTheGreatCircle_data();
    void traceIsTheGreatCircle();
    void measurementInTheCube_data();
    void measurementInTheCube();
    void zoneLawInATriclinicCell();
    void pathOfASweep();
    void pathAcrossTheEquator();
    void pathKeepsItsNewestPoints();
    void clickSelectsAndSteps();
    void shiftClickTargets();
    void degenerateCellDrawsNoPole();
    void hemisphereShown_data();
    void hemisphereShown();
    void mainFamilyHidden();
    void readoutAzimuth_data();
    void readoutAzimuth();
};

void TestFigureScene::startCubePoles_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<Vec3>("direction");
    QTest::addColumn<Indices>("indices");
    for (const StartCubePlane &p : StartCubePlanes)
        QTest::addRow("%s", qPrintable(planeName(p.family, p.number)))
            << p.family << p.number << p.pole << startCubeIndices(p.family, p.number);
}

// Every plane's pole at its equal-angle and equal-area place, in its hemisphere
// (a pole on the equator counts as upper), with its signed indices.
void TestFigureScene::startCubePoles()
{
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(Vec3, direction);
    QFETCH(Indices, indices);
    const Crystal crystal = crystalOf(family, 1);
    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const FigureScene scene = buildScene(crystal, {net, false});
        const FigurePole *p = findPole(scene, {number, false});
        QVERIFY(p);
        const Point2 expected = place(net, direction);
        MODEL_CHECK(vec2Mismatch(QStringLiteral("place"), p->place, expected));
        QCOMPARE(p->upper, direction.z >= 0);
        MODEL_CHECK(indicesMismatch(QStringLiteral("indices"), p->indices, indices));
    }
}

void TestFigureScene::indicesInTurnedCells_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("sign");
    // Right-handed cells keep the start cube's signs; a left-handed one turns them all.
    QTest::newRow("triclinic 40 50 60, 70 80 100, turned 30 45 60")
        << Cell{40, 50, 60, 70, 80, 100, 30, 45, 60} << 1;
    QTest::newRow("triclinic 60 25 35, 110 75 120, turned 200 130 10")
        << Cell{60, 25, 35, 110, 75, 120, 200, 130, 10} << 1;
    QTest::newRow("left-handed 50 50 50, 160 160 160, turned 10 20 30")
        << Cell{50, 50, 50, 160, 160, 160, 10, 20, 30} << -1;
}

void TestFigureScene::indicesInTurnedCells()
{
    QFETCH(Cell, cell);
    QFETCH(int, sign);
    const Crystal crystal = computeCrystal(inputsOf(cell, 1, 1));
    const double handedness =
        triple(toVec3(crystal.corners[0]), toVec3(crystal.corners[2]), toVec3(crystal.corners[6]));
    QCOMPARE(handedness > 0 ? 1 : -1, sign);
    for (const StartCubePlane &row : StartCubePlanes) {
        const FigureScene scene = buildScene(computeCrystal(inputsOf(cell, row.family, 1)), {});
        const FigurePole *p = findPole(scene, {row.number, false});
        const Indices indices = startCubeIndices(row.family, row.number);
        QVERIFY(p);
        const Indices expected{sign * indices.h, sign * indices.k, sign * indices.l};
        MODEL_CHECK(
            indicesMismatch(planeName(row.family, row.number) + " indices", p->indices, expected));
    }
}

void TestFigureScene::poleCounts_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("opposite");
    QTest::addColumn<int>("count");
    const Cell cells[] = {Cell(), Cell{40, 50, 60, 70, 80, 100, 30, 45, 60}};
    for (int c = 0; c < 2; ++c) {
        const char *name = c == 0 ? "cube" : "triclinic";
        QTest::addRow("%s {111}", name) << cells[c] << 1 << false << 8;
        QTest::addRow("%s {111} with opposite ends", name) << cells[c] << 1 << true << 8;
        QTest::addRow("%s {110}", name) << cells[c] << 2 << false << 6;
        QTest::addRow("%s {110} with opposite ends", name) << cells[c] << 2 << true << 12;
        QTest::addRow("%s {100}", name) << cells[c] << 3 << false << 6;
        QTest::addRow("%s {100} with opposite ends", name) << cells[c] << 3 << true << 6;
    }
}

// With the opposite ends the family is closed under inversion, each direction once.
void TestFigureScene::poleCounts()
{
    QFETCH(Cell, cell);
    QFETCH(int, family);
    QFETCH(bool, opposite);
    QFETCH(int, count);
    const FigureScene scene =
        buildScene(computeCrystal(inputsOf(cell, family, 1)), {Net::EqualAngle, opposite});
    QCOMPARE(int(scene.poles.size()), count);
    for (const FigurePole &a : scene.poles) {
        const Vec3 u = unit(toVec3(a.pole));
        bool inverse = false;
        for (const FigurePole &b : scene.poles) {
            const Vec3 v = unit(toVec3(b.pole));
            if (&a != &b)
                QVERIFY2(length(u - v) > 1e-3, "a direction twice");
            inverse = inverse || length(u + v) < 1e-4;
        }
        if (opposite)
            QVERIFY2(
                inverse,
                qPrintable(QStringLiteral("no pole opposite to (%1)").arg(indicesText(a.indices))));
    }
}

void TestFigureScene::selectedPoleIsTheModels_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::newRow("start cube {111} 1") << Cell() << 1 << 1;
    QTest::newRow("start cube {111} 7") << Cell() << 1 << 7;
    QTest::newRow("start cube {110} 4") << Cell() << 2 << 4;
    QTest::newRow("alpha 60, {100} 1") << Cell{50, 50, 50, 60, 90, 90} << 3 << 1;
    QTest::newRow("turned 30 45 60, {100} 5") << Cell{50, 50, 50, 90, 90, 90, 30, 45, 60} << 3 << 5;
    QTest::newRow("triclinic, turned, {111} 3")
        << Cell{40, 50, 60, 70, 80, 100, 17, 101, 250} << 1 << 3;
    QTest::newRow("triclinic, turned, {110} 6")
        << Cell{25, 60, 33, 140, 35, 95, 300, 5, 77} << 2 << 6;
}

// The selected pole lies exactly (bit for bit) at the model's PoleProjection.
void TestFigureScene::selectedPoleIsTheModels()
{
    QFETCH(Cell, cell);
    QFETCH(int, family);
    QFETCH(int, number);
    startFresh();
    buildCell(cell);
    selectPlane(family, number);
    const FigureScene scene = buildScene(currentCrystal(), {});
    const FigurePole *p = scene.selectedPole();
    QVERIFY(p);
    QCOMPARE(p->ref, (PoleRef{number, false}));
    QCOMPARE(p->place.x, double(PoleProjection.x));
    QCOMPARE(p->place.y, double(PoleProjection.y));
    QCOMPARE(p->upper, ProjectionCentreZ < 0);
}

// The (1 1 1) trace in the start cube: centre (100, 100), radius 100 sqrt 3,
// ends on the primitive at -+(100, -100)/sqrt 2.
void TestFigureScene::traceOf111()
{
    const FigureScene scene = buildScene(crystalOf(1, 1), {});
    QVERIFY(scene.trace.size() > 100);
    for (const Point2 &p : scene.trace) {
        const double r = std::hypot(p.x - 100, p.y - 100);
        QVERIFY2(std::abs(r - 100 * Sqrt3) < 1e-6,
                 qPrintable(QStringLiteral("point (%1, %2) at %3 from (100, 100), expected 173.205")
                                .arg(p.x)
                                .arg(p.y)
                                .arg(r)));
        QVERIFY(std::hypot(p.x, p.y) <= 100 + 1e-9);
    }
    const Point2 a = scene.trace.front(), b = scene.trace.back();
    const double e = Q;
    QVERIFY(std::hypot(a.x + e, a.y - e) < 1e-6 || std::hypot(a.x - e, a.y + e) < 1e-6);
    QVERIFY(std::hypot(a.x + b.x, a.y + b.y) < 1e-6);
}

void TestFigureScene::traceIsTheGreatCircle_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("number");
    QTest::addColumn<Net>("net");
    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const char *name = net == Net::EqualAngle ? "equal-angle" : "equal-area";
        QTest::addRow("%s, cube {111} 6", name) << Cell() << 1 << 6 << net;
        QTest::addRow("%s, cube {110} 1 (vertical)", name) << Cell() << 2 << 1 << net;
        QTest::addRow("%s, turned {100} 5", name)
            << Cell{50, 50, 50, 90, 90, 90, 30, 45, 60} << 3 << 5 << net;
        QTest::addRow("%s, triclinic {110} 3", name)
            << Cell{40, 50, 60, 70, 80, 100, 17, 101, 250} << 2 << 3 << net;
    }
}

// Every point of the trace is a direction 90 degrees from the selected pole.
void TestFigureScene::traceIsTheGreatCircle()
{
    QFETCH(Cell, cell);
    QFETCH(int, family);
    QFETCH(int, number);
    QFETCH(Net, net);
    const FigureScene scene = buildScene(computeCrystal(inputsOf(cell, family, number)), {net});
    const Vec3 pole = toVec3(scene.selectedPole()->pole);
    QVERIFY(scene.trace.size() > 100);
    for (const Point2 &p : scene.trace) {
        const double angle = angleDeg(upperDirection(net, p), pole);
        QVERIFY2(std::abs(angle - 90) < 1e-3,
                 qPrintable(QStringLiteral("(%1, %2) lies %3 degrees from the pole, expected 90")
                                .arg(p.x)
                                .arg(p.y)
                                .arg(angle)));
    }
}

void TestFigureScene::measurementInTheCube_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("from");
    QTest::addColumn<PoleRef>("to");
    QTest::addColumn<double>("angle");
    QTest::addColumn<Vec3>("axis"); // in the cube's edges: a zone axis [u v w] up to sign
    QTest::newRow("(1 1 1) - (1 -1 1)") << 1 << 1 << PoleRef{3, false} << 70.5288 << Vec3{1, 0, -1};
    QTest::newRow("(1 1 1) - (1 1 -1)") << 1 << 1 << PoleRef{6, false} << 70.5288 << Vec3{1, -1, 0};
    QTest::newRow("(0 1 0) - (1 0 0)") << 3 << 1 << PoleRef{4, false} << 90.0 << Vec3{0, 0, 1};
    QTest::newRow("(-1 -1 0) - (-1 0 1)") << 2 << 1 << PoleRef{3, false} << 60.0 << Vec3{1, -1, 1};
    QTest::newRow("(-1 -1 0) - the other end of (-1 1 0)")
        << 2 << 1 << PoleRef{2, true} << 90.0 << Vec3{0, 0, 1};
    QTest::newRow("(0 -1 -1) - (-1 0 -1)") << 2 << 5 << PoleRef{4, false} << 60.0 << Vec3{1, 1, -1};
    QTest::newRow("(1 1 1) - (-1 1 -1), lower")
        << 1 << 1 << PoleRef{7, false} << 109.4712 << Vec3{1, 0, -1};
}

// The angle, the zone axis up to sign, the zone through both poles, and the
// axis drawn at its upper end.
void TestFigureScene::measurementInTheCube()
{
    QFETCH(int, family);
    QFETCH(int, from);
    QFETCH(PoleRef, to);
    QFETCH(double, angle);
    QFETCH(Vec3, axis);
    const FigureScene scene = buildScene(crystalOf(family, from), {}, PoleTrail(), to);
    QVERIFY(scene.measurement);
    const FigureMeasurement &m = *scene.measurement;
    QCOMPARE(m.from, scene.selected);
    QCOMPARE(scene.poles[std::size_t(m.to)].ref, to);
    QVERIFY2(std::abs(m.angle - angle) < 5e-4,
             qPrintable(QStringLiteral("angle %1, expected %2").arg(m.angle).arg(angle)));
    const Indices plus{int(axis.x), int(axis.y), int(axis.z)};
    const Indices minus = negated(plus);
    QVERIFY2(m.zoneAxis == plus || m.zoneAxis == minus,
             qPrintable(QStringLiteral("zone axis [%1], expected [%2] up to sign")
                            .arg(indicesText(m.zoneAxis), indicesText(plus))));
    QVERIFY(m.axisLabel == plus || m.axisLabel == minus);
    const Vec3 upperAxis = m.axisLabel == plus ? axis : -1.0 * axis;
    QVERIFY(upperAxis.z >= 0);
    MODEL_CHECK(vec2Mismatch(QStringLiteral("zone axis' place"), m.axisPlace,
                             place(Net::EqualAngle, upperAxis)));
    // An upper pole lies on the zone's upper half, a lower one on its lower half.
    for (int end : {m.from, m.to}) {
        const FigurePole &pole = scene.poles[std::size_t(end)];
        double nearest = 1e9;
        for (const Point2 &q : pole.upper ? m.zone : m.zoneBelow)
            nearest = std::min(nearest, std::hypot(pole.place.x - q.x, pole.place.y - q.y));
        QVERIFY2(nearest < 1.0,
                 qPrintable(QStringLiteral("pole %1 lies %2 from its zone").arg(end).arg(nearest)));
    }
}

// Weiss' zone law: the zone axis [u v w] of two planes (h k l) satisfies
// hu + kv + lw = 0 for both, and u a + v b + w c is normal to both poles.
void TestFigureScene::zoneLawInATriclinicCell()
{
    const Cell cell{40, 50, 60, 70, 80, 100, 17, 101, 250};
    for (int family = 1; family <= 3; ++family) {
        const Crystal crystal = computeCrystal(inputsOf(cell, family, 1));
        const Vec3 a = toVec3(crystal.corners[0]), b = toVec3(crystal.corners[2]),
                   c = toVec3(crystal.corners[6]);
        const FigureScene all = buildScene(crystal, {});
        for (const FigurePole &target : all.poles) {
            const FigureScene scene = buildScene(crystal, {}, PoleTrail(), target.ref);
            if (!scene.measurement || scene.measurement->zone.empty())
                continue;
            const Indices z = scene.measurement->zoneAxis;
            const Indices h1 = scene.selectedPole()->indices, h2 = target.indices;
            QCOMPARE(h1.h * z.h + h1.k * z.k + h1.l * z.l, 0);
            QCOMPARE(h2.h * z.h + h2.k * z.k + h2.l * z.l, 0);
            const Vec3 direction = double(z.h) * a + double(z.k) * b + double(z.l) * c;
            for (TVertex pole : {scene.selectedPole()->pole, target.pole})
                QVERIFY(std::abs(angleDeg(direction, toVec3(pole)) - 90) < 0.01);
        }
    }
}

// Turning phi1 carries the (1 1 1) pole round the small circle about z at
// 54.74 degrees: radius 100 tan(27.37) = 51.764 on the equal-angle net,
// 100 sqrt 2 sin(27.37) = 65.012 on the equal-area net.
void TestFigureScene::pathOfASweep()
{
    PoleTrail trail;
    for (int phi1 = 0; phi1 < 360; ++phi1)
        trail.add(crystalOf(1, 1, {float(phi1), 0, 0}).plane.pole);
    QCOMPARE(int(trail.points().size()), 360);
    const Crystal now = crystalOf(1, 1);
    for (auto [net, radius] :
         {std::pair{Net::EqualAngle, WulffRadius111}, {Net::EqualArea, SchmidtRadius111}}) {
        const FigureScene scene = buildScene(now, {net}, trail);
        QCOMPARE(int(scene.trail.size()), 1);
        QVERIFY(scene.trail.front().upper);
        QCOMPARE(int(scene.trail.front().points.size()), 360);
        for (const Point2 &p : scene.trail.front().points)
            QVERIFY2(std::abs(std::hypot(p.x, p.y) - radius) < 1e-3,
                     qPrintable(QStringLiteral("a point of the path at radius %1, expected %2")
                                    .arg(std::hypot(p.x, p.y))
                                    .arg(radius)));
    }
}

// Turning Phi carries the pole through both hemispheres: the path runs in
// pieces that each keep to one hemisphere and meet on the primitive; a jump
// (a reset) starts a new piece.
void TestFigureScene::pathAcrossTheEquator()
{
    PoleTrail trail;
    for (int Phi = 0; Phi <= 359; ++Phi)
        trail.add(crystalOf(1, 1, {0, float(Phi), 0}).plane.pole);
    const Crystal reset = crystalOf(1, 1, {0, 180, 0});
    trail.add(reset.plane.pole);
    const FigureScene scene = buildScene(reset, {}, trail);
    // Upper, lower, upper as Phi goes round, then the jump back to 180 alone.
    QCOMPARE(int(scene.trail.size()), 4);
    for (std::size_t i = 0; i < 2; ++i) {
        QCOMPARE(scene.trail[i].upper, !scene.trail[i + 1].upper);
        const Point2 end = scene.trail[i].points.back(), start = scene.trail[i + 1].points.front();
        QCOMPARE(end.x, start.x);
        QCOMPARE(end.y, start.y);
        QVERIFY(std::abs(std::hypot(end.x, end.y) - 100) < 1e-4);
    }
    QCOMPARE(int(scene.trail.back().points.size()), 1);
    for (const TrailLine &line : scene.trail)
        for (const Point2 &p : line.points)
            QVERIFY(std::hypot(p.x, p.y) <= 100 + 1e-4);
}

// The path never holds more than MaxPoints; it keeps the newest in order,
// and a repeated position is not a movement.
void TestFigureScene::pathKeepsItsNewestPoints()
{
    PoleTrail trail;
    const int added = 3 * int(PoleTrail::MaxPoints) + 17;
    for (int i = 0; i < added; ++i) {
        trail.add({float(i), 0, 0});
        trail.add({float(i), 0, 0});
        QVERIFY(trail.points().size() <= PoleTrail::MaxPoints);
    }
    const std::deque<TVertex> &points = trail.points();
    QVERIFY(points.size() >= PoleTrail::MaxPoints / 2);
    for (std::size_t i = 0; i < points.size(); ++i)
        QCOMPARE(points[i].x, float(added - int(points.size()) + int(i)));
    trail.clear();
    QVERIFY(trail.points().empty());
}

// In the start cube {111} on the equal-angle net, each of (r, r), (-r, r), ...
// holds an upper pole and a lower one: a click selects the upper, a click on
// the selected plane's place the other; away from the poles, nothing.
void TestFigureScene::clickSelectsAndSteps()
{
    const double r = R;
    struct Click {
        Point2 at;
        int selected, expected;
    };
    const Click clicks[] = {
        {{r, r}, 2, 1},  {{r, r}, 1, 6},  {{r, r}, 6, 1},  {{-r, -r}, 1, 2}, {{-r, -r}, 2, 5},
        {{r, -r}, 1, 3}, {{r, -r}, 3, 8}, {{-r, r}, 1, 4}, {{-r, r}, 4, 7},  {{r + 2, r - 2}, 2, 1},
    };
    for (const Click &click : clicks) {
        const FigureScene scene = buildScene(crystalOf(1, click.selected), {});
        const std::optional<PoleRef> plane = choiceAt(scene, click.at, 4.0);
        QVERIFY(plane);
        QCOMPARE(*plane, (PoleRef{click.expected, false}));
    }
    const FigureScene scene = buildScene(crystalOf(1, 1), {});
    QVERIFY(!choiceAt(scene, {0, 0}, 4.0));
    QVERIFY(!choiceAt(scene, {r + 5, r}, 4.0));

    // {110}: the other end of plane 1's normal, (1 1 0), selects plane 1.
    const FigureScene family110 = buildScene(crystalOf(2, 3), {});
    const std::optional<PoleRef> plane = choiceAt(family110, {Q, Q}, 4.0);
    QVERIFY(plane);
    QCOMPARE(*plane, (PoleRef{1, false}));
}

// Shift+click: never the selected pole itself; on a place of several poles,
// each further Shift+click steps to the next.
void TestFigureScene::shiftClickTargets()
{
    const FigureScene scene = buildScene(crystalOf(1, 1), {});
    const Point2 at{R, R};
    const std::optional<PoleRef> first = measureTargetAt(scene, at, 4.0, std::nullopt);
    QVERIFY(first);
    QCOMPARE(*first, (PoleRef{6, false}));
    const std::optional<PoleRef> again = measureTargetAt(scene, at, 4.0, first);
    QVERIFY(again);
    QCOMPARE(*again, (PoleRef{6, false}));
    const std::optional<PoleRef> other = measureTargetAt(scene, {R, -R}, 4.0, first);
    QVERIFY(other);
    QCOMPARE(*other, (PoleRef{3, false}));
    const std::optional<PoleRef> next = measureTargetAt(scene, {R, -R}, 4.0, other);
    QVERIFY(next);
    QCOMPARE(*next, (PoleRef{8, false}));
    QVERIFY(!measureTargetAt(scene, {0, 0}, 4.0, std::nullopt));
}

// A cell whose corners all coincide gives no finite normal: no pole, no trace,
// no selected pole, and no failure.
void TestFigureScene::degenerateCellDrawsNoPole()
{
    Crystal crystal = crystalOf(2, 3);
    crystal.corners.fill({0, 0, 0});
    PoleTrail trail;
    trail.add({NAN, NAN, NAN});
    const FigureScene scene = buildScene(crystal, {}, trail, PoleRef{1, false});
    QVERIFY(scene.poles.empty());
    QCOMPARE(scene.selected, -1);
    QVERIFY(scene.selectedPole() == nullptr);
    QVERIFY(scene.trace.empty());
    QVERIFY(scene.trail.empty());
    QVERIFY(!scene.measurement);
}

void TestFigureScene::readoutAzimuth_data()
{
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<QString>("expected");
    // A pole at theta = 0 or 180 (its (x, y) within 1e-9 of its length) has no azimuth.
    QTest::newRow("+z") << Vec3{0, 0, 1} << QStringLiteral("—");
    QTest::newRow("-z, length 100") << Vec3{0, 0, -100} << QStringLiteral("—");
    QTest::newRow("-0 x and y") << Vec3{-0.0, -0.0, 100} << QStringLiteral("—");
    QTest::newRow("1e-8 off +z at length 100") << Vec3{0, 1e-8, 100} << QStringLiteral("—");
    // Any other: from +x towards +y, with one decimal.
    QTest::newRow("1e-6 off +z, along -y") << Vec3{0, -1e-6, 1} << QStringLiteral("270.0°");
    QTest::newRow("+x") << Vec3{1, 0, 0} << QStringLiteral("0.0°");
    QTest::newRow("(1 1 1)") << Vec3{1, 1, 1} << QStringLiteral("45.0°");
    QTest::newRow("(-1 0 -1)") << Vec3{-1, 0, -1} << QStringLiteral("180.0°");
}

void TestFigureScene::readoutAzimuth()
{
    QFETCH(Vec3, v);
    QFETCH(QString, expected);
    QCOMPARE(azimuthText(v), expected);
}

void TestFigureScene::hemisphereShown_data()
{
    QTest::addColumn<Hemisphere>("hemisphere");
    QTest::newRow("upper") << Hemisphere::Upper;
    QTest::newRow("lower") << Hemisphere::Lower;
}

// With one hemisphere shown the figure keeps exactly the poles of both whose
// direction lies there (z above or below the equator), where they were, and
// the selected pole wherever it lies.
void TestFigureScene::hemisphereShown()
{
    QFETCH(Hemisphere, hemisphere);
    CrystalInputs in = inputsOf(Cell{40, 50, 60, 70, 80, 100, 30, 45, 60}, 2, 1);
    in.families = {{PoleKind::Plane, {1, 2, 3}, std::nullopt, true}};
    const Crystal crystal = computeCrystal(in);
    const FigureScene both = buildScene(crystal, {Net::EqualAngle, true});
    FigureOptions options{Net::EqualAngle, true};
    options.hemisphere = hemisphere;
    const FigureScene one = buildScene(crystal, options);
    const bool upper = hemisphere == Hemisphere::Upper;
    int kept = 0;
    for (const FigurePole &p : both.poles) {
        const FigurePole *found = findPole(one, p.ref);
        const bool selected = p.ref == PoleRef{1, false};
        const bool above = p.pole.z > 0;
        QVERIFY2(bool(found) == (selected || above == upper),
                 qPrintable(QStringLiteral("pole %1 (z %2)").arg(p.ref.number).arg(p.pole.z)));
        if (found) {
            ++kept;
            QCOMPARE(found->place.x, p.place.x);
            QCOMPARE(found->place.y, p.place.y);
        }
    }
    QCOMPARE(int(one.poles.size()), kept);
    QVERIFY(one.selectedPole());
}

// Hidden, the main window's family leaves the figure; the added families stay.
void TestFigureScene::mainFamilyHidden()
{
    CrystalInputs in;
    in.families = {{PoleKind::Plane, {1, 0, 0}, std::nullopt, true}};
    in.familyShown = false;
    const FigureScene scene = buildScene(computeCrystal(in), {Net::EqualAngle, true});
    QCOMPARE(int(scene.poles.size()), 6); // {100} of a cube
    for (const FigurePole &p : scene.poles)
        QCOMPARE(p.ref.family, 0);
    QVERIFY(!scene.selectedPole());
}

STEREON_TEST(TestFigureScene, None);
#include "tst_figure_scene.moc"
