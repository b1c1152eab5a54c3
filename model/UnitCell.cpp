// SPDX-License-Identifier: MIT
// The unit cell: three edges along the axes, each cell angle opened by tilting
// its two edges by half its difference from 90 degrees, then the Euler turn.
#include "model/Crystal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr TVertex Origin{0.0f, 0.0f, 0.0f};

TVertex Sum(TVertex p, TVertex q)
{
    return {static_cast<float>(double(p.x) + q.x), static_cast<float>(double(p.y) + q.y),
            static_cast<float>(double(p.z) + q.z)};
}

// Half-tilt of a cell angle, degrees: each edge of its pair leans by this much.
double HalfTilt(float angle)
{
    return double(angle) * 0.5 - 45.0;
}

// Turns `corner` by `angle` degrees about the axis through `centre`.
void Turn(TVertex &corner, TVertex centre, char axis, double angle)
{
    corner = RotateAbout(centre, corner, axis, angle);
}

// M = Rz(phi1) Rx(Phi) Rz(phi2) for angles in degrees (converted by DegToRad).
struct EulerTurn {
    double m[3][3];

    EulerTurn(double phi1, double Phi, double phi2)
    {
        const double c1 = std::cos(phi1 * DegToRad), s1 = std::sin(phi1 * DegToRad);
        const double cP = std::cos(Phi * DegToRad), sP = std::sin(Phi * DegToRad);
        const double c2 = std::cos(phi2 * DegToRad), s2 = std::sin(phi2 * DegToRad);
        const double rows[3][3] = {
            {c1 * c2 - s1 * s2 * cP, -c1 * s2 - s1 * c2 * cP, s1 * sP},
            {s1 * c2 + c1 * s2 * cP, -s1 * s2 + c1 * c2 * cP, -c1 * sP},
            {s2 * sP, c2 * sP, cP},
        };
        std::copy(&rows[0][0], &rows[0][0] + 9, &m[0][0]);
    }

    // M (x, y, z), each coordinate rounded to a 32-bit float.
    TVertex operator()(double x, double y, double z) const
    {
        return {static_cast<float>(m[0][0] * x + m[0][1] * y + m[0][2] * z),
                static_cast<float>(m[1][0] * x + m[1][1] * y + m[1][2] * z),
                static_cast<float>(m[2][0] * x + m[2][1] * y + m[2][2] * z)};
    }
};

} // namespace

TVertex RotateAbout(TVertex centre, TVertex point, char axis, double angle)
{
    const double theta = angle * DegToRad;
    const double c = std::cos(theta), s = std::sin(theta);
    const double dx = double(point.x) - centre.x;
    const double dy = double(point.y) - centre.y;
    const double dz = double(point.z) - centre.z;
    switch (axis) {
    case 'X':
    case 'x':
        return {point.x, static_cast<float>(centre.y + dy * c + dz * s),
                static_cast<float>(centre.z - dy * s + dz * c)};
    case 'Y':
    case 'y':
        return {static_cast<float>(centre.x + dx * c - dz * s), point.y,
                static_cast<float>(centre.z + dz * c + dx * s)};
    case 'Z':
    case 'z':
        return {static_cast<float>(centre.x + dx * c + dy * s),
                static_cast<float>(centre.y - dx * s + dy * c), point.z};
    default:
        return point;
    }
}

