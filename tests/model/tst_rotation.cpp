// SPDX-License-Identifier: MIT
// Orientations: the orientation matrix, Euler angles, quaternions and axis-angle
// pairs against published and hand-derived check values and against one
// another; the model's own turn of the cell; turns in the sample frame; the
// orientation that centres a crystal direction; rotations from typed matrices.
#include "StereogramTestSupport.h"
#include "TestMain.h"
#include "model/Rotation.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace modeltest;

// QTest's addColumn and QFETCH carry values through Qt's meta-type system, which must know a
// custom type first. The macro specialises a Qt template, so it stands outside any namespace and
// ahead of the first column of that type.
Q_DECLARE_METATYPE(Matrix3)
Q_DECLARE_METATYPE(Quaternion)

namespace
{

// The conversions are exact to this.
constexpr double Tight = 1e-9;
// A rotation's defect is rounding only.
constexpr double Rounding = 1e-12;

const double H = 1 / Sqrt2; // cos 45 = sin 45
const double C30 = Sqrt3 / 2;
const double C20 = std::cos(radians(20)), S20 = std::sin(radians(20));
const double C40 = std::cos(radians(40)), S40 = std::sin(radians(40));

// The same three vectors stand for sample axes, crystal axes and the rows of the identity,
// depending on the test.
constexpr Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

// The arguments are rows, so a matrix reads in the code as it does on paper: m[i][j] is row i,
// column j, and a product with a column vector dots each row with it.
Matrix3 fromRows(Vec3 a, Vec3 b, Vec3 c)
{
    return {{{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}}};
}

// Counter-clockwise turns about x and z by `angle` degrees, on column vectors.
Matrix3 turnX(double angle)
{
    const double c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return fromRows({1, 0, 0}, {0, c, -s}, {0, s, c});
}
Matrix3 turnZ(double angle)
{
    const double c = std::cos(radians(angle)), s = std::sin(radians(angle));
    // The minus sign belongs in the first row: the first column (c, s, 0) is where x goes, so
    // turnZ(90) takes x to y. With the sign in the second row the turn would be clockwise.
    return fromRows({c, -s, 0}, {s, c, 0}, {0, 0, 1});
}

// The Bunge matrix as the product of its elementary turns, (Rz Rx Rz)^T.
Matrix3 bungeProduct(const EulerAngles &e)
{
    // The product in brackets takes crystal to sample coordinates; its transpose is g, which takes
    // sample to crystal. For (90, 0, 0) this gives the rows (0 1 0), (-1 0 0), (0 0 1). The
    // model's own Euler conversions are not used, so the result can serve as their reference.
    return transposed(turnZ(e.phi1) * turnX(e.Phi) * turnZ(e.phi2));
}

// The half turn about the unit n: 2 n n^T - I.
Matrix3 halfTurn(Vec3 n)
{
    // n must have length 1, or the trace is not -1. The matrix is symmetric, so it equals its own
    // transpose, and n and -n give the same one: the sign of the axis can't be recovered from it
    // and has to be set by convention.
    return fromRows({2 * n.x * n.x - 1, 2 * n.x * n.y, 2 * n.x * n.z},
                    {2 * n.y * n.x, 2 * n.y * n.y - 1, 2 * n.y * n.z},
                    {2 * n.z * n.x, 2 * n.z * n.y, 2 * n.z * n.z - 1});
}

// v turned counter-clockwise by `angle` degrees about the unit n (Rodrigues):
// v cos w + (n x v) sin w + n (n . v)(1 - cos w).
Vec3 rodrigues(Vec3 v, Vec3 n, double angle)
{
    // n must already be a unit vector, since it is not normalised here. With n = z, v = x and 30
    // degrees the terms are cos 30 x + sin 30 y + 0, that is (0.866, 0.5, 0).
    const double c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return c * v + s * cross(n, v) + ((1 - c) * dot(n, v)) * n;
}

// (cos(w/2), sin(w/2) n) for n = unit(axis).
Quaternion quaternionOf(Vec3 axis, double angle)
{
    // The axis may have any length except zero. The sign is left as it falls: an angle between 180
    // and 360 gives a negative scalar part, so only angles from 0 to 180 give the form the model's
    // conversions are expected to return.
    const Vec3 n = unit(axis);
    const double c = std::cos(radians(angle) / 2), s = std::sin(radians(angle) / 2);
    return {c, s * n.x, s * n.y, s * n.z};
}

// A uniformly distributed unit quaternion (Shoemake 1992), either sign.
Quaternion randomQuaternion(std::mt19937 &engine)
{
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Declarators are evaluated from left to right, so a given seed always assigns its draws to
    // u1, u2 and u3 in this order. The standard does not fix the distribution's algorithm, so
    // orientation number k can differ between standard libraries.
    const double u1 = uniform(engine), u2 = uniform(engine), u3 = uniform(engine);
    const double a = std::sqrt(1 - u1), b = std::sqrt(u1);
    // The squares add up to (1 - u1) + u1 = 1, so the result needs no normalising.
    return {a * std::sin(2 * Pi * u2), a * std::cos(2 * Pi * u2), b * std::sin(2 * Pi * u3),
            b * std::cos(2 * Pi * u3)};
}

// Entries rounded to four decimals, as a user types them.
Matrix3 fourDecimals(const Matrix3 &a)
{
    // Each entry moves by at most 5e-5, so the result is at most 3 * 5e-5 = 1.5e-4 from the input
    // in frobeniusDistance, and in general it is no longer exactly a rotation.
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = std::round(a.m[i][j] * 1e4) / 1e4;
    return r;
}

// The root sum of squares over all nine entries is the measure in which a nearest rotation is
// nearest, so nearestRotations can judge a result by it without relying on the expected matrix
// alone.
double frobeniusDistance(const Matrix3 &a, const Matrix3 &b)
{
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sum += (a.m[i][j] - b.m[i][j]) * (a.m[i][j] - b.m[i][j]);
    return std::sqrt(sum);
}

// The edge vectors of a cell built with Euler angles 0, 0, 0: crystal coordinates.
EdgeVectors crystalEdges(const CellParameters &cell)
{
    return edgeVectors(constructCell(cell, 0, 0, 0));
}

// The normal of the plane (h k l): h b x c + k c x a + l a x b (along the
// reciprocal vector in a right-handed cell).
Vec3 planeNormal(const EdgeVectors &e, int h, int k, int l)
{
    // The length is not 1 but the cell volume times that of the reciprocal vector. Callers use the
    // direction only. The cyclic order b x c, c x a, a x b matters, as swapping a pair would
    // reverse that term.
    return double(h) * cross(e.b, e.c) + double(k) * cross(e.c, e.a) + double(l) * cross(e.a, e.b);
}

// Difference of two angles, degrees, reduced to [-180, 180].
double angleGap(double a, double b)
{
    // std::remainder subtracts the nearest multiple of 360, so 359.9999 against 0 gives -0.0001
    // and not 359.9999. Angles on either side of the wrap therefore compare as neighbours.
    return std::remainder(a - b, 360.0);
}

// ---------------------------------------------------------------- messages

QString matText(const Matrix3 &a)
{
    QStringList rows;
    for (const auto &r : a.m)
        rows << QString("%1 %2 %3").arg(num(r[0]), num(r[1]), num(r[2]));
    return "(" + rows.join("; ") + ")";
}

QString quatText(const Quaternion &q)
{
    return QString("(%1, %2, %3, %4)").arg(num(q.q0), num(q.q1), num(q.q2), num(q.q3));
}

QString eulerText(const EulerAngles &e)
{
    return QString("(%1, %2, %3)").arg(num(e.phi1), num(e.Phi), num(e.phi2));
}

// Like the other comparisons below it returns an empty string on agreement and a message
// otherwise; MODEL_CHECK takes that string. A tolerance of 0 asks for equal entries.
QString matMismatch(const QString &what, const Matrix3 &found, const Matrix3 &expected,
                    double tolerance = Tight)
{
    // The test is written as "not within tolerance" because a comparison with NaN is false: a NaN
    // entry is then reported, while a plain "greater than tolerance" would let it pass.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(std::fabs(found.m[i][j] - expected.m[i][j]) <= tolerance))
                return QString("%1: expected %2, found %3")
                    .arg(what, matText(expected), matText(found));
    return {};
}

// The tolerance bounds the length of the difference vector, not each component. A NaN distance
// fails the comparison and so ends in the message.
QString vecOff(const QString &what, Vec3 found, Vec3 expected, double tolerance = Tight)
{
    if (distance(found, expected) <= tolerance)
        return {};
    return QString("%1: expected %2, found %3").arg(what, vecText(expected), vecText(found));
}

QString numOff(const QString &what, double found, double expected, double tolerance = Tight)
{
    if (std::fabs(found - expected) <= tolerance)
        return {};
    return QString("%1: expected %2, found %3").arg(what, num(expected), num(found));
}

// The sign counts: q and -q are one rotation but do not match here. That is how the tests hold the
// conversions to one sign; turnBetween, where either will do, compares with both.
QString quatMismatch(const QString &what, const Quaternion &found, const Quaternion &expected)
{
    if (std::fabs(found.q0 - expected.q0) <= Tight && std::fabs(found.q1 - expected.q1) <= Tight &&
        std::fabs(found.q2 - expected.q2) <= Tight && std::fabs(found.q3 - expected.q3) <= Tight)
        return {};
    return QString("%1: expected %2, found %3").arg(what, quatText(expected), quatText(found));
}

// Euler angles as given out: phi1 and phi2 in [0, 360), Phi in [0, 180], each
// within Tight of the expected angle (phi1 and phi2 as directions).
QString eulerMismatch(const QString &what, const EulerAngles &found, const EulerAngles &expected)
{
    // The range is checked on its own because angleGap works modulo 360: it would take -10 for 350
    // or 360 for 0. Phi is not periodic within [0, 180] and is compared directly below.
    const bool inRange = found.phi1 >= 0 && found.phi1 < 360 && found.phi2 >= 0 &&
                         found.phi2 < 360 && found.Phi >= 0 && found.Phi <= 180;
    if (inRange && std::fabs(angleGap(found.phi1, expected.phi1)) <= Tight &&
        std::fabs(found.Phi - expected.Phi) <= Tight &&
        std::fabs(angleGap(found.phi2, expected.phi2)) <= Tight)
        return {};
    return QString("%1: expected %2, found %3").arg(what, eulerText(expected), eulerText(found));
}

// Axis and angle are compared as given, so a half turn about -n does not match one about n
// although the rotation is the same. This makes the sign convention for half turn axes part of the
// test.
QString axisAngleMismatch(const QString &what, const AxisAngle &found, Vec3 axis, double angle)
{
    if (distance(found.axis, axis) <= Tight && std::fabs(found.angle - angle) <= Tight)
        return {};
    return QString("%1: expected %2 about %3, found %4 about %5")
        .arg(what, num(angle), vecText(axis), num(found.angle), vecText(found.axis));
}

// Being a rotation is tested apart from having the right entries, and more strictly: Rounding is a
// thousandth of Tight.
QString rotationMismatch(const QString &what, const Matrix3 &a)
{
    const double defect = rotationDefect(a);
    if (defect <= Rounding)
        return {};
    return QString("%1: expected a rotation, found %2 (defect %3)")
        .arg(what, matText(a), num(defect));
}

} // namespace

