// SPDX-License-Identifier: MIT
#include "texture/DensityGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace
{

// Marks a node that has no density. It spreads through arithmetic, so a value interpolated from
// such a node is NaN as well.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The grid reaches this far past the primitive, in radii.
constexpr double Reach = 1.05;

} // namespace

// Interpolates bilinearly between the four nodes around p; the centre of the disk is node (half,
// half). With half = 105 and step = 1, x = 2.5 gives u = 107.5, so i = 107 and fu = 0.5. The
// result is NaN outside the grid and wherever one of the four nodes has no density, even if that
// node's weight is 0.
double DensityGrid::at(Point2 p) const
{
    const double u = p.x / step + half, v = p.y / step + half;
    // Rounded down, not towards zero: u = -0.3 must give -1 and be rejected below, where a plain
    // cast would put it in cell 0.
    const int i = int(std::floor(u)), j = int(std::floor(v));
    if (i < 0 || j < 0 || i + 1 >= side() || j + 1 >= side())
        return NaN;
    const double fu = u - i, fv = v - j;
    return (1 - fv) * ((1 - fu) * value(i, j) + fu * value(i + 1, j)) +
           fv * ((1 - fu) * value(i, j + 1) + fu * value(i + 1, j + 1));
}

// Gives at least three steps to a half-width and never a step above a hundredth of the radius. For
// radius 100, a half-width of 10 gives min(1, 2.91) = 1, and one of 3 gives 0.873, about 1 degree
// at most. The half-width must be above 0, since densityGrid divides by the step.
double gridStep(double halfWidth, double radius)
{
    // On either net a unit of a disk of radius 100 spans at most 1.146 degrees.
    return radius / 100 * std::min(1.0, halfWidth / 3 / 1.146);
}

// Gathers the directions of the nodes first, evaluates them in one call and then writes the
// densities back to their nodes. Nodes not evaluated keep NaN.
DensityGrid densityGrid(const PoleDensity &density, Net net, bool lower, double radius)
{
    DensityGrid grid;
    grid.net = net;
    grid.lower = lower;
    grid.radius = radius;
    // Rounding up can only make the step finer, and the next line refits it so that half steps
    // span the reach. For radius 100 and half-width 3, 105 / 0.8726 = 120.3 becomes 121 and the
    // step 0.868.
    grid.half = int(std::ceil(Reach * radius / gridStep(density.halfWidth(), radius)));
    grid.step = Reach * radius / grid.half;
    const int side = grid.side();
    std::vector<Vec3> directions;
    // Runs parallel to directions: where[k] is the index in values of the node that directions[k]
    // came from, so both must be pushed together.
    std::vector<std::size_t> where;
    directions.reserve(std::size_t(side) * std::size_t(side));
    grid.values.assign(std::size_t(side) * std::size_t(side), NaN);
    // The nodes within two steps of the primitive: enough for every cell
    // that the circle crosses.
    const double within = radius + 2 * grid.step;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            if (const Point2 p = grid.node(i, j); std::hypot(p.x, p.y) > within)
                continue;
            else if (std::optional<Vec3> v = unprojectContinued(net, p, radius)) {
                // The lower hemisphere uses the same points of the disk with z reversed.
                directions.push_back(lower ? Vec3{v->x, v->y, -v->z} : *v);
                where.push_back(std::size_t(j) * std::size_t(side) + std::size_t(i));
            }
    const std::vector<double> values = density.mrd(directions);
    // Below any density, so the first node inside the circle replaces it.
    grid.maximum = -1;
    for (std::size_t k = 0; k < values.size(); ++k) {
        grid.values[where[k]] = values[k];
        // Undoes j * side + i: with side 5, index 13 is i = 3, j = 2.
        const int i = int(where[k] % std::size_t(side)), j = int(where[k] / std::size_t(side));
        const Point2 p = grid.node(i, j);
        // Nodes past the circle have densities for the contours' sake but must not supply the
        // maximum. Of equal values the first node met is kept.
        if (values[k] > grid.maximum && std::hypot(p.x, p.y) <= radius) {
            grid.maximum = values[k];
            grid.maximumAt = p;
            grid.maximumDirection = directions[k];
        }
    }
    return grid;
}

