// SPDX-License-Identifier: MIT
// The unit cell: three edges along the axes, each cell angle opened by tilting
// its two edges by half its difference from 90 degrees, then the Euler turn.
#include "Crystal.h"

#include <algorithm>
#include <cmath>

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

// M = Rz(phi1) Rx(Phi) Rz(phi2), angles in radians, applied in place.
void EulerTurn(TVertex *corners, int count, double phi1, double Phi, double phi2)
{
    const double c1 = std::cos(phi1), s1 = std::sin(phi1);
    const double cP = std::cos(Phi), sP = std::sin(Phi);
    const double c2 = std::cos(phi2), s2 = std::sin(phi2);
    const double m[3][3] = {
        {c1 * c2 - s1 * s2 * cP, -c1 * s2 - s1 * c2 * cP, s1 * sP},
        {s1 * c2 + c1 * s2 * cP, -s1 * s2 + c1 * c2 * cP, -c1 * sP},
        {s2 * sP, c2 * sP, cP},
    };
    for (int k = 0; k < count; ++k) {
        const double x = corners[k].x, y = corners[k].y, z = corners[k].z;
        corners[k] = {static_cast<float>(m[0][0] * x + m[0][1] * y + m[0][2] * z),
                      static_cast<float>(m[1][0] * x + m[1][1] * y + m[1][2] * z),
                      static_cast<float>(m[2][0] * x + m[2][1] * y + m[2][2] * z)};
    }
}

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

    EulerTurn(v.data(), 7, phi1 * DegToRad, Phi * DegToRad, phi2 * DegToRad);
    return v;
}

void BuildCell(double phi1, double Phi, double phi2)
{
    const CellParameters cell{EdgeA, EdgeB, EdgeC, AngleAlfa, AngleBeta, AngleGamma};
    const CellCorners corners = constructCell(cell, phi1, Phi, phi2);
    std::copy(corners.begin(), corners.end(), CellVertex);
    UpdateHklPlane();
}