// QTest runs each private slot as a test. A slot named like another with _data added is no test
// itself: it fills the table, and its partner then runs once for each row, reading the columns by
// name with QFETCH. Slots without such a partner run once. A new test must be declared here to run
// at all.
class TestRotation : public QObject
{
    Q_OBJECT

private slots:
    void matrixArithmetic();
    void checkValues_data();
    void checkValues();
    void eulerMatrixIsBungeProduct_data();
    void eulerMatrixIsBungeProduct();
    void gimbalLock_data();
    void gimbalLock();
    void nearGimbalLock_data();
    void nearGimbalLock();
    void axisAngleToQuaternion_data();
    void axisAngleToQuaternion();
    void quaternionNormalized_data();
    void quaternionNormalized();
    void halfTurnAxis_data();
    void halfTurnAxis();
    void randomOrientationsRoundTrip();
    void randomEulerAnglesRoundTrip();
    void modelTurnsCellByTranspose_data();
    void modelTurnsCellByTranspose();
    void turnInSample_data();
    void turnInSample();
    void turningOrientation_data();
    void turningOrientation();
    void turnMovesPoles_data();
    void turnMovesPoles();
    void shortestTurns_data();
    void shortestTurns();
    void shortestTurnCheckValues_data();
    void shortestTurnCheckValues();
    void centring_data();
    void centring();
    void centringRightAlongUp_data();
    void centringRightAlongUp();
    void defectOfMatrix_data();
    void defectOfMatrix();
    void nearestRotations_data();
    void nearestRotations();
    void nothingForZeroInput();
    void turnBetween_data();
    void turnBetween();
    void turnBetweenEndpointsExact();
    void turnBetweenEvenPace();
    void eulerBetweenShortestWay_data();
    void eulerBetweenShortestWay();
};

void TestRotation::matrixArithmetic()
{
    // The determinant is 1 * (0 - 24) - 2 * (0 - 20) + 3 * (0 - 5) = 1, so the inverse has integer
    // entries too. Small integers multiply and add without rounding in double, which is why these
    // checks can use tolerance 0.
    const Matrix3 a = fromRows({1, 2, 3}, {0, 1, 4}, {5, 6, 0});
    const Matrix3 inverse = fromRows({-24, 18, 5}, {20, -15, -4}, {-5, 4, 1});
    MODEL_CHECK(matMismatch("A A^-1", a * inverse, IdentityMatrix, 0));
    MODEL_CHECK(matMismatch("I A", IdentityMatrix * a, a, 0));
    MODEL_CHECK(matMismatch("A^T", transposed(a), fromRows({1, 0, 5}, {2, 1, 6}, {3, 4, 0}), 0));
    // Entries are dot products of rows (A A^T) and of columns (A^T A).
    MODEL_CHECK(matMismatch("A A^T", a * transposed(a),
                            fromRows({14, 14, 17}, {14, 17, 6}, {17, 6, 61}), 0));
    // The two products differ, with first entries 1 + 4 + 9 = 14 for A A^T and 1 + 0 + 25 = 26 for
    // A^T A. Confusing rows with columns or swapping the factors would therefore show.
    MODEL_CHECK(matMismatch("A^T A", transposed(a) * a,
                            fromRows({26, 32, 3}, {32, 41, 10}, {3, 10, 25}), 0));
    // The rows give 1 - 2 + 6 = 5, 0 - 1 + 8 = 7 and 5 - 6 + 0 = -1.
    MODEL_CHECK(vecOff("A (1, -1, 2)", a * Vec3{1, -1, 2}, {5, 7, -1}, 0));
    // 2 (3 4 - 2 1) + 1 (1 4 - 2 0) = 24; swapping two rows changes the sign.
    MODEL_CHECK(numOff("det", determinant(fromRows({2, -1, 0}, {1, 3, 2}, {0, 1, 4})), 24, 0));
    MODEL_CHECK(numOff("det, rows swapped", determinant(fromRows({1, 3, 2}, {2, -1, 0}, {0, 1, 4})),
                       -24, 0));
}

