// SPDX-License-Identifier: MIT
// Where the pole figure's labels go: inside the area, clear of one another, of
// every mark and of the obstacles; each at the nearest free spot beside its
// mark that is nearer to it than to any other, the first label first; then, a
// little further out with a leader line that crosses nothing; and the labels
// that find no room left out.
// Expected places are worked out by hand from the geometry of small fixtures,
// or by a brute-force search that tries every candidate against every mark,
// obstacle and earlier label.
#include "Sequence.h"
#include "TestMain.h"
#include "figure/LabelPlacement.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace
{

struct Scene {
    std::vector<MarkDisc> marks;
    std::vector<LabelBlock> labels;
    LabelSpace space;
};

} // namespace

Q_DECLARE_METATYPE(Rect2)
Q_DECLARE_METATYPE(std::vector<Rect2>)
Q_DECLARE_METATYPE(Point2)
Q_DECLARE_METATYPE(std::vector<MarkDisc>)
Q_DECLARE_METATYPE(std::vector<LabelBlock>)
Q_DECLARE_METATYPE(Scene)

namespace
{

// The figure as painted at 800 x 800: the primitive circle, the gap between a
// mark and a label, the marks' radii and the labels' size.
const Point2 Centre{400, 400};
constexpr double Radius = 370, Gap = 3, Dot = 3.6, Ring = 7.2, LabelHeight = 15;
constexpr double LabelWidths[] = {34, 40, 46};
const Rect2 Paper{0, 0, 800, 800};

// How close a computed edge must come to one worked out by hand.
constexpr double Tolerance = 1e-9;
// How much closer than the gap a label may come to a mark's disc.
constexpr double Slack = 1e-6;

QString text(const Rect2 &box)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(box.left, 0, 'f', 3)
        .arg(box.top, 0, 'f', 3)
        .arg(box.right, 0, 'f', 3)
        .arg(box.bottom, 0, 'f', 3);
}

QString text(const std::optional<PlacedLabel> &label)
{
    if (!label)
        return QStringLiteral("left out");
    return text(label->box) + (label->leader ? QStringLiteral(" with a leader") : QString());
}

bool near(const Rect2 &a, const Rect2 &b)
{
    return std::abs(a.left - b.left) <= Tolerance && std::abs(a.top - b.top) <= Tolerance &&
           std::abs(a.right - b.right) <= Tolerance && std::abs(a.bottom - b.bottom) <= Tolerance;
}

