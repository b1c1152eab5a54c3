// SPDX-License-Identifier: MIT
#include "model/Centring.h"

#include "model/Crystal.h"
#include "model/Lattice.h"
#include "model/Rotation.h"
#include "model/Stereogram.h"

#include <cmath>

namespace
{

// Directions whose angle has a sine at most this are parallel.
constexpr double ParallelSine = 1e-9;

// Lattice directions whose angle to a direction has a cosine at most this are
// perpendicular to it: the cell's corners are single-precision.
constexpr double PerpendicularCosine = 1e-6;

bool parallel(Vec3 u, Vec3 v)
{
    return norm(cross(u, v)) <= ParallelSine * norm(u) * norm(v);
}

} // namespace

std::optional<Indices> shortestPerpendicular(const FamilySpec &centre, Vec3 a, Vec3 b, Vec3 c)
{
    const Indices &n = centre.indices;
    const Vec3 axis = double(n.h) * a + double(n.k) * b + double(n.l) * c;
    const auto perpendicular = [&](const Indices &d) {
        if (centre.kind == PoleKind::Plane)
            return n.h * d.h + n.k * d.k + n.l * d.l == 0;
        const Vec3 v = double(d.h) * a + double(d.k) * b + double(d.l) * c;
        return std::fabs(dot(v, axis)) <= PerpendicularCosine * norm(v) * norm(axis);
    };
    std::optional<Indices> best;
    int bestSquares = 0;
    // From the greatest u, v, w down: the first of the least sum of squares wins.
    for (int u = MaxIndex; u >= -MaxIndex; --u)
        for (int v = MaxIndex; v >= -MaxIndex; --v)
            for (int w = MaxIndex; w >= -MaxIndex; --w) {
                const int squares = u * u + v * v + w * w;
                if (squares == 0 || (best && squares >= bestSquares))
                    continue;
                if (perpendicular({u, v, w})) {
                    best = Indices{u, v, w};
                    bestSquares = squares;
                }
            }
    return best;
}

std::optional<EulerAngles> centredOrientation(const CellParameters &cell, Construction construction,
                                              PointGroup group, const FamilySpec &centre,
                                              const std::optional<FamilySpec> &right,
                                              CentringProblem &problem)
{
    problem = CentringProblem::None;
    // The crystal's own frame: the cell as built before it is turned.
    const CellCorners corners = construction == Construction::Exact
                                    ? constructExactCell(cell, 0, 0, 0)
                                    : constructCell(cell, 0, 0, 0);
    const bool real =
        construction != Construction::Exact || cellCondition(cell) == CellCondition::Real;
    const auto [a, b, c] = edgeVectors(corners);
    const std::vector<FamilyMember> members = familyMembers(centre, group, cell, a, b, c);
    if (!real || members.empty()) {
        problem = CentringProblem::NoCell;
        return std::nullopt;
    }
    const Vec3 up = members.front().unit;
    std::optional<Vec3> toRight;
    if (right) {
        const FamilySpec alone{right->kind, right->indices, right->four, true};
        const std::vector<FamilyMember> given = familyMembers(alone, PointGroup::C1, cell, a, b, c);
        if (given.empty() || parallel(given.front().unit, up)) {
            problem = CentringProblem::RightParallel;
            return std::nullopt;
        }
        toRight = given.front().unit;
    } else if (const std::optional<Indices> d = shortestPerpendicular(centre, a, b, c)) {
        toRight = directionVector(*d, {a, b, c});
    }
    return eulerFromMatrix(*centringOrientation(up, toRight));
}
