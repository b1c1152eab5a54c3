// SPDX-License-Identifier: MIT
// Helpers shared by the crystal model's tests: setting the model's inputs as
// the control handlers do, small vector arithmetic done independently of the
// model, and comparisons whose failure messages name expected and found values.
#pragma once

#include "Crystal.h"

#include <QMetaType>
#include <QString>
#include <QtTest>

#include <cmath>
#include <cstdint>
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

// Start-cube plane values: p = 100/sqrt 3, r = 100/(1 + sqrt 3), q = 100/sqrt 2,
// s = 100/(1 + sqrt 2).
inline constexpr double P = 100.0 / Sqrt3;
inline constexpr double R = 100.0 / (1.0 + Sqrt3);
inline constexpr double Q = 100.0 / Sqrt2;
inline constexpr double S = 100.0 / (1.0 + Sqrt2);

// The start cube of edge 50, corners numbered as the model numbers them.
inline constexpr double StartCube[8][3] = {{50, 0, 0},   {50, 50, 0}, {0, 50, 0}, {50, 0, 50},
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

// Tolerance for values that are exact up to single-precision rounding: a few
// float ulps of coordinates of up to about 200 world units.
inline constexpr double ExactTolerance = 1e-4;

// ---------------------------------------------------------------- vectors

// An expected point or vector, in double precision.
struct Vec {
    double x = 0, y = 0, z = 0;
};

inline Vec toVec(TVertex v)
{
    return {v.x, v.y, v.z};
}
inline Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec operator*(double k, Vec a)
{
    return {k * a.x, k * a.y, k * a.z};
}
inline double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec cross(Vec a, Vec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec a)
{
    return std::sqrt(dot(a, a));
}

// Angle between two vectors, degrees.
inline double angleDeg(Vec a, Vec b)
{
    const double c = dot(a, b) / (length(a) * length(b));
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * 180.0 / Pi;
}

// a . (b x c): positive for a right-handed set, negative for a left-handed one.
inline double triple(Vec a, Vec b, Vec c)
{
    return dot(a, cross(b, c));
}

// An expected point of the equatorial plane.
struct Vec2 {
    double x = 0, y = 0;
};

// ---------------------------------------------------------------- formatting

inline QString num(double v)
{
    return QString::number(v, 'g', 9);
}
inline QString vecText(Vec v)
{
    return QString("(%1, %2, %3)").arg(num(v.x), num(v.y), num(v.z));
}
inline QString vecText(Vec2 v)
{
    return QString("(%1, %2)").arg(num(v.x), num(v.y));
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
inline QString vecMismatch(const QString &what, Vec found, Vec expected, bool approx = false)
{
    if (matches(found.x, expected.x, approx) && matches(found.y, expected.y, approx) &&
        matches(found.z, expected.z, approx))
        return {};
    return QString("%1: expected %2%3, found %4")
        .arg(what, approx ? "about " : "", vecText(expected), vecText(found));
}

inline QString vec2Mismatch(const QString &what, Vec2 found, Vec2 expected, bool approx = false)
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

// ---------------------------------------------------------------- model set-up

// The model's inputs for one cell: edges, angles (b,c), (a,c), (a,b), Euler angles.
struct Cell {
    float a = 50, b = 50, c = 50;
    float alfa = 90, beta = 90, gamma = 90;
    float fi1 = 0, FI = 0, fi2 = 0;
};

inline QString cellText(const Cell &c)
{
    return QString("edges %1, %2, %3, angles %4, %5, %6, Euler %7, %8, %9")
        .arg(c.a)
        .arg(c.b)
        .arg(c.c)
        .arg(c.alfa)
        .arg(c.beta)
        .arg(c.gamma)
        .arg(c.fi1)
        .arg(c.FI)
        .arg(c.fi2);
}

// What the handlers do after an edge, an angle or an Euler angle changes.
inline void buildCell(const Cell &c)
{
    EdgeA = c.a;
    EdgeB = c.b;
    EdgeC = c.c;
    AngleAlfa = c.alfa;
    AngleBeta = c.beta;
    AngleGamma = c.gamma;
    EulerFi1 = c.fi1;
    EulerFI = c.FI;
    EulerFi2 = c.fi2;
    BuildCell(double(EulerFi1), double(EulerFI), double(EulerFi2));
}

// What the handlers do after the family or the plane number changes: write the
// family and that family's number, then select and update.
inline void selectPlane(int family, int number)
{
    HklFamily = static_cast<std::int8_t>(family);
    switch (family) {
    case 1:
        HklNumber111 = static_cast<std::int8_t>(number);
        break;
    case 2:
        HklNumber110 = static_cast<std::int8_t>(number);
        break;
    case 3:
        HklNumber100 = static_cast<std::int8_t>(number);
        break;
    default:
        break;
    }
    SelectHklCorners();
    UpdateHklPlane();
}

// Switches the family only (the radio group): each family's number is kept.
inline void selectFamily(int family)
{
    HklFamily = static_cast<std::int8_t>(family);
    SelectHklCorners();
    UpdateHklPlane();
}

// Every model variable back to zero, as before the view's initialisation.
inline void zeroModel()
{
    EdgeA = EdgeB = EdgeC = 0;
    AngleAlfa = AngleBeta = AngleGamma = 0;
    EulerFi1 = EulerFI = EulerFi2 = 0;
    ShowHkl = false;
    HklFamily = HklNumber111 = HklNumber110 = HklNumber100 = 0;
    for (TVertex &v : CellVertex)
        v = {0, 0, 0};
    for (std::int8_t &k : HklCorner)
        k = 0;
    PlaneCentre = NormalTip = Pole = {0, 0, 0};
    PoleProjection = {0, 0};
    ProjectionCentreZ = 0;
}

// A fresh program's model after the view's initialisation.
inline void startFresh()
{
    zeroModel();
    setStartValues();
}

} // namespace modeltest

Q_DECLARE_METATYPE(modeltest::Vec)
Q_DECLARE_METATYPE(modeltest::Vec2)
Q_DECLARE_METATYPE(modeltest::Cell)

// Fails the current test with `message` unless it is empty.
#define MODEL_CHECK(message)                                                                       \
    do {                                                                                           \
        const QString modelCheckMessage_ = (message);                                              \
        QVERIFY2(modelCheckMessage_.isEmpty(), qPrintable(modelCheckMessage_));                    \
    } while (false)
