// SPDX-License-Identifier: MIT
// Helpers shared by the tests: the model's inputs set as the control handlers
// set them (ModelSetUp.h), constants and expected tables written from the
// design and from independent formulas, small vector arithmetic done
// independently of the model, and comparisons whose failure messages name
// expected and found values.
#pragma once

#include "ModelSetUp.h"
#include "model/Stereogram.h"

#include <QMetaType>
#include <QString>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <numbers>

namespace modeltest
{

// ---------------------------------------------------------------- constants

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Sqrt2 = std::numbers::sqrt2;
inline constexpr double Sqrt3 = std::numbers::sqrt3;
inline const double Sqrt6 = std::sqrt(6.0);
inline const double Cos15 = std::cos(Pi / 12.0);
inline const double Sin15 = std::sin(Pi / 12.0);

inline double radians(double degrees)
{
    return degrees * Pi / 180.0;
}
inline double degrees(double radians)
{
    return radians * 180.0 / Pi;
}

// Start-cube plane values: p = 100/sqrt 3, r = 100/(1 + sqrt 3), q = 100/sqrt 2,
// s = 100/(1 + sqrt 2).
inline constexpr double P = 100.0 / Sqrt3;
inline constexpr double R = 100.0 / (1.0 + Sqrt3);
inline constexpr double Q = 100.0 / Sqrt2;
inline constexpr double S = 100.0 / (1.0 + Sqrt2);

// Tolerance for values that are exact up to single-precision rounding: a few
// float ulps of coordinates of up to about 200 world units.
inline constexpr double ExactTolerance = 1e-4;

// ---------------------------------------------------------------- vectors

// Expected points and vectors are Vec3 and Point2, in double precision, with the
// arithmetic of Vector.h; lengths, units and angles are computed here.
inline Point2 toPoint2(TPlanePoint p)
{
    return {p.x, p.y};
}
inline double length(Vec3 a)
{
    return std::sqrt(dot(a, a));
}
inline Vec3 unit(Vec3 a)
{
    return (1.0 / length(a)) * a;
}
inline double distance(Vec3 a, Vec3 b)
{
    return length(a - b);
}
inline double distance(Point2 p, Point2 q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Angle between two vectors, degrees.
inline double angleDeg(Vec3 a, Vec3 b)
{
    const double c = dot(a, b) / (length(a) * length(b));
    return degrees(std::acos(std::fmax(-1.0, std::fmin(1.0, c))));
}

// a . (b x c): positive for a right-handed set, negative for a left-handed one.
inline double triple(Vec3 a, Vec3 b, Vec3 c)
{
    return dot(a, cross(b, c));
}

// ---------------------------------------------------------------- the design's tables

// The start cube of edge 50, corners numbered as the model numbers them: corner
// k lies at u a + v b + w c with (u, v, w) = StartCube[k] / 50.
inline constexpr Vec3 StartCube[8] = {{50, 0, 0},   {50, 50, 0}, {0, 50, 0}, {50, 0, 50},
                                      {50, 50, 50}, {0, 50, 50}, {0, 0, 50}, {0, 0, 0}};

// The corners of every plane in outline order, by family and number, as the
// design lists them; for {111} the fourth entry is unused (-1).
inline constexpr int ExpectedPlaneCorners[3][8][4] = {
    {{2, 0, 6, -1},
     {4, 0, 2, -1},
     {7, 5, 1, -1},
     {7, 1, 3, -1},
     {3, 1, 5, -1},
     {7, 3, 5, -1},
     {0, 4, 6, -1},
     {4, 2, 6, -1}},
    {{5, 3, 0, 2}, {4, 6, 7, 1}, {4, 3, 7, 2}, {5, 6, 0, 1}, {6, 3, 1, 2}, {4, 5, 7, 0}},
    {{3, 6, 7, 0}, {4, 1, 2, 5}, {4, 3, 0, 1}, {6, 5, 2, 7}, {3, 4, 5, 6}, {1, 0, 7, 2}},
};

// The number of planes of a family and of corners of each of them, as the design gives them.
inline constexpr int ExpectedPlaneCount[3] = {8, 6, 6};
inline constexpr int ExpectedCornerCount[3] = {3, 4, 4};

// The corners of plane `number` of `family`, in outline order, as the design lists them.
inline QList<int> expectedCorners(int family, int number)
{
    const int *corners = ExpectedPlaneCorners[family - 1][number - 1];
    return QList<int>(corners, corners + ExpectedCornerCount[family - 1]);
}

// Every plane of the start cube as the design's table gives it, in the model's
// order: its centre, its pole (100 along the unit normal), the pole's
// projection, and the z of the pole it is projected from (-100 for a pole on or
// above the equator).
struct StartCubePlane {
    int family, number;
    Vec3 centre, pole;
    Point2 projection;
    double projectionCentreZ;
};

inline constexpr StartCubePlane StartCubePlanes[20] = {
    {1, 1, {50.0 / 3, 50.0 / 3, 50.0 / 3}, {P, P, P}, {R, R}, -100},
    {1, 2, {100.0 / 3, 100.0 / 3, 50.0 / 3}, {-P, -P, P}, {-R, -R}, -100},
    {1, 3, {50.0 / 3, 100.0 / 3, 50.0 / 3}, {P, -P, P}, {R, -R}, -100},
    {1, 4, {100.0 / 3, 50.0 / 3, 50.0 / 3}, {-P, P, P}, {-R, R}, -100},
    {1, 5, {100.0 / 3, 100.0 / 3, 100.0 / 3}, {-P, -P, -P}, {-R, -R}, +100},
    {1, 6, {50.0 / 3, 50.0 / 3, 100.0 / 3}, {P, P, -P}, {R, R}, +100},
    {1, 7, {100.0 / 3, 50.0 / 3, 100.0 / 3}, {-P, P, -P}, {-R, R}, +100},
    {1, 8, {50.0 / 3, 100.0 / 3, 100.0 / 3}, {P, -P, -P}, {R, -R}, +100},
    {2, 1, {25, 25, 25}, {-Q, -Q, 0}, {-Q, -Q}, -100},
    {2, 2, {25, 25, 25}, {-Q, Q, 0}, {-Q, Q}, -100},
    {2, 3, {25, 25, 25}, {-Q, 0, Q}, {-S, 0}, -100},
    {2, 4, {25, 25, 25}, {-Q, 0, -Q}, {-S, 0}, +100},
    {2, 5, {25, 25, 25}, {0, -Q, -Q}, {0, -S}, +100},
    {2, 6, {25, 25, 25}, {0, Q, -Q}, {0, S}, +100},
    {3, 1, {25, 0, 25}, {0, 100, 0}, {0, 100}, -100},
    {3, 2, {25, 50, 25}, {0, -100, 0}, {0, -100}, -100},
    {3, 3, {50, 25, 25}, {-100, 0, 0}, {-100, 0}, -100},
    {3, 4, {0, 25, 25}, {100, 0, 0}, {100, 0}, -100},
    {3, 5, {25, 25, 50}, {0, 0, -100}, {0, 0}, +100},
    {3, 6, {25, 25, 0}, {0, 0, 100}, {0, 0}, -100},
};

inline const StartCubePlane &startCubePlane(int family, int number)
{
    return StartCubePlanes[(family == 1 ? 0 : family == 2 ? 8 : 14) + number - 1];
}

// The Miller indices of a start-cube plane, signed as its pole points: with a,
// b, c along x, y, z, the pole of (h k l) points along (h, k, l). Up to sign,
// the plane's nominal indices in any cell.
inline Indices startCubeIndices(int family, int number)
{
    const Vec3 pole = startCubePlane(family, number).pole;
    const auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    return {sign(pole.x), sign(pole.y), sign(pole.z)};
}

// A family as the command line writes it ("111", "110", "100"), its name
// ("{111}") and a plane's name ("{111} 3").
inline QString familyDigits(int family)
{
    return QString::fromLatin1(family == 1 ? "111" : family == 2 ? "110" : "100");
}
inline QString familyName(int family)
{
    return QLatin1Char('{') + familyDigits(family) + QLatin1Char('}');
}
inline QString planeName(int family, int number)
{
    return QStringLiteral("%1 %2").arg(familyName(family)).arg(number);
}

// ---------------------------------------------------------------- formatting

inline QString num(double v)
{
    return QString::number(v, 'g', 12);
}
inline QString vecText(Vec3 v)
{
    return QString("(%1, %2, %3)").arg(num(v.x), num(v.y), num(v.z));
}
inline QString vecText(Point2 v)
{
    return QString("(%1, %2)").arg(num(v.x), num(v.y));
}

inline QString cellText(const Cell &c)
{
    const CellParameters &p = c.parameters;
    return QString("edges %1, %2, %3, angles %4, %5, %6, Euler %7, %8, %9")
        .arg(p.edgeA)
        .arg(p.edgeB)
        .arg(p.edgeC)
        .arg(p.alfa)
        .arg(p.beta)
        .arg(p.gamma)
        .arg(c.euler.phi1)
        .arg(c.euler.Phi)
        .arg(c.euler.phi2);
}

// ---------------------------------------------------------------- comparisons

// Exact up to single-precision rounding.
inline bool closeTo(double found, double expected, double tolerance = ExactTolerance)
{
    return std::fabs(found - expected) <= tolerance;
}

// `expected` is written with three significant digits ("about"): `found` must
// round to it, i.e. lie within half a unit of its third digit.
inline bool about(double found, double expected)
{
    if (expected == 0.0)
        return std::fabs(found) < 0.005;
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 2.0);
    return std::fabs(found - expected) <= 0.5 * unit * (1.0 + 1e-9);
}

inline bool matches(double found, double expected, bool approx)
{
    return approx ? about(found, expected) : closeTo(found, expected);
}

// Empty when found matches expected coordinate by coordinate, else a message.
inline QString vecMismatch(const QString &what, Vec3 found, Vec3 expected, bool approx = false)
{
    if (matches(found.x, expected.x, approx) && matches(found.y, expected.y, approx) &&
        matches(found.z, expected.z, approx))
        return {};
    return QString("%1: expected %2%3, found %4")
        .arg(what, approx ? "about " : "", vecText(expected), vecText(found));
}

inline QString vec2Mismatch(const QString &what, Point2 found, Point2 expected, bool approx = false)
{
    if (matches(found.x, expected.x, approx) && matches(found.y, expected.y, approx))
        return {};
    return QString("%1: expected %2%3, found %4")
        .arg(what, approx ? "about " : "", vecText(expected), vecText(found));
}

inline QString numMismatch(const QString &what, double found, double expected, bool approx = false)
{
    if (matches(found, expected, approx))
        return {};
    return QString("%1: expected %2%3, found %4")
        .arg(what, approx ? "about " : "", num(expected), num(found));
}

// The first `count` entries of HklCorner.
inline QList<int> hklCorners(int count = 4)
{
    QList<int> corners;
    for (int k = 0; k < count; ++k)
        corners << HklCorner[k];
    return corners;
}

inline QString listText(const QList<int> &list)
{
    QStringList parts;
    for (int k : list)
        parts << QString::number(k);
    return parts.join(", ");
}

// Empty when HklCorner starts with the corners `expected`, else a message.
inline QString cornersMismatch(const QList<int> &expected)
{
    const QList<int> found = hklCorners(int(expected.size()));
    if (found == expected)
        return {};
    return QString("HklCorner: expected %1, found %2").arg(listText(expected), listText(found));
}

// Whether two values are the same bit for bit.
template <typename T> bool sameBits(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace modeltest

Q_DECLARE_METATYPE(Vec3)
Q_DECLARE_METATYPE(Point2)
Q_DECLARE_METATYPE(modeltest::Cell)
Q_DECLARE_METATYPE(CellParameters)
Q_DECLARE_METATYPE(EulerAngles)
Q_DECLARE_METATYPE(CrystalInputs)

// Fails the current test with `message` unless it is empty.
#define MODEL_CHECK(message)                                                                       \
    do {                                                                                           \
        const QString modelCheckMessage_ = (message);                                              \
        QVERIFY2(modelCheckMessage_.isEmpty(), qPrintable(modelCheckMessage_));                    \
    } while (false)
