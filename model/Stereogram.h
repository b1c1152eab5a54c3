// SPDX-License-Identifier: MIT
// Stereographic geometry of directions: the equal-angle (Wulff) and equal-area
// (Schmidt) projections onto the equatorial plane, great and small circles,
// the nets, and the lattice facts of poles (Miller indices, the angle between
// two poles, their zone axis, the cell's shape). Plain C++, no Qt.
//
// Figure coordinates: world x to the right, world y up, the primitive circle
// (the equator) of radius `radius` centred on the origin; a direction's z
// points towards the viewer.
#pragma once

#include "model/Cell.h"
#include "model/Indices.h"
#include "model/Vector.h"

#include <optional>
#include <vector>

using Polyline = std::vector<Point2>;

// Equal-angle (Wulff) or equal-area (Schmidt).
enum class Net { EqualAngle, EqualArea };

inline Vec3 toVec3(TVertex v)
{
    return {v.x, v.y, v.z};
}

// ---------------------------------------------------------------- projections

// A direction whose z is at most this fraction of its length from 0 lies on the
// equator: its rounding must not decide its hemisphere.
inline constexpr double EquatorTolerance = 1e-9;

// Whether direction v (any non-zero length) counts as upper: z >= -1e-9 |v|, so
// that both ends of a normal on the equator count as upper. The one rule for the
// figure's marks, the pole list and the readout. False for a NaN z.
bool isUpper(Vec3 v);

// Where direction v (any non-zero length) lies on the figure: the upper
// hemisphere (z >= 0, -0 included) projected from the south pole, the lower
// from the north pole. Equal-angle: R (x, y) / (1 + |z|), at r = R tan(t / 2);
// equal-area: R (x, y) / sqrt(1 + |z|), at r = R sqrt2 sin(t / 2), with (x, y, z)
// the unit direction and t its angle from the pole it is projected towards.
// A zero v gives NaN.
Point2 projectDirection(Net net, Vec3 v, double radius);

// The unit direction of the upper hemisphere that projects to p; nothing
// for a point outside the primitive circle (a point within 1e-9 R outside it
// counts as on it and gives z = 0).
std::optional<Vec3> unprojectUpper(Net net, Point2 p, double radius);

// The unit direction that projects to p on the net continued past the
// primitive circle: within it, the upper hemisphere's; beyond it, the lower
// hemisphere's just across the rim, (x, y) on the side of p (equal-angle: any
// p; equal-area: up to sqrt2 R, beyond which there is none).
std::optional<Vec3> unprojectContinued(Net net, Point2 p, double radius);

// Whether direction v (any non-zero length) lies along +z or -z: its (x, y)
// within 1e-9 of its length (as isUpper's equator, turned by 90 degrees). Such
// a pole has no azimuth, and its plane's trace is the primitive.
bool isVertical(Vec3 v);

// Angle of v from +z, degrees in [0, 180].
double polarAngle(Vec3 v);
// Angle of v's (x, y) from +x towards +y, degrees in [0, 360); 0 for v along z.
double azimuth(Vec3 v);

// ---------------------------------------------------------------- circles

struct Circle {
    Point2 centre;
    double radius = 0;
};

// The equal-angle trace of the plane with normal n (any non-zero length) as a
// whole circle: for the unit normal with nz > 0 (else -n, the same plane) centre
// R (nx, ny) / nz and radius R / nz, of which the arc inside the primitive is
// drawn; nothing when nz = 0, where the trace is a diameter.
std::optional<Circle> equalAngleGreatCircle(Vec3 n, double radius);

// The upper half of the great circle normal to n (any non-zero length),
// projected: `samples` points (at least 2) evenly spaced along the circle, from
// R (-ny, nx) / sqrt(nx^2 + ny^2) on the primitive to the opposite point. For a
// horizontal plane (isVertical(n): the whole circle lies on the equator) the
// primitive itself, from (R, 0) round through (0, R), closed: its last point
// equals its first. Nothing for a zero or non-finite n.
Polyline greatCircleArc(Net net, Vec3 n, double radius, int samples = 361);

// The shorter great-circle arc from u to v (any non-zero lengths, neither
// parallel nor opposite), projected: one piece in each hemisphere it runs
// through, split where it crosses the equator (both pieces end on the primitive
// there), each projected from its own pole. About `samples` points in all.
std::vector<Polyline> arcBetween(Net net, Vec3 u, Vec3 v, double radius, int samples = 91);

// The directions at `alpha` degrees (0 to 180) from `axis` (any non-zero length),
// projected. A circle that crosses the equator is split there into its upper
// piece and then its lower piece, each projected from its own pole and ending
// on the primitive at both ends; one that does not is a single closed polyline
// (its last point equals its first). About `samples` points in all, shared by
// length. Nothing for a zero or non-finite axis.
std::vector<Polyline> smallCircle(Net net, Vec3 axis, double alpha, double radius,
                                  int samples = 361);

// A net with its N-S axis vertical (world y, N at (0, R)): meridians (great
// circles through N and S, each drawn from N to S) and parallels (small circles
// about the y axis, each the arc inside the primitive, from the primitive to the
// primitive), every 10 degrees in `major` and every 2 degrees (the rest) in
// `minor`; the primitive itself (closed), the vertical diameter and the
// horizontal diameter (the parallel 90 degrees from N) belong to `major`.
// Every line has `samplesPerCircle` points. With `closest` > 0 the net thins
// itself: a sample of a meridian or parallel that lies nearer than `closest`
// to the same sample of a neighbouring line of its set (major lines every 10
// degrees, minor every 2) is left out, and each run of two or more samples
// kept is a line of its own; the primitive and the diameters stay whole.
struct NetLines {
    std::vector<Polyline> major;
    std::vector<Polyline> minor;
};
NetLines netLines(Net net, double radius, int samplesPerCircle = 91, double closest = 0);

// ---------------------------------------------------------------- lattice

// The edge vectors a, b, c of a built cell: corners 0, 2 and 6 less corner 7.
struct EdgeVectors {
    Vec3 a, b, c;
};
EdgeVectors edgeVectors(const CellCorners &cell);

// The Miller indices of the plane whose pole points along n: (n.a, n.b, n.c)
// divided by its smallest non-zero magnitude and rounded, where a magnitude
// below 1/100 of the largest counts as zero (the rounding of single-precision
// corners in a flat cell). (0 0 0) for a zero or non-finite n.
Indices millerIndices(Vec3 n, const EdgeVectors &edges);

// Angle between two directions, degrees in [0, 180].
double angleBetween(Vec3 u, Vec3 v);

// The zone axis of two planes with poles n1 and n2: n1 x n2 written as
// u a + v b + w c and reduced to the smallest whole numbers (its sign as the
// cross product gives): divided by the smallest non-zero magnitude (as for
// millerIndices), multiplied by the smallest of 1..12 that makes all three
// whole (which leaves no common divisor) and rounded. [0 0 0] for parallel
// or opposite poles (within 0.06 degrees, as the poles of a plane and of its
// parallel twin in the model come out).
Indices zoneAxis(Vec3 n1, Vec3 n2, const EdgeVectors &edges);

// The cell as drawn: its edge lengths and the angles between its edges,
// alpha (b, c), beta (a, c), gamma (a, b), degrees.
struct CellShape {
    double a = 0, b = 0, c = 0;
    double alfa = 0, beta = 0, gamma = 0;
};
CellShape cellShape(const EdgeVectors &edges);