void TestRotation::checkValues_data()
{
    // Each orientation in every form: Euler angles in, g written from the
    // Bunge formula, Euler angles out, axis and angle (the quaternion is
    // (cos(w/2), sin(w/2) n)). For a turn w about n, tr g = 1 + 2 cos w and
    // (g23 - g32, g31 - g13, g12 - g21) = 2 sin w n.
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<Matrix3>("g");
    // This differs from the input where the input is not in the form given out, as at Phi = 0 and
    // 180, where the two angles about z merge into phi1.
    QTest::addColumn<EulerAngles>("eulerOut");
    // The axis must be of unit length, since it is compared directly with the one the model
    // returns, and the angle must lie in [0, 180].
    QTest::addColumn<Vec3>("axis");
    QTest::addColumn<double>("angle");

    const Matrix3 identity = fromRows(X, Y, Z);
    // A zero turn has no axis of its own; [001] is the one expected back.
    QTest::newRow("(0 0 0): no turn, 0 about [001]")
        << EulerAngles{0, 0, 0} << identity << EulerAngles{0, 0, 0} << Z << 0.0;
    // The trace is 0, so cos w = -1/2 and w = 120. The skew part is (1 - 0, 1 - 0, 1 - 0), which
    // points along [111].
    QTest::newRow("(90 90 0): 120 about [111]")
        << EulerAngles{90, 90, 0} << fromRows({0, 1, 0}, {0, 0, 1}, {1, 0, 0})
        << EulerAngles{90, 90, 0} << unit({1, 1, 1}) << 120.0;
    // tr g = H, so cos w = (H - 1) / 2; the skew part is (H, H, 1 + H).
    QTest::newRow("(90 45 0)") << EulerAngles{90, 45, 0}
                               << fromRows({0, 1, 0}, {-H, 0, H}, {H, 0, H})
                               << EulerAngles{90, 45, 0} << unit({H, H, 1 + H})
                               << degrees(std::acos((H - 1) / 2));
    // Here g12 - g21 = 0.5 + 0.5 = 1 = 2 sin 30, and the other two differences vanish, so the axis
    // is +z.
    QTest::newRow("(30 0 0): 30 about [001]")
        << EulerAngles{30, 0, 0} << fromRows({C30, 0.5, 0}, {-0.5, C30, 0}, {0, 0, 1})
        << EulerAngles{30, 0, 0} << Z << 30.0;
    // At Phi = 0 both angles turn about z, so 45 + 45 comes back as phi1 = 90 with phi2 = 0.
    QTest::newRow("(45 0 45): phi2 joins phi1")
        << EulerAngles{45, 0, 45} << fromRows({0, 1, 0}, {-1, 0, 0}, {0, 0, 1})
        << EulerAngles{90, 0, 0} << Z << 90.0;
    QTest::newRow("(0 90 0): 90 about [100]")
        << EulerAngles{0, 90, 0} << fromRows({1, 0, 0}, {0, 0, 1}, {0, -1, 0})
        << EulerAngles{0, 90, 0} << X << 90.0;
    // A half turn is 2 n n^T - I.
    QTest::newRow("(60 180 20): half turn in the equator")
        << EulerAngles{60, 180, 20} << fromRows({C40, S40, 0}, {S40, -C40, 0}, {0, 0, -1})
        << EulerAngles{40, 180, 0} << Vec3{C20, S20, 0} << 180.0;
    // At Phi = 180 the axis lies in the equator at half of phi1 - phi2. Here that is 135 degrees,
    // along [-110], which becomes [1-10] because the first non-zero component has to be positive.
    QTest::newRow("(270 180 0): half turn about [1-10]")
        << EulerAngles{270, 180, 0} << fromRows({0, -1, 0}, {-1, 0, 0}, {0, 0, -1})
        << EulerAngles{270, 180, 0} << unit({1, -1, 0}) << 180.0;
    // The trace is -1, so this is a half turn although Phi is only 90: half turns are not confined
    // to Phi = 180.
    QTest::newRow("(0 90 180): half turn about [01-1]")
        << EulerAngles{0, 90, 180} << fromRows({-1, 0, 0}, {0, 0, -1}, {0, -1, 0})
        << EulerAngles{0, 90, 180} << unit({0, 1, -1}) << 180.0;
    const double third = 1.0 / 3, twoThirds = 2.0 / 3;
    // Phi is acos g33 = acos(-1/3) = 109.47. The third row is (sin phi1 sin Phi, -cos phi1 sin
    // Phi, cos Phi), so its equal and opposite g31 and -g32 give phi1 = 135; g13 = g23 in the
    // third column gives phi2 = 45.
    const EulerAngles halfTurn111{135, degrees(std::acos(-third)), 45};
    QTest::newRow("(135 109.47 45): half turn about [111]")
        << halfTurn111
        << fromRows({-third, twoThirds, twoThirds}, {twoThirds, -third, twoThirds},
                    {twoThirds, twoThirds, -third})
        << halfTurn111 << unit({1, 1, 1}) << 180.0;
}

void TestRotation::checkValues()
{
    QFETCH(EulerAngles, euler);
    QFETCH(Matrix3, g);
    QFETCH(EulerAngles, eulerOut);
    QFETCH(Vec3, axis);
    QFETCH(double, angle);
    // The reference quaternion is built from the table's axis and angle, not by the model, so each
    // conversion is measured against the table rather than against another conversion. Angles up
    // to 180 keep its scalar part from being negative, and the half turn axes already carry the
    // agreed sign.
    const Quaternion q = quaternionOf(axis, angle);

    MODEL_CHECK(matMismatch("g from Euler angles", matrixFromEuler(euler), g));
    MODEL_CHECK(matMismatch("g from quaternion", matrixFromQuaternion(q), g));
    MODEL_CHECK(quatMismatch("quaternion from Euler angles", quaternionFromEuler(euler), q));
    MODEL_CHECK(quatMismatch("quaternion from g", quaternionFromMatrix(g), q));
    const std::optional<Quaternion> fromAxis = quaternionFromAxisAngle({axis, angle});
    // QVERIFY2 leaves the function when it fails, so the optional is not dereferenced below when
    // it is empty.
    QVERIFY2(fromAxis, "quaternion from axis-angle: expected one, found nothing");
    MODEL_CHECK(quatMismatch("quaternion from axis-angle", *fromAxis, q));
    MODEL_CHECK(
        axisAngleMismatch("axis-angle from quaternion", axisAngleFromQuaternion(q), axis, angle));
    MODEL_CHECK(eulerMismatch("Euler angles from g", eulerFromMatrix(g), eulerOut));
    MODEL_CHECK(eulerMismatch("Euler angles from quaternion", eulerFromQuaternion(q), eulerOut));
}

void TestRotation::eulerMatrixIsBungeProduct_data()
{
    QTest::addColumn<EulerAngles>("euler");
    QTest::newRow("200 30 300") << EulerAngles{200, 30, 300};
    QTest::newRow("10 170 350") << EulerAngles{10, 170, 350};
    // Phi = 1 is close to the gimbal lock, but sin 1 = 0.017 still determines phi1 and phi2
    // separately to far better than 1e-9.
    QTest::newRow("359 1 0.5") << EulerAngles{359, 1, 0.5};
    QTest::newRow("123.456 78.9 12.3") << EulerAngles{123.456, 78.9, 12.3};
    QTest::newRow("45 90 270") << EulerAngles{45, 90, 270};
}

void TestRotation::eulerMatrixIsBungeProduct()
{
    // Away from Phi = 0 and 180 the angles come back as they went in.
    QFETCH(EulerAngles, euler);
    const Matrix3 expected = bungeProduct(euler);
    MODEL_CHECK(matMismatch("g from Euler angles", matrixFromEuler(euler), expected));
    MODEL_CHECK(matMismatch("g from the Euler angles' quaternion",
                            matrixFromQuaternion(quaternionFromEuler(euler)), expected));
    // The input is the product matrix and not the model's own g, so an error in matrixFromEuler
    // can't cancel against the same error in eulerFromMatrix.
    MODEL_CHECK(eulerMismatch("Euler angles back from g", eulerFromMatrix(expected), euler));
    MODEL_CHECK(eulerMismatch("Euler angles back from the quaternion",
                              eulerFromQuaternion(quaternionFromEuler(euler)), euler));
}

void TestRotation::gimbalLock_data()
{
    // At Phi = 0 only phi1 + phi2 is determined, at Phi = 180 only phi1 - phi2:
    // it comes back as phi1, with phi2 = 0.
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<EulerAngles>("expected");
    QTest::newRow("Phi 0 keeps 30 + 40") << EulerAngles{30, 0, 40} << EulerAngles{70, 0, 0};
    // 300 + 100 = 400 comes back reduced to 40.
    QTest::newRow("Phi 0 keeps 300 + 100") << EulerAngles{300, 0, 100} << EulerAngles{40, 0, 0};
    // In floating point sin 360 is about -2e-16 and not 0. The lock has to be recognised in spite
    // of that, or phi1 and phi2 would be read from rounding noise.
    QTest::newRow("Phi 360 is Phi 0") << EulerAngles{10, 360, 20} << EulerAngles{30, 0, 0};
    // 30 - 40 = -10 comes back as 350, inside [0, 360).
    QTest::newRow("Phi 180 keeps 30 - 40") << EulerAngles{30, 180, 40} << EulerAngles{350, 180, 0};
    QTest::newRow("Phi 180 keeps 200 - 10")
        << EulerAngles{200, 180, 10} << EulerAngles{190, 180, 0};
    QTest::newRow("Phi -180 is Phi 180") << EulerAngles{50, -180, 20} << EulerAngles{30, 180, 0};
}

void TestRotation::gimbalLock()
{
    QFETCH(EulerAngles, euler);
    QFETCH(EulerAngles, expected);
    const EulerAngles viaMatrix = eulerFromMatrix(matrixFromEuler(euler));
    const EulerAngles viaQuaternion = eulerFromQuaternion(quaternionFromEuler(euler));
    MODEL_CHECK(eulerMismatch("Euler angles via g", viaMatrix, expected));
    MODEL_CHECK(eulerMismatch("Euler angles via quaternion", viaQuaternion, expected));
    // eulerMismatch would accept a phi2 of 1e-10. The exact comparison demands a true 0, so that
    // the lock has one form only.
    MODEL_CHECK(numOff("phi2 via g", viaMatrix.phi2, 0, 0));
    MODEL_CHECK(numOff("phi2 via quaternion", viaQuaternion.phi2, 0, 0));
}

void TestRotation::nearGimbalLock_data()
{
    // Near Phi = 0 (180) phi1 and phi2 are ill-determined on their own but
    // their sum (difference) is not.
    QTest::addColumn<EulerAngles>("euler");
    // True selects phi1 + phi2 as the well-determined quantity (Phi near 0), false phi1 - phi2
    // (Phi near 180).
    QTest::addColumn<bool>("sum");
    QTest::newRow("Phi 1e-7 keeps 30 + 40") << EulerAngles{30, 1e-7, 40} << true;
    QTest::newRow("Phi 180 - 1e-7 keeps 30 - 40") << EulerAngles{30, 180 - 1e-7, 40} << false;
}

