// SPDX-License-Identifier: MIT
// Orientation matrices, Euler angles, quaternions and axis-angle pairs (P = -1).
#include "model/Rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{

// A quaternion component, a half-angle sine or cosine, or a perpendicular part
// of a unit vector at or below this counts as zero.
constexpr double Negligible = 1e-12;

double toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double toDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The angle in [0, 360), never -0.
double wrapDegrees(double angle)
{
    // fmod keeps the sign of its dividend, so -90 stays -90 here and becomes 270 by the step
    // below; 450 gives 90 at once.
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    // A tiny negative such as -1e-20 plus 360 rounds to exactly 360, which is outside the range
    // and goes to 0. Adding 0.0 turns the -0 that fmod gives for -360 into +0.
    return a >= 360.0 ? 0.0 : a + 0.0;
}

// q in the form given out: q0 >= 0; for a half turn q0 = 0 and the first
// component above Negligible in magnitude positive.
Quaternion canonical(Quaternion q)
{
    const bool halfTurn = std::fabs(q.q0) <= Negligible;
    const double lead = !halfTurn                      ? q.q0
                        : std::fabs(q.q1) > Negligible ? q.q1
                        : std::fabs(q.q2) > Negligible ? q.q2
                                                       : q.q3;
    // q and -q name the same rotation, so all four components may be flipped together: (-0.5, 0.5,
    // 0.5, 0.5) becomes (0.5, -0.5, -0.5, -0.5). Flipping only some of them would change the
    // rotation.
    const double sign = lead < 0 ? -1.0 : 1.0;
    return {halfTurn ? 0.0 : sign * q.q0, sign * q.q1, sign * q.q2, sign * q.q3};
}

Matrix3 fromColumns(Vec3 x, Vec3 y, Vec3 z)
{
    return {{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}};
}

// The active turn by `radians` about the unit `axis`: g^T of the pair (axis, radians).
Matrix3 activeTurn(Vec3 axis, double radians)
{
    const double s = std::sin(radians / 2);
    // matrixFromQuaternion gives g, which takes sample to crystal coordinates; its transpose moves
    // the vectors themselves. For a quarter turn about z, g has 1 in row 0, column 1, and the
    // transpose takes x to y. The axis must be unit, or the quaternion is not.
    return transposed(
        matrixFromQuaternion({std::cos(radians / 2), s * axis.x, s * axis.y, s * axis.z}));
}

// v less its part along the unit u (removed twice): perpendicular to u to
// rounding even when it is short.
Vec3 perpendicularPart(Vec3 v, Vec3 u)
{
    const Vec3 once = v - dot(v, u) * u;
    // When v is nearly parallel to u the first subtraction cancels almost everything, and the
    // rounding left along u can rival the short remainder. The second pass removes that, so
    // callers can divide by the length and still have a vector perpendicular to u.
    return once - dot(once, u) * u;
}

using Matrix4 = std::array<std::array<double, 4>, 4>;

