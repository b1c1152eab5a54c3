// SPDX-License-Identifier: MIT
// Added families on the pole figure: their members and opposite ends, hidden
// families left out, a chosen member selected with its trace or zone circle,
// the direction of a plane's indices with the angle between them, the traces
// of marked planes, and, painted, their markers, a legend of what is drawn and
// labels that leave every mark clear. Expected values come from the metric of
// the textbook cell, not from the code under test.
#include "FigureTestSupport.h"
#include "TestMain.h"
#include "figure/FigureTexts.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace figuretest;
using namespace modeltest;

Q_DECLARE_METATYPE(PoleKind)
Q_DECLARE_METATYPE(Construction)
Q_DECLARE_METATYPE(FamilySpec)

// Each bar of a text: its first character and how many it covers.
using Bars = std::vector<std::pair<qsizetype, qsizetype>>;
Q_DECLARE_METATYPE(Bars)

namespace
{

FamilySpec plane(int h, int k, int l)
{
    return {PoleKind::Plane, {h, k, l}, std::nullopt, true};
}

FamilySpec direction(int u, int v, int w)
{
    return {PoleKind::Direction, {u, v, w}, std::nullopt, true};
}

Crystal crystalWith(const std::vector<FamilySpec> &families, CellParameters cell = {},
                    std::optional<PointGroup> group = std::nullopt, EulerAngles euler = {})
{
    CrystalInputs in;
    in.cell = cell;
    in.euler = euler;
    in.families = families;
    in.pointGroup = group;
    return computeCrystal(in);
}

int polesOf(const FigureScene &scene, int family)
{
    return int(std::count_if(scene.poles.begin(), scene.poles.end(),
                             [family](const FigurePole &p) { return p.ref.family == family; }));
}

// The angle between the plane (h k l) and the direction [h k l] of a cell,
// from its metric: cos = (h^2 + k^2 + l^2) / (|h a* + k b* + l c*| |h a + k b + l c|),
// with the reciprocal metric the inverse of the metric G.
double planeDirectionAngle(const CellParameters &cell, Indices i)
{
    const double a = cell.edgeA, b = cell.edgeB, c = cell.edgeC;
    const double ca = std::cos(radians(cell.alfa)), cb = std::cos(radians(cell.beta)),
                 cg = std::cos(radians(cell.gamma));
    const double G[3][3] = {{a * a, a * b * cg, a * c * cb},
                            {a * b * cg, b * b, b * c * ca},
                            {a * c * cb, b * c * ca, c * c}};
    const double det = G[0][0] * (G[1][1] * G[2][2] - G[1][2] * G[2][1]) -
                       G[0][1] * (G[1][0] * G[2][2] - G[1][2] * G[2][0]) +
                       G[0][2] * (G[1][0] * G[2][1] - G[1][1] * G[2][0]);
    double inverse[3][3];
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            const int r1 = (k + 1) % 3, r2 = (k + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inverse[r][k] = (G[r1][c1] * G[r2][c2] - G[r1][c2] * G[r2][c1]) / det;
        }
    const double v[3] = {double(i.h), double(i.k), double(i.l)};
    double normal = 0, length = 0, dot = 0;
    for (int r = 0; r < 3; ++r) {
        dot += v[r] * v[r];
        for (int k = 0; k < 3; ++k) {
            normal += v[r] * inverse[r][k] * v[k];
            length += v[r] * G[r][k] * v[k];
        }
    }
    return degrees(std::acos(std::min(1.0, dot / std::sqrt(normal * length))));
}

} // namespace

class TestFigureFamilies : public QObject
{
    Q_OBJECT

private slots:
    void membersAndOppositeEnds_data();
    void membersAndOppositeEnds();
    void hiddenFamilyLeftOut();
    void chosenMemberSelected_data();
    void chosenMemberSelected();
    void planeAndDirectionAngle_data();
    void planeAndDirectionAngle();
    void markedTraces();
    void equatorialTrace_data();
    void equatorialTrace();
    void clickStepsThroughOnePlace();
    void markersByKind_data();
    void markersByKind();
    void equatorialPolesFilled_data();
    void equatorialPolesFilled();
    void legendListsWhatIsDrawn();
    void absentFamilyMarkedInLegend();
    void barredIndices_data();
    void barredIndices();
    void legendWritesIndicesAsLabels_data();
    void legendWritesIndicesAsLabels();
    void legendBarIsPainted();
    void labelsLeaveTheMarksClear();
};