void TestRotation::nearGimbalLock()
{
    QFETCH(EulerAngles, euler);
    QFETCH(bool, sum);
    const Matrix3 g = bungeProduct(euler);
    const EulerAngles out = eulerFromMatrix(g);
    MODEL_CHECK(matMismatch("g of the Euler angles back", matrixFromEuler(out), g));
    // At 1e-7 degrees the cosine differs from 1 by about 1.5e-18, which double can't hold, so
    // acos(g33) alone would give 0 and miss by 1e-7. Phi has to come from the small entries
    // proportional to sin Phi to meet the 1e-9 asked here.
    MODEL_CHECK(numOff("Phi", out.Phi, euler.Phi));
    // Only the combination is compared, since phi1 and phi2 may each be off. angleGap takes care
    // of whole turns: angles back of 350 and 80 add up to 430, which matches 70.
    const double kept = sum ? out.phi1 + out.phi2 : out.phi1 - out.phi2;
    const double expected = sum ? euler.phi1 + euler.phi2 : euler.phi1 - euler.phi2;
    MODEL_CHECK(numOff(sum ? "phi1 + phi2" : "phi1 - phi2", angleGap(kept, expected), 0));
}

void TestRotation::axisAngleToQuaternion_data()
{
    QTest::addColumn<Vec3>("axis");
    QTest::addColumn<double>("angle");
    QTest::addColumn<Quaternion>("expected");
    // The axis need not be normalised: cos 60 = 0.5, and sin 60 / sqrt 3 = 0.5 for each component.
    QTest::newRow("120 about [111]") << Vec3{1, 1, 1} << 120.0 << Quaternion{0.5, 0.5, 0.5, 0.5};
    QTest::newRow("90 about [001]") << Z << 90.0 << Quaternion{H, 0, 0, H};
    QTest::newRow("90 about [00-2]") << Vec3{0, 0, -2} << 90.0 << Quaternion{H, 0, 0, -H};
    // Half of 270 is 135, giving (-H, 0, 0, H). The scalar part must not be negative, so all four
    // signs change.
    QTest::newRow("270 about [001] is 90 about [00-1]") << Z << 270.0 << Quaternion{H, 0, 0, -H};
    QTest::newRow("-90 about [100]") << X << -90.0 << Quaternion{H, -H, 0, 0};
    QTest::newRow("180 about [-100]") << Vec3{-1, 0, 0} << 180.0 << Quaternion{0, 1, 0, 0};
    // The half turn gives (0, 0, -H, H) up to rounding. With a zero scalar part the first non-zero
    // component decides the sign, so the result is negated.
    QTest::newRow("180 about [0-11]") << Vec3{0, -1, 1} << 180.0 << Quaternion{0, 0, H, -H};
    // Half of 360 is 180, giving the scalar part -1 and a vector part of rounding size. Negated,
    // this is the quaternion of no turn.
    QTest::newRow("360 about [123] is no turn") << Vec3{1, 2, 3} << 360.0 << Quaternion{1, 0, 0, 0};
    QTest::newRow("0 about [010]") << Y << 0.0 << Quaternion{1, 0, 0, 0};
}

void TestRotation::axisAngleToQuaternion()
{
    QFETCH(Vec3, axis);
    QFETCH(double, angle);
    QFETCH(Quaternion, expected);
    const std::optional<Quaternion> q = quaternionFromAxisAngle({axis, angle});
    QVERIFY2(q, "expected a quaternion, found nothing");
    MODEL_CHECK(quatMismatch("quaternion", *q, expected));
}

void TestRotation::quaternionNormalized_data()
{
    QTest::addColumn<Quaternion>("q");
    QTest::addColumn<Quaternion>("expected");
    QTest::newRow("(2 2 2 2)") << Quaternion{2, 2, 2, 2} << Quaternion{0.5, 0.5, 0.5, 0.5};
    // Division by the length sqrt 18 gives (-H, 0, 0, -H), which is negated as a whole. Changing
    // only the scalar part would give a different rotation.
    QTest::newRow("negative scalar part") << Quaternion{-3, 0, 0, -3} << Quaternion{H, 0, 0, H};
    // The length is 5, so the vector part is (0, -0.6, 0.8) before its sign is turned.
    QTest::newRow("half turn, first non-zero made positive")
        << Quaternion{0, 0, -3, 4} << Quaternion{0, 0, 0.6, -0.8};
    // The scalar part is positive, so taken at face value it would leave the vector part at -1. It
    // has to count as zero first, so that the half turn rule applies and flips the sign.
    QTest::newRow("scalar part below 1e-12 is a half turn")
        << Quaternion{1e-14, -1, 0, 0} << Quaternion{0, 1, 0, 0};
}

void TestRotation::quaternionNormalized()
{
    QFETCH(Quaternion, q);
    QFETCH(Quaternion, expected);
    const std::optional<Quaternion> found = normalizedQuaternion(q);
    QVERIFY2(found, "expected a quaternion, found nothing");
    MODEL_CHECK(quatMismatch("normalized quaternion", *found, expected));
}

void TestRotation::halfTurnAxis_data()
{
    // The axis of a half turn is signed with its first non-zero component
    // positive, whether it comes from g or from Euler angles.
    QTest::addColumn<Vec3>("n");
    QTest::addColumn<Vec3>("expected");
    QTest::newRow("[100]") << X << X;
    QTest::newRow("[110]") << Vec3{1, 1, 0} << unit({1, 1, 0});
    QTest::newRow("[-110]") << Vec3{-1, 1, 0} << unit({1, -1, 0});
    QTest::newRow("[0-11]") << Vec3{0, -1, 1} << unit({0, 1, -1});
    QTest::newRow("[-1-2-3]") << Vec3{-1, -2, -3} << unit({1, 2, 3});
    // The length is 5, and both components change sign because the first non-zero one is negative.
    QTest::newRow("[0-3-4]") << Vec3{0, -3, -4} << Vec3{0, 0.6, 0.8};
    QTest::newRow("[00-1]") << Vec3{0, 0, -1} << Z;
}

void TestRotation::halfTurnAxis()
{
    QFETCH(Vec3, n);
    QFETCH(Vec3, expected);
    const Matrix3 g = halfTurn(unit(n));
    const Quaternion q = quaternionFromMatrix(g);
    // Exactly zero is required. The trace of a half turn is -1 only to rounding, and the square
    // root of an error of 1e-16 is 1e-8, so noise of that size could otherwise remain in the
    // scalar part and decide the sign of the axis.
    MODEL_CHECK(numOff("scalar part", q.q0, 0, 0));
    MODEL_CHECK(axisAngleMismatch("from g", axisAngleFromQuaternion(q), expected, 180));
    // The route through Euler angles adds the rounding of sines and cosines, and must still end in
    // an exact half turn with the same axis sign.
    const Quaternion viaEuler = quaternionFromEuler(eulerFromMatrix(g));
    MODEL_CHECK(numOff("scalar part via Euler angles", viaEuler.q0, 0, 0));
    MODEL_CHECK(
        axisAngleMismatch("via Euler angles", axisAngleFromQuaternion(viaEuler), expected, 180));
}

void TestRotation::randomOrientationsRoundTrip()
{
    // Uniformly random orientations through every form and back. The
    // crystal-to-sample matrix g^T turns vectors as Rodrigues' formula with
    // the axis-angle pair does.
    std::mt19937 engine(20240611);
    for (int k = 0; k < 1000; ++k) {
        const Quaternion q = randomQuaternion(engine);
        // The model is expected to return the sign with a scalar part that is not negative, while
        // randomQuaternion gives either; negating all four components keeps the rotation.
        const Quaternion expected = q.q0 < 0 ? Quaternion{-q.q0, -q.q1, -q.q2, -q.q3} : q;
        const QString which = QString("orientation %1 %2: ").arg(k).arg(quatText(q));

        // g is taken from q with its random sign, so both signs of a quaternion have to lead to
        // proper rotations.
        const Matrix3 g = matrixFromQuaternion(q);
        MODEL_CHECK(rotationMismatch(which + "g", g));
        // These angles have no outside reference. They are checked by turning them back into g,
        // once by the model and once by bungeProduct, so a matching mistake in both directions of
        // the model would still show.
        const EulerAngles euler = eulerFromMatrix(g);
        MODEL_CHECK(eulerMismatch(which + "Euler angles from the quaternion",
                                  eulerFromQuaternion(q), euler));
        MODEL_CHECK(matMismatch(which + "g from its Euler angles", matrixFromEuler(euler), g));
        MODEL_CHECK(
            matMismatch(which + "g from its Euler angles as a product", bungeProduct(euler), g));
        MODEL_CHECK(quatMismatch(which + "quaternion from g", quaternionFromMatrix(g), expected));
        MODEL_CHECK(quatMismatch(which + "quaternion from the Euler angles",
                                 quaternionFromEuler(euler), expected));

        // q is passed with its random sign. A scalar part of -0.5 would give 2 acos(-0.5) = 240
        // degrees, which has to come back as 120 about the reversed axis.
        const AxisAngle pair = axisAngleFromQuaternion(q);
        QVERIFY2(pair.angle >= 0 && pair.angle <= 180,
                 qPrintable(which + "angle: expected 0 to 180, found " + num(pair.angle)));
        MODEL_CHECK(numOff(which + "axis length", length(pair.axis), 1));
        // The pair must lead back to the quaternion with the agreed sign, which holds together the
        // angle range, the axis direction and the normalising.
        const std::optional<Quaternion> back = quaternionFromAxisAngle(pair);
        QVERIFY2(back,
                 qPrintable(which + "quaternion from axis-angle: expected one, found nothing"));
        MODEL_CHECK(quatMismatch(which + "quaternion from the axis-angle pair", *back, expected));
        for (const Vec3 v : {X, Y, Z})
            MODEL_CHECK(vecOff(which + "g^T " + vecText(v), transposed(g) * v,
                               rodrigues(v, pair.axis, pair.angle)));
    }
}

