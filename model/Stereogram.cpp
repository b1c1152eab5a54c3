// SPDX-License-Identifier: MIT
// Stereographic geometry of directions: both projections and the inverse,
// great and small circles, the nets, and the lattice facts of poles.
#include "model/Stereogram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace
{

constexpr double Pi = std::numbers::pi;
constexpr double RadiansPerDegree = Pi / 180.0;

// A component below this fraction of the largest magnitude counts as zero. The
// model's poles and corners are single-precision, and in a flat cell (volume a
// thousandth of abc) their rounding reaches about 1e-3 of the largest component;
// indices up to 100 : 1 are still told apart.
constexpr double ZeroFraction = 1e-2;
// Poles this near parallel (the sine of their angle) have no zone axis; the model's
// poles of a plane and of its parallel twin come out up to 1e-4 off opposite.
constexpr double ParallelSine = 1e-3;
// How far outside the primitive, as a fraction of its radius, a point still lies on it.
constexpr double PrimitiveTolerance = 1e-9;
// The multipliers tried to clear fractions from a zone axis, and how near a whole
// number each multiplied component must come (a wrong multiplier misses by 1/12 or more).
constexpr int MaxMultiplier = 12;
constexpr double WholeTolerance = 0.02;

// The unit directions centre + cos t u + sin t w, t from `from` to `to` (radians).
struct Arc {
    Vec3 centre, u, w;
    double from = 0, to = 0;

    Vec3 at(double t) const { return centre + std::cos(t) * u + std::sin(t) * w; }
};

// The arc projected as `points` (at least 2) evenly spaced points, the first and
// the last exactly at its ends; a closed arc's last point is its first.
Polyline projectArc(Net net, const Arc &arc, int points, double radius, bool closed = false)
{
    points = std::max(points, 2);
    Polyline line(points);
    const double step = (arc.to - arc.from) / (points - 1);
    for (int i = 0; i < points - 1; ++i)
        line[i] = projectDirection(net, arc.at(arc.from + i * step), radius);
    line.back() = closed ? line.front() : projectDirection(net, arc.at(arc.to), radius);
    return line;
}

// The small circle at `alpha` degrees about the unit `axis`: one closed arc when it
// does not cross the equator, else its upper arc and then its lower arc, each from
// the equator to the equator.
std::vector<Arc> smallCircleArcs(Vec3 axis, double alpha)
{
    // With u horizontal and w = axis x u (whose z is s = |(axis.x, axis.y)|) the circle
    // is centre + cos t U + sin t W, where z(t) = low + swing sin t.
    const double s = std::hypot(axis.x, axis.y);
    const Vec3 u = s > 0.0 ? Vec3{-axis.y / s, axis.x / s, 0} : Vec3{1, 0, 0};
    const double a = alpha * RadiansPerDegree;
    const Vec3 centre = std::cos(a) * axis;
    const Vec3 U = std::sin(a) * u, W = std::sin(a) * cross(axis, u);
    const double low = centre.z, swing = W.z;
    // A circle that only touches the equator, up to rounding, stays whole.
    if (!(swing > std::fabs(low) + 1e-12))
        return {{centre, U, W, 0, 2 * Pi}};
    const double t = std::asin(-low / swing); // z = 0 at t and at pi - t, z > 0 between
    return {{centre, U, W, t, Pi - t}, {centre, U, W, Pi - t, 2 * Pi + t}};
}

using Triple = std::array<double, 3>;

// (x, y, z) divided by its smallest non-zero magnitude, zeros kept; nothing when
// all are zero or one is not finite.
std::optional<Triple> relativeToSmallest(double x, double y, double z)
{
    const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    if (!(largest > 0.0) || !std::isfinite(largest) || !std::isfinite(x + y + z))
        return std::nullopt;
    const auto nonZero = [largest](double v) { return std::fabs(v) > ZeroFraction * largest; };
    double smallest = largest;
    for (double v : {x, y, z}) {
        if (nonZero(v))
            smallest = std::min(smallest, std::fabs(v));
    }
    const auto scaled = [&](double v) { return nonZero(v) ? v / smallest : 0.0; };
    return Triple{scaled(x), scaled(y), scaled(z)};
}

// The smallest multiplier that brings all three near whole numbers, or 1.
int clearingMultiplier(const Triple &x)
{
    for (int k = 1; k <= MaxMultiplier; ++k) {
        const auto nearWhole = [k](double v) {
            return std::fabs(k * v - std::round(k * v)) <= WholeTolerance;
        };
        if (std::all_of(x.begin(), x.end(), nearWhole))
            return k;
    }
    return 1;
}

} // namespace