// The unit eigenvector of the largest eigenvalue of the symmetric k (cyclic
// Jacobi rotations; the first of equal largest eigenvalues).
std::array<double, 4> largestEigenvector(Matrix4 k)
{
    // v starts as the identity and takes the same column rotations as k, so column i of v ends as
    // the eigenvector for the eigenvalue left at k[i][i].
    Matrix4 v{};
    for (int i = 0; i < 4; ++i)
        v[i][i] = 1;
    for (int sweep = 0; sweep < 50; ++sweep) {
        double off = 0, all = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                all += k[i][j] * k[i][j];
                if (i != j)
                    off += k[i][j] * k[i][j];
            }
        // The test is relative to the size of the whole matrix, so scaling k does not change when
        // it stops. Written negated, it also stops for a zero matrix and for NaN; a zero k leaves
        // v the identity and yields (1, 0, 0, 0).
        if (!(off > 1e-30 * all))
            break;
        for (int p = 0; p < 3; ++p)
            for (int r = p + 1; r < 4; ++r) {
                // An entry that is already zero needs no rotation, and it would be the divisor of
                // theta.
                if (k[p][r] == 0)
                    continue;
                // J: identity but J_pp = J_rr = c, J_pr = s, J_rp = -s, with
                // t = s / c the smaller root of t^2 + 2 theta t - 1 = 0, which
                // makes (J^T k J)_pr zero.
                const double theta = (k[r][r] - k[p][p]) / (2 * k[p][r]);
                // copysign counts a theta of 0 as positive, so equal diagonal entries give t = 1,
                // a 45 degree rotation. The smaller root keeps |t| <= 1, and hypot avoids squaring
                // a huge theta when k[p][r] is tiny.
                const double t =
                    std::copysign(1.0, theta) / (std::fabs(theta) + std::hypot(theta, 1.0));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int i = 0; i < 4; ++i) { // k J and v J
                    const double kp = k[i][p], kr = k[i][r];
                    k[i][p] = c * kp - s * kr;
                    k[i][r] = s * kp + c * kr;
                    const double vp = v[i][p], vr = v[i][r];
                    v[i][p] = c * vp - s * vr;
                    v[i][r] = s * vp + c * vr;
                }
                // The rows must follow the columns: only both sides together keep k symmetric with
                // its eigenvalues unchanged. Both old values are copied first because the first
                // assignment overwrites one of them.
                for (int j = 0; j < 4; ++j) { // J^T (k J)
                    const double kp = k[p][j], kr = k[r][j];
                    k[p][j] = c * kp - s * kr;
                    k[r][j] = s * kp + c * kr;
                }
                // The rotation leaves only rounding here; an exact zero keeps that residue out of
                // the next sum and lets the zero test skip the pair.
                k[p][r] = k[r][p] = 0;
            }
    }
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (k[i][i] > k[best][best])
            best = i;
    return {v[0][best], v[1][best], v[2][best], v[3][best]};
}

} // namespace

// ---------------------------------------------------------------- matrices

Matrix3 operator*(const Matrix3 &a, const Matrix3 &b)
{
    Matrix3 p;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return p;
}