void TestFigureFamilies::membersAndOppositeEnds_data()
{
    QTest::addColumn<FamilySpec>("family");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("opposite");
    QTest::addColumn<int>("poles");
    // The members (International Tables' multiplicities) and, with the option,
    // the opposite ends of those whose opposite is no member.
    QTest::newRow("{100} in m-3m") << plane(1, 0, 0) << "m-3m" << true << 6;
    QTest::newRow("{111} in m-3m") << plane(1, 1, 1) << "m-3m" << true << 8;
    QTest::newRow("{111} in 23, with opposite ends") << plane(1, 1, 1) << "23" << true << 8;
    QTest::newRow("{111} in 23, without") << plane(1, 1, 1) << "23" << false << 4;
    QTest::newRow("<111> in 23, without") << direction(1, 1, 1) << "23" << false << 4;
    QTest::newRow("{123} in m-3m") << plane(1, 2, 3) << "m-3m" << false << 48;
}

void TestFigureFamilies::membersAndOppositeEnds()
{
    QFETCH(FamilySpec, family);
    QFETCH(QString, group);
    QFETCH(bool, opposite);
    QFETCH(int, poles);
    const Crystal crystal = crystalWith({family}, {}, pointGroupFromSymbol(group.toStdString()));
    const FigureScene scene = buildScene(crystal, {Net::EqualAngle, opposite});
    QCOMPARE(polesOf(scene, 0), poles);
    QCOMPARE(int(scene.families.size()), 1);
    // Every pole lies where its direction projects, and a plane's along its normal.
    for (const FigurePole &p : scene.poles) {
        if (p.ref.family != 0)
            continue;
        QCOMPARE(p.kind, family.kind);
        MODEL_CHECK(vec2Mismatch("place", p.place, place(Net::EqualAngle, toVec3(p.pole))));
        const Vec3 along = Vec3{double(p.indices.h), double(p.indices.k), double(p.indices.l)};
        QVERIFY2(angleDeg(toVec3(p.pole), along) < 1e-3, qPrintable(vecText(toVec3(p.pole))));
    }
}

// A family the user hides has no pole, no legend entry and no choice.
void TestFigureFamilies::hiddenFamilyLeftOut()
{
    FamilySpec hidden = plane(1, 1, 0);
    hidden.shown = false;
    const FigureScene scene = buildScene(crystalWith({hidden, plane(1, 0, 0)}), {});
    QCOMPARE(polesOf(scene, 0), 0);
    QCOMPARE(polesOf(scene, 1), 6);
    QCOMPARE(int(scene.families.size()), 1);
    QCOMPARE(scene.families.front().index, 1);
}

void TestFigureFamilies::chosenMemberSelected_data()
{
    QTest::addColumn<FamilySpec>("family");
    QTest::addColumn<Vec3>("along"); // the first member's direction
    QTest::newRow("the plane (1 1 0)") << plane(1, 1, 0) << Vec3{1, 1, 0};
    QTest::newRow("the direction [1 1 1]") << direction(1, 1, 1) << Vec3{1, 1, 1};
}

// The first member chosen: it is the selected pole, and its great circle (a
// plane's trace, a direction's zone circle) lies 90 degrees from it.
void TestFigureFamilies::chosenMemberSelected()
{
    QFETCH(FamilySpec, family);
    QFETCH(Vec3, along);
    CrystalInputs in;
    in.families = {family};
    in.chosen = PoleChoice{0, 0};
    const FigureScene scene = buildScene(computeCrystal(in), {});
    const FigurePole *selected = scene.selectedPole();
    QVERIFY(selected);
    QCOMPARE(selected->ref, (PoleRef{0, false, 0}));
    QVERIFY(angleDeg(toVec3(selected->pole), along) < 1e-3);
    QVERIFY(!scene.trace.empty());
    for (const Point2 &p : scene.trace) {
        const Vec3 v = upperDirection(Net::EqualAngle, p);
        QVERIFY2(std::abs(angleDeg(v, along) - 90) < 0.05, qPrintable(vecText(v)));
    }
}