// ---------------------------------------------------------------- projections

Point2 projectDirection(Net net, Vec3 v, double radius)
{
    const double length = norm(v);
    const double x = v.x / length, y = v.y / length, z = v.z / length;
    // Upper hemisphere (z >= 0, -0 included) from the south pole, lower from the north pole.
    const double d = z >= 0.0 ? 1.0 + z : 1.0 - z;
    const double k = net == Net::EqualAngle ? radius / d : radius / std::sqrt(d);
    return {k * x, k * y};
}

bool isUpper(Vec3 v)
{
    return v.z >= -EquatorTolerance * norm(v);
}

bool isVertical(Vec3 v)
{
    return std::hypot(v.x, v.y) <= EquatorTolerance * norm(v);
}

std::optional<Vec3> unprojectUpper(Net net, Point2 p, double radius)
{
    const double X = p.x / radius, Y = p.y / radius;
    const double rho2 = X * X + Y * Y;
    if (!(rho2 <= (1.0 + PrimitiveTolerance) * (1.0 + PrimitiveTolerance)))
        return std::nullopt;
    if (rho2 >= 1.0) {
        const double rho = std::sqrt(rho2);
        return Vec3{X / rho, Y / rho, 0};
    }
    if (net == Net::EqualAngle)
        return Vec3{2 * X / (1 + rho2), 2 * Y / (1 + rho2), (1 - rho2) / (1 + rho2)};
    // z = 1 - rho^2; the horizontal part rho sqrt(2 - rho^2) along the azimuth.
    const double k = std::sqrt(2 - rho2);
    return Vec3{k * X, k * Y, 1 - rho2};
}

std::optional<Vec3> unprojectContinued(Net net, Point2 p, double radius)
{
    const double X = p.x / radius, Y = p.y / radius;
    const double rho2 = X * X + Y * Y;
    if (net == Net::EqualAngle)
        return Vec3{2 * X / (1 + rho2), 2 * Y / (1 + rho2), (1 - rho2) / (1 + rho2)};
    // The south pole, at sqrt2 R, within a rounding.
    if (!(rho2 <= 2 * (1 + 1e-12)))
        return std::nullopt;
    const double k = std::sqrt(std::max(0.0, 2 - rho2));
    return Vec3{k * X, k * Y, 1 - rho2};
}

double polarAngle(Vec3 v)
{
    return std::atan2(std::hypot(v.x, v.y), v.z) / RadiansPerDegree;
}

double azimuth(Vec3 v)
{
    if (v.x == 0.0 && v.y == 0.0)
        return 0.0;
    double degrees = std::atan2(v.y, v.x) / RadiansPerDegree;
    if (degrees < 0.0)
        degrees += 360.0;
    // A tiny negative angle rounds up to 360; -0 becomes +0.
    return degrees >= 360.0 ? 0.0 : degrees + 0.0;
}

// ---------------------------------------------------------------- circles

std::optional<Circle> equalAngleGreatCircle(Vec3 n, double radius)
{
    const std::optional<Vec3> m = normalized(n);
    if (!m || m->z == 0.0)
        return std::nullopt;
    const double nz = std::fabs(m->z);
    const double sign = m->z > 0.0 ? 1.0 : -1.0; // -n when nz < 0: the same plane
    return Circle{{radius * sign * m->x / nz, radius * sign * m->y / nz}, radius / nz};
}

