// Stereographic geometry of directions: the equal-angle (Wulff) and equal-area
// (Schmidt) projections onto the equatorial plane, great and small circles,
// the nets, and the lattice facts of poles (Miller indices, the angle between
// two poles, their zone axis, the cell's shape). Plain C++, no Qt.
//
// Figure coordinates: world x to the right, world y up, the primitive circle
// (the equator) of radius `radius` centred on the origin; a direction's z
// points towards the viewer.
#pragma once

#include "Crystal.h"

#include <optional>
#include <vector>

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

struct Point2 {
    double x = 0, y = 0;
};

using Polyline = std::vector<Point2>;

// Equal-angle (Wulff) or equal-area (Schmidt).
enum class Net { EqualAngle, EqualArea };

inline Vec3 toVec3(TVertex v)
{
    return {v.x, v.y, v.z};
}

// ---------------------------------------------------------------- projections

// Where direction v (any non-zero length) lies on the figure: the upper
// hemisphere (z >= 0, -0 included) projected from the south pole, the lower
// from the north pole. Equal-angle: R (x, y) / (1 + |z|); equal-area:
// R (x, y) / sqrt(1 + |z|), with (x, y, z) the unit direction.
Point2 projectDirection(Net net, Vec3 v, double radius);

// The unit direction of the upper hemisphere that projects to p; nothing
// for a point outside the primitive circle.
std::optional<Vec3> unprojectUpper(Net net, Point2 p, double radius);

// Angle of v from +z, degrees in [0, 180].
double polarAngle(Vec3 v);
// Angle of v's (x, y) from +x towards +y, degrees in [0, 360); 0 for v along z.
double azimuth(Vec3 v);

// ---------------------------------------------------------------- circles

struct Circle {
    Point2 centre;
    double radius = 0;
};

// The equal-angle trace of the plane with normal n as a whole circle (centre
// R (nx, ny) / |nz|, radius R / |nz|), of which the arc inside the primitive
// is drawn; nothing when nz = 0, where the trace is a diameter.
std::optional<Circle> equalAngleGreatCircle(Vec3 n, double radius);

// The upper half of the great circle normal to n, projected: one polyline
// from one end on the primitive to the other, `samples` points.
Polyline greatCircleArc(Net net, Vec3 n, double radius, int samples = 361);

// The directions at `alpha` degrees from `axis`, projected; split where the
// circle crosses the equator (each hemisphere from its own pole).
std::vector<Polyline> smallCircle(Net net, Vec3 axis, double alpha, double radius,
                                  int samples = 361);

// A net with its N-S axis vertical (world y): meridians (great circles through
// (0, +-R)) and parallels (small circles about the y axis), every 10 degrees
// in `major` and every 2 degrees (the rest) in `minor`; the primitive itself
// and the vertical diameter belong to `major`.
struct NetLines {
    std::vector<Polyline> major;
    std::vector<Polyline> minor;
};
NetLines netLines(Net net, double radius, int samplesPerCircle = 91);

// ---------------------------------------------------------------- lattice

// Whole-number indices: (h k l) of a plane or [u v w] of a direction.
struct Indices {
    int h = 0, k = 0, l = 0;
    bool operator==(const Indices &) const = default;
};

// The edge vectors a, b, c of a built cell: corners 0, 2 and 6 less corner 7.
struct EdgeVectors {
    Vec3 a, b, c;
};
EdgeVectors edgeVectors(const CellCorners &cell);

// The Miller indices of the plane whose pole points along n: (n.a, n.b, n.c)
// divided by its smallest non-zero magnitude and rounded.
Indices millerIndices(Vec3 n, const EdgeVectors &edges);

// Angle between two directions, degrees in [0, 180].
double angleBetween(Vec3 u, Vec3 v);

// The zone axis of two planes with poles n1 and n2: n1 x n2 written as
// u a + v b + w c and reduced to the smallest whole numbers (its sign as the
// cross product gives).
Indices zoneAxis(Vec3 n1, Vec3 n2, const EdgeVectors &edges);

// The cell as drawn: its edge lengths and the angles between its edges,
// alpha (b, c), beta (a, c), gamma (a, b), degrees.
struct CellShape {
    double a = 0, b = 0, c = 0;
    double alfa = 0, beta = 0, gamma = 0;
};
CellShape cellShape(const EdgeVectors &edges);