void TestFigureFamilies::planeAndDirectionAngle_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<Indices>("indices");
    // The designed construction draws a cell of the angles set while at most one
    // differs from 90 degrees; the exact one always does.
    QTest::addColumn<Construction>("construction");
    QTest::newRow("(1 1 0) in a cube")
        << CellParameters{} << Indices{1, 1, 0} << Construction::Designed;
    QTest::newRow("(1 3 0) tetragonal")
        << CellParameters{50, 50, 30, 90, 90, 90} << Indices{1, 3, 0} << Construction::Designed;
    QTest::newRow("(1 3 0) monoclinic beta 100")
        << CellParameters{40, 50, 60, 90, 100, 90} << Indices{1, 3, 0} << Construction::Designed;
    QTest::newRow("(1 1 1) triclinic, exact")
        << CellParameters{40, 50, 60, 80, 100, 110} << Indices{1, 1, 1} << Construction::Exact;
}

// With the direction of a selected plane shown: it has the plane's indices,
// lies where u a + v b + w c points, and makes with the plane's pole the angle
// the metric gives (0 in a cube and for (1 3 0) in a tetragonal cell).
void TestFigureFamilies::planeAndDirectionAngle()
{
    QFETCH(CellParameters, cell);
    QFETCH(Indices, indices);
    QFETCH(Construction, construction);
    CrystalInputs in;
    in.cell = cell;
    in.construction = construction;
    in.families = {plane(indices.h, indices.k, indices.l)};
    in.chosen = PoleChoice{0, 0};
    in.companion = true;
    const Crystal crystal = computeCrystal(in);
    const FigureScene scene = buildScene(crystal, {});
    QVERIFY(scene.companion);
    const FigureCompanion &c = *scene.companion;
    QCOMPARE(c.pole.kind, PoleKind::Direction);
    QCOMPARE(c.pole.indices, indices);
    const Vec3 a = toVec3(crystal.corners[0]), b = toVec3(crystal.corners[2]),
               cEdge = toVec3(crystal.corners[6]);
    const Vec3 expected = double(indices.h) * a + double(indices.k) * b + double(indices.l) * cEdge;
    QVERIFY(angleDeg(toVec3(c.pole.pole), expected) < 1e-3);
    const double angle = planeDirectionAngle(cell, indices);
    QVERIFY2(std::abs(c.angle - angle) < 1e-3,
             qPrintable(QStringLiteral("angle %1, expected %2").arg(c.angle).arg(angle)));
    if (cell.beta == 100.0f)
        QVERIFY(angle > 1);
    QVERIFY(!c.arc.empty() || angle < 1e-6);
}

// Each marked plane's trace is drawn: the great circle 90 degrees from its pole.
void TestFigureFamilies::markedTraces()
{
    const FigureScene scene = buildScene(crystalWith({plane(1, 0, 0)}), {}, PoleTrail(),
                                         std::nullopt, {PoleRef{0, false, 0}, PoleRef{3, false}});
    QCOMPARE(int(scene.traces.size()), 2);
    const FigurePole *first = findPole(scene, PoleRef{0, false, 0});
    QVERIFY(first);
    for (const Point2 &p : scene.traces.front())
        QVERIFY(std::abs(angleDeg(upperDirection(Net::EqualAngle, p), toVec3(first->pole)) - 90) <
                0.05);
}

void TestFigureFamilies::equatorialTrace_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<Construction>("construction");
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<Indices>("member");
    // Planes whose pole lies at theta = 0 or 180: the plane lies in the equator.
    QTest::newRow("cube, designed, (0 0 1)")
        << CellParameters{} << Construction::Designed << EulerAngles{} << Indices{0, 0, 1};
    QTest::newRow("cube, exact, (0 0 -1)")
        << CellParameters{} << Construction::Exact << EulerAngles{} << Indices{0, 0, -1};
    QTest::newRow("hexagonal, exact, turned 40 about z, (0 0 1)")
        << CellParameters{30, 30, 50, 90, 90, 120} << Construction::Exact << EulerAngles{40, 0, 0}
        << Indices{0, 0, 1};
}