Polyline greatCircleArc(Net net, Vec3 n, double radius, int samples)
{
    const std::optional<Vec3> m = normalized(n);
    if (!m)
        return {};
    const double s = std::hypot(m->x, m->y);
    if (isVertical(*m)) // a horizontal plane: its trace is the primitive
        return projectArc(net, {{}, {1, 0, 0}, {0, 1, 0}, 0, 2 * Pi}, samples, radius, true);
    // From e1 on the equator through the upper hemisphere (e2 = n x e1 has z = s > 0) to -e1.
    const Vec3 e1{-m->y / s, m->x / s, 0};
    return projectArc(net, {{}, e1, cross(*m, e1), 0, Pi}, samples, radius);
}

std::vector<Polyline> arcBetween(Net net, Vec3 u, Vec3 v, double radius, int samples)
{
    const std::optional<Vec3> a = normalized(u), b = normalized(v);
    if (!a || !b)
        return {};
    const std::optional<Vec3> w = normalized(*b - dot(*a, *b) * *a);
    if (!w)
        return {};
    const double angle = std::acos(std::clamp(dot(*a, *b), -1.0, 1.0));
    const Arc arc{{}, *a, *w, 0, angle};
    // z(t) = a.z cos t + w.z sin t is zero at t = atan2(-a.z, w.z) + k pi.
    double cross = std::atan2(-a->z, w->z);
    if (cross < 0)
        cross += Pi;
    const double perRadian = (std::max(samples, 2) - 1) / std::max(angle, 1e-9);
    const auto piece = [&](double from, double to) {
        Arc part = arc;
        part.from = from;
        part.to = to;
        return projectArc(net, part, int(std::lround((to - from) * perRadian)) + 2, radius);
    };
    if (!(cross > 1e-12 && cross < angle - 1e-12))
        return {piece(0, angle)};
    return {piece(0, cross), piece(cross, angle)};
}

std::vector<Polyline> smallCircle(Net net, Vec3 axis, double alpha, double radius, int samples)
{
    const std::optional<Vec3> a = normalized(axis);
    if (!a)
        return {};
    const std::vector<Arc> arcs = smallCircleArcs(*a, alpha);
    if (arcs.size() == 1)
        return {projectArc(net, arcs.front(), samples, radius, true)};
    // Each arc gets its share of the samples, by its length.
    std::vector<Polyline> pieces;
    const double perRadian = (std::max(samples, 2) - 1) / (2 * Pi);
    for (const Arc &arc : arcs) {
        const int points = static_cast<int>(std::lround((arc.to - arc.from) * perRadian)) + 1;
        pieces.push_back(projectArc(net, arc, points, radius));
    }
    return pieces;
}

namespace
{

// Adds `line` to `to`, less its samples that lie nearer than `closest` to the
// same sample of a neighbour: each run of two or more samples kept is a piece.
void addThinned(std::vector<Polyline> &to, const Polyline &line,
                std::initializer_list<const Polyline *> neighbours, double closest)
{
    Polyline piece;
    const auto flush = [&] {
        if (piece.size() >= 2)
            to.push_back(piece);
        piece.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        bool keep = true;
        for (const Polyline *n : neighbours)
            if (n && i < n->size() &&
                std::hypot(line[i].x - (*n)[i].x, line[i].y - (*n)[i].y) < closest)
                keep = false;
        if (keep)
            piece.push_back(line[i]);
        else
            flush();
    }
    flush();
}

} // namespace

