// SPDX-License-Identifier: MIT
// The lattice of a cell: its reciprocal vectors, the normals of planes (h k l)
// and the vectors of directions [u v w], four-index (Miller-Bravais) notation
// for hexagonal axes, and the section of the unit cell by a lattice plane.
// Plain C++, no Qt.
//
// Cell coordinates (u, v, w) name the point u a + v b + w c of the cell with
// edges a, b, c from the origin; the unit cell is 0 <= u, v, w <= 1.
#pragma once

#include "model/Indices.h"
#include "model/Stereogram.h"
#include "model/Vector.h"

#include <optional>
#include <vector>

// a* = (b x c) / V, b* = (c x a) / V, c* = (a x b) / V with V = a . (b x c), so
// that a . a* = 1, a . b* = 0 and so on. A left-handed set (V < 0) has its own
// reciprocal vectors by the same formulas. Nothing when V = 0 (the edges lie in
// one plane) or when V is not finite.
struct ReciprocalVectors {
    Vec3 aStar, bStar, cStar;
};
std::optional<ReciprocalVectors> reciprocalVectors(const EdgeVectors &edges);

// The normal of the plane (h k l): h a* + k b* + l c*, of length 1 / d(h k l).
Vec3 planeNormal(Indices plane, const ReciprocalVectors &reciprocal);
// The vector of the direction [u v w]: u a + v b + w c.
Vec3 directionVector(Indices direction, const EdgeVectors &edges);
// The point at cell coordinates (u, v, w): u a + v b + w c.
Vec3 cellPoint(Vec3 cellCoordinates, const EdgeVectors &edges);

// The indices divided by the greatest common divisor of their magnitudes, signs
// kept; (0 0 0) stays as it is.
Indices reducedIndices(Indices indices);

// ---------------------------------------------------------------- four indices

// Whether the third index is minus the sum of the first two.
bool isMillerBravais(FourIndices indices);

// (h k i l) -> (h k l), unreduced; nothing when i != -(h + k).
std::optional<Indices> threeIndexPlane(FourIndices plane);
// (h k l) -> (h k -(h + k) l).
FourIndices fourIndexPlane(Indices plane);

// [U V T W] -> [2U + V, 2V + U, W] reduced; nothing when T != -(U + V).
// [2 -1 -1 0] gives [1 0 0].
std::optional<Indices> threeIndexDirection(FourIndices direction);
// [u v w] -> [2u - v, 2v - u, -(u + v), 3w] reduced (the fractions of
// U = (2u - v) / 3, V = (2v - u) / 3, T = -(u + v) / 3, W = w cleared).
FourIndices fourIndexDirection(Indices direction);

// ---------------------------------------------------------------- sections

// The section of the unit cell by the plane (h k l), unreduced: the plane
// h u + k v + l w = n through its Miller intercepts a/h, b/k, c/l (n = 1), moved
// by one cell along each axis whose index is negative, so that it meets the cell:
// n = 1 + the sum of the negative indices; a zero index leaves it parallel to
// that axis. (1 2 3) gives the triangle through a, b/2, c/3; (1 -1 0) the diagonal
// u = v; (-1 1 1) the triangle (0,0,0), (1,0,1), (1,1,0). The polygon's vertices in
// cell coordinates, 3 to 6 of them, in order around its outline so that its
// area vector, half the sum of p[i] x p[i + 1] in cell coordinates, points
// along (h, k, l). In space the outline then turns counter-clockwise seen from
// the end of the normal h a* + k b* + l c* for right-handed edges (V > 0), and
// clockwise for left-handed ones. (1 1 1) gives the triangle (1,0,0), (0,1,0),
// (0,0,1); (2 0 0) the square u = 1/2; (1 0 0) the face u = 1; (0 0 0) nothing.
std::vector<Vec3> cellSection(Indices plane);