bool overlap(const Rect2 &a, const Rect2 &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool within(const Rect2 &box, const Rect2 &area)
{
    return box.left >= area.left && box.right <= area.right && box.top >= area.top &&
           box.bottom <= area.bottom;
}

// From the centre of `mark` to the nearest point of `box`.
double centreDistance(const MarkDisc &mark, const Rect2 &box)
{
    const double x = std::max({box.left - mark.centre.x, 0.0, mark.centre.x - box.right});
    const double y = std::max({box.top - mark.centre.y, 0.0, mark.centre.y - box.bottom});
    return std::hypot(x, y);
}

Point2 middle(const Rect2 &box)
{
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// A box of `width` x `height` with its top left corner at (x, y).
Rect2 boxAt(double x, double y, double width, double height)
{
    return {x, y, x + width, y + height};
}

LabelSpace figureSpace(std::vector<Rect2> obstacles = {})
{
    return {Paper, Centre, Gap, std::move(obstacles)};
}

// One label for each mark, in the marks' reverse order, widths in turn.
std::vector<LabelBlock> oneLabelEach(std::size_t marks)
{
    std::vector<LabelBlock> labels;
    for (std::size_t i = marks; i-- > 0;)
        labels.push_back({i, LabelWidths[i % 3], LabelHeight});
    return labels;
}

// Marks spread like poles: directions uniform over the upper hemisphere, at
// their equal-angle places; one in five a ring (a pole below).
Scene polesScene(int count, std::uint64_t seed, std::vector<Rect2> obstacles = {})
{
    Scene scene;
    Sequence random(seed);
    for (int i = 0; i < count; ++i) {
        const double z = random.next(), azimuth = 2 * std::numbers::pi * random.next();
        const double r = Radius * std::sqrt(1 - z * z) / (1 + z);
        scene.marks.push_back({{Centre.x + r * std::cos(azimuth), Centre.y + r * std::sin(azimuth)},
                               i % 5 == 0 ? Ring : Dot});
    }
    scene.labels = oneLabelEach(scene.marks.size());
    scene.space = figureSpace(std::move(obstacles));
    return scene;
}

// Marks crowded within 25 pixels of one point.
Scene clusterScene()
{
    Scene scene;
    Sequence random(7);
    for (int i = 0; i < 40; ++i) {
        const double r = 25 * std::sqrt(random.next()), a = 2 * std::numbers::pi * random.next();
        scene.marks.push_back({{300 + r * std::cos(a), 250 + r * std::sin(a)}, Dot});
    }
    scene.labels = oneLabelEach(scene.marks.size());
    scene.space = figureSpace();
    return scene;
}

// Marks all round the primitive circle, with the axes' letters and a title block.
Scene rimScene()
{
    Scene scene;
    for (int i = 0; i < 90; ++i) {
        const double a = 2 * std::numbers::pi * i / 90;
        scene.marks.push_back({{Centre.x + Radius * std::cos(a), Centre.y + Radius * std::sin(a)},
                               i % 2 ? Dot : Ring});
    }
    scene.labels = oneLabelEach(scene.marks.size());
    scene.space = figureSpace({{0, 0, 150, 36}, {775, 405, 787, 419}, {370, 14, 382, 28}});
    return scene;
}

// Many labels on one mark, several marks on one place, and a mark in a corner.
Scene onePlaceScene()
{
    Scene scene;
    scene.marks = {{{300, 300}, Dot},
                   {{500, 520}, Dot},
                   {{500, 520}, Ring},
                   {{500, 520}, Dot},
                   {{6, 794}, Dot}};
    for (int i = 0; i < 12; ++i)
        scene.labels.push_back({0, LabelWidths[i % 3], LabelHeight * (1 + i % 2)});
    for (std::size_t mark : {3, 1, 2, 4, 1})
        scene.labels.push_back({mark, 40, LabelHeight});
    scene.space = figureSpace();
    return scene;
}

// The poles of a cubic crystal's planes with indices up to 3, upper hemisphere
// (the equator's both ends), at their equal-angle places.
Scene cubeScene()
{
    Scene scene;
    for (int h = -3; h <= 3; ++h)
        for (int k = -3; k <= 3; ++k)
            for (int l = 0; l <= 3; ++l) {
                if (std::gcd(std::gcd(std::abs(h), std::abs(k)), l) != 1)
                    continue;
                const double n = std::sqrt(double(h * h + k * k + l * l)), z = l / n;
                scene.marks.push_back(
                    {{Centre.x + Radius * h / n / (1 + z), Centre.y - Radius * k / n / (1 + z)},
                     Dot});
            }
    scene.labels = oneLabelEach(scene.marks.size());
    scene.space = figureSpace({{0, 0, 150, 36}});
    return scene;
}

void addScenes()
{
    QTest::addColumn<Scene>("scene");
    QTest::newRow("random 150") << polesScene(150, 1);
    QTest::newRow("random 400 with obstacles")
        << polesScene(400, 2, {{0, 0, 150, 36}, {775, 405, 787, 419}, {200, 300, 260, 340}});
    QTest::newRow("dense cluster") << clusterScene();
    QTest::newRow("circle's edge") << rimScene();
    QTest::newRow("one place") << onePlaceScene();
    QTest::newRow("cube to index 3") << cubeScene();
}

// Whether some point a + t (b - a), t in [0, 1], lies strictly inside `box`:
// the t where x lies strictly between the box's sides, meeting the t where y
// does, meet [0, 1] in more than a point.
bool passesThrough(Point2 a, Point2 b, const Rect2 &box)
{
    double low = 0, high = 1;
    const auto within = [&](double from, double to, double lo, double hi) {
        const double d = to - from;
        if (d == 0)
            return from > lo && from < hi;
        const double t1 = (lo - from) / d, t2 = (hi - from) / d;
        low = std::max(low, std::min(t1, t2));
        high = std::min(high, std::max(t1, t2));
        return true;
    };
    return within(a.x, b.x, box.left, box.right) && within(a.y, b.y, box.top, box.bottom) &&
           low < high;
}

// From the point p to the nearest point of the segment a-b.
double segmentDistance(Point2 p, Point2 a, Point2 b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Whether the segments a-b and c-d meet at a point strictly inside both: the
// point where their lines meet lies strictly between the ends of each.
bool segmentsMeet(Point2 a, Point2 b, Point2 c, Point2 d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (denominator == 0)
        return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / denominator;
    return t > 0 && t < 1 && u > 0 && u < 1;
}

bool samePlace(const MarkDisc &a, const MarkDisc &b)
{
    return a.centre.x == b.centre.x && a.centre.y == b.centre.y;
}

// Whether `box` is nearer to the centre of `own` than to that of every mark elsewhere.
bool nearestToOwn(const std::vector<MarkDisc> &marks, const MarkDisc &own, const Rect2 &box)
{
    const double mine = centreDistance(own, box);
    return std::all_of(marks.begin(), marks.end(), [&](const MarkDisc &mark) {
        return samePlace(mark, own) || centreDistance(mark, box) > mine;
    });
}

// The point of `box` nearest to `p`.
Point2 nearestPoint(Point2 p, const Rect2 &box)
{
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

// The leader of label i as placed: from its mark's centre to its box's nearest point.
std::pair<Point2, Point2> leaderOf(const Scene &scene, std::size_t i, const Rect2 &box)
{
    const Point2 from = scene.marks[scene.labels[i].mark].centre;
    return {from, nearestPoint(from, box)};
}

// Whether a leader from `own`'s centre to `box` passes through an obstacle, a
// label of `placed` or the disc of a mark elsewhere, or crosses a leader of `placed`.
bool leaderCrosses(const Scene &scene, const std::vector<std::optional<PlacedLabel>> &placed,
                   const MarkDisc &own, const Rect2 &box)
{
    const Point2 from = own.centre, to = nearestPoint(own.centre, box);
    for (const Rect2 &obstacle : scene.space.obstacles)
        if (passesThrough(from, to, obstacle))
            return true;
    for (std::size_t j = 0; j < placed.size(); ++j) {
        if (!placed[j])
            continue;
        if (passesThrough(from, to, placed[j]->box))
            return true;
        if (placed[j]->leader) {
            const auto [c, d] = leaderOf(scene, j, placed[j]->box);
            if (segmentsMeet(from, to, c, d))
                return true;
        }
    }
    for (const MarkDisc &mark : scene.marks)
        if (!samePlace(mark, own) && segmentDistance(mark.centre, from, to) < mark.radius - 1e-6)
            return true;
    return false;
}

// Whether a leader of `placed` passes through `box`.
bool crossedByLeader(const Scene &scene, const std::vector<std::optional<PlacedLabel>> &placed,
                     const Rect2 &box)
{
    for (std::size_t j = 0; j < placed.size(); ++j)
        if (placed[j] && placed[j]->leader) {
            const auto [from, to] = leaderOf(scene, j, placed[j]->box);
            if (passesThrough(from, to, box))
                return true;
        }
    return false;
}

// Each label in turn at the first of its candidates beside its mark that is
// free of the area's edges, the obstacles, every mark and the labels placed
// before it, and nearer to its mark than to any other; then each label still
// without a place at the first free leader candidate whose leader crosses
// nothing.
std::vector<std::optional<PlacedLabel>> bruteForce(const Scene &scene)
{
    const LabelSpace &space = scene.space;
    std::vector<std::optional<PlacedLabel>> placed(scene.labels.size());
    const auto free = [&](const Rect2 &box) {
        return within(box, space.area) &&
               std::none_of(space.obstacles.begin(), space.obstacles.end(),
                            [&](const Rect2 &obstacle) { return overlap(box, obstacle); }) &&
               std::all_of(scene.marks.begin(), scene.marks.end(),
                           [&](const MarkDisc &mark) {
                               return centreDistance(mark, box) >= mark.radius + space.gap - Slack;
                           }) &&
               std::none_of(placed.begin(), placed.end(),
                            [&](const std::optional<PlacedLabel> &other) {
                                return other && overlap(box, other->box);
                            }) &&
               !crossedByLeader(scene, placed, box);
    };
    for (bool leader : {false, true})
        for (std::size_t i = 0; i < scene.labels.size(); ++i) {
            const LabelBlock &label = scene.labels[i];
            if (placed[i])
                continue;
            const MarkDisc &own = scene.marks[label.mark];
            const std::vector<Rect2> boxes =
                labelCandidates(own, label.width, label.height, space.centre, space.gap, leader);
            const auto first = std::find_if(boxes.begin(), boxes.end(), [&](const Rect2 &box) {
                return free(box) && (leader ? !leaderCrosses(scene, placed, own, box)
                                            : nearestToOwn(scene.marks, own, box));
            });
            if (first != boxes.end())
                placed[i] = PlacedLabel{*first, leader};
        }
    return placed;
}

// The angle of the ray from `from` through `to`, less `reference`, in (-pi, pi];
// positive is clockwise on the screen.
double angleFrom(Point2 from, Point2 to, double reference)
{
    double a = std::atan2(to.y - from.y, to.x - from.x) - reference;
    while (a <= -std::numbers::pi)
        a += 2 * std::numbers::pi;
    while (a > std::numbers::pi)
        a -= 2 * std::numbers::pi;
    return a;
}

} // namespace

class TestLabelPlacement : public QObject
{
    Q_OBJECT

private slots:
    void markDistance_data();
    void markDistance();
    void candidatesNearestFirst_data();
    void candidatesNearestFirst();
    void loneMark_data();
    void loneMark();
    void nextNearestSpot_data();
    void nextNearestSpot();
    void ringByRing_data();
    void ringByRing();
    void leftOut_data();
    void leftOut();
    void firstLabelFirst_data();
    void firstLabelFirst();
    void clearOfEverything_data();
    void clearOfEverything();
    void firstFreeCandidate_data();
    void firstFreeCandidate();
    void sameInputSameOutput();
};

void TestLabelPlacement::markDistance_data()
{
    QTest::addColumn<Rect2>("box");
    QTest::addColumn<double>("expected");
    // A disc of radius 2 at the origin.
    QTest::newRow("beside") << Rect2{5, -1, 9, 1} << 3.0;
    QTest::newRow("off a corner") << Rect2{3, 4, 6, 8} << 3.0; // the corner 5 from the centre
    QTest::newRow("touching") << Rect2{-1, 2, 1, 4} << 0.0;
    QTest::newRow("into the disc") << Rect2{1, -1, 4, 1} << -1.0;
    QTest::newRow("over the centre") << Rect2{-1, -3, 1, 1} << -2.0;
}

void TestLabelPlacement::markDistance()
{
    QFETCH(Rect2, box);
    QFETCH(double, expected);
    const double found = ::markDistance({{0, 0}, 2}, box);
    QVERIFY2(std::abs(found - expected) <= Tolerance,
             qPrintable(QStringLiteral("expected %1, found %2").arg(expected).arg(found)));
}

void TestLabelPlacement::candidatesNearestFirst_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("gap");
    QTest::addColumn<Point2>("centre"); // the mark is at (0, 0)
    QTest::newRow("label, outward down and right") << 40.0 << 14.0 << 4.0 << 3.0 << Point2{-3, -2};
    QTest::newRow("wide label, outward left") << 100.0 << 16.0 << 7.0 << 3.0 << Point2{5, 0};
    QTest::newRow("square, mark on the centre") << 14.0 << 14.0 << 3.6 << 3.0 << Point2{0, 0};
    QTest::newRow("tall block, outward up") << 24.0 << 45.0 << 5.0 << 2.0 << Point2{1, 9};
    QTest::newRow("no radius, no gap") << 30.0 << 12.0 << 0.0 << 0.0 << Point2{-1, 1};
}

// Ring by ring at the rings' distances; on each ring n rays, n a multiple of
// eight, at the multiples of 1/n of a full turn, each once, by the angle from
// the preferred direction (clockwise first), neighbours at most half a label
// height apart.
void TestLabelPlacement::candidatesNearestFirst()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, radius);
    QFETCH(double, gap);
    QFETCH(Point2, centre);
    const MarkDisc mark{{0, 0}, radius};
    const double preferred =
        centre.x == 0 && centre.y == 0 ? -std::numbers::pi / 4 : std::atan2(-centre.y, -centre.x);
    const std::vector<Rect2> boxes = labelCandidates(mark, width, height, centre, gap);

    std::vector<std::vector<Point2>> rings(LabelRings);
    int ring = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect2 &box = boxes[i];
        if (std::abs(box.right - box.left - width) > Tolerance ||
            std::abs(box.bottom - box.top - height) > Tolerance)
            QFAIL(qPrintable(QStringLiteral("candidate %1 at %2 is not %3 x %4")
                                 .arg(i)
                                 .arg(text(box))
                                 .arg(width)
                                 .arg(height)));
        const double beyond = (centreDistance(mark, box) - radius - gap) / (LabelRingStep * height);
        const int k = int(std::lround(beyond));
        if (std::abs(beyond - k) * LabelRingStep * height > Tolerance || k < ring ||
            k >= LabelRings)
            QFAIL(qPrintable(QStringLiteral("candidate %1 lies %2 ring steps out, after ring %3")
                                 .arg(i)
                                 .arg(beyond)
                                 .arg(ring)));
        ring = k;
        rings[std::size_t(k)].push_back(middle(box));
    }

    for (int k = 0; k < LabelRings; ++k) {
        std::vector<Point2> &points = rings[std::size_t(k)];
        const int n = int(points.size());
        if (n == 0 || n % 8 != 0)
            QFAIL(qPrintable(QStringLiteral("ring %1 has %2 rays").arg(k).arg(n)));
        const double step = 2 * std::numbers::pi / n;
        double last = 0;
        for (int i = 0; i < n; ++i) {
            const Point2 p = points[std::size_t(i)];
            const double turns = angleFrom(mark.centre, p, 0) / step;
            if (std::abs(turns - std::round(turns)) > Tolerance)
                QFAIL(qPrintable(QStringLiteral("on ring %1, a ray at %2 of 1/%3 of a turn")
                                     .arg(k)
                                     .arg(turns)
                                     .arg(n)));
            const double angle = angleFrom(mark.centre, p, preferred);
            const bool later =
                std::abs(angle) > std::abs(last) + Tolerance ||
                (std::abs(std::abs(angle) - std::abs(last)) <= Tolerance && last > 0 && angle < 0);
            if (i == 0 ? std::abs(angle) > step / 2 + Tolerance : !later)
                QFAIL(qPrintable(QStringLiteral("on ring %1, %2 rad from the preferred direction "
                                                "came after %3 rad")
                                     .arg(k)
                                     .arg(angle)
                                     .arg(i == 0 ? 0.0 : last)));
            last = angle;
        }
        const auto around = [&](Point2 p) { return angleFrom(mark.centre, p, 0); };
        std::sort(points.begin(), points.end(),
                  [&](Point2 a, Point2 b) { return around(a) < around(b); });
        for (int i = 0; i < n; ++i) {
            const Point2 a = points[std::size_t(i)], b = points[std::size_t((i + 1) % n)];
            const double apart = std::hypot(b.x - a.x, b.y - a.y);
            if (apart > height / 2 + Tolerance)
                QFAIL(qPrintable(QStringLiteral("on ring %1, neighbours %2 apart, more than %3")
                                     .arg(k)
                                     .arg(apart)
                                     .arg(height / 2)));
        }
    }
}