NetLines netLines(Net net, double radius, int samplesPerCircle, double closest)
{
    NetLines lines;
    lines.major.push_back(greatCircleArc(net, {0, 0, 1}, radius, samplesPerCircle));
    // Meridians: the planes through the N-S axis, normal (cos b, 0, sin b); b = 0 is the
    // vertical diameter, and the plane makes 90 - |b| degrees with the primitive's.
    // Each is sampled from N to S at the same angles from N, so that the same
    // sample of two meridians lies on one parallel.
    std::map<int, Polyline> meridians;
    for (int b = -88; b <= 88; b += 2) {
        const double angle = b * RadiansPerDegree;
        meridians[b] =
            greatCircleArc(net, {std::cos(angle), 0, std::sin(angle)}, radius, samplesPerCircle);
    }
    // Parallels: alpha degrees from N, the upper arc only (the lower one projects onto
    // it), each sampled at the same angles about the N-S axis.
    std::map<int, Polyline> parallels;
    for (int alpha = 2; alpha <= 178; alpha += 2)
        parallels[alpha] =
            projectArc(net, smallCircleArcs({0, 1, 0}, alpha).front(), samplesPerCircle, radius);
    // A line is thinned against its neighbours of its own set (every 10 degrees
    // for the major lines, every 2 for the rest); the diameters never are.
    const auto add = [&](std::map<int, Polyline> &set, int degrees, int middle) {
        const bool major = degrees % 10 == 0;
        const int step = major ? 10 : 2;
        const auto neighbour = [&](int at) -> const Polyline * {
            const auto found = set.find(at);
            return found == set.end() ? nullptr : &found->second;
        };
        if (degrees == middle || !(closest > 0))
            (major ? lines.major : lines.minor).push_back(set[degrees]);
        else
            addThinned(major ? lines.major : lines.minor, set[degrees],
                       {neighbour(degrees - step), neighbour(degrees + step)}, closest);
    };
    for (int b = -88; b <= 88; b += 2)
        add(meridians, b, 0);
    for (int alpha = 2; alpha <= 178; alpha += 2)
        add(parallels, alpha, 90);
    return lines;
}

// ---------------------------------------------------------------- lattice

EdgeVectors edgeVectors(const CellCorners &cell)
{
    const Vec3 origin = toVec3(cell[7]);
    return {toVec3(cell[0]) - origin, toVec3(cell[2]) - origin, toVec3(cell[6]) - origin};
}

Indices millerIndices(Vec3 n, const EdgeVectors &edges)
{
    const auto ratios = relativeToSmallest(dot(n, edges.a), dot(n, edges.b), dot(n, edges.c));
    if (!ratios)
        return {};
    const Triple &r = *ratios;
    return {int(std::lround(r[0])), int(std::lround(r[1])), int(std::lround(r[2]))};
}

double angleBetween(Vec3 u, Vec3 v)
{
    const double c = dot(u, v) / (norm(u) * norm(v));
    return std::acos(std::clamp(c, -1.0, 1.0)) / RadiansPerDegree;
}

Indices zoneAxis(Vec3 n1, Vec3 n2, const EdgeVectors &edges)
{
    // n1 x n2 = u a + v b + w c: u = (n1 x n2) . (b x c) / V, and so on, V = a . (b x c).
    const Vec3 axis = cross(n1, n2);
    if (!(norm(axis) > ParallelSine * norm(n1) * norm(n2)))
        return {};
    const double volume = dot(edges.a, cross(edges.b, edges.c));
    const auto ratios = relativeToSmallest(dot(axis, cross(edges.b, edges.c)) / volume,
                                           dot(axis, cross(edges.c, edges.a)) / volume,
                                           dot(axis, cross(edges.a, edges.b)) / volume);
    if (!ratios)
        return {};
    // The smallest magnitude is now 1, so the least multiplier leaves no common divisor.
    const Triple &x = *ratios;
    const int k = clearingMultiplier(x);
    return {int(std::lround(k * x[0])), int(std::lround(k * x[1])), int(std::lround(k * x[2]))};
}

CellShape cellShape(const EdgeVectors &edges)
{
    return {norm(edges.a),
            norm(edges.b),
            norm(edges.c),
            angleBetween(edges.b, edges.c),
            angleBetween(edges.a, edges.c),
            angleBetween(edges.a, edges.b)};
}