Vec3 operator*(const Matrix3 &a, Vec3 v)
{
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
            a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

Matrix3 transposed(const Matrix3 &a)
{
    Matrix3 t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.m[i][j] = a.m[j][i];
    return t;
}

double determinant(const Matrix3 &a)
{
    const auto &m = a.m;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// ---------------------------------------------------------------- forms of an orientation

Matrix3 matrixFromEuler(const EulerAngles &euler)
{
    const double p1 = toRadians(euler.phi1), P = toRadians(euler.Phi), p2 = toRadians(euler.phi2);
    const double c1 = std::cos(p1), s1 = std::sin(p1);
    const double cP = std::cos(P), sP = std::sin(P);
    const double c2 = std::cos(p2), s2 = std::sin(p2);
    return {{
        {c1 * c2 - s1 * s2 * cP, s1 * c2 + c1 * s2 * cP, s2 * sP},
        {-c1 * s2 - s1 * c2 * cP, -s1 * s2 + c1 * c2 * cP, c2 * sP},
        {s1 * sP, -c1 * sP, cP},
    }};
}

EulerAngles eulerFromMatrix(const Matrix3 &a)
{
    // Going through the quaternion replaces a rounded matrix by its nearest rotation first, and
    // leaves the locked cases Phi = 0 and Phi = 180 to eulerFromQuaternion alone.
    return eulerFromQuaternion(quaternionFromMatrix(a));
}

Quaternion quaternionFromEuler(const EulerAngles &euler)
{
    const double sigma = toRadians(euler.phi1 + euler.phi2) / 2;
    const double delta = toRadians(euler.phi1 - euler.phi2) / 2;
    const double c = std::cos(toRadians(euler.Phi) / 2), s = std::sin(toRadians(euler.Phi) / 2);
    // The half sum can pass 90 degrees and make q0 negative: (200, 0, 0) has sigma = 100 and gives
    // (-0.174, 0, 0, 0.985), which canonical turns into (0.174, 0, 0, -0.985).
    return canonical(
        {c * std::cos(sigma), s * std::cos(delta), s * std::sin(delta), c * std::sin(sigma)});
}

EulerAngles eulerFromQuaternion(const Quaternion &q)
{
    // q0 + i q3 = c e^(i sigma) and q1 + i q2 = s e^(i delta).
    const double c = std::hypot(q.q0, q.q3), s = std::hypot(q.q1, q.q2);
    // Negating q shifts sigma and delta by 180 degrees each, so their sum and difference move by
    // whole turns, which wrapDegrees removes. That is why either sign of q gives the same angles.
    const double sigma = std::atan2(q.q3, q.q0), delta = std::atan2(q.q2, q.q1);
    // With s near zero delta is the angle of a vanishing vector and means nothing, so only 2 sigma
    // = phi1 + phi2 is used; the next case does the same with 2 delta.
    if (s <= Negligible)
        return {wrapDegrees(toDegrees(2 * sigma)), 0, 0};
    if (c <= Negligible)
        return {wrapDegrees(toDegrees(2 * delta)), 180, 0};
    // Both s and c are non-negative, so the doubled atan2 is already within [0, 180] and needs no
    // wrapping. For (0.5, 0.5, 0.5, 0.5) sigma and delta are both 45, giving (90, 90, 0).
    return {wrapDegrees(toDegrees(sigma + delta)), toDegrees(2 * std::atan2(s, c)),
            wrapDegrees(toDegrees(sigma - delta))};
}

Matrix3 matrixFromQuaternion(const Quaternion &q)
{
    const double d = q.q0 * q.q0 - (q.q1 * q.q1 + q.q2 * q.q2 + q.q3 * q.q3);
    return {{
        {d + 2 * q.q1 * q.q1, 2 * (q.q1 * q.q2 + q.q0 * q.q3), 2 * (q.q1 * q.q3 - q.q0 * q.q2)},
        {2 * (q.q1 * q.q2 - q.q0 * q.q3), d + 2 * q.q2 * q.q2, 2 * (q.q2 * q.q3 + q.q0 * q.q1)},
        {2 * (q.q1 * q.q3 + q.q0 * q.q2), 2 * (q.q2 * q.q3 - q.q0 * q.q1), d + 2 * q.q3 * q.q3},
    }};
}

Quaternion quaternionFromMatrix(const Matrix3 &a)
{
    // sum_ij g(q)_ij a_ij = q^T K q for unit q; its largest value is at the
    // eigenvector of K's largest eigenvalue.
    const auto &m = a.m;
    // The identity gives K = diag(3, -1, -1, -1) and so (1, 0, 0, 0); a half turn about z gives
    // diag(-1, -1, -1, 3) and so (0, 0, 0, 1). Half turns need no branch, as nothing is divided by
    // q0.
    const Matrix4 k{{
        {m[0][0] + m[1][1] + m[2][2], m[1][2] - m[2][1], m[2][0] - m[0][2], m[0][1] - m[1][0]},
        {m[1][2] - m[2][1], m[0][0] - m[1][1] - m[2][2], m[0][1] + m[1][0], m[0][2] + m[2][0]},
        {m[2][0] - m[0][2], m[0][1] + m[1][0], -m[0][0] + m[1][1] - m[2][2], m[1][2] + m[2][1]},
        {m[0][1] - m[1][0], m[0][2] + m[2][0], m[1][2] + m[2][1], -m[0][0] - m[1][1] + m[2][2]},
    }};
    const std::array<double, 4> q = largestEigenvector(k);
    // An eigenvector's sign is arbitrary, so canonical picks the one given out.
    return canonical({q[0], q[1], q[2], q[3]});
}

std::optional<Quaternion> quaternionFromAxisAngle(const AxisAngle &turn)
{
    const std::optional<Vec3> n = normalized(turn.axis);
    if (!n)
        return std::nullopt;
    const double half = toRadians(turn.angle) / 2;
    const double s = std::sin(half);
    // Angles past 180 come out as the shorter turn about the opposite axis: 270 about z has half
    // angle 135, and (-0.707, 0, 0, 0.707) flips to 90 about -z.
    return canonical({std::cos(half), s * n->x, s * n->y, s * n->z});
}

AxisAngle axisAngleFromQuaternion(const Quaternion &q)
{
    // Making q0 non-negative first keeps the atan2 below at no more than 90 degrees, and so the
    // angle at no more than 180.
    const Quaternion c = canonical(q);
    const Vec3 v{c.q1, c.q2, c.q3};
    const double s = norm(v);
    if (s <= Negligible)
        return {};
    return {(1 / s) * v, toDegrees(2 * std::atan2(s, c.q0))};
}

std::optional<Quaternion> normalizedQuaternion(const Quaternion &q)
{
    const double length = std::sqrt(q.q0 * q.q0 + q.q1 * q.q1 + q.q2 * q.q2 + q.q3 * q.q3);
    // The negated comparison rejects NaN as well as zero; an infinite length is caught by
    // isfinite.
    if (!(length > 0.0) || !std::isfinite(length))
        return std::nullopt;
    return canonical({q.q0 / length, q.q1 / length, q.q2 / length, q.q3 / length});
}

// ---------------------------------------------------------------- turns in the sample frame

std::optional<Matrix3> sampleTurn(Vec3 axis, double angle)
{
    const std::optional<Vec3> n = normalized(axis);
    if (!n)
        return std::nullopt;
    return activeTurn(*n, toRadians(angle));
}

Matrix3 turnedOrientation(const Matrix3 &g, const Matrix3 &turn)
{
    // The transpose stands for the inverse, so turn must be a rotation. Turns applied one after
    // another compose as g t1^T t2^T = g (t2 t1)^T.
    return g * transposed(turn);
}

std::optional<Matrix3> shortestTurn(Vec3 from, Vec3 to)
{
    const std::optional<Vec3> u = normalized(from), v = normalized(to);
    if (!u || !v)
        return std::nullopt;
    const double c = dot(*u, *v);
    const Vec3 w = perpendicularPart(*v, *u);
    const double s = norm(w);
    // u and w / s are unit and perpendicular, so their cross product is the unit axis activeTurn
    // needs. atan2 stays accurate near 0 and 180 degrees, where acos of the dot product would lose
    // digits.
    if (s > Negligible) // about u x (w / s) by atan2(s, c)
        return activeTurn(cross(*u, (1 / s) * w), std::atan2(s, c));
    if (c > 0)
        return IdentityMatrix;
    const double ax = std::fabs(u->x), ay = std::fabs(u->y), az = std::fabs(u->z);
    // The smallest component of a unit vector is at most 0.577 in magnitude, so e is never near
    // parallel to u and the normalized cross product below has a value. For u = +z, e is x and the
    // half turn is about y.
    const Vec3 e = ax <= ay && ax <= az ? Vec3{1, 0, 0} : ay <= az ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    return activeTurn(*normalized(cross(*u, e)), std::numbers::pi);
}

std::optional<Matrix3> centringOrientation(Vec3 up, std::optional<Vec3> right)
{
    const std::optional<Vec3> z = normalized(up);
    if (!z)
        return std::nullopt;
    // A `right` that is absent or cannot be normalized skips this block and shares the fallback
    // below with one parallel to `up`.
    if (const std::optional<Vec3> r = right ? normalized(*right) : std::nullopt) {
        const Vec3 x = perpendicularPart(*r, *z);
        const double length = norm(x);
        if (length > Negligible) {
            const Vec3 unitX = (1 / length) * x;
            // z cross x, in this order, makes the columns right-handed with determinant +1; the
            // reverse would give a reflection.
            return fromColumns(unitX, cross(*z, unitX), *z);
        }
    }
    // shortestTurn takes crystal directions to sample ones, which is g^T, hence the transpose. z
    // is already unit, so the result can be dereferenced.
    return transposed(*shortestTurn(*z, {0, 0, 1}));
}

// ---------------------------------------------------------------- typed matrices

double rotationDefect(const Matrix3 &a)
{
    const Matrix3 p = transposed(a) * a;
    // The product a^T a cannot see a reflection: diag(1, 1, -1) gives exactly I, and only its
    // determinant of -1 shows up, as a defect of 2.
    double defect = std::fabs(determinant(a) - 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            defect = std::max(defect, std::fabs(p.m[i][j] - (i == j ? 1.0 : 0.0)));
    return defect;
}

Matrix3 nearestRotation(const Matrix3 &a)
{
    return matrixFromQuaternion(quaternionFromMatrix(a));
}

EulerAngles turnedEuler(const EulerAngles &euler, const Matrix3 &turn)
{
    return eulerFromMatrix(turnedOrientation(matrixFromEuler(euler), turn));
}

// ---------------------------------------------------------------- turning between orientations

Quaternion slerp(const Quaternion &from, const Quaternion &to, double t)
{
    double dot = from.q0 * to.q0 + from.q1 * to.q1 + from.q2 * to.q2 + from.q3 * to.q3;
    const double sign = dot < 0 ? -1.0 : 1.0;
    const Quaternion end{sign * to.q0, sign * to.q1, sign * to.q2, sign * to.q3};
    // Rounding can lift the dot product of two equal unit quaternions just above 1, where acos
    // gives NaN. After the sign choice it is also non-negative, so w is at most 90 degrees and sin
    // w vanishes only near w = 0.
    dot = std::min(sign * dot, 1.0);
    if (t <= 0)
        return from;
    if (t >= 1)
        return end;
    const double w = std::acos(dot);
    double a = 1 - t, b = t;
    // Below this angle the quotients approach 0 / 0, so the plain weights 1 - t and t stay.
    // Otherwise, halfway from no turn to 90 degrees about z, w is 45 degrees, both weights are
    // 0.541 and the result is (0.924, 0, 0, 0.383), 45 degrees about z.
    if (w >= 1e-6) {
        a = std::sin((1 - t) * w) / std::sin(w);
        b = std::sin(t * w) / std::sin(w);
    }
    Quaternion q{a * from.q0 + b * end.q0, a * from.q1 + b * end.q1, a * from.q2 + b * end.q2,
                 a * from.q3 + b * end.q3};
    // The straight-line weights cut the chord and leave q slightly short, so it is scaled back to
    // unit length.
    const double norm = std::sqrt(q.q0 * q.q0 + q.q1 * q.q1 + q.q2 * q.q2 + q.q3 * q.q3);
    return {q.q0 / norm, q.q1 / norm, q.q2 / norm, q.q3 / norm};
}

EulerAngles eulerBetween(const EulerAngles &from, const EulerAngles &to, double t)
{
    // The ends return before any conversion, so angles outside the usual ranges or with a locked
    // gimbal come back unchanged.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    return eulerFromQuaternion(slerp(quaternionFromEuler(from), quaternionFromEuler(to), t));
}

// ---------------------------------------------------------------- typed orientations

EulerAngles heldEuler(const EulerAngles &euler)
{
    const EulerAngles own = eulerFromQuaternion(quaternionFromEuler(euler));
    const auto same = [](double a, double b) {
        // remainder measures the difference around the circle, so an angle just under a full
        // period matches 0.
        return std::fabs(std::remainder(a - b, EulerPeriod)) <= 1e-9;
    };
    const bool inRanges = euler.phi1 >= 0 && euler.phi1 < EulerPeriod && euler.Phi >= 0 &&
                          euler.Phi <= 180 && euler.phi2 >= 0 && euler.phi2 < EulerPeriod;
    // Returning `euler` itself keeps the typed digits free of conversion rounding. A locked (30,
    // 0, 20) is in range but its own angles are (50, 0, 0), so those are returned instead.
    return inRanges && same(euler.phi1, own.phi1) && same(euler.Phi, own.Phi) &&
                   same(euler.phi2, own.phi2)
               ? euler
               : own;
}

std::optional<EulerAngles> typedOrientation(OrientationForm form, const std::vector<double> &values,
                                            OrientationProblem &problem, double &defect)
{
    // Both outputs are reset on each call, so nothing from an earlier failure survives a success.
    problem = OrientationProblem::None;
    defect = 0;
    const auto &v = values;
    // The elements are read unchecked, so the caller must pass at least as many values as the form
    // takes: 3, 9, 4 or 4.
    switch (form) {
    case OrientationForm::Euler:
        return heldEuler({v[0], v[1], v[2]});
    case OrientationForm::Matrix: {
        Matrix3 g;
        for (std::size_t k = 0; k < 9; ++k)
            g.m[k / 3][k % 3] = v[k];
        defect = rotationDefect(g);
        // A NaN defect fails this comparison and is refused. An accepted matrix still leaves its
        // small defect in the output.
        if (defect <= RotationTolerance)
            return eulerFromMatrix(g);
        problem = OrientationProblem::NotRotation;
        return std::nullopt;
    }
    case OrientationForm::AxisAngle:
        if (const std::optional<Quaternion> q = quaternionFromAxisAngle({{v[0], v[1], v[2]}, v[3]}))
            return eulerFromQuaternion(*q);
        problem = OrientationProblem::ZeroAxis;
        return std::nullopt;
    case OrientationForm::Quaternion:
        if (const std::optional<Quaternion> q = normalizedQuaternion({v[0], v[1], v[2], v[3]}))
            return eulerFromQuaternion(*q);
        problem = OrientationProblem::ZeroQuaternion;
        return std::nullopt;
    }
    return std::nullopt;
}