void TestLabelPlacement::loneMark_data()
{
    QTest::addColumn<Point2>("at");
    QTest::addColumn<double>("width");
    QTest::addColumn<Rect2>("expected");
    // A mark of radius 4, a gap of 3: boxes 7 from its centre; the figure's
    // centre at (400, 400); labels 14 high.
    QTest::newRow("right of the centre") << Point2{500, 400} << 40.0 << Rect2{507, 393, 547, 407};
    QTest::newRow("left of the centre") << Point2{300, 400} << 40.0 << Rect2{253, 393, 293, 407};
    QTest::newRow("below the centre") << Point2{400, 500} << 40.0 << Rect2{380, 507, 420, 521};
    QTest::newRow("above the centre") << Point2{400, 300} << 40.0 << Rect2{380, 279, 420, 293};
    // Up and to the right the box's bottom edge is 7 above the mark, its centre
    // on the diagonal: 14 right of and 14 above the mark.
    QTest::newRow("up and to the right") << Point2{500, 300} << 40.0 << Rect2{494, 279, 534, 293};
    QTest::newRow("on the centre") << Point2{400, 400} << 40.0 << Rect2{394, 379, 434, 393};
    // A square box's corner lies 7 from the mark along the diagonal.
    const double c = 7 / std::numbers::sqrt2;
    QTest::newRow("square, up and to the right")
        << Point2{500, 300} << 14.0 << Rect2{500 + c, 300 - c - 14, 500 + c + 14, 300 - c};
}