void TestRotation::randomEulerAnglesRoundTrip()
{
    // Away from the gimbal lock (Phi in [1, 179]) the angles come back as angles.
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> turn(0.0, 360.0), tilt(1.0, 179.0);
    for (int k = 0; k < 1000; ++k) {
        // Braces evaluate their contents from left to right, so the draws go to phi1, Phi and phi2
        // in that order. Both distributions use one engine, so an extra draw would change all the
        // cases after it.
        const EulerAngles euler{turn(engine), tilt(engine), turn(engine)};
        const QString which = QString("Euler angles %1 %2: ").arg(k).arg(eulerText(euler));
        MODEL_CHECK(matMismatch(which + "g", matrixFromEuler(euler), bungeProduct(euler)));
        MODEL_CHECK(
            eulerMismatch(which + "back from g", eulerFromMatrix(matrixFromEuler(euler)), euler));
        MODEL_CHECK(eulerMismatch(which + "back from the quaternion",
                                  eulerFromQuaternion(quaternionFromEuler(euler)), euler));
    }
}

void TestRotation::modelTurnsCellByTranspose_data()
{
    QTest::addColumn<EulerAngles>("euler");
    QTest::newRow("90 90 0") << EulerAngles{90, 90, 0};
    QTest::newRow("90 45 0") << EulerAngles{90, 45, 0};
    QTest::newRow("30 60 200") << EulerAngles{30, 60, 200};
    QTest::newRow("359 1 359") << EulerAngles{359, 1, 359};
    QTest::newRow("123 179 45") << EulerAngles{123, 179, 45};
}

void TestRotation::modelTurnsCellByTranspose()
{
    // The cube of edge 50 as the model turns it is g^T times the cube it
    // builds unturned (within single precision, and the model's degree).
    QFETCH(EulerAngles, euler);
    const CellParameters cube;
    const CellCorners unturned = constructCell(cube, 0, 0, 0);
    const CellCorners turned = constructCell(cube, euler.phi1, euler.Phi, euler.phi2);
    // g takes sample to crystal coordinates, while the corners are to be moved within the sample
    // frame, so it is the transpose that applies.
    const Matrix3 crystalToSample = transposed(matrixFromEuler(euler));
    for (int k = 0; k < 8; ++k)
        MODEL_CHECK(vecMismatch(QString("corner %1").arg(k), toVec3(turned[k]),
                                crystalToSample * toVec3(unturned[k])));
}

void TestRotation::turnInSample_data()
{
    // Counter-clockwise seen from the axis' tip.
    QTest::addColumn<Vec3>("axis");
    QTest::addColumn<double>("angle");
    QTest::addColumn<Vec3>("v");
    QTest::addColumn<Vec3>("expected");
    QTest::newRow("30 about z turns x towards y") << Z << 30.0 << X << Vec3{C30, 0.5, 0};
    QTest::newRow("90 about x turns y to z") << X << 90.0 << Y << Z;
    QTest::newRow("90 about y turns z to x") << Y << 90.0 << Z << X;
    // A turn by w about y takes x to (cos w, 0, -sin w), which for -45 is (H, 0, H).
    QTest::newRow("-45 about y turns x up") << Y << -45.0 << X << Vec3{H, 0, H};
    // A third of a turn about [111] permutes the axes in the cycle x, y, z, x.
    QTest::newRow("120 about [111] turns x to y") << Vec3{1, 1, 1} << 120.0 << X << Y;
    // The negative axis reverses the sense and its length has no effect: this is -90 about z.
    QTest::newRow("90 about -2z turns x to -y") << Vec3{0, 0, -2} << 90.0 << X << Vec3{0, -1, 0};
}

void TestRotation::turnInSample()
{
    QFETCH(Vec3, axis);
    QFETCH(double, angle);
    QFETCH(Vec3, v);
    QFETCH(Vec3, expected);
    const std::optional<Matrix3> r = sampleTurn(axis, angle);
    QVERIFY2(r, "expected a turn, found nothing");
    MODEL_CHECK(rotationMismatch("turn", *r));
    MODEL_CHECK(vecOff("turned vector", *r * v, expected));
    // The axis must stay where it is. One turned vector alone would not determine the rotation,
    // since others also take v to the expected place.
    MODEL_CHECK(vecOff("turned axis", *r * axis, axis));
}

void TestRotation::turningOrientation_data()
{
    // Turning the crystal by R about a sample axis makes crystal-to-sample
    // R Rz(phi1) Rx(Phi) Rz(phi2): a turn about z adds to phi1.
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<Vec3>("axis");
    QTest::addColumn<double>("angle");
    QTest::addColumn<EulerAngles>("expected");
    QTest::newRow("30 about z adds 30 to phi1")
        << EulerAngles{10, 40, 70} << Z << 30.0 << EulerAngles{40, 40, 70};
    // 350 + 30 = 380 comes back as 20.
    QTest::newRow("30 about z past 360")
        << EulerAngles{350, 20, 5} << Z << 30.0 << EulerAngles{20, 20, 5};
    QTest::newRow("30 about z at Phi 0")
        << EulerAngles{10, 0, 0} << Z << 30.0 << EulerAngles{40, 0, 0};
    QTest::newRow("90 about x from the start")
        << EulerAngles{0, 0, 0} << X << 90.0 << EulerAngles{0, 90, 0};
    // Rx(90) Rz(90) = Rz(0) Rx(90) Rz(90); turning in the crystal frame
    // would give Rz(90) Rx(90), Euler angles (90, 90, 0).
    QTest::newRow("90 about x after (90 0 0)")
        << EulerAngles{90, 0, 0} << X << 90.0 << EulerAngles{0, 90, 90};
}

void TestRotation::turningOrientation()
{
    QFETCH(EulerAngles, euler);
    QFETCH(Vec3, axis);
    QFETCH(double, angle);
    QFETCH(EulerAngles, expected);
    const std::optional<Matrix3> r = sampleTurn(axis, angle);
    QVERIFY2(r, "expected a turn, found nothing");
    // Since crystal-to-sample is g^T, the turned orientation is (R g^T)^T = g R^T. The turn enters
    // from the sample side and leaves Phi and phi2 alone when it is about z.
    MODEL_CHECK(eulerMismatch("Euler angles after the turn", turnedEuler(euler, *r), expected));
}

void TestRotation::turnMovesPoles_data()
{
    QTest::addColumn<EulerAngles>("euler");
    QTest::addColumn<Vec3>("axis");
    QTest::addColumn<double>("angle");
    QTest::newRow("30 about z from the start") << EulerAngles{0, 0, 0} << Z << 30.0;
    QTest::newRow("50 about [123]") << EulerAngles{30, 60, 200} << Vec3{1, 2, 3} << 50.0;
    QTest::newRow("-70 about x") << EulerAngles{90, 45, 0} << X << -70.0;
    QTest::newRow("180 about [-110]") << EulerAngles{10, 170, 350} << Vec3{-1, 1, 0} << 180.0;
}

