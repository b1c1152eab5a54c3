// SPDX-License-Identifier: MIT
#include "model/Lattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

std::optional<ReciprocalVectors> reciprocalVectors(const EdgeVectors &edges)
{
    const double volume = dot(edges.a, cross(edges.b, edges.c));
    if (volume == 0.0 || !std::isfinite(volume))
        return std::nullopt;
    const double k = 1.0 / volume;
    return ReciprocalVectors{k * cross(edges.b, edges.c), k * cross(edges.c, edges.a),
                             k * cross(edges.a, edges.b)};
}

Vec3 planeNormal(Indices plane, const ReciprocalVectors &reciprocal)
{
    return double(plane.h) * reciprocal.aStar + double(plane.k) * reciprocal.bStar +
           double(plane.l) * reciprocal.cStar;
}

Vec3 cellPoint(Vec3 cellCoordinates, const EdgeVectors &edges)
{
    return cellCoordinates.x * edges.a + cellCoordinates.y * edges.b + cellCoordinates.z * edges.c;
}

Vec3 directionVector(Indices direction, const EdgeVectors &edges)
{
    return cellPoint({double(direction.h), double(direction.k), double(direction.l)}, edges);
}

Indices reducedIndices(Indices indices)
{
    const int g = std::gcd(std::gcd(indices.h, indices.k), indices.l);
    if (g == 0)
        return indices;
    return {indices.h / g, indices.k / g, indices.l / g};
}

// ---------------------------------------------------------------- four indices

bool isMillerBravais(FourIndices indices)
{
    return indices.i == -(indices.h + indices.k);
}

std::optional<Indices> threeIndexPlane(FourIndices plane)
{
    if (!isMillerBravais(plane))
        return std::nullopt;
    return Indices{plane.h, plane.k, plane.l};
}

FourIndices fourIndexPlane(Indices plane)
{
    return {plane.h, plane.k, -(plane.h + plane.k), plane.l};
}

std::optional<Indices> threeIndexDirection(FourIndices direction)
{
    if (!isMillerBravais(direction))
        return std::nullopt;
    return reducedIndices(
        {2 * direction.h + direction.k, 2 * direction.k + direction.h, direction.l});
}

FourIndices fourIndexDirection(Indices direction)
{
    const int u = direction.h, v = direction.k, w = direction.l;
    FourIndices four{2 * u - v, 2 * v - u, -(u + v), 3 * w};
    const int g = std::gcd(std::gcd(four.h, four.k), std::gcd(four.i, four.l));
    if (g == 0)
        return four;
    return {four.h / g, four.k / g, four.i / g, four.l / g};
}

// ---------------------------------------------------------------- sections

std::vector<Vec3> cellSection(Indices plane)
{
    if (plane == Indices{0, 0, 0})
        return {};
    // The plane through the intercepts a/h, b/k, c/l, moved by a cell along each
    // axis of a negative index: 1 + the sum of the negative indices.
    const int n = 1 + std::min(plane.h, 0) + std::min(plane.k, 0) + std::min(plane.l, 0);
    // h u + k v + l w - n at a corner, exact in integers.
    const auto offset = [&](const std::array<int, 3> &p) {
        return plane.h * p[0] + plane.k * p[1] + plane.l * p[2] - n;
    };

    // The corners on the plane and the points where it crosses an edge inside.
    std::vector<Vec3> points;
    for (int corner = 0; corner < 8; ++corner) {
        const std::array<int, 3> p{corner & 1, (corner >> 1) & 1, (corner >> 2) & 1};
        const int fp = offset(p);
        if (fp == 0)
            points.push_back({double(p[0]), double(p[1]), double(p[2])});
        for (int axis = 0; axis < 3; ++axis) {
            if (p[axis] == 1)
                continue;
            std::array<int, 3> q = p;
            q[axis] = 1;
            const int fq = offset(q);
            if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
                std::array<double, 3> x{double(p[0]), double(p[1]), double(p[2])};
                x[axis] = double(fp) / double(fp - fq);
                points.push_back({x[0], x[1], x[2]});
            }
        }
    }

    // Counter-clockwise about (h, k, l): by the angle about the centroid from the
    // first point towards (h, k, l) x (first point - centroid).
    Vec3 centre;
    for (const Vec3 &p : points)
        centre = centre + p;
    centre = (1.0 / double(points.size())) * centre;
    const Vec3 normal{double(plane.h), double(plane.k), double(plane.l)};
    const Vec3 e1 = points.front() - centre;
    const Vec3 e2 = cross(normal, e1);
    const auto angle = [&](Vec3 p) { return std::atan2(dot(p - centre, e2), dot(p - centre, e1)); };
    std::sort(points.begin(), points.end(), [&](Vec3 p, Vec3 q) { return angle(p) < angle(q); });
    return points;
}