// A mark alone has its label touching the gap's circle on the side facing away
// from the figure's centre.
void TestLabelPlacement::loneMark()
{
    QFETCH(Point2, at);
    QFETCH(double, width);
    QFETCH(Rect2, expected);
    const auto placed = placeLabels({{at, 4}}, {{0, width, 14}}, figureSpace());
    QCOMPARE(placed.size(), std::size_t(1));
    QVERIFY2(
        placed[0] && !placed[0]->leader && near(placed[0]->box, expected),
        qPrintable(QStringLiteral("expected %1, found %2").arg(text(expected), text(placed[0]))));
}

void TestLabelPlacement::nextNearestSpot_data()
{
    QTest::addColumn<std::vector<Rect2>>("obstacles");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<Rect2>("expected");
    // A mark of radius 4 at (400, 400), its preferred side to the right; a gap
    // of 3; a label of 40 x 14. A wall from x = 420 keeps labels left of it on
    // that side, so that the nearest free spots are the quarter turns: below
    // first (clockwise), then above, then the half turn; with all four sides
    // walled, the leader's rings are walled too.
    const Rect2 below{0, 407, 1100, 800}, above{0, 0, 1100, 393}, left{0, 0, 393, 800};
    QTest::newRow("right taken") << std::vector<Rect2>{} << true << Rect2{380, 407, 420, 421};
    QTest::newRow("right taken, below blocked")
        << std::vector<Rect2>{below} << true << Rect2{380, 379, 420, 393};
    QTest::newRow("right taken, below and above blocked")
        << std::vector<Rect2>{below, above} << true << Rect2{353, 393, 393, 407};
    QTest::newRow("every side blocked")
        << std::vector<Rect2>{below, above, left} << false << Rect2{};
}