// The trace of a plane lying in the equator, selected and marked, is the whole
// primitive: every point at radius 100, all round it.
void TestFigureFamilies::equatorialTrace()
{
    QFETCH(CellParameters, cell);
    QFETCH(Construction, construction);
    QFETCH(EulerAngles, euler);
    QFETCH(Indices, member);
    CrystalInputs in;
    in.cell = cell;
    in.construction = construction;
    in.euler = euler;
    in.families = {plane(std::abs(member.h), std::abs(member.k), std::abs(member.l))};
    in.showPlane = true;
    const std::vector<FamilyMember> members = computeCrystal(in).members.at(0);
    const auto found =
        std::find_if(members.begin(), members.end(),
                     [member](const FamilyMember &m) { return m.indices == member; });
    QVERIFY(found != members.end());
    in.chosen = PoleChoice{0, int(found - members.begin())};
    for (Net net : {Net::EqualAngle, Net::EqualArea}) {
        const FigureScene scene = buildScene(computeCrystal(in), {net, true}, PoleTrail(),
                                             std::nullopt, {PoleRef{in.chosen->member, false, 0}});
        QVERIFY(scene.selectedPole());
        QCOMPARE(int(scene.traces.size()), 1);
        for (const Polyline &trace : {scene.trace, scene.traces.front()}) {
            QVERIFY(trace.size() >= 3);
            std::vector<double> azimuths;
            for (const Point2 &p : trace) {
                QVERIFY2(
                    std::abs(std::hypot(p.x, p.y) - PrimitiveRadius) < 1e-6,
                    qPrintable(QStringLiteral("(%1, %2) off the primitive").arg(p.x).arg(p.y)));
                azimuths.push_back(std::atan2(p.y, p.x) * 180 / M_PI);
            }
            std::sort(azimuths.begin(), azimuths.end());
            double gap = azimuths.front() + 360 - azimuths.back();
            for (std::size_t i = 1; i < azimuths.size(); ++i)
                gap = std::max(gap, azimuths[i] - azimuths[i - 1]);
            QVERIFY2(gap < 5, qPrintable(QStringLiteral("a gap of %1 degrees").arg(gap)));
        }
    }
}

// Where the designed planes' poles and an added family's lie on one place,
// clicks step through all of them and come back: at (R, R) of the cube, (1 1 1)
// and (1 1 -1) of each.
void TestFigureFamilies::clickStepsThroughOnePlace()
{
    CrystalInputs in;
    in.families = {plane(1, 1, 1)};
    std::vector<PoleRef> seen;
    for (int click = 0; click < 5; ++click) {
        const FigureScene scene = buildScene(computeCrystal(in), {});
        const std::optional<PoleRef> next = choiceAt(scene, {R, R}, 4.0);
        QVERIFY(next);
        seen.push_back(*next);
        if (next->family < 0) {
            in.setPlaneOf(1, next->number);
            in.chosen.reset();
        } else {
            in.chosen = PoleChoice{next->family, next->number};
        }
    }
    QCOMPARE(seen.size(), std::size_t(5));
    QCOMPARE(seen[4], seen[0]);
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            QVERIFY(seen[i] != seen[j]);
    QCOMPARE(std::count_if(seen.begin(), seen.begin() + 4, [](PoleRef r) { return r.family < 0; }),
             2);
}

void TestFigureFamilies::markersByKind_data()
{
    QTest::addColumn<PoleKind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shape");
    QTest::newRow("planes as dots") << PoleKind::Plane << 0 << "dot";
    QTest::newRow("a second family, of directions, as triangles")
        << PoleKind::Direction << 1 << "triangle";
    QTest::newRow("a third, of directions, as squares") << PoleKind::Direction << 2 << "square";
}

