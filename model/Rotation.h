// SPDX-License-Identifier: MIT
// Orientations of the crystal in the sample frame and the forms that describe
// them: the orientation matrix, Bunge Euler angles, unit quaternions and
// axis-angle pairs; turns in the sample frame; the orientation that brings a
// crystal direction to the centre; rotations from typed matrices. Plain C++, no Qt.
//
// Frames. The crystal frame is the Cartesian frame of the cell as constructCell
// builds it with Euler angles 0, 0, 0; the sample frame is the world frame
// (+z towards the north pole of the reference sphere). Angles are in degrees.
//
// The orientation matrix g (the Bunge matrix) takes sample coordinates to
// crystal coordinates, v_crystal = g v_sample:
//     g = (Rz(phi1) Rx(Phi) Rz(phi2))^T,
// Rz and Rx the counter-clockwise turns about the fixed axes acting on column
// vectors. Written out, with c1 = cos phi1, s1 = sin phi1, cP = cos Phi, ...:
//     | c1 c2 - s1 s2 cP     s1 c2 + c1 s2 cP    s2 sP |
//     | -c1 s2 - s1 c2 cP   -s1 s2 + c1 c2 cP    c2 sP |
//     | s1 sP               -c1 sP               cP    |
// Column j of g is sample axis j written in crystal coordinates (column 3 is
// the crystal direction at the sample's +z); row i is crystal axis i written in
// sample coordinates. g^T takes crystal to sample coordinates: it is the turn
// constructCell gives the cell.
//
// Quaternions and axis-angle pairs describe g with P = -1 (Rowenhorst et al.
// 2015, Modelling Simul. Mater. Sci. Eng. 23 083501): the pair (n, w) is the
// crystal turned from the sample's axes counter-clockwise by w about n (n has
// the same coordinates in both frames), and its quaternion is
// q = (q0, q1, q2, q3) = (cos(w/2), sin(w/2) n), scalar first, and with
// v2 = q1^2 + q2^2 + q3^2
//     g11 = q0^2 - v2 + 2 q1^2   g12 = 2 (q1 q2 + q0 q3)    g13 = 2 (q1 q3 - q0 q2)
//     g21 = 2 (q1 q2 - q0 q3)    g22 = q0^2 - v2 + 2 q2^2   g23 = 2 (q2 q3 + q0 q1)
//     g31 = 2 (q1 q3 + q0 q2)    g32 = 2 (q2 q3 - q0 q1)    g33 = q0^2 - v2 + 2 q3^2
// From Euler angles, with
// sigma = (phi1 + phi2) / 2, delta = (phi1 - phi2) / 2, c = cos(Phi/2), s = sin(Phi/2):
//     q = (c cos sigma, s cos delta, s sin delta, c sin sigma), up to sign.
// Example: Euler (90, 90, 0) is g with rows (0 1 0; 0 0 1; 1 0 0), 120 degrees
// about [1 1 1], quaternion (0.5, 0.5, 0.5, 0.5).
//
// Forms given out:
// - A quaternion has q0 >= 0. A half turn (|q0| <= 1e-12) has q0 = 0 and the
//   first of q1, q2, q3 above 1e-12 in magnitude positive.
// - An axis-angle pair has a unit axis and w in [0, 180]; a half turn's axis
//   follows its quaternion; no turn (|sin(w/2)| <= 1e-12) is 0 about [0 0 1].
// - Euler angles have phi1 and phi2 in [0, 360), Phi in [0, 180]. Where
//   sin(Phi/2) <= 1e-12 only phi1 + phi2 is determined: Phi = 0, phi2 = 0 and
//   phi1 that sum. Where cos(Phi/2) <= 1e-12 only phi1 - phi2 is: Phi = 180,
//   phi2 = 0 and phi1 that difference.
#pragma once

#include "model/Cell.h"
#include "model/Vector.h"

#include <optional>
#include <vector>

// ---------------------------------------------------------------- matrices

// A 3 x 3 matrix, m[row][column].
struct Matrix3 {
    double m[3][3] = {};
};

inline constexpr Matrix3 IdentityMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Matrix3 operator*(const Matrix3 &a, const Matrix3 &b);
Vec3 operator*(const Matrix3 &a, Vec3 v);
Matrix3 transposed(const Matrix3 &a);
double determinant(const Matrix3 &a);

// ---------------------------------------------------------------- forms of an orientation

// q0 the scalar part.
struct Quaternion {
    double q0 = 1, q1 = 0, q2 = 0, q3 = 0;
};

// A turn of `angle` degrees about `axis`.
struct AxisAngle {
    Vec3 axis{0, 0, 1};
    double angle = 0;
};

// g from Euler angles (any values).
Matrix3 matrixFromEuler(const EulerAngles &euler);
// The Euler angles of the rotation nearest a (see quaternionFromMatrix).
EulerAngles eulerFromMatrix(const Matrix3 &a);

// The quaternion of the Euler angles (any values).
Quaternion quaternionFromEuler(const EulerAngles &euler);
// The Euler angles of a unit quaternion (either sign).
EulerAngles eulerFromQuaternion(const Quaternion &q);