void TestLabelPlacement::nextNearestSpot()
{
    QFETCH(std::vector<Rect2>, obstacles);
    QFETCH(bool, placed);
    QFETCH(Rect2, expected);
    obstacles.push_back({420, 0, 1100, 800});
    const LabelSpace space{{0, 0, 1100, 800}, {300, 400}, 3, obstacles};
    const auto found = placeLabels({{{400, 400}, 4}}, {{0, 40, 14}}, space);
    QCOMPARE(found.size(), std::size_t(1));
    const bool right =
        placed ? found[0] && !found[0]->leader && near(found[0]->box, expected) : !found[0];
    QVERIFY2(right, qPrintable(QStringLiteral("expected %1, found %2")
                                   .arg(placed ? text(expected) : QStringLiteral("left out"),
                                        text(found[0]))));
}

void TestLabelPlacement::ringByRing_data()
{
    QTest::addColumn<int>("ring");
    // A mark of radius 4 at (100, 50) in a strip as high as its label (14), its
    // preferred side to the right; a gap of 3. Ring k's box to the right starts
    // at 107 + 7k. A wall (with a slit) reaching one pixel short of ring k's box leaves it
    // the first free one: beside the mark on the first LabelRings rings, with
    // a leader on the next LeaderRings; past the last ring the label is left out.
    for (int k = 0; k <= LabelRings + LeaderRings; ++k)
        QTest::addRow("wall up to ring %d", k) << k;
}