CellCorners constructCell(const CellParameters &cell, double phi1, double Phi, double phi2)
{
    CellCorners v;
    const double dAlfa = HalfTilt(cell.alfa);
    const double dBeta = HalfTilt(cell.beta);
    const double dGamma = HalfTilt(cell.gamma);

    v[7] = Origin;
    v[0] = {cell.edgeA, 0.0f, 0.0f};
    v[2] = {0.0f, cell.edgeB, 0.0f};
    v[6] = {0.0f, 0.0f, cell.edgeC};

    // alpha, between b and c, about X
    Turn(v[2], Origin, 'X', +dAlfa);
    Turn(v[6], Origin, 'X', -dAlfa);
    v[5] = Sum(v[6], {0.0f, cell.edgeB, 0.0f});
    Turn(v[5], v[6], 'X', +dAlfa);

    // beta, between a and c, about Y
    Turn(v[0], Origin, 'Y', -dBeta);
    Turn(v[6], Origin, 'Y', +dBeta);
    Turn(v[5], v[2], 'Y', +dBeta);
    v[3] = Sum(v[6], {cell.edgeA, 0.0f, 0.0f});
    Turn(v[3], v[6], 'Y', -dBeta);

    // gamma, between a and b, about Z
    Turn(v[0], Origin, 'Z', +dGamma);
    Turn(v[2], Origin, 'Z', -dGamma);
    Turn(v[3], v[6], 'Z', +dGamma);
    Turn(v[5], v[6], 'Z', -dGamma);

    v[4] = {static_cast<float>(double(v[0].x) + v[2].x + v[6].x),
            static_cast<float>(double(v[0].y) + v[2].y + v[6].y),
            static_cast<float>(double(v[0].z) + v[2].z + v[6].z)};
    v[1] = Sum(v[0], v[2]);

    const EulerTurn turn(phi1, Phi, phi2);
    for (int k = 0; k < 7; ++k)
        v[k] = turn(v[k].x, v[k].y, v[k].z);
    return v;
}

CellParameters typedCell(const CellParameters &cell)
{
    const auto near = [](float value, int min, int max) {
        return float(std::clamp(std::lround(value), long(min), long(max)));
    };
    return {near(cell.edgeA, MinEdge, MaxEdge),  near(cell.edgeB, MinEdge, MaxEdge),
            near(cell.edgeC, MinEdge, MaxEdge),  near(cell.alfa, MinAngle, MaxAngle),
            near(cell.beta, MinAngle, MaxAngle), near(cell.gamma, MinAngle, MaxAngle)};
}

CellCondition cellCondition(const CellParameters &cell)
{
    const double a = cell.alfa, b = cell.beta, g = cell.gamma;
    if (!(a + b + g < 360.0))
        return CellCondition::AngleSum;
    if (!(a < b + g))
        return CellCondition::Alfa;
    if (!(b < a + g))
        return CellCondition::Beta;
    if (!(g < a + b))
        return CellCondition::Gamma;
    return CellCondition::Real;
}

CellCorners constructExactCell(const CellParameters &cell, double phi1, double Phi, double phi2)
{
    CellCorners v{};
    if (cellCondition(cell) != CellCondition::Real)
        return v;
    constexpr double Radians = std::numbers::pi / 180.0;
    const double ca = std::cos(cell.alfa * Radians), cb = std::cos(cell.beta * Radians);
    const double cg = std::cos(cell.gamma * Radians), sg = std::sin(cell.gamma * Radians);
    const double volume = std::sqrt(1.0 - ca * ca - cb * cb - cg * cg + 2.0 * ca * cb * cg);
    const double a[3] = {cell.edgeA, 0.0, 0.0};
    const double b[3] = {cell.edgeB * cg, cell.edgeB * sg, 0.0};
    const double c[3] = {cell.edgeC * cb, cell.edgeC * (ca - cb * cg) / sg,
                         cell.edgeC * volume / sg};
    // Corner k at u a + v b + w c, (u, v, w) as the corners are numbered.
    constexpr int Cell[7][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1},
                                {1, 1, 1}, {0, 1, 1}, {0, 0, 1}};
    const EulerTurn turn(phi1, Phi, phi2);
    for (int k = 0; k < 7; ++k) {
        double p[3];
        for (int i = 0; i < 3; ++i)
            p[i] = Cell[k][0] * a[i] + Cell[k][1] * b[i] + Cell[k][2] * c[i];
        v[k] = turn(p[0], p[1], p[2]);
    }
    return v;
}