// g from a unit quaternion (either sign).
Matrix3 matrixFromQuaternion(const Quaternion &q);
// The quaternion of the rotation nearest a (finite entries) in the sum of
// squared differences of the entries: the unit eigenvector of the largest
// eigenvalue of the symmetric K with q^T K q = sum_ij g(q)_ij a_ij
// (Bar-Itzhack 2000); for a rotation, its own quaternion. When several
// rotations are equally near (a of rank below 2), one of them.
Quaternion quaternionFromMatrix(const Matrix3 &a);

// The quaternion of a turn about an axis of any non-zero length by any angle;
// nothing for a zero or non-finite axis.
std::optional<Quaternion> quaternionFromAxisAngle(const AxisAngle &turn);
// The axis-angle pair of a unit quaternion (either sign).
AxisAngle axisAngleFromQuaternion(const Quaternion &q);

// q scaled to unit length, in the form given out; nothing for a zero or
// non-finite q.
std::optional<Quaternion> normalizedQuaternion(const Quaternion &q);

// ---------------------------------------------------------------- turning between orientations

// The rotation a fraction t of the way along the shortest turn from `from` to
// `to` (unit quaternions, either sign): the spherical linear interpolation
//     q(t) = (sin((1 - t) w) from + sin(t w) to') / sin w,   cos w = from . to',
// to' = to or -to, whichever makes the dot product non-negative (the shorter
// arc; both name the same rotation). The angle turned grows linearly with t.
// t <= 0 gives `from` and t >= 1 gives to' exactly; where w is below 1e-6
// radians, the normalised straight line between them.
Quaternion slerp(const Quaternion &from, const Quaternion &to, double t);

// The Euler angles (as eulerFromQuaternion gives them) of the orientation a
// fraction t of the way along the shortest turn from `from` to `to`; t <= 0
// gives `from` and t >= 1 gives `to` exactly, as given.
EulerAngles eulerBetween(const EulerAngles &from, const EulerAngles &to, double t);

// ---------------------------------------------------------------- turns in the sample frame

// The turn of sample vectors by `angle` degrees about `axis` (any non-zero
// length), counter-clockwise seen from the axis' tip, acting on column vectors
// of sample coordinates; nothing for a zero or non-finite axis.
std::optional<Matrix3> sampleTurn(Vec3 axis, double angle);

// The orientation after the crystal is turned by `turn` in the sample frame:
// crystal to sample becomes turn g^T, so the new g is g turn^T.
Matrix3 turnedOrientation(const Matrix3 &g, const Matrix3 &turn);
// The same for an orientation held as Euler angles: the turned one's own angles.
EulerAngles turnedEuler(const EulerAngles &euler, const Matrix3 &turn);

// The turn (as sampleTurn gives it) that takes direction `from` to direction
// `to` (any non-zero lengths) the shortest way: about from x to. Directions
// at an angle whose sine is at most 1e-12 are equal, giving the identity, or
// opposite, giving the half turn about from x e, e the first of the x, y and z
// axes with the smallest component of `from` in magnitude. Nothing for a zero
// or non-finite direction.
std::optional<Matrix3> shortestTurn(Vec3 from, Vec3 to);

// The orientation g that puts the crystal direction `up` (crystal Cartesian
// coordinates, any non-zero length) at the sample's +z and the part of
// `right` perpendicular to `up` towards +x: g z = unit(up) and g x = that part
// made unit. Without `right`, or when that part is at most 1e-12 of its length
// (a zero, non-finite or parallel `right`), the crystal turned from the
// sample's axes by shortestTurn(up, +z). Nothing for a zero or non-finite `up`.
std::optional<Matrix3> centringOrientation(Vec3 up, std::optional<Vec3> right = std::nullopt);

// ---------------------------------------------------------------- typed matrices

// How far a (finite entries) is from a rotation: the largest of the entries of
// |a^T a - I| and of |det a - 1|. Zero for a rotation.
double rotationDefect(const Matrix3 &a);

// The rotation nearest a (see quaternionFromMatrix): for a = S R with S
// symmetric positive definite and R a rotation, R.
Matrix3 nearestRotation(const Matrix3 &a);

// ---------------------------------------------------------------- typed orientations

// The forms an orientation is typed in, with 3, 9, 4 and 4 numbers: Bunge
// angles (degrees), g row by row, an axis and an angle (degrees), a quaternion
// (scalar first).
enum class OrientationForm { Euler, Matrix, AxisAngle, Quaternion };

// Why typed numbers name no orientation.
enum class OrientationProblem { None, NotRotation, ZeroAxis, ZeroQuaternion };

// A typed matrix this far from a rotation (rotationDefect) or nearer is taken
// as the nearest rotation: entries rounded to three decimals (0.707, 0.408,
// 0.577) stay within it, two decimals (0.71) do not.
inline constexpr double RotationTolerance = 5e-3;

// The Euler angles an orientation is held with: `euler` itself when it lies
// in [0, 360) x [0, 180] x [0, 360) and names its rotation as Bunge's angles
// do (to 1e-9 degrees), else the rotation's own angles (a locked gimbal's with
// phi2 = 0).
EulerAngles heldEuler(const EulerAngles &euler);

// The held Euler angles of the orientation `values` give in `form` (a matrix
// within RotationTolerance of a rotation, any non-zero axis or quaternion).
// Nothing, with `problem` set, for numbers that name none; for a matrix,
// `defect` is then its rotationDefect.
std::optional<EulerAngles> typedOrientation(OrientationForm form, const std::vector<double> &values,
                                            OrientationProblem &problem, double &defect);
