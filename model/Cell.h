// SPDX-License-Identifier: MIT
// The crystal's plain values: points, the cell's parameters and orientation,
// the start values and ranges of the inputs, and whether a cell is real.
// Plain C++, no Qt.
#pragma once

#include <array>

// A point or vector in world units (the reference sphere has radius 100 and
// its centre at the origin; +z points to its north pole).
struct TVertex {
    float x, y, z;
};

// A point of the equatorial plane z = 0.
struct TPlanePoint {
    float x, y;
};

// Degrees to radians, as the model has always converted them (a shade below pi/180).
inline constexpr double DegToRad = 0.017453292;

// ---------------------------------------------------------------- the model's facts

// The start values, which are also the controls' start positions and the reset values.
inline constexpr float StartEdge = 50.0f;  // world units, edges 20..60
inline constexpr float StartAngle = 90.0f; // degrees, cell angles 20..160
inline constexpr float StartEuler = 0.0f;  // degrees, Euler angles 0..359
inline constexpr int StartFamily = 1;      // {111}
inline constexpr int StartPlane = 1;       // in every family

// The ranges of the inputs.
inline constexpr int MinEdge = 20, MaxEdge = 60;
inline constexpr int MinAngle = 20, MaxAngle = 160;
inline constexpr int MinEuler = 0, MaxEuler = 359; // the scroll bars' whole degrees
inline constexpr double EulerPeriod = 360.0;       // a held angle lies in [0, 360)

// The six cell parameters.
struct CellParameters {
    float edgeA = StartEdge, edgeB = StartEdge, edgeC = StartEdge;
    float alfa = StartAngle, beta = StartAngle, gamma = StartAngle; // (b,c), (a,c), (a,b)
    bool operator==(const CellParameters &) const = default;
};

// The Euler angles, degrees (Bunge z-x-z), held as given.
struct EulerAngles {
    double phi1 = StartEuler, Phi = StartEuler, phi2 = StartEuler;
    bool operator==(const EulerAngles &) const = default;
};

using CellCorners = std::array<TVertex, 8>; // numbered as CellVertex

// How the cell's corners are built from its parameters: by the half-tilts of
// BuildCell, which opens each angle in turn and so draws other angles than those
// set once two differ from 90 degrees, or exactly, by the textbook formulas.
enum class Construction { Designed, Exact };

// The nearest cell the controls can set: each edge and angle the nearest whole
// number in its range.
CellParameters typedCell(const CellParameters &cell);

// Whether the six parameters describe a real cell, or which condition they break
// (the first, in this order): the three angles sum to less than 360 degrees, and
// each is less than the sum of the other two.
enum class CellCondition { Real, AngleSum, Alfa, Beta, Gamma };
CellCondition cellCondition(const CellParameters &cell);

// Whether a cell is drawn: always with the designed construction, which builds
// one for every triple of angles; with the exact one, only a real cell.
inline bool drawsCell(Construction construction, CellCondition condition)
{
    return condition == CellCondition::Real || construction == Construction::Designed;
}