// Painted at 1600 pixels, an upper pole's mark (in the family's colour) fills
// what its shape holds: a square its corners, a triangle (point up) its lower
// corners only, a dot neither; sampled by a turned triclinic cell's first
// upper member whose mark stands clear of every other pole.
void TestFigureFamilies::markersByKind()
{
    QFETCH(PoleKind, kind);
    QFETCH(int, index);
    QFETCH(QString, shape);
    std::vector<FamilySpec> families(std::size_t(index) + 1, plane(0, 0, 1));
    families[std::size_t(index)] = {kind, {1, 2, 3}, std::nullopt, true};
    for (std::size_t f = 0; f < std::size_t(index); ++f)
        families[f].shown = false;
    const Crystal crystal =
        crystalWith(families, {40, 50, 60, 80, 100, 110}, std::nullopt, {20, 30, 40});
    const FigureScene scene = buildScene(crystal, {Net::EqualAngle, false});
    const QImage image = paintImage(scene, QSize(1600, 1600));
    const FigureLayout layout = figureLayout(QSizeF(1600, 1600), scene, false);
    const double size = 3.6 * layout.unit; // the filled mark's size
    const FigurePole *sample = nullptr;
    for (const FigurePole &p : scene.poles) {
        if (p.ref.family != index || !p.upper || std::hypot(p.place.x, p.place.y) > 80)
            continue;
        const bool clear = std::all_of(scene.poles.begin(), scene.poles.end(), [&](const auto &q) {
            return &q == &p ||
                   std::hypot(q.place.x - p.place.x, q.place.y - p.place.y) * layout.scale > 40;
        });
        if (clear) {
            sample = &p;
            break;
        }
    }
    QVERIFY2(sample, "no upper pole stands clear of the others");
    const QPointF at = layout.toPixel(sample->place);
    const QColor colour = familyColour(index);
    const auto filled = [&](double dx, double dy) {
        return nearColour(QColor(pixelAt(image, at + QPointF(dx, dy) * size)), colour, 40);
    };
    QVERIFY2(filled(0, 0), "the mark's middle is not in the family's colour");
    const bool square = shape == QLatin1String("square");
    const bool triangle = shape == QLatin1String("triangle");
    QCOMPARE(filled(-0.8, -0.8), square);
    QCOMPARE(filled(0.8, -0.8), square);
    QCOMPARE(filled(-0.95, 0.55), square || triangle);
    QCOMPARE(filled(0.95, 0.55), square || triangle);
}

// The legend names only what the figure draws: no path, measurement or
// companion entry without them; an entry for each shown family.
void TestFigureFamilies::equatorialPolesFilled_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<FamilySpec>("family");
    // Exact cells with alpha = beta = 90 degrees, not turned: c* lies along z, so
    // the planes (h k 0) and the directions [u v 0] lie on the equator.
    const CellParameters hexagonal{30, 30, 50, 90, 90, 120};
    QTest::newRow("hexagonal {10-10}") << hexagonal << plane(1, 0, 0);
    QTest::newRow("hexagonal {11-20}") << hexagonal << plane(1, 1, 0);
    QTest::newRow("hexagonal <2-1-10>") << hexagonal << direction(1, 0, 0);
    QTest::newRow("cubic {100}") << CellParameters{} << plane(1, 0, 0);
    QTest::newRow("cubic {110}") << CellParameters{} << plane(1, 1, 0);
}

// A pole on the equator, and the other end of its normal, count as upper: drawn
// filled, its mark's middle in the family's colour where a lower pole's open
// ring would leave the primitive's ink.
void TestFigureFamilies::equatorialPolesFilled()
{
    QFETCH(CellParameters, cell);
    QFETCH(FamilySpec, family);
    CrystalInputs in;
    in.cell = cell;
    in.construction = Construction::Exact;
    in.families = {family};
    const FigureScene scene = buildScene(computeCrystal(in), {Net::EqualAngle, true});
    const QSize size(1600, 1600);
    const QImage image = paintImage(scene, size);
    const FigureLayout layout = figureLayout(QSizeF(size), scene, false);
    int onEquator = 0;
    for (const FigurePole &p : scene.poles) {
        if (p.ref.family != 0)
            continue;
        const QString where = QStringLiteral("%1 %2").arg(p.ref.number).arg(p.ref.opposite);
        const bool equatorial = p.indices.l == 0;
        QVERIFY2(p.upper == (p.indices.l >= 0), qPrintable(where));
        if (!equatorial)
            continue;
        ++onEquator;
        QVERIFY2(std::abs(std::hypot(p.place.x, p.place.y) - PrimitiveRadius) < 1e-4,
                 qPrintable(where));
        const QColor middle(pixelAt(image, layout.toPixel(p.place)));
        QVERIFY2(nearColour(middle, familyColour(0), 40),
                 qPrintable(where + QStringLiteral(": not filled, ") + middle.name()));
    }
    QVERIFY(onEquator >= 4);
}