namespace
{

// A crossing of the level on a cell's edge, named by the edge: 2 (j side + i)
// for the edge from node (i, j) along x, one more for the one along y.
using Edge = long long;

// Where along `edge` the level is crossed, linear between its two nodes.
Point2 crossing(const DensityGrid &grid, Edge edge, double level)
{
    const int side = grid.side();
    // Undoes the edge's number: with side 5, edge 27 belongs to node 13, that is (3, 2), and being
    // odd it runs along y to (3, 3).
    const long long node = edge / 2;
    const int i = int(node % side), j = int(node / side);
    const int i2 = edge % 2 == 0 ? i + 1 : i, j2 = edge % 2 == 0 ? j : j + 1;
    const double a = grid.value(i, j), b = grid.value(i2, j2);
    // Values 0.5 and 2.5 with level 1 give f = 0.25. Equal values would divide by zero, so they
    // give the middle, and the clamp keeps the point on its edge.
    const double f = a == b ? 0.5 : std::clamp((level - a) / (b - a), 0.0, 1.0);
    const Point2 p = grid.node(i, j), q = grid.node(i2, j2);
    return {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
}

// The part of the line through p and q (p inside the circle of `radius`, q
// outside) where it meets the circle.
Point2 onCircle(Point2 p, Point2 q, double radius)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double a = dx * dx + dy * dy, b = 2 * (p.x * dx + p.y * dy),
                 c = p.x * p.x + p.y * p.y - radius * radius;
    // Solves |p + t (q - p)| = radius. With p inside, c is at most 0, so the larger root is the
    // one met on the way to q. From (0, 0) to (2, 0) with radius 1, a = 4, b = 0 and c = -1 give t
    // = 0.5, the point (1, 0). The points must differ, or a is 0.
    const double t = (-b + std::sqrt(std::max(0.0, b * b - 4 * a * c))) / (2 * a);
    return {p.x + t * dx, p.y + t * dy};
}

// The parts of `line` within the circle of `radius`.
void keepInside(const Polyline &line, double radius, std::vector<Polyline> &out)
{
    const auto inside = [radius](Point2 p) { return p.x * p.x + p.y * p.y <= radius * radius; };
    Polyline part;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const bool in = inside(line[k]);
        // Where the line changes sides, the point on the circle goes in before the first inside
        // point on entering and after the last one on leaving. onCircle needs the inside point
        // first, hence the swapped arguments.
        if (k > 0 && in != inside(line[k - 1]))
            part.push_back(in ? onCircle(line[k], line[k - 1], radius)
                              : onCircle(line[k - 1], line[k], radius));
        if (in)
            part.push_back(line[k]);
        else if (!part.empty()) {
            if (part.size() > 1)
                out.push_back(std::move(part));
            // The vector may have been moved from, so it is set to empty before the next part
            // starts.
            part = {};
        }
    }
    if (part.size() > 1)
        out.push_back(std::move(part));
}

} // namespace

