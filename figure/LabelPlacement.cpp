// SPDX-License-Identifier: MIT
#include "LabelPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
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
// The grid's cells are this many mean label heights wide, and at most this many along a side.
constexpr double CellHeights = 2;
constexpr int MaxCells = 256;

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
// turn clockwise from the rightward direction; the quarter turns exact.
using Rings = std::array<std::vector<Point2>, LabelRings>;

Rings candidateRings(double width, double height, double reach)
{
    const double hw = width / 2, hh = height / 2;
    Rings rings;
    for (int ring = 0; ring < LabelRings; ++ring) {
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

// Calls take(box, side) on the candidates of a label of `width` x `height` at
// `at` in their order (see labelCandidates) until it returns true; returns
// whether it did. `side` is 1 for the rays clockwise of a ring's first one, 0
// for the others.
template <typename Take>
bool forEachCandidate(Point2 at, const Rings &rings, double width, double height, double turn,
                      Take take)
{
    const double hw = width / 2, hh = height / 2;
    const auto box = [&](Point2 place) {
        const double x = at.x + place.x, y = at.y + place.y;
        return Rect2{x - hw, y - hh, x + hw, y + hh};
    };
    for (const std::vector<Point2> &places : rings) {
        const int n = int(places.size());
        // The nearest ray to the preferred direction, and whether that
        // direction lies clockwise of it (or halfway to the next ray
        // anticlockwise, where clockwise wins the tie).
        const double position = turn * n, nearest = std::floor(position + 0.5);
        const int sides[2] = {position >= nearest ? 1 : 0, position >= nearest ? 0 : 1};
        int next[2];
        next[0] = next[1] = int(nearest) % n;
        if (take(box(places[std::size_t(next[0])]), sides[1]))
            return true;
        for (int i = 1; i < n; ++i) {
            const int side = sides[(i - 1) % 2];
            int &k = next[side];
            k = side == 1 ? (k + 1 == n ? 0 : k + 1) : (k == 0 ? n - 1 : k - 1);
            if (take(box(places[std::size_t(k)]), side))
                return true;
        }
    }
    return false;
}

// What placed labels must keep clear of (marks' discs widened by the gap,
// obstacles, placed labels), bucketed by a uniform grid over the area.
class Occupancy
{
public:
    Occupancy(const Rect2 &area, double cell)
        : area(area), cell(cell),
          columns(std::max(1, int(std::ceil((area.right - area.left) / cell)))),
          rows(std::max(1, int(std::ceil((area.bottom - area.top) / cell)))),
          heads(std::size_t(columns * rows), -1)
    {
    }

    void addDisc(Point2 centre, double radius)
    {
        if (radius > 0)
            add({{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
                 centre,
                 radius * radius,
                 true});
    }
    void addBox(const Rect2 &box) { add({box, {}, 0, false}); }

    // Whether `box` overlaps anything held; `last` is the index of what
    // blocked the previous box asked about, tried first and updated.
    bool blocks(const Rect2 &box, int &last) const
    {
        if (last >= 0 && hits(shapes[std::size_t(last)], box))
            return true;
        const auto [c0, c1] = span(box.left, box.right, area.left, columns);
        const auto [r0, r1] = span(box.top, box.bottom, area.top, rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (int k = heads[std::size_t(r * columns + c)]; k >= 0;
                     k = links[std::size_t(k)].next) {
                    const int s = links[std::size_t(k)].shape;
                    if (hits(shapes[std::size_t(s)], box)) {
                        last = s;
                        return true;
                    }
                }
        return false;
    }

private:
    // A box, or a disc with its bounding box.
    struct Shape {
        Rect2 bounds;
        Point2 centre;
        double radius2;
        bool disc;
    };
    struct Link {
        int shape;
        int next;
    };

    static bool hits(const Shape &shape, const Rect2 &box)
    {
        if (shape.disc)
            return squaredDistance(shape.centre, box) < shape.radius2;
        return overlaps(shape.bounds, box);
    }

    // The first and last cells along one axis that [low, high] meets, clamped to the grid.
    std::pair<int, int> span(double low, double high, double origin, int count) const
    {
        const auto at = [&](double v) {
            return int(std::clamp(std::floor((v - origin) / cell), 0.0, double(count - 1)));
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
    double cell;
    int columns, rows;
    std::vector<int> heads; // per cell, its latest link, or -1
    std::vector<Link> links;
    std::vector<Shape> shapes;
};

} // namespace

double markDistance(const MarkDisc &mark, const Rect2 &box)
{
    return std::sqrt(squaredDistance(mark.centre, box)) - mark.radius;
}

std::vector<Rect2> labelCandidates(const MarkDisc &mark, double width, double height, Point2 centre,
                                   double gap)
{
    std::vector<Rect2> boxes;
    if (!(width > 0 && height > 0))
        return boxes;
    forEachCandidate(mark.centre, candidateRings(width, height, mark.radius + gap), width, height,
                     outwardTurn(mark.centre, centre), [&boxes](const Rect2 &box, int) {
                         boxes.push_back(box);
                         return false;
                     });
    return boxes;
}

std::vector<std::optional<Rect2>> placeLabels(const std::vector<MarkDisc> &marks,
                                              const std::vector<LabelBlock> &labels,
                                              const LabelSpace &space)
{
    std::vector<std::optional<Rect2>> placed(labels.size());
    const Rect2 &area = space.area;
    const auto fits = [&area](const LabelBlock &label) {
        return label.width > 0 && label.height > 0 && label.width <= area.right - area.left &&
               label.height <= area.bottom - area.top;
    };
    double heights = 0;
    std::size_t fitting = 0;
    for (const LabelBlock &label : labels)
        if (fits(label)) {
            heights += label.height;
            ++fitting;
        }
    if (fitting == 0)
        return placed;

    const double side = std::max(area.right - area.left, area.bottom - area.top);
    Occupancy occupancy(area, std::max(CellHeights * heights / double(fitting), side / MaxCells));
    for (const MarkDisc &mark : marks)
        occupancy.addDisc(mark.centre, mark.radius + space.gap - Slack);
    for (const Rect2 &obstacle : space.obstacles)
        occupancy.addBox(obstacle);

    RingCache cache;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelBlock &label = labels[i];
        if (!fits(label))
            continue;
        const MarkDisc &mark = marks[label.mark];
        int last[2] = {-1, -1}; // what blocked the latest candidate on each side
        forEachCandidate(mark.centre, cache.of(label.width, label.height, mark.radius + space.gap),
                         label.width, label.height, outwardTurn(mark.centre, space.centre),
                         [&](const Rect2 &box, int side) {
                             if (!inside(box, area) || occupancy.blocks(box, last[side]))
                                 return false;
                             placed[i] = box;
                             return true;
                         });
        if (placed[i])
            occupancy.addBox(*placed[i]);
    }
    return placed;
}
