// SPDX-License-Identifier: MIT
#include "model/Centring.h"

#include "model/Crystal.h"
#include "model/Rotation.h"
#include "model/Stereogram.h"

#include <cmath>

namespace
{

// Directions whose angle has a sine at most this are parallel.
constexpr double ParallelSine = 1e-9;

bool parallel(Vec3 u, Vec3 v)
{
    return norm(cross(u, v)) <= ParallelSine * norm(u) * norm(v);
}

} // namespace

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
    } else {
        for (const FamilyMember &member : members)
            if (std::fabs(dot(member.unit, up)) <= ParallelSine) {
                toRight = member.unit;
                break;
            }
    }
    return eulerFromMatrix(*centringOrientation(up, toRight));
}
