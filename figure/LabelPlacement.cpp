// SPDX-License-Identifier: MIT
#include "figure/LabelPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>

namespace
{

// How much closer than the gap a label may come to a mark's disc: what
// rounding leaves of a box that touches the gap's circle.
constexpr double Slack = 1e-6;
// The greatest distance between neighbouring candidates on a ring, in label heights.
constexpr double RaySpacing = 0.5;
// The grid's cells are this many mean label heights wide; the raster's cells
// this many times finer than the smallest label height. At most MaxCells
// cells along a side.
constexpr double CellHeights = 2;
constexpr double RasterPerHeight = 6;
constexpr int MaxCells = 1024;

bool overlaps(const Rect2 &a, const Rect2 &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const Rect2 &box, const Rect2 &area)
{
    return box.left >= area.left && box.right <= area.right && box.top >= area.top &&
           box.bottom <= area.bottom;
}

// The squared distance from `p` to the nearest point of `box`.
double squaredDistance(Point2 p, const Rect2 &box)
{
    const double dx = p.x - std::clamp(p.x, box.left, box.right);
    const double dy = p.y - std::clamp(p.y, box.top, box.bottom);
    return dx * dx + dy * dy;
}

// The direction from `centre` to `at` as a fraction of a full turn in [0, 1),
// clockwise on the screen from the rightward direction; up and to the right
// (7/8) when they coincide.
double outwardTurn(Point2 at, Point2 centre)
{
    const double dx = at.x - centre.x, dy = at.y - centre.y;
    if (dx == 0 && dy == 0)
        return 0.875;
    const double turn = std::atan2(dy, dx) / (2 * std::numbers::pi);
    return turn < 0 ? turn + 1 : turn;
}

// The rays of a ring whose boxes have half sizes (hw, hh) and lie d from the
// mark's centre: their centres lie on the rounded rectangle (hw + d, hh + d),
// corner radius d, around it. Along that curve a turn of the ray by dphi moves
// the centre by at most rate * dphi, the rate being greatest where the curve's
// long straight sides end (or, for small boxes far out, on the diagonals).
int rayCount(double hw, double hh, double d, double height)
{
    const double rate = std::max(
        {(hh + d) + hw * hw / (hh + d), (hw + d) + hh * hh / (hw + d), std::hypot(hw, hh) + d});
    const double spacing = RaySpacing * height;
    return 8 * int(std::ceil(2 * std::numbers::pi * rate / (8 * spacing)));
}

// Where the centre of a box of half sizes (hw, hh) lies, from the mark's
// centre, on the ray along the unit vector u when its nearest point lies d from
// the mark's centre: t along the ray where the ray meets the rounded rectangle
// of the ring. On its upright side t = (hw + d) / |ux|; on its level side
// t = (hh + d) / |uy|; on a corner (t|ux| - hw)^2 + (t|uy| - hh)^2 = d^2.
Point2 centreAlong(Point2 u, double hw, double hh, double d)
{
    const double a = std::abs(u.x), b = std::abs(u.y);
    double t;
    if ((hw + d) * b <= hh * a) {
        t = (hw + d) / a;
    } else if ((hh + d) * a <= hw * b) {
        t = (hh + d) / b;
    } else {
        const double across = a * hh - b * hw;
        t = a * hw + b * hh + std::sqrt(std::max(0.0, d * d - across * across));
    }
    return {t * u.x, t * u.y};
}

// For labels of one size beside marks of one reach (radius and gap), each
// ring's box centres from the mark's centre, ray k of n at k / n of a full
// turn clockwise from the rightward direction; the quarter turns exact. The
// rings beside the mark first, then the leader's rings.
constexpr int AllRings = LabelRings + LeaderRings;
using Rings = std::array<std::vector<Point2>, AllRings>;

Rings candidateRings(double width, double height, double reach)
{
    const double hw = width / 2, hh = height / 2;
    Rings rings;
    for (int ring = 0; ring < AllRings; ++ring) {
        const double d = reach + ring * LabelRingStep * height;
        const int n = rayCount(hw, hh, d, height);
        const int q = n / 4;
        std::vector<Point2> &places = rings[std::size_t(ring)];
        places.resize(std::size_t(n));
        for (int k = 0; k < q; ++k) {
            const double angle = 2 * std::numbers::pi * k / n;
            const Point2 u{std::cos(angle), std::sin(angle)};
            const Point2 turns[4] = {u, {-u.y, u.x}, {-u.x, -u.y}, {u.y, -u.x}};
            for (int quarter = 0; quarter < 4; ++quarter)
                places[std::size_t(k + quarter * q)] = centreAlong(turns[quarter], hw, hh, d);
        }
    }
    return rings;
}

// The rings of every label size and mark reach met so far.
class RingCache
{
public:
    const Rings &of(double width, double height, double reach)
    {
        const auto key = std::make_tuple(width, height, reach);
        auto it = rings.find(key);
        if (it == rings.end())
            it = rings.emplace(key, candidateRings(width, height, reach)).first;
        return it->second;
    }

private:
    std::map<std::tuple<double, double, double>, Rings> rings;
};

// Which rings a search runs over: those beside the mark, or the leader's.
struct RingRange {
    int first, end;
};
constexpr RingRange BesideRings{0, LabelRings}, LeaderRange{LabelRings, AllRings};

// Calls take(box) on the candidates of a label of `width` x `height` at `at`
// on the rings of `range` in their order (see labelCandidates) until it
// returns true; returns whether it did. `turn` is the preferred direction
// (see outwardTurn).
template <typename Take>
bool forEachCandidate(Point2 at, const Rings &all, RingRange range, double width, double height,
                      double turn, Take take)
{
    const double hw = width / 2, hh = height / 2;
    const auto box = [&](Point2 place) {
        const double x = at.x + place.x, y = at.y + place.y;
        return Rect2{x - hw, y - hh, x + hw, y + hh};
    };
    for (int ring = range.first; ring < range.end; ++ring) {
        const std::vector<Point2> &places = all[std::size_t(ring)];
        const int n = int(places.size());
        // Ray `nearest` is the nearest to the preferred direction; the next
        // nearest is clockwise of it when the direction lies clockwise of it
        // or on it, else anticlockwise. Then the two sides take turns.
        const double position = turn * n, nearest = std::floor(position + 0.5);
        const int step[2] = {position >= nearest ? 1 : n - 1, position >= nearest ? n - 1 : 1};
        int next[2];
        next[0] = next[1] = int(nearest) % n;
        if (take(box(places[std::size_t(next[0])])))
            return true;
        for (int i = 1; i < n; ++i) {
            const int side = (i - 1) % 2;
            int &k = next[side];
            k += step[side];
            if (k >= n)
                k -= n;
            if (take(box(places[std::size_t(k)])))
                return true;
        }
    }
    return false;
}

// Whether the segment from `a` to `b` passes through the inside of `box`
// (clipped to it as Liang and Barsky clip).
bool crossesBox(Point2 a, Point2 b, const Rect2 &box)
{
    double enter = 0, leave = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    return enter < leave;
}

// The squared distance from `p` to the segment from `a` to `b`.
double squaredSegmentDistance(Point2 p, Point2 a, Point2 b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// Whether the segments a-b and c-d cross at a point inside both (each one's
// ends strictly on opposite sides of the other's line).
bool segmentsCross(Point2 a, Point2 b, Point2 c, Point2 d)
{
    const auto side = [](Point2 p, Point2 q, Point2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Discs, boxes and segments bucketed by a uniform grid over the area.
class ShapeGrid
{
public:
    ShapeGrid(const Rect2 &area, double cell)
        : area(area), perCell(1 / cell),
          columns(std::max(1, int(std::ceil((area.right - area.left) * perCell)))),
          rows(std::max(1, int(std::ceil((area.bottom - area.top) * perCell)))),
          heads(std::size_t(columns * rows), -1)
    {
    }

    void addDisc(Point2 centre, double radius)
    {
        if (radius > 0)
            add({{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
                 centre,
                 {},
                 radius,
                 Kind::Disc});
    }
    void addBox(const Rect2 &box) { add({box, {}, {}, 0, Kind::Box}); }
    void addSegment(Point2 a, Point2 b) { add({boundsOf(a, b), a, b, 0, Kind::Segment}); }

    // Whether `box` reaches into a disc, overlaps a box or is crossed by a segment held.
    bool blocks(const Rect2 &box) const
    {
        return any(box, [&box](const Shape &shape) {
            switch (shape.kind) {
            case Kind::Disc:
                return squaredDistance(shape.centre, box) < shape.radius * shape.radius;
            case Kind::Box:
                return overlaps(shape.bounds, box);
            case Kind::Segment:
                return crossesBox(shape.centre, shape.end, box);
            }
            return false;
        });
    }

    // Whether the segment from `a` to `b` passes through a box held, through
    // a disc not centred on `a`, or crosses a segment held.
    bool crosses(Point2 a, Point2 b) const
    {
        return any(boundsOf(a, b), [&](const Shape &shape) {
            switch (shape.kind) {
            case Kind::Disc:
                return !(shape.centre.x == a.x && shape.centre.y == a.y) &&
                       squaredSegmentDistance(shape.centre, a, b) < shape.radius * shape.radius;
            case Kind::Box:
                return crossesBox(a, b, shape.bounds);
            case Kind::Segment:
                return segmentsCross(a, b, shape.centre, shape.end);
            }
            return false;
        });
    }

    // Whether the centre of a disc other than one centred on `own` lies as
    // near to `box` as `own` or nearer (to the box's nearest point).
    bool nearer(const Rect2 &box, Point2 own) const
    {
        const double mine = squaredDistance(own, box), reach = std::sqrt(mine);
        const Rect2 around{box.left - reach, box.top - reach, box.right + reach,
                           box.bottom + reach};
        return any(around, [&](const Shape &shape) {
            return shape.kind == Kind::Disc &&
                   !(shape.centre.x == own.x && shape.centre.y == own.y) &&
                   squaredDistance(shape.centre, box) <= mine;
        });
    }

private:
    enum class Kind { Disc, Box, Segment };
    // A disc (centre, radius), a box, or a segment (from centre to end), with its bounding box.
    struct Shape {
        Rect2 bounds;
        Point2 centre, end;
        double radius;
        Kind kind;
    };

    static Rect2 boundsOf(Point2 a, Point2 b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    struct Link {
        int shape;
        int next;
    };

    // Whether test(shape) holds for a shape held in a cell that `box` meets.
    template <typename Test> bool any(const Rect2 &box, Test test) const
    {
        const auto [c0, c1] = span(box.left, box.right, area.left, columns);
        const auto [r0, r1] = span(box.top, box.bottom, area.top, rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (int k = heads[std::size_t(r * columns + c)]; k >= 0;
                     k = links[std::size_t(k)].next)
                    if (test(shapes[std::size_t(links[std::size_t(k)].shape)]))
                        return true;
        return false;
    }

    // The first and last cells along one axis that [low, high] meets, clamped to the grid.
    std::pair<int, int> span(double low, double high, double origin, int count) const
    {
        const auto at = [&](double v) {
            return int(std::clamp((v - origin) * perCell, 0.0, double(count - 1)));
        };
        return {at(low), at(high)};
    }

    void add(const Shape &shape)
    {
        const Rect2 &b = shape.bounds;
        if (b.right < area.left || b.left > area.right || b.bottom < area.top ||
            b.top > area.bottom)
            return;
        const int index = int(shapes.size());
        shapes.push_back(shape);
        const auto [c0, c1] = span(b.left, b.right, area.left, columns);
        const auto [r0, r1] = span(b.top, b.bottom, area.top, rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                int &head = heads[std::size_t(r * columns + c)];
                links.push_back({index, head});
                head = int(links.size()) - 1;
            }
    }

    Rect2 area;
    double perCell;
    int columns, rows;
    std::vector<int> heads; // per cell, its latest link, or -1
    std::vector<Link> links;
    std::vector<Shape> shapes;
};

// The centres at which a box of at least (2 hw, 2 hh) surely meets what a
// ShapeGrid holds, as raster cells over the area: a cell is marked only when
// the whole of it lies in such centres. A box centred at a point of a disc's
// cross (the disc's centre widened by hw across and hh + radius along, or by
// hw + radius across and hh along) comes closer to the centre than the radius;
// a box centred within a box widened by hw and hh overlaps it.
class CentreRaster
{
public:
    CentreRaster(const Rect2 &area, double cell, double hw, double hh)
        : left(area.left), top(area.top), perCell(1 / cell), hw(hw), hh(hh),
          columns(std::max(1, int(std::ceil((area.right - area.left) * perCell)))),
          rows(std::max(1, int(std::ceil((area.bottom - area.top) * perCell)))),
          words((columns + 63) / 64), bits(std::size_t(words * rows), 0)
    {
    }

    void addDisc(Point2 c, double radius)
    {
        if (radius <= 0)
            return;
        mark(c.x - hw, c.y - hh - radius, c.x + hw, c.y + hh + radius);
        mark(c.x - hw - radius, c.y - hh, c.x + hw + radius, c.y + hh);
    }
    void addBox(const Rect2 &b) { mark(b.left - hw, b.top - hh, b.right + hw, b.bottom + hh); }

    // Whether a point of the area lies in a marked cell.
    bool marked(Point2 p) const
    {
        const int c = std::min(columns - 1, int((p.x - left) * perCell));
        const int r = std::min(rows - 1, int((p.y - top) * perCell));
        return bits[std::size_t(r * words + c / 64)] >> (c % 64) & 1;
    }

private:
    // Marks the cells that lie, with a margin for rounding, wholly inside the
    // open rectangle from (x0, y0) to (x1, y1).
    void mark(double x0, double y0, double x1, double y1)
    {
        constexpr double Margin = 1e-3; // of a cell
        const auto cell = [](double v, int count) {
            return int(std::clamp(v, -2.0, double(count + 2)));
        };
        const int c0 = std::max(0, cell(std::floor((x0 - left) * perCell + Margin), columns) + 1);
        const int c1 =
            std::min(columns - 1, cell(std::ceil((x1 - left) * perCell - Margin), columns) - 2);
        const int r0 = std::max(0, cell(std::floor((y0 - top) * perCell + Margin), rows) + 1);
        const int r1 = std::min(rows - 1, cell(std::ceil((y1 - top) * perCell - Margin), rows) - 2);
        if (c0 > c1)
            return;
        for (int r = r0; r <= r1; ++r)
            for (int w = c0 / 64; w <= c1 / 64; ++w) {
                const int from = std::max(c0, w * 64) % 64, to = std::min(c1, w * 64 + 63) % 64;
                bits[std::size_t(r * words + w)] |=
                    (~std::uint64_t(0) >> (63 - to)) & (~std::uint64_t(0) << from);
            }
    }

    double left, top, perCell, hw, hh;
    int columns, rows, words;
    std::vector<std::uint64_t> bits; // row by row, `words` to a row
};

} // namespace

double markDistance(const MarkDisc &mark, const Rect2 &box)
{
    return std::sqrt(squaredDistance(mark.centre, box)) - mark.radius;
}

std::vector<Rect2> labelCandidates(const MarkDisc &mark, double width, double height, Point2 centre,
                                   double gap, bool leader)
{
    std::vector<Rect2> boxes;
    if (!(width > 0 && height > 0))
        return boxes;
    forEachCandidate(mark.centre, candidateRings(width, height, mark.radius + gap),
                     leader ? LeaderRange : BesideRings, width, height,
                     outwardTurn(mark.centre, centre), [&boxes](const Rect2 &box) {
                         boxes.push_back(box);
                         return false;
                     });
    return boxes;
}

Point2 leaderEnd(Point2 mark, const Rect2 &box)
{
    return {std::clamp(mark.x, box.left, box.right), std::clamp(mark.y, box.top, box.bottom)};
}

std::vector<std::optional<PlacedLabel>> placeLabels(const std::vector<MarkDisc> &marks,
                                                    const std::vector<LabelBlock> &labels,
                                                    const LabelSpace &space)
{
    std::vector<std::optional<PlacedLabel>> placed(labels.size());
    const Rect2 &area = space.area;
    // A label wider than the area has no room, and no count of rays around it.
    const auto fits = [&area](const LabelBlock &label) {
        return label.width > 0 && label.height > 0 && label.width <= area.right - area.left;
    };
    double heights = 0, narrowest = 0, lowest = 0;
    std::size_t fitting = 0;
    for (const LabelBlock &label : labels)
        if (fits(label)) {
            narrowest = fitting == 0 ? label.width : std::min(narrowest, label.width);
            lowest = fitting == 0 ? label.height : std::min(lowest, label.height);
            heights += label.height;
            ++fitting;
        }
    if (fitting == 0)
        return placed;

    const double least = std::max(area.right - area.left, area.bottom - area.top) / MaxCells;
    const double cell = std::max(CellHeights * heights / double(fitting), least);
    // What labels keep clear of (the marks widened by the gap, the obstacles
    // and the labels placed), the marks as they are (for which is nearest) and
    // what a leader may not cross (the marks, the obstacles and the labels).
    ShapeGrid grid(area, cell), bare(area, cell), crossed(area, cell);
    CentreRaster raster(area, std::max(lowest / RasterPerHeight, least), narrowest / 2, lowest / 2);
    const auto addBox = [&](const Rect2 &box) {
        grid.addBox(box);
        raster.addBox(box);
        crossed.addBox(box);
    };
    for (const MarkDisc &mark : marks) {
        grid.addDisc(mark.centre, mark.radius + space.gap - Slack);
        raster.addDisc(mark.centre, mark.radius + space.gap - Slack);
        bare.addDisc(mark.centre, std::max(mark.radius, 1e-9)); // its centre counts
        crossed.addDisc(mark.centre, mark.radius);
    }
    for (const Rect2 &obstacle : space.obstacles)
        addBox(obstacle);

    RingCache cache;
    const auto search = [&](std::size_t i, bool leader) {
        const LabelBlock &label = labels[i];
        const MarkDisc &mark = marks[label.mark];
        forEachCandidate(
            mark.centre, cache.of(label.width, label.height, mark.radius + space.gap),
            leader ? LeaderRange : BesideRings, label.width, label.height,
            outwardTurn(mark.centre, space.centre), [&](const Rect2 &box) {
                if (!inside(box, area) ||
                    raster.marked({(box.left + box.right) / 2, (box.top + box.bottom) / 2}) ||
                    grid.blocks(box))
                    return false;
                if (leader ? crossed.crosses(mark.centre, leaderEnd(mark.centre, box))
                           : bare.nearer(box, mark.centre))
                    return false;
                placed[i] = PlacedLabel{box, leader};
                return true;
            });
        if (placed[i]) {
            addBox(placed[i]->box);
            if (leader) {
                const Point2 end = leaderEnd(mark.centre, placed[i]->box);
                grid.addSegment(mark.centre, end);
                crossed.addSegment(mark.centre, end);
            }
        }
    };
    for (bool leader : {false, true})
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (fits(labels[i]) && !placed[i])
                search(i, leader);
    return placed;
}