void TestLabelPlacement::ringByRing()
{
    QFETCH(int, ring);
    const double step = LabelRingStep * 14;
    // The wall leaves a slit along the mark's middle line for a leader.
    const double wall = 106 + step * ring;
    const LabelSpace space{{0, 43, 400, 57}, {0, 50}, 3, {{0, 0, wall, 49}, {0, 51, wall, 100}}};
    const auto found = placeLabels({{{100, 50}, 4}}, {{0, 40, 14}}, space);
    QCOMPARE(found.size(), std::size_t(1));
    const std::optional<PlacedLabel> expected =
        ring < LabelRings + LeaderRings
            ? std::optional(PlacedLabel{boxAt(107 + step * ring, 43, 40, 14), ring >= LabelRings})
            : std::nullopt;
    const bool right = expected ? found[0] && found[0]->leader == expected->leader &&
                                      near(found[0]->box, expected->box)
                                : !found[0];
    QVERIFY2(
        right,
        qPrintable(QStringLiteral("expected %1, found %2").arg(text(expected), text(found[0]))));
}

void TestLabelPlacement::leftOut_data()
{
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QString>("expected");
    // Labels 14 high on one mark of radius 4 at (100, 50), a gap of 3, in an
    // area from (53, 43) to (147, 57): room for one box of 40 on each side,
    // (107, 43) on the right (preferred), (53, 43) on the left, and no more.
    // "R" right, "L" left, "-" left out, in the labels' order.
    QTest::newRow("one") << QList<double>{40} << "R";
    QTest::newRow("two") << QList<double>{40, 40} << "RL";
    QTest::newRow("three") << QList<double>{40, 40, 40} << "RL-";
    QTest::newRow("six") << QList<double>{40, 40, 40, 40, 40, 40} << "RL----";
    QTest::newRow("one of no width") << QList<double>{0, 40, 40} << "-RL";
    QTest::newRow("one wider than the area") << QList<double>{200, 40} << "-R";
}