void TestRotation::turnMovesPoles()
{
    // The cube built with the turned orientation's Euler angles has every
    // {111} and {100} pole turned by R. Each cell is off by up to 5e-5 at
    // 100 units: the model's degree is 3e-8 short, on three angles below 360.
    QFETCH(EulerAngles, euler);
    QFETCH(Vec3, axis);
    QFETCH(double, angle);
    // The expected and the found pole each come from a cell the model built, so the error allowed
    // for one cell is allowed twice.
    constexpr double TwoCells = 2 * ExactTolerance;
    const std::optional<Matrix3> r = sampleTurn(axis, angle);
    QVERIFY2(r, "expected a turn, found nothing");
    const EulerAngles after = turnedEuler(euler, *r);
    const CellParameters cube;
    const CellCorners before = constructCell(cube, euler.phi1, euler.Phi, euler.phi2);
    const CellCorners turned = constructCell(cube, after.phi1, after.Phi, after.phi2);
    for (int family : {1, 3}) {
        // Planes are paired by index, so this relies on familyPlanes listing the planes of a
        // family in an order that does not depend on the orientation.
        const std::vector<PlaneGeometry> planesBefore = familyPlanes(before, family);
        const std::vector<PlaneGeometry> planesAfter = familyPlanes(turned, family);
        // The sizes are compared before the loop because both lists are indexed with the same k;
        // QCOMPARE leaves the function if they differ.
        QCOMPARE(planesAfter.size(), planesBefore.size());
        for (std::size_t k = 0; k < planesBefore.size(); ++k)
            MODEL_CHECK(vecOff(planeName(family, int(k) + 1) + " pole", toVec3(planesAfter[k].pole),
                               *r * toVec3(planesBefore[k].pole), TwoCells));
    }
}

void TestRotation::shortestTurns_data()
{
    // A turn takes `from` to `to` and leaves from x to in place, which fixes
    // it; equal directions give no turn, opposite ones a half turn.
    QTest::addColumn<Vec3>("from");
    QTest::addColumn<Vec3>("to");
    QTest::addColumn<int>("kind"); // 0 a turn, 1 none, 2 a half turn
    QTest::newRow("x to y") << X << Y << 0;
    QTest::newRow("lengths 5 and 5") << Vec3{0, 0, 5} << Vec3{3, 4, 0} << 0;
    QTest::newRow("obtuse") << Vec3{1, 2, 3} << Vec3{-3, 1, -1} << 0;
    // The cosine rounds to exactly -1 here, while the cross product, of length 1e-9, still gives
    // the axis. A formula dividing by 1 + cos would break down.
    QTest::newRow("1e-9 short of opposite") << X << Vec3{-1, 1e-9, 0} << 0;
    // The cross product is (2e-9, -1e-9, 0), small but not zero, so there is still a definite axis
    // to check.
    QTest::newRow("1e-9 apart") << Vec3{1, 2, 3} << Vec3{1, 2, 3 + 1e-9} << 0;
    // The directions are equal although the lengths differ by a factor of 2, so no turn is
    // expected.
    QTest::newRow("equal") << Vec3{1, 2, 3} << Vec3{2, 4, 6} << 1;
    QTest::newRow("opposite") << Vec3{1, 2, 3} << Vec3{-1, -2, -3} << 2;
    QTest::newRow("z to -z") << Z << Vec3{0, 0, -3} << 2;
}

void TestRotation::shortestTurns()
{
    QFETCH(Vec3, from);
    QFETCH(Vec3, to);
    QFETCH(int, kind);
    const std::optional<Matrix3> r = shortestTurn(from, to);
    QVERIFY2(r, "expected a turn, found nothing");
    MODEL_CHECK(rotationMismatch("turn", *r));
    // A rotation keeps lengths, so only the unit vectors of the two directions can be mapped onto
    // each other.
    MODEL_CHECK(vecOff("turned from", *r * unit(from), unit(to)));
    switch (kind) {
    case 0: {
        // This divides by the length of the cross product, which is zero for parallel directions,
        // and is therefore done for kind 0 alone.
        const Vec3 n = unit(cross(from, to));
        MODEL_CHECK(vecOff("turned from x to", *r * n, n));
        break;
    }
    case 1:
        MODEL_CHECK(matMismatch("turn", *r, IdentityMatrix));
        break;
    default:
        // A half turn undoes itself. The identity does so too, but it is already ruled out by the
        // check above that from really lands on to. The axis is left open here and settled in
        // shortestTurnCheckValues.
        MODEL_CHECK(matMismatch("turn twice", *r * *r, IdentityMatrix));
        break;
    }
}