void TestFigureFamilies::legendListsWhatIsDrawn()
{
    FamilySpec hidden = plane(1, 1, 0);
    hidden.shown = false;
    const FigureScene plain = buildScene(crystalWith({plane(1, 0, 0), hidden}), {});
    const auto marks = [](const FigureScene &scene) {
        QStringList names;
        for (const LegendEntry &e : figureLayout(QSizeF(800, 800), scene, true).items)
            if (e.mark != LegendEntry::Mark::LeftOut)
                names << (e.mark == LegendEntry::Mark::Family ? e.text
                                                              : QString::number(int(e.mark)));
        return names;
    };
    // Upper and lower designed poles, the selected plane, {1 0 0}; not {1 1 0}.
    const QStringList expected = {QString::number(int(LegendEntry::Mark::Upper)),
                                  QString::number(int(LegendEntry::Mark::Lower)),
                                  QString::number(int(LegendEntry::Mark::Selected)),
                                  QStringLiteral("{1 0 0}")};
    QCOMPARE(marks(plain), expected);
}

// With a crystal whose space group is body-centred (x + 1/2, y + 1/2, z + 1/2),
// the legend marks {1 0 0} (h + k + l odd) absent, and {1 1 0} not.
void TestFigureFamilies::absentFamilyMarkedInLegend()
{
    CrystalInputs in;
    Material body;
    body.name = "Iron";
    body.lengths = {2.8665, 2.8665, 2.8665};
    body.angles = {90, 90, 90};
    const SymmetryMatrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    body.spaceGroup = {0, "I 1", {{identity, {0, 0, 0}}, {identity, {12, 12, 12}}}};
    in.material = body;
    in.families = {plane(1, 0, 0), plane(1, 1, 0)};
    QStringList families;
    for (const LegendEntry &e :
         figureLayout(QSizeF(800, 800), buildScene(computeCrystal(in), {}), true).items)
        if (e.mark == LegendEntry::Mark::Family)
            families << e.text;
    QCOMPARE(families, (QStringList{QStringLiteral("{1 0 0} absent"), QStringLiteral("{1 1 0}")}));
}

void TestFigureFamilies::barredIndices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Bars>("bars"); // first character under a bar, and how many
    QTest::newRow("four indices") << QStringLiteral("{1 0 \u22121 0}")
                                  << QStringLiteral("{1 0 1 0}") << Bars{{5, 1}};
    QTest::newRow("two bars") << QStringLiteral("<2 \u22121 \u22121 0>")
                              << QStringLiteral("<2 1 1 0>") << Bars{{3, 1}, {5, 1}};
    QTest::newRow("two digits, ASCII minus")
        << QStringLiteral("[12 -3 0]") << QStringLiteral("[12 3 0]") << Bars{{4, 1}};
    QTest::newRow("in a sentence")
        << QStringLiteral("direction [\u221210 0 1] of the selected plane")
        << QStringLiteral("direction [10 0 1] of the selected plane") << Bars{{11, 2}};
    QTest::newRow("a dash that is no sign")
        << QStringLiteral("Wulff net (equal-angle) - 2")
        << QStringLiteral("Wulff net (equal-angle) - 2") << Bars{};
}

// A bar over the digits of every negative index, and no minus sign left.
void TestFigureFamilies::barredIndices()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(Bars, bars);
    const BarredText barred = barredText(text);
    QCOMPARE(barred.text, written);
    QVERIFY2(barred.bars == bars,
             qPrintable(
                 QStringLiteral("%1 bars, expected %2").arg(barred.bars.size()).arg(bars.size())));
}