void TestLabelPlacement::leftOut()
{
    QFETCH(QList<double>, widths);
    QFETCH(QString, expected);
    std::vector<LabelBlock> labels;
    for (double width : widths)
        labels.push_back({0, width, 14});
    const LabelSpace space{{53, 43, 147, 57}, {0, 50}, 3, {}};
    const auto found = placeLabels({{{100, 50}, 4}}, labels, space);
    QCOMPARE(found.size(), labels.size());
    QString sides;
    for (const std::optional<PlacedLabel> &label : found) {
        if (!label)
            sides += QLatin1Char('-');
        else if (near(label->box, boxAt(107, 43, 40, 14)))
            sides += QLatin1Char('R');
        else if (near(label->box, boxAt(53, 43, 40, 14)))
            sides += QLatin1Char('L');
        else
            sides += QLatin1Char('?');
    }
    QCOMPARE(sides, expected);
}

void TestLabelPlacement::firstLabelFirst_data()
{
    QTest::addColumn<std::vector<MarkDisc>>("marks");
    QTest::addColumn<std::vector<LabelBlock>>("labels");
    // Marks of radius 4 at (500, 400), right of the figure's centre: the
    // nearest spot of a label w wide is (507, 393)-(507 + w, 407) for each of them.
    const std::vector<MarkDisc> one{{{500, 400}, 4}}, two{{{500, 400}, 4}, {{500, 400}, 4}};
    QTest::newRow("narrow first") << one << std::vector<LabelBlock>{{0, 30, 14}, {0, 60, 14}};
    QTest::newRow("wide first") << one << std::vector<LabelBlock>{{0, 60, 14}, {0, 30, 14}};
    QTest::newRow("the second mark's label first")
        << two << std::vector<LabelBlock>{{1, 40, 14}, {0, 40, 14}};
}

// The first label takes the nearest spot; the second, which wants it too, goes elsewhere.
void TestLabelPlacement::firstLabelFirst()
{
    QFETCH(std::vector<MarkDisc>, marks);
    QFETCH(std::vector<LabelBlock>, labels);
    const auto found = placeLabels(marks, labels, figureSpace());
    QCOMPARE(found.size(), std::size_t(2));
    const Rect2 first = boxAt(507, 393, labels[0].width, 14);
    QVERIFY2(
        found[0] && near(found[0]->box, first),
        qPrintable(
            QStringLiteral("first label: expected %1, found %2").arg(text(first), text(found[0]))));
    const Rect2 wanted = boxAt(507, 393, labels[1].width, 14);
    QVERIFY2(found[1] && !near(found[1]->box, wanted),
             qPrintable(QStringLiteral("second label: expected a spot other than %1, found %2")
                            .arg(text(wanted), text(found[1]))));
}

void TestLabelPlacement::clearOfEverything_data()
{
    addScenes();
}