void TestRotation::shortestTurnCheckValues_data()
{
    // Opposite directions: the half turn about from x e, e the first axis
    // with the smallest component of from.
    QTest::addColumn<Vec3>("from");
    QTest::addColumn<Vec3>("to");
    QTest::addColumn<Matrix3>("expected");
    // Crystal and sample play no part here: the matrix acts on column vectors, and its first
    // column (0, 1, 0) is where x goes.
    QTest::newRow("x to y: 90 about z") << X << Y << fromRows({0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    QTest::newRow("x to 2x: none") << X << Vec3{2, 0, 0} << fromRows(X, Y, Z);
    // z has its smallest component, 0, in x and y alike; the first is taken, and z x x = y is the
    // axis.
    QTest::newRow("z to -z: half turn about y")
        << Z << Vec3{0, 0, -1} << fromRows({-1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    // The smallest component of y is again x first, and y x x = -z. The half turn about -z is that
    // about z.
    QTest::newRow("y to -y: half turn about z")
        << Y << Vec3{0, -1, 0} << fromRows({-1, 0, 0}, {0, -1, 0}, {0, 0, 1});
    // All three components tie, so e = x, and (1 1 1) x (1 0 0) = (0 1 -1).
    QTest::newRow("[111] to [-1-1-1]: half turn about [01-1]")
        << Vec3{1, 1, 1} << Vec3{-1, -1, -1} << fromRows({-1, 0, 0}, {0, 0, -1}, {0, -1, 0});
}

void TestRotation::shortestTurnCheckValues()
{
    QFETCH(Vec3, from);
    QFETCH(Vec3, to);
    QFETCH(Matrix3, expected);
    const std::optional<Matrix3> r = shortestTurn(from, to);
    QVERIFY2(r, "expected a turn, found nothing");
    MODEL_CHECK(matMismatch("turn", *r, expected));
}

void TestRotation::centring_data()
{
    // Directions in crystal coordinates, read off cells built with Euler
    // angles 0, 0, 0. Without a direction to the right (or with one along
    // `up`) the crystal is turned the shortest way.
    QTest::addColumn<Vec3>("up");
    // The flags stand for optional values: where hasRight is false the next column holds an unused
    // filler, and centring passes nullopt instead.
    QTest::addColumn<bool>("hasRight");
    QTest::addColumn<Vec3>("right");
    // False where no Euler angles are given to compare with; those rows rest on the mapped
    // directions alone.
    QTest::addColumn<bool>("hasEuler");
    QTest::addColumn<EulerAngles>("euler");

    const EdgeVectors cube = crystalEdges({});
    const EdgeVectors hexagonal = crystalEdges({50, 50, 80, 90, 90, 120});
    const EdgeVectors triclinic = crystalEdges({30, 45, 60, 70, 100, 115});
    const Vec3 cube111 = cube.a + cube.b + cube.c;
    // [111] at +z: Phi = 54.7356; the turn about [1-10] keeps that axis.
    QTest::newRow("cube [111]") << cube111 << false << Vec3{} << true
                                << EulerAngles{315, Theta111, 45};
    // Nothing of this direction is left across up, so the result must be the same as in the row
    // above.
    QTest::newRow("cube [111], right along it")
        << cube111 << true << 2.0 * cube111 << true << EulerAngles{315, Theta111, 45};
    // Far from parallel to rounding only: g must still be a rotation with g z = up.
    QTest::newRow("cube [111], right 1e-9 off it")
        << cube111 << true << cube111 + Vec3{0, 0, 1e-7} << false << EulerAngles{};
    // The third column of g for (90 90 45) is (H, H, 0), the plane normal, and the first is (0, 0,
    // 1), the c direction to the right.
    QTest::newRow("cube (110), [001] right")
        << planeNormal(cube, 1, 1, 0) << true << cube.c << true << EulerAngles{90, 90, 45};
    // Up is opposite to z, so the shortest way is not unique. (180 180 0) is the half turn about
    // y, the axis shortestTurn's rule gives for z to -z.
    QTest::newRow("cube [00-1]") << -cube.c << false << Vec3{} << true << EulerAngles{180, 180, 0};
    QTest::newRow("hexagonal [001]")
        << hexagonal.c << false << Vec3{} << true << EulerAngles{0, 0, 0};
    QTest::newRow("hexagonal [001], [100] right")
        << hexagonal.c << true << hexagonal.a << false << EulerAngles{};
    QTest::newRow("hexagonal (100), [001] right")
        << planeNormal(hexagonal, 1, 0, 0) << true << hexagonal.c << false << EulerAngles{};
    // In this cell the two directions are not perpendicular: [123] has the product 2 times the
    // cell volume with the (010) normal. Only the part of right across up can therefore point
    // along sample x.
    QTest::newRow("triclinic [123], (010) right")
        << triclinic.a + 2.0 * triclinic.b + 3.0 * triclinic.c << true
        << planeNormal(triclinic, 0, 1, 0) << false << EulerAngles{};
}

void TestRotation::centring()
{
    QFETCH(Vec3, up);
    QFETCH(bool, hasRight);
    QFETCH(Vec3, right);
    QFETCH(bool, hasEuler);
    QFETCH(EulerAngles, euler);
    const std::optional<Matrix3> g =
        centringOrientation(up, hasRight ? std::optional<Vec3>(right) : std::nullopt);
    QVERIFY2(g, "expected an orientation, found nothing");
    MODEL_CHECK(rotationMismatch("g", *g));
    // g takes sample to crystal coordinates, so its third column is the crystal direction found at
    // sample z.
    MODEL_CHECK(vecOff("sample z in the crystal", *g * Z, unit(up)));
    MODEL_CHECK(vecOff("the direction in the sample", transposed(*g) * unit(up), Z));
    // The part of right perpendicular to up is what must lie along sample x. Where it is tiny its
    // direction is mostly rounding, so the check below is skipped: for the cube row 1e-9 off, it
    // is about 8e-8 against a limit of 8.7e-5.
    const Vec3 across = right - dot(right, unit(up)) * unit(up);
    if (hasRight && length(across) > 1e-6 * length(right))
        MODEL_CHECK(vecOff("sample x in the crystal", *g * X, unit(across)));
    if (hasEuler)
        MODEL_CHECK(eulerMismatch("Euler angles", eulerFromMatrix(*g), euler));
}

void TestRotation::centringRightAlongUp_data()
{
    // A direction to the right along `up` (to rounding) or zero is no direction.
    QTest::addColumn<Vec3>("up");
    QTest::addColumn<Vec3>("right");
    QTest::newRow("[123], 0.1 [123]") << Vec3{1, 2, 3} << Vec3{0.1, 0.2, 0.3};
    // Antiparallel counts as along up just as parallel does.
    QTest::newRow("[123], -7.3 [123]") << Vec3{1, 2, 3} << -7.3 * Vec3{1, 2, 3};
    // The decimals are not exact in binary, so the part across up may come out as rounding noise
    // instead of 0. It must not be normalised and used as a direction.
    QTest::newRow("(0.3 -0.7 0.2), 3 of it") << Vec3{0.3, -0.7, 0.2} << Vec3{0.9, -2.1, 0.6};
    QTest::newRow("[123], zero") << Vec3{1, 2, 3} << Vec3{0, 0, 0};
}

void TestRotation::centringRightAlongUp()
{
    QFETCH(Vec3, up);
    QFETCH(Vec3, right);
    // The call without a second direction is the reference: an unusable direction has to give the
    // same matrix, not an empty result.
    const std::optional<Matrix3> without = centringOrientation(up);
    const std::optional<Matrix3> with = centringOrientation(up, right);
    QVERIFY2(without && with, "expected an orientation, found nothing");
    MODEL_CHECK(matMismatch("with the direction to the right", *with, *without));
}

void TestRotation::defectOfMatrix_data()
{
    // The largest of |a^T a - I| and |det a - 1|.
    QTest::addColumn<Matrix3>("a");
    QTest::addColumn<double>("expected");
    const Matrix3 g = fromRows({0, 1, 0}, {-H, 0, H}, {H, 0, H}); // (90 45 0)
    QTest::newRow("rotation") << g << 0.0;
    Matrix3 scaled = g;
    for (auto &row : scaled.m)
        for (double &v : row)
            v *= 1.1;
    // The columns have length^2 1.21, which is off by 0.21, but the determinant 1.1^3 = 1.331 is
    // off by more and sets the defect.
    QTest::newRow("rotation times 1.1: det 1.331") << scaled << 0.331;
    QTest::newRow("reflection: det -1") << fromRows(X, Y, {0, 0, -1}) << 2.0;
    // The determinant stays 1. In a^T a the entry off the diagonal is 0.1 and the second diagonal
    // entry is 1.01, so 0.1 is the largest deviation.
    QTest::newRow("shear 0.1") << fromRows({1, 0.1, 0}, Y, Z) << 0.1;
    // Columns of length^2 and det both 2 * 0.7071^2.
    QTest::newRow("four decimals") << fromRows({0, 1, 0}, {-0.7071, 0, 0.7071}, {0.7071, 0, 0.7071})
                                   << 1 - 2 * 0.7071 * 0.7071;
}

void TestRotation::defectOfMatrix()
{
    QFETCH(Matrix3, a);
    QFETCH(double, expected);
    MODEL_CHECK(numOff("defect of " + matText(a), rotationDefect(a), expected, Rounding));
}

void TestRotation::nearestRotations_data()
{
    // For a = S R with S symmetric positive definite the nearest rotation is
    // R (the polar decomposition). Four decimals typed are within 3 * 5e-5 of
    // the rotation in the root sum of squares, so the nearest rotation is
    // within twice that.
    QTest::addColumn<Matrix3>("typed");
    QTest::addColumn<Matrix3>("expected");
    QTest::addColumn<double>("tolerance");
    const Matrix3 g = fromRows({0, 1, 0}, {-H, 0, H}, {H, 0, H}); // (90 45 0)
    const Matrix3 r = bungeProduct({30, 60, 200});
    // Symmetric, with leading minors 1.2, 1.07 and 1.174 all positive, hence positive definite, as
    // the polar decomposition needs.
    const Matrix3 s = fromRows({1.2, 0.1, 0}, {0.1, 0.9, 0.05}, {0, 0.05, 1.1});
    QTest::newRow("a rotation") << r << r << Tight;
    // The second and third rows are those of g times 0.7071 / H = 0.99999. That is a diagonal
    // positive S in front of g, so g itself is the nearest rotation and Tight applies despite the
    // rounding.
    QTest::newRow("(90 45 0) to four decimals: rows scaled")
        << fromRows({0, 1, 0}, {-0.7071, 0, 0.7071}, {0.7071, 0, 0.7071}) << g << Tight;
    QTest::newRow("S R") << s * r << r << Tight;
    // The stretch may stand on either side: R S = (R S R^T) R, and R S R^T is again symmetric and
    // positive definite.
    QTest::newRow("R S") << r * s << r << Tight;
    // For diag(3, 2, -1), maximising 3 g11 + 2 g22 - g33 over rotations gives I.
    QTest::newRow("diag(3, 2, -1): no reflection")
        << fromRows({3, 0, 0}, {0, 2, 0}, {0, 0, -1}) << fromRows(X, Y, Z) << Tight;
    QTest::newRow("(30 60 200) to four decimals") << fourDecimals(r) << r << 3e-4;
    QTest::newRow("(10 170 350) to four decimals")
        << fourDecimals(bungeProduct({10, 170, 350})) << bungeProduct({10, 170, 350}) << 3e-4;
}

void TestRotation::nearestRotations()
{
    QFETCH(Matrix3, typed);
    QFETCH(Matrix3, expected);
    QFETCH(double, tolerance);
    const Matrix3 found = nearestRotation(typed);
    MODEL_CHECK(rotationMismatch("nearest rotation", found));
    MODEL_CHECK(matMismatch("nearest rotation", found, expected, tolerance));
    // For the rows typed to four decimals the expected matrix is only close to the nearest one.
    // The result must be at least as near to the typed matrix, which a tolerance of 3e-4 per entry
    // alone would not show.
    const double foundDistance = frobeniusDistance(typed, found);
    const double expectedDistance = frobeniusDistance(typed, expected);
    QVERIFY2(foundDistance <= expectedDistance + Rounding,
             qPrintable(QString("distance from the typed matrix: expected at most %1, found %2")
                            .arg(num(expectedDistance), num(foundDistance))));
}

void TestRotation::nothingForZeroInput()
{
    // NaN is tried as well as zero, since a test for length == 0 is false for NaN and would let it
    // through into the result.
    const double nan = std::nan("");
    QVERIFY2(!quaternionFromAxisAngle({{0, 0, 0}, 30}), "zero axis: expected nothing");
    QVERIFY2(!quaternionFromAxisAngle({{nan, 0, 1}, 30}), "NaN axis: expected nothing");
    QVERIFY2(!normalizedQuaternion({0, 0, 0, 0}), "zero quaternion: expected nothing");
    // Dividing infinity by an infinite length gives NaN, so no unit quaternion can come of it.
    QVERIFY2(!normalizedQuaternion({1, HUGE_VAL, 0, 0}), "infinite quaternion: expected nothing");
    QVERIFY2(!sampleTurn({0, 0, 0}, 30), "turn about a zero axis: expected nothing");
    QVERIFY2(!shortestTurn({0, 0, 0}, Z), "turn from a zero direction: expected nothing");
    // Either end may be the zero one, so both arguments are tried.
    QVERIFY2(!shortestTurn(Z, {0, 0, 0}), "turn to a zero direction: expected nothing");
    QVERIFY2(!centringOrientation({0, 0, 0}, X), "zero direction up: expected nothing");
}

void TestRotation::turnBetween_data()
{
    // Turning from one rotation to another about their common axis passes
    // through the rotations about it by the angles in between; q and -q are
    // one rotation, so the shorter way is the one of less than 180 degrees.
    QTest::addColumn<Quaternion>("from");
    QTest::addColumn<Quaternion>("to");
    QTest::addColumn<double>("t");
    QTest::addColumn<Quaternion>("expected");
    const Quaternion none{1, 0, 0, 0};
    const Quaternion z90 = quaternionOf(Z, 90);
    // The same rotation as z90 with the other sign. Interpolating towards it without negating
    // would take the long way, through 270 degrees.
    const Quaternion minusZ90{-z90.q0, -z90.q1, -z90.q2, -z90.q3};
    QTest::newRow("90 about z, halfway") << none << z90 << 0.5 << quaternionOf(Z, 45);
    QTest::newRow("90 about z, a third") << none << z90 << 1.0 / 3 << quaternionOf(Z, 30);
    QTest::newRow("90 about z given as -q, halfway")
        << none << minusZ90 << 0.5 << quaternionOf(Z, 45);
    QTest::newRow("back from 90 about z as -q")
        << minusZ90 << none << 0.75 << quaternionOf(Z, 22.5);
    // 170 and -170 about z lie 20 degrees apart through the half turn, 340 through none.
    QTest::newRow("170 to -170 about z, through 180")
        << quaternionOf(Z, 170) << quaternionOf(Z, -170) << 0.5 << quaternionOf(Z, 180);
    // A quarter of the 60 degrees from 40 to 100 is 15, so 55 is expected.
    QTest::newRow("40 to 100 about x, a quarter")
        << quaternionOf(X, 40) << quaternionOf(X, 100) << 0.25 << quaternionOf(X, 55);
    QTest::newRow("120 about [111] from none, halfway")
        << none << quaternionOf({1, 1, 1}, 120) << 0.5 << quaternionOf({1, 1, 1}, 60);
    // The cosine between these quaternions rounds to 1. Weights of the form sin(t a) / sin a with
    // a taken from acos would be 0 / 0, so the nearly equal case must still give finite numbers.
    QTest::newRow("1e-8 degrees apart")
        << quaternionOf(Y, 10) << quaternionOf(Y, 10 + 1e-8) << 0.5 << quaternionOf(Y, 10 + 5e-9);
}

void TestRotation::turnBetween()
{
    QFETCH(Quaternion, from);
    QFETCH(Quaternion, to);
    QFETCH(double, t);
    QFETCH(Quaternion, expected);
    const Quaternion found = slerp(from, to, t);
    // The sign of an interpolated quaternion depends on the signs of the two ends, so the test
    // accepts expected and its negative.
    const Quaternion negated{-expected.q0, -expected.q1, -expected.q2, -expected.q3};
    // Either sign names the rotation.
    if (quatMismatch("turned", found, negated).isEmpty())
        return;
    MODEL_CHECK(quatMismatch("turned", found, expected));
}

void TestRotation::turnBetweenEndpointsExact()
{
    std::mt19937 engine(20261218);
    for (int k = 0; k < 200; ++k) {
        const Quaternion from = randomQuaternion(engine), to = randomQuaternion(engine);
        // At t = 0 the result must be from bit for bit, sign included, so that a motion begins
        // exactly where it was. Tolerances are left out on purpose.
        const Quaternion start = slerp(from, to, 0), end = slerp(from, to, 1);
        QVERIFY2(start.q0 == from.q0 && start.q1 == from.q1 && start.q2 == from.q2 &&
                     start.q3 == from.q3,
                 qPrintable("start: expected " + quatText(from) + ", found " + quatText(start)));
        // To go the shorter way the interpolation may end at -to. The sign of the product of end
        // and to tells which it was, and multiplying by -1 is exact, so the comparison below can
        // stay exact too.
        const double sign =
            end.q0 * to.q0 + end.q1 * to.q1 + end.q2 * to.q2 + end.q3 * to.q3 < 0 ? -1.0 : 1.0;
        QVERIFY2(sign * end.q0 == to.q0 && sign * end.q1 == to.q1 && sign * end.q2 == to.q2 &&
                     sign * end.q3 == to.q3,
                 qPrintable("end: expected " + quatText(to) + " or its negative, found " +
                            quatText(end)));
        const EulerAngles a = eulerFromQuaternion(from), b = eulerFromQuaternion(to);
        // The angles given must come back unchanged at both ends. A conversion to quaternions and
        // back would leave rounding in the last digits and fail these comparisons.
        const EulerAngles first = eulerBetween(a, b, 0), last = eulerBetween(a, b, 1);
        QVERIFY2(first.phi1 == a.phi1 && first.Phi == a.Phi && first.phi2 == a.phi2,
                 qPrintable("first Euler angles: expected " + eulerText(a) + ", found " +
                            eulerText(first)));
        QVERIFY2(last.phi1 == b.phi1 && last.Phi == b.Phi && last.phi2 == b.phi2,
                 qPrintable("last Euler angles: expected " + eulerText(b) + ", found " +
                            eulerText(last)));
    }
}

void TestRotation::turnBetweenEvenPace()
{
    // The angle between two rotations p and q is 2 acos |p . q|, at most 180
    // degrees; along the shortest turn a fraction t of it lies behind.
    const auto angle = [](const Quaternion &p, const Quaternion &q) {
        // The absolute value makes q and -q count as one rotation and keeps the angle at 180 or
        // less.
        const double d = std::fabs(p.q0 * q.q0 + p.q1 * q.q1 + p.q2 * q.q2 + p.q3 * q.q3);
        // Rounding can push the product slightly above 1, where acos gives NaN, so it is capped
        // first.
        return 2 * degrees(std::acos(std::min(d, 1.0)));
    };
    std::mt19937 engine(61);
    for (int k = 0; k < 200; ++k) {
        const Quaternion from = randomQuaternion(engine), to = randomQuaternion(engine);
        const double whole = angle(from, to);
        // The angle behind alone would also fit rotations off the path. With the angles behind and
        // ahead adding up to the whole, the point must lie on a shortest turn, at the right
        // fraction of it.
        for (const double t : {0.1, 0.5, 0.8}) {
            const Quaternion q = slerp(from, to, t);
            MODEL_CHECK(
                numOff("length", std::hypot(std::hypot(q.q0, q.q1), std::hypot(q.q2, q.q3)), 1));
            // The tolerance is wider than Tight because acos is steep near 1, so for small angles
            // rounding in the product grows in the result.
            MODEL_CHECK(
                numOff(QString("angle behind at %1").arg(t), angle(from, q), t * whole, 1e-7));
            MODEL_CHECK(
                numOff(QString("angle ahead at %1").arg(t), angle(q, to), (1 - t) * whole, 1e-7));
        }
    }
}

void TestRotation::eulerBetweenShortestWay_data()
{
    QTest::addColumn<EulerAngles>("from");
    QTest::addColumn<EulerAngles>("to");
    QTest::addColumn<EulerAngles>("expected");
    // phi1 alone turns about z.
    QTest::newRow("phi1 10 to 100")
        << EulerAngles{10, 0, 0} << EulerAngles{100, 0, 0} << EulerAngles{55, 0, 0};
    // The plain mean of 350 and 10 would be 180, the opposite side. The shorter way crosses 0 and
    // covers only 20 degrees.
    QTest::newRow("phi1 350 to 10, through 0")
        << EulerAngles{350, 0, 0} << EulerAngles{10, 0, 0} << EulerAngles{0, 0, 0};
    // Phi alone turns about x.
    QTest::newRow("Phi 0 to 90") << EulerAngles{0, 0, 0} << EulerAngles{0, 90, 0}
                                 << EulerAngles{0, 45, 0};
    // The same rotation twice: no turn at all.
    QTest::newRow("one rotation, two forms")
        << EulerAngles{30, 0, 20} << EulerAngles{50, 0, 0} << EulerAngles{50, 0, 0};
}

void TestRotation::eulerBetweenShortestWay()
{
    QFETCH(EulerAngles, from);
    QFETCH(EulerAngles, to);
    QFETCH(EulerAngles, expected);
    // Halfway the angles are expected in the form given out, with phi2 = 0 at Phi = 0. The last
    // row shows it: the mean of the angles, (40, 0, 10), is the same rotation but would not match
    // (50, 0, 0).
    MODEL_CHECK(eulerMismatch("halfway", eulerBetween(from, to, 0.5), expected));
}

// The class is defined in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// here, after the class definition it refers to.
STEREON_TEST(TestRotation, None);
#include "tst_rotation.moc"