// Marching squares: each cell yields up to two segments between its edges, segments that share an
// edge are chained into lines, and the lines are cut at the circle. Points are computed last, so
// joining compares whole edge numbers and no rounded coordinates.
std::vector<Polyline> contourLines(const DensityGrid &grid, double level)
{
    const int side = grid.side();
    // Two neighbouring cells get the same number for the edge between them: the top of cell (i, j)
    // is the bottom of cell (i, j + 1). The joining below rests on this.
    const auto along = [side](int i, int j, int axis) { return 2 * (Edge(j) * side + i) + axis; };
    // The segments of every cell, as the edges they join.
    std::vector<std::pair<Edge, Edge>> segments;
    for (int j = 0; j + 1 < side; ++j)
        for (int i = 0; i + 1 < side; ++i) {
            const double v00 = grid.value(i, j), v10 = grid.value(i + 1, j),
                         v11 = grid.value(i + 1, j + 1), v01 = grid.value(i, j + 1);
            if (std::isnan(v00) || std::isnan(v10) || std::isnan(v11) || std::isnan(v01))
                continue;
            // One bit for each corner at or above the level, in turn round the cell: only v00 and
            // v11 high is 1 + 4 = 5.
            const int index =
                (v00 >= level) | (v10 >= level) << 1 | (v11 >= level) << 2 | (v01 >= level) << 3;
            const Edge bottom = along(i, j, 0), right = along(i + 1, j, 1),
                       top = along(i, j + 1, 0), left = along(i, j, 1);
            // Decides the two ambiguous cases, where opposite corners are high. With v00 = v11 =
            // 3, the others 0 and level 1, the mean 1.5 is high, so the high corners are joined
            // and the low ones cut off. At level 2 the high corners are cut off instead.
            const bool centreHigh = (v00 + v10 + v11 + v01) / 4 >= level;
            switch (index) {
            // A case and its complement, such as 1 and 14, cross the same edges. They share a
            // segment because its direction carries no meaning.
            case 1:
            case 14:
                segments.push_back({left, bottom});
                break;
            case 2:
            case 13:
                segments.push_back({bottom, right});
                break;
            case 3:
            case 12:
                segments.push_back({left, right});
                break;
            case 4:
            case 11:
                segments.push_back({right, top});
                break;
            case 6:
            case 9:
                segments.push_back({bottom, top});
                break;
            case 7:
            case 8:
                segments.push_back({left, top});
                break;
            case 5: // high at (i, j) and (i + 1, j + 1)
                if (centreHigh) {
                    segments.push_back({bottom, right});
                    segments.push_back({top, left});
                } else {
                    segments.push_back({left, bottom});
                    segments.push_back({right, top});
                }
                break;
            case 10: // high at (i + 1, j) and (i, j + 1)
                if (centreHigh) {
                    segments.push_back({left, bottom});
                    segments.push_back({right, top});
                } else {
                    segments.push_back({bottom, right});
                    segments.push_back({top, left});
                }
                break;
            // 0 and 15: all corners lie on one side of the level.
            default:
                break;
            }
        }
    // Joined through the edges they share: each edge ends at most two segments.
    std::unordered_map<Edge, std::vector<std::size_t>> ends;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        ends[segments[s].first].push_back(s);
        ends[segments[s].second].push_back(s);
    }
    std::vector<bool> used(segments.size(), false);
    // Finds the unused segment that continues from this edge, or -1 where the line ends.
    const auto next = [&](Edge edge, std::size_t from) -> long long {
        for (std::size_t s : ends[edge])
            if (s != from && !used[s])
                return (long long)s;
        return -1;
    };
    std::vector<Polyline> lines;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        // Grown from both ends of the first segment.
        std::vector<Edge> chain{segments[s].first, segments[s].second};
        // The first pass extends the far end, and the reversal brings the other end to the back
        // for the second; the second reversal restores the order. A closed contour comes back to
        // its starting edge in the first pass, so its chain begins and ends with the same edge,
        // and the second pass adds nothing.
        for (int way = 0; way < 2; ++way) {
            std::size_t at = s;
            for (long long n = next(chain.back(), at); n >= 0; n = next(chain.back(), at)) {
                at = std::size_t(n);
                used[at] = true;
                chain.push_back(segments[at].first == chain.back() ? segments[at].second
                                                                   : segments[at].first);
            }
            std::reverse(chain.begin(), chain.end());
        }
        Polyline line;
        for (Edge e : chain)
            line.push_back(crossing(grid, e, level));
        // One chain may leave and re-enter the circle, so it can add several lines or none.
        keepInside(line, grid.radius, lines);
    }
    return lines;
}

// A maximum of 10 gives 1, 2, 4 and 8. Level 1 is there even when the maximum is below it.
std::vector<double> doublingLevels(double maximum)
{
    std::vector<double> levels{1};
    while (levels.back() * 2 <= maximum)
        levels.push_back(levels.back() * 2);
    return levels;
}

PoleScatter poleScatter(const OrientationSet &set, const std::vector<Vec3> &normals, Net net,
                        bool lower, double radius, std::size_t dots, int side)
{
    PoleScatter scatter;
    scatter.net = net;
    scatter.lower = lower;
    scatter.radius = radius;
    scatter.side = side;
    scatter.counts.assign(std::size_t(side) * std::size_t(side), 0);
    // Half, because a family that holds both n and -n has one of each pair in the hemisphere
    // drawn: 100 orientations with 8 normals make 400 poles. Dots are kept for the whole set or
    // not at all, while the counts are always filled.
    const bool few = set.size() * normals.size() / 2 <= dots;
    for (std::size_t k = 0; k < set.size(); ++k) {
        const Matrix3 g = matrixFromQuaternion(set.quaternion(k));
        for (const Vec3 &h : normals) {
            const Vec3 p = transposed(g) * h;
            // The lower hemisphere is tested through the opposite direction, so one test serves
            // both.
            if (!isUpper(lower ? -1.0 * p : p))
                continue;
            const Point2 at = projectDirection(net, p, radius);
            ++scatter.poles;
            if (few)
                scatter.dots.push_back(at);
            // Maps -radius..radius to the columns 0..side - 1. With radius 100 and side 50, x = 30
            // falls in column 32, and x = 100 would give 50, which the clamp brings back to 49.
            const int i = std::clamp(int((at.x + radius) / (2 * radius) * side), 0, side - 1);
            const int j = std::clamp(int((at.y + radius) / (2 * radius) * side), 0, side - 1);
            std::uint32_t &cell =
                scatter.counts[std::size_t(j) * std::size_t(side) + std::size_t(i)];
            scatter.most = std::max(scatter.most, ++cell);
        }
    }
    return scatter;
}