void TestFigureFamilies::legendWritesIndicesAsLabels_data()
{
    QTest::addColumn<FamilySpec>("family");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Bars>("bars");
    FamilySpec prism = plane(1, 0, 0);
    prism.four = FourIndices{1, 0, -1, 0};
    FamilySpec axis = direction(1, 0, 0);
    axis.four = FourIndices{2, -1, -1, 0};
    QTest::newRow("{1 0 -1 0}") << prism << QStringLiteral("{1 0 1 0}") << Bars{{5, 1}};
    QTest::newRow("<2 -1 -1 0>") << axis << QStringLiteral("<2 1 1 0>") << Bars{{3, 1}, {5, 1}};
}

// A family's legend entry writes its indices as its labels do: the digits,
// a bar over each negative one, no minus sign.
void TestFigureFamilies::legendWritesIndicesAsLabels()
{
    QFETCH(FamilySpec, family);
    QFETCH(QString, written);
    QFETCH(Bars, bars);
    const CellParameters hexagonal{30, 30, 49, 90, 90, 120};
    const FigureScene scene = buildScene(crystalWith({family}, hexagonal), {});
    const FigureLayout layout = figureLayout(QSizeF(800, 800), scene, true);
    const auto entry =
        std::find_if(layout.items.begin(), layout.items.end(),
                     [](const LegendEntry &e) { return e.mark == LegendEntry::Mark::Family; });
    QVERIFY(entry != layout.items.end());
    QVERIFY2(!entry->text.contains(QChar(0x2212)) && !entry->text.contains(QLatin1Char('-')),
             qPrintable(entry->text));
    QCOMPARE(entry->text, written);
    QVERIFY(entry->bars == bars);
}

// {1 -1 0} and {1 1 0} of a cube are one family: their legends differ only in
// the bar, a thin line over the second digit, where the other has paper.
void TestFigureFamilies::legendBarIsPainted()
{
    const QSize size(800, 800);
    const FigureScene barred = buildScene(crystalWith({plane(1, -1, 0)}), {});
    const FigureScene plain = buildScene(crystalWith({plane(1, 1, 0)}), {});
    const QRect strip = figureLayout(QSizeF(size), barred, true).legend.toRect();
    QCOMPARE(figureLayout(QSizeF(size), plain, true).legend.toRect(), strip);
    const QImage a = paintImage(barred, size, true).copy(strip);
    const QImage b = paintImage(plain, size, true).copy(strip);
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                QVERIFY2(!isInk(b.pixel(x, y)), "the bar is not over paper");
            }
    QVERIFY2(!changed.isEmpty(), "no bar is painted");
    QVERIFY2(changed.height() <= 3 && changed.width() >= 3 && changed.width() <= 12,
             qPrintable(QStringLiteral("the change is %1 x %2 pixels, not a bar over one digit")
                            .arg(changed.width())
                            .arg(changed.height())));
    // Under the bar, within a text's height, the digit's ink in both pictures.
    bool digitBelow = false;
    for (int y = changed.bottom() + 1; y < std::min(a.height(), changed.bottom() + 16); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x)
            digitBelow = digitBelow || isInk(b.pixel(x, y));
    QVERIFY2(digitBelow, "no digit under the bar");
}

// In the cubic standard projection up to index 3 every filled mark keeps its
// colour at its centre: no label is drawn over a pole.
void TestFigureFamilies::labelsLeaveTheMarksClear()
{
    std::vector<FamilySpec> families;
    for (int h = 1; h <= 3; ++h)
        for (int k = 0; k <= h; ++k)
            for (int l = 0; l <= k; ++l)
                families.push_back(plane(h, k, l));
    const FigureScene scene = buildScene(crystalWith(families), {});
    const QImage image = paintImage(scene, QSize(800, 800));
    const FigureLayout layout = figureLayout(QSizeF(800, 800), scene, false);
    for (const FigurePole &p : scene.poles) {
        if (!p.upper || int(&p - scene.poles.data()) == scene.selected)
            continue;
        const QColor found(pixelAt(image, layout.toPixel(p.place)));
        // Coinciding poles of several families show one of their colours.
        const bool coloured = found.saturation() > 90 || found.value() < 80;
        QVERIFY2(coloured, qPrintable(QStringLiteral("%1 at %2: the mark's centre is %3")
                                          .arg(poleText(p), pointText(layout.toPixel(p.place)),
                                               QColor(found).name())));
    }
}

STEREON_TEST(TestFigureFamilies, Gui);
#include "tst_figure_families.moc"
