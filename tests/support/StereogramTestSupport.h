// SPDX-License-Identifier: MIT
// Helpers of the tests of the stereographic geometry and of what draws it: the
// reference formulas of both nets (the stereographic notes'), directions given
// by their angles, Miller indices written and compared, and the cell's metric.
#pragma once

#include "ModelTestSupport.h"
#include "model/Stereogram.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace modeltest
{

inline const char *netName(Net net)
{
    return net == Net::EqualAngle ? "Wulff" : "Schmidt";
}

// The unit direction at polar angle theta and azimuth psi (degrees), times `length`.
inline Vec3 direction(double theta, double psi, double length = 1.0)
{
    const double t = radians(theta), p = radians(psi);
    return {length * std::sin(t) * std::cos(p), length * std::sin(t) * std::sin(p),
            length * std::cos(t)};
}

// The azimuth of (x, y) from +x towards +y, degrees in [0, 360).
inline double azimuthOf(double x, double y)
{
    const double a = degrees(std::atan2(y, x));
    return a < 0 ? a + 360.0 : a;
}

// Where a direction (any non-zero length) lies on a figure of radius `radius`,
// each hemisphere projected from the opposite pole: R (x, y) / (1 + |z|) on the
// equal-angle net, R (x, y) / sqrt(1 + |z|) on the equal-area net, with (x, y, z)
// the unit direction.
inline Point2 place(Net net, Vec3 v, double radius = 100)
{
    const Vec3 u = unit(v);
    const double k =
        radius / (net == Net::EqualAngle ? 1 + std::abs(u.z) : std::sqrt(1 + std::abs(u.z)));
    return {k * u.x, k * u.y};
}

// The upper-hemisphere direction that a figure shows at p: its angle t from +z
// from r = R tan(t/2) or r = R sqrt2 sin(t/2), its azimuth that of p.
inline Vec3 upperDirection(Net net, Point2 p, double radius = 100)
{
    const double rho = std::min(std::hypot(p.x, p.y) / radius, 1.0);
    const double t = net == Net::EqualAngle ? 2 * std::atan(rho) : 2 * std::asin(rho / Sqrt2);
    const double psi = std::atan2(p.y, p.x);
    return {std::sin(t) * std::cos(psi), std::sin(t) * std::sin(psi), std::cos(t)};
}

// The start cube's (1 1 1) pole: theta 54.74 degrees from +z, so 100 tan(27.37)
// = 51.764 from the centre of the equal-angle figure and 100 sqrt2 sin(27.37) =
// 65.012 from that of the equal-area one.
inline const double Theta111 = degrees(std::acos(1 / Sqrt3));
inline const double WulffRadius111 = 100 * std::tan(radians(Theta111) / 2);
inline const double SchmidtRadius111 = 100 * Sqrt2 * std::sin(radians(Theta111) / 2);

// Cells to try the geometry on: the start cube, a triclinic cell, a flat one
// and a left-handed one, the last three turned.
struct NamedCell {
    const char *name;
    Cell cell;
};

inline const NamedCell NamedCells[] = {
    {"start cube", {}},
    {"triclinic turned", {30, 45, 60, 70, 100, 115, 30, 45, 60}},
    {"angles 20,20,20 turned", {50, 50, 50, 20, 20, 20, 200, 35, 310}},
    {"left-handed 160,160,160 turned", {40, 60, 20, 160, 160, 160, 10, 20, 30}},
};

// Indices as written between brackets: "1 -1 0".
inline QString indicesText(Indices i)
{
    return QStringLiteral("%1 %2 %3").arg(i.h).arg(i.k).arg(i.l);
}

inline Indices negated(Indices i)
{
    return {-i.h, -i.k, -i.l};
}

// Empty when the plane indices are the expected ones, else a message.
inline QString indicesMismatch(const QString &what, Indices found, Indices expected)
{
    if (found == expected)
        return {};
    return QStringLiteral("%1: expected (%2), found (%3)")
        .arg(what, indicesText(expected), indicesText(found));
}

// A 3 x 3 matrix of reals.
using Matrix = std::array<std::array<double, 3>, 3>;

// The metric of the edges a, b, c and the angles alpha, beta, gamma (degrees):
// G_ij = e_i . e_j.
inline Matrix metric(const std::array<double, 3> &len, const std::array<double, 3> &angles)
{
    const double ca = std::cos(radians(angles[0])), cb = std::cos(radians(angles[1])),
                 cg = std::cos(radians(angles[2]));
    const double cosine[3][3] = {{1, cg, cb}, {cg, 1, ca}, {cb, ca, 1}};
    Matrix g{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            g[i][j] = len[std::size_t(i)] * len[std::size_t(j)] * cosine[i][j];
    }
    return g;
}

// The metric of the six parameters.
inline Matrix metric(const CellParameters &p)
{
    return metric({p.edgeA, p.edgeB, p.edgeC}, {p.alfa, p.beta, p.gamma});
}

// The inverse by cofactors.
inline Matrix inverse(const Matrix &m)
{
    Matrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r[i][j] = m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1];
        }
    }
    const double det = m[0][0] * r[0][0] + m[0][1] * r[1][0] + m[0][2] * r[2][0];
    for (auto &row : r) {
        for (double &x : row)
            x /= det;
    }
    return r;
}

// x^T M y.
inline double form(Indices x, const Matrix &m, Indices y)
{
    const double a[3] = {double(x.h), double(x.k), double(x.l)};
    const double b[3] = {double(y.h), double(y.k), double(y.l)};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            sum += a[i] * m[i][j] * b[j];
    }
    return sum;
}

} // namespace modeltest

// How QCOMPARE writes indices: "(1 -1 0)".
inline char *toString(const Indices &i)
{
    return qstrdup(qPrintable(QLatin1Char('(') + modeltest::indicesText(i) + QLatin1Char(')')));
}

Q_DECLARE_METATYPE(Net)
Q_DECLARE_METATYPE(Indices)
Q_DECLARE_METATYPE(CellShape)