// Every placed label lies inside the area, overlaps no other label and no
// obstacle and keeps the gap from every mark's disc. Beside its mark, it lies
// within two label heights of the gap and nearer to its own mark than to any
// mark elsewhere; with a leader, within the leader's last ring, the leader
// crossing no other label, obstacle or mark.
void TestLabelPlacement::clearOfEverything()
{
    QFETCH(Scene, scene);
    const auto found = placeLabels(scene.marks, scene.labels, scene.space);
    QCOMPARE(found.size(), scene.labels.size());
    bool anyPlaced = false;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i])
            continue;
        anyPlaced = true;
        const Rect2 &box = found[i]->box;
        const LabelBlock &label = scene.labels[i];
        const auto fail = [&](const QString &what) {
            return QStringLiteral("label %1 at %2: %3").arg(i).arg(text(box), what);
        };
        if (!within(box, scene.space.area))
            QFAIL(qPrintable(fail(QStringLiteral("outside the area"))));
        if (std::abs(box.right - box.left - label.width) > Tolerance ||
            std::abs(box.bottom - box.top - label.height) > Tolerance)
            QFAIL(qPrintable(fail(QStringLiteral("not of its label's size"))));
        for (const Rect2 &obstacle : scene.space.obstacles)
            if (overlap(box, obstacle))
                QFAIL(qPrintable(
                    fail(QStringLiteral("overlaps the obstacle at %1").arg(text(obstacle)))));
        for (std::size_t m = 0; m < scene.marks.size(); ++m) {
            const MarkDisc &mark = scene.marks[m];
            const double clear = centreDistance(mark, box) - mark.radius;
            if (clear < scene.space.gap - Slack)
                QFAIL(qPrintable(fail(QStringLiteral("%1 from mark %2, expected at least %3")
                                          .arg(clear)
                                          .arg(m)
                                          .arg(scene.space.gap))));
        }
        const MarkDisc &own = scene.marks[label.mark];
        const int rings = found[i]->leader ? LabelRings + LeaderRings : LabelRings;
        const double reach =
            scene.space.gap + (rings - 1) * LabelRingStep * label.height + Tolerance;
        const double clear = centreDistance(own, box) - own.radius;
        if (clear > reach)
            QFAIL(qPrintable(fail(
                QStringLiteral("%1 from its mark, expected at most %2").arg(clear).arg(reach))));
        std::vector<std::optional<PlacedLabel>> others = found;
        others[i].reset();
        if (crossedByLeader(scene, others, box))
            QFAIL(qPrintable(fail(QStringLiteral("a leader runs through it"))));
        if (found[i]->leader) {
            if (leaderCrosses(scene, others, own, box))
                QFAIL(qPrintable(
                    fail(QStringLiteral("its leader crosses a mark, a box or a leader"))));
        } else if (!nearestToOwn(scene.marks, own, box)) {
            QFAIL(qPrintable(fail(QStringLiteral("nearer to another mark than to its own"))));
        }
        for (std::size_t j = 0; j < i; ++j)
            if (found[j] && overlap(box, found[j]->box))
                QFAIL(qPrintable(
                    fail(QStringLiteral("overlaps label %1 at %2").arg(j).arg(text(found[j])))));
    }
    QVERIFY2(anyPlaced, "no label placed");
}

void TestLabelPlacement::firstFreeCandidate_data()
{
    addScenes();
}

// Each label is where a search of all its candidates against everything puts
// it, and left out exactly when none of its candidates is free.
void TestLabelPlacement::firstFreeCandidate()
{
    QFETCH(Scene, scene);
    const auto found = placeLabels(scene.marks, scene.labels, scene.space);
    const auto expected = bruteForce(scene);
    QCOMPARE(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        if (found[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("label %1: expected %2, found %3")
                                 .arg(i)
                                 .arg(text(expected[i]), text(found[i]))));
}

// The same input gives the same output, whatever was placed before.
void TestLabelPlacement::sameInputSameOutput()
{
    const Scene scene = polesScene(300, 3);
    const auto first = placeLabels(scene.marks, scene.labels, scene.space);
    const Scene other = clusterScene();
    placeLabels(other.marks, other.labels, other.space);
    const Scene copy = scene;
    const auto second = placeLabels(copy.marks, copy.labels, copy.space);
    QCOMPARE(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            QFAIL(qPrintable(QStringLiteral("label %1: first %2, then %3")
                                 .arg(i)
                                 .arg(text(first[i]), text(second[i]))));
}

STEREON_TEST(TestLabelPlacement, None);
#include "tst_label_placement.moc"
