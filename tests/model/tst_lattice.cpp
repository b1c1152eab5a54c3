// SPDX-License-Identifier: MIT
// The lattice of a cell: reciprocal vectors, plane normals and direction
// vectors against the textbook metric, four-index notation, reduction, and the
// sections of the unit cell by lattice planes.
#include "TestMain.h"
#include "model/Lattice.h"

#include "StereogramTestSupport.h"

#include <algorithm>
#include <array>

using namespace modeltest;

namespace
{

// The textbook cell: a along x, b in the xy plane,
// c = (c cos b, c (cos a - cos b cos g) / sin g, c v / sin g) with
// v = sqrt(1 - cos^2 a - cos^2 b - cos^2 g + 2 cos a cos b cos g).
EdgeVectors textbookEdges(const CellParameters &p)
{
    // The angle alfa lies between b and c, beta between a and c, gamma between a and b. The last
    // row divides by sin gamma, so gamma must be neither 0 nor 180 degrees.
    const double ca = std::cos(radians(p.alfa)), cb = std::cos(radians(p.beta)),
                 cg = std::cos(radians(p.gamma)), sg = std::sin(radians(p.gamma));
    // v is the volume divided by a b c. Angles that cannot close to a cell make the radicand
    // negative and v NaN, so callers pass real cells. For 60, 75, 110 the radicand is 1 - 0.4340 -
    // 0.0885 = 0.4775 and v = 0.691.
    const double v = std::sqrt(1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg);
    // The c row solves c . a and c . b for x and y and leaves the rest of c's length to z. With
    // edge 60 and angles 60, 75, 110 it is about (15.53, 37.58, 44.12), of length 60 again. Its z
    // is positive, so a, b, c come out right-handed, which leftHanded relies on.
    return {{p.edgeA, 0, 0},
            {p.edgeB * cg, p.edgeB * sg, 0},
            {p.edgeC * cb, p.edgeC * (ca - cb * cg) / sg, p.edgeC * v / sg}};
}

// The same edges with c turned round: a left-handed set.
EdgeVectors leftHanded(const EdgeVectors &e)
{
    // Negating one edge flips the sign of a . (b x c) and keeps the lengths; the angles at c
    // become their supplements. Of the reciprocal vectors c* changes sign, while a* and b* stay as
    // they were.
    return {e.a, e.b, -e.c};
}

QString fourText(FourIndices i)
{
    return QStringLiteral("%1 %2 %3 %4").arg(i.h).arg(i.k).arg(i.i).arg(i.l);
}

QString cellCoordinatesText(const std::vector<Vec3> &polygon)
{
    // An empty polygon reads as "nothing", so a failure message shows a missing section instead of
    // a blank.
    QStringList parts;
    for (Vec3 p : polygon)
        parts << vecText(p);
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(", ");
}

Vec3 toVec(Indices i)
{
    // The indices become plain numbers, not a vector in space: a dot product with a point in cell
    // coordinates then gives h u + k v + l w without any edges. For a normal in space planeNormal
    // is needed instead.
    return {double(i.h), double(i.k), double(i.l)};
}

} // namespace

// QTest's data columns keep their values in QVariant, which needs these types known to the
// meta-type system. The macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FourIndices)
Q_DECLARE_METATYPE(EdgeVectors)
Q_DECLARE_METATYPE(std::vector<Vec3>)

class TestLattice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, and a slot with the suffix _data fills the table
    // for the slot of the same name without it. Both names must change together, as must the
    // column names and types that QFETCH reads back.
    void reciprocalVectorsAreDual_data();
    void reciprocalVectorsAreDual();
    void reciprocalAngleGammaStar_data();
    void reciprocalAngleGammaStar();
    void noReciprocalOfFlatEdges_data();
    void noReciprocalOfFlatEdges();
    void normalAndDirectionKeepTheZoneLaw_data();
    void normalAndDirectionKeepTheZoneLaw();
    void anglesFromTheMetric_data();
    void anglesFromTheMetric();
    void reducedIndices_data();
    void reducedIndices();
    void fourIndexDirections_data();
    void fourIndexDirections();
    void fourIndexPlanes_data();
    void fourIndexPlanes();
    void brokenFourIndexRule_data();
    void brokenFourIndexRule();
    void sectionsOfPlanes_data();
    void sectionsOfPlanes();
    void everySectionIsAConvexPolygonOnItsPlane_data();
    void everySectionIsAConvexPolygonOnItsPlane();
    void sectionsInSpace_data();
    void sectionsInSpace();
};

// ---------------------------------------------------------------- reciprocal lattice

void TestLattice::reciprocalVectorsAreDual_data()
{
    QTest::addColumn<EdgeVectors>("edges");

    // The rows differ in what they can expose: a left-handed set has a negative triple product, so
    // taking its absolute value would turn the reciprocal vectors round, and the narrow 20 degree
    // cell has edges close to one another.
    const CellParameters triclinic{40, 50, 60, 60, 75, 110};
    QTest::addRow("triclinic 40,50,60 / 60,75,110") << textbookEdges(triclinic);
    QTest::addRow("triclinic left-handed") << leftHanded(textbookEdges(triclinic));
    QTest::addRow("hexagonal 30,30,50 / 90,90,120") << textbookEdges({30, 30, 50, 90, 90, 120});
    QTest::addRow("rhombohedral 50 / 20,20,20") << textbookEdges({50, 50, 50, 20, 20, 20});
    // No edge lies along an axis here, so no component drops out by being zero. By hand b x c =
    // (18, -3.5, 5) and a . (b x c) = 54 - 3.5 - 10 = 40.5, hence a* = (18, -3.5, 5) / 40.5.
    QTest::addRow("skew, not along the axes") << EdgeVectors{{3, 1, -2}, {0.5, 4, 1}, {-1, 2, 5}};
}

void TestLattice::reciprocalVectorsAreDual()
{
    QFETCH(EdgeVectors, edges);

    // e_i . e*_j = 1 for i = j, else 0.
    const std::optional<ReciprocalVectors> r = reciprocalVectors(edges);
    // QVERIFY2 returns from the test when it fails, so the reads through r below are reached only
    // when r holds a value.
    QVERIFY2(r, "expected reciprocal vectors, found nothing");
    const Vec3 e[3] = {edges.a, edges.b, edges.c};
    const Vec3 star[3] = {r->aStar, r->bStar, r->cStar};
    // All nine products are checked, since the three with i = j fix the lengths and the six others
    // the directions. The value 1 also fixes the convention: there is no factor of 2 pi in the
    // reciprocal vectors.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            MODEL_CHECK(numMismatch(QStringLiteral("%1 . %2*").arg("abc"[i]).arg("abc"[j]),
                                    dot(e[i], star[j]), i == j ? 1.0 : 0.0));
        }
    }
}

void TestLattice::reciprocalAngleGammaStar_data()
{
    QTest::addColumn<CellParameters>("cell");
    // NaN marks a cell without a noted value; such a row is checked against the formula alone.
    QTest::addColumn<double>("noted"); // degrees to two decimals, or NaN

    // Traced: (0.5 * 0.2588 + 0.3420) / (0.8660 * 0.9659) = 0.5636, whose arccosine is 55.70
    // degrees.
    QTest::addRow("40,50,60 / 60,75,110") << CellParameters{40, 50, 60, 60, 75, 110} << 55.70;
    QTest::addRow("30,45,60 / 70,100,115") << CellParameters{30, 45, 60, 70, 100, 115} << qQNaN();
    // Three equal angles give cos gamma* = -cos / (1 + cos) = -0.4845, so the narrow cell has a
    // wide reciprocal angle of about 119 degrees. This row catches an angle folded into 0 to 90.
    QTest::addRow("50,50,50 / 20,20,20") << CellParameters{50, 50, 50, 20, 20, 20} << qQNaN();
    // Here cos alpha = cos beta = 0, so cos gamma* = -cos 120 = 0.5 and gamma* = 60.
    QTest::addRow("hexagonal") << CellParameters{30, 30, 50, 90, 90, 120} << 60.0;
}

void TestLattice::reciprocalAngleGammaStar()
{
    QFETCH(CellParameters, cell);
    QFETCH(double, noted);

    // The normals of (1 0 0) and (0 1 0) meet at gamma*, with
    // cos gamma* = (cos alpha cos beta - cos gamma) / (sin alpha sin beta).
    const double a = radians(cell.alfa), b = radians(cell.beta), g = radians(cell.gamma);
    // The edge lengths do not enter, because they scale the normals without turning them. The
    // result must be the same arccosine without any correction for the cell's size.
    const double expected =
        degrees(std::acos((std::cos(a) * std::cos(b) - std::cos(g)) / (std::sin(a) * std::sin(b))));
    const std::optional<ReciprocalVectors> r = reciprocalVectors(textbookEdges(cell));
    QVERIFY2(r, "expected reciprocal vectors, found nothing");
    const double found = angleDeg(planeNormal({1, 0, 0}, *r), planeNormal({0, 1, 0}, *r));
    MODEL_CHECK(numMismatch("gamma*", found, expected, false));
    // NaN compares false with everything, so without this guard the rows without a noted value
    // would fail. The 0.005 is half a unit of the second decimal, to which the value is noted.
    if (!std::isnan(noted))
        QVERIFY2(std::fabs(found - noted) <= 0.005,
                 qPrintable(QString("gamma*: expected %1, found %2").arg(noted).arg(found)));
}

void TestLattice::noReciprocalOfFlatEdges_data()
{
    QTest::addColumn<EdgeVectors>("edges");

    // These edges span no volume, so no vectors can satisfy e_i . e*_j = 1 for i = j and 0
    // otherwise, and the division by the triple product has no meaning.
    QTest::addRow("c in the plane of a and b") << EdgeVectors{{1, 0, 0}, {0, 1, 0}, {2, 3, 0}};
    // A flat set that lies in no coordinate plane: b x c = (-4, 5, -2) and a . (b x c) = -4 + 10 -
    // 6 = 0. Small whole numbers keep this zero exact, so the row does not depend on a tolerance
    // for nearly flat cells.
    QTest::addRow("c = a + b") << EdgeVectors{{1, 2, 3}, {-1, 0, 2}, {0, 2, 5}};
    QTest::addRow("a zero edge") << EdgeVectors{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The triple product is infinite here, not zero, and c x a contains 0 times infinity, which is
    // NaN. A test for zero volume alone would let this row through.
    QTest::addRow("an infinite edge") << EdgeVectors{{qInf(), 0, 0}, {0, 1, 0}, {0, 0, 1}};
}

void TestLattice::noReciprocalOfFlatEdges()
{
    QFETCH(EdgeVectors, edges);

    const std::optional<ReciprocalVectors> r = reciprocalVectors(edges);
    // The ternary keeps an empty r from being dereferenced, so the message can be built whether or
    // not the check passes.
    QVERIFY2(!r, qPrintable("expected nothing, found a* = " + (r ? vecText(r->aStar) : "")));
}

void TestLattice::normalAndDirectionKeepTheZoneLaw_data()
{
    QTest::addColumn<EdgeVectors>("edges");
    QTest::addColumn<Indices>("plane");
    QTest::addColumn<Indices>("direction");

    const EdgeVectors triclinic = textbookEdges({40, 50, 60, 60, 75, 110});
    // Four of the pairs have the direction in the plane, such as (0 1 -1) [2 1 1] with 0 + 1 - 1 =
    // 0. The two others give 1 and, for (1 2 3) [3 2 1], 3 + 4 + 3 = 10, so a product that is zero
    // for a wrong reason does not pass throughout.
    const Indices pairs[][2] = {
        {{1, 0, 0}, {1, 0, 0}},  {{1, 1, 1}, {1, -1, 0}},  {{1, 2, 3}, {3, 2, 1}},
        {{0, 1, -1}, {2, 1, 1}}, {{-2, 3, 1}, {1, 1, -1}}, {{0, 0, 1}, {5, -4, 0}},
    };
    for (const auto &p : pairs) {
        QTest::addRow("(%s) [%s]", qPrintable(indicesText(p[0])), qPrintable(indicesText(p[1])))
            << triclinic << p[0] << p[1];
        // The left-handed twin expects the same number: c and c* both change sign, and the product
        // l w (c* . c) does not.
        QTest::addRow("(%s) [%s] left-handed", qPrintable(indicesText(p[0])),
                      qPrintable(indicesText(p[1])))
            << leftHanded(triclinic) << p[0] << p[1];
    }
}

void TestLattice::normalAndDirectionKeepTheZoneLaw()
{
    QFETCH(EdgeVectors, edges);
    QFETCH(Indices, plane);
    QFETCH(Indices, direction);

    // (h a* + k b* + l c*) . (u a + v b + w c) = h u + k v + l w in any cell: zero
    // exactly when the direction lies in the plane.
    const std::optional<ReciprocalVectors> r = reciprocalVectors(edges);
    QVERIFY2(r, "expected reciprocal vectors, found nothing");
    const double found = dot(planeNormal(plane, *r), directionVector(direction, edges));
    // The expected value is computed in whole numbers and so is exact; the comparison allows
    // ExactTolerance for the rounding of the vectors.
    MODEL_CHECK(numMismatch("normal . direction", found,
                            plane.h * direction.h + plane.k * direction.k + plane.l * direction.l));
}

void TestLattice::anglesFromTheMetric_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<Indices>("plane");
    QTest::addColumn<Indices>("other");
    QTest::addColumn<bool>("otherIsDirection");
    QTest::addColumn<double>("expected");
    // Rows with a rounded value take 0.005, half a unit of its last decimal. Rows that expect
    // parallel vectors take 1e-5 and not 1e-9, because the arccosine is steep near 1: a cosine
    // short of 1 by 1e-16 already reads as nearly 1e-6 degree.
    QTest::addColumn<double>("tolerance");

    const CellParameters cube{50, 50, 50, 90, 90, 90};
    // In a cube the angles between planes are those of their indices as vectors.
    QTest::addRow("cube (1 0 0)-(1 1 1) 54.74")
        << cube << Indices{1, 0, 0} << Indices{1, 1, 1} << false << 54.74 << 0.005;
    // The same angle as the row above, now from its closed form: the indices as vectors give cos =
    // 1 / (1 * sqrt 3), or 54.7356 degrees. The rounded row guards the formula, this one the
    // precision.
    QTest::addRow("cube (1 0 0)-(1 1 1) exact") << cube << Indices{1, 0, 0} << Indices{1, 1, 1}
                                                << false << degrees(std::acos(1 / Sqrt3)) << 1e-9;
    QTest::addRow("cube (1 1 0)-(1 1 1) 35.26")
        << cube << Indices{1, 1, 0} << Indices{1, 1, 1} << false << 35.26 << 0.005;
    QTest::addRow("cube (1 1 0)-(1 1 1) exact") << cube << Indices{1, 1, 0} << Indices{1, 1, 1}
                                                << false << degrees(std::acos(2 / Sqrt6)) << 1e-9;

    // (0001)-(h k i l) with c/a = 1.633: tan rho = (2 / sqrt3)(c / a) sqrt(h^2 + hk + k^2) / l.
    const CellParameters hexagonal{30, 30, 48.99f, 90, 90, 120};
    // The ratio comes from the stored edges and not from the constant 1.633. The edge 48.99f is
    // rounded to single precision, which can shift the angle by more than the 1e-9 allowed; taken
    // this way, the same rounding enters both sides.
    const double ca = double(hexagonal.edgeC) / double(hexagonal.edgeA);
    // For (1 0 1) this is atan(1.1547 * 1.633 * 1 / 1) = atan(1.8856) = 62.06 degrees. The l in
    // the divisor must not be 0.
    const auto rho = [&](int h, int k, int l) {
        return degrees(std::atan(2 / Sqrt3 * ca * std::sqrt(h * h + h * k + k * k) / l));
    };
    // Dereferenced without a check, so the literals must keep the rule that the third index is
    // minus the sum of the first two, as 1 + 0 - 1 = 0 does; an optional left empty by a broken
    // rule has nothing to read.
    const Indices basal = *threeIndexPlane({0, 0, 0, 1});
    const Indices pyramid = *threeIndexPlane({1, 0, -1, 1});
    QTest::addRow("hexagonal (0001)-(10-11) 62.06")
        << hexagonal << basal << pyramid << false << 62.06 << 0.005;
    QTest::addRow("hexagonal (0001)-(10-11) exact")
        << hexagonal << basal << pyramid << false << rho(1, 0, 1) << 1e-9;
    QTest::addRow("hexagonal (0001)-(20-21)")
        << hexagonal << basal << *threeIndexPlane({2, 0, -2, 1}) << false << rho(2, 0, 1) << 1e-9;
    QTest::addRow("hexagonal (0001)-(11-22)")
        << hexagonal << basal << *threeIndexPlane({1, 1, -2, 2}) << false << rho(1, 1, 2) << 1e-9;

    // A plane and the direction of the same indices: parallel in a cube, and for
    // (h k 0) when alpha = beta = gamma = 90 and a = b; not in a monoclinic cell,
    // where cos = (h u + k v + l w) / (|N| |D|), |N|^2 = h G^-1 h, |D|^2 = u G u.
    QTest::addRow("tetragonal (1 3 0)-[1 3 0]")
        << CellParameters{40, 40, 60, 90, 90, 90} << Indices{1, 3, 0} << Indices{1, 3, 0} << true
        << 0.0 << 1e-5;
    QTest::addRow("cube (1 2 3)-[1 2 3]")
        << cube << Indices{1, 2, 3} << Indices{1, 2, 3} << true << 0.0 << 1e-5;
    const CellParameters monoclinic{30, 40, 50, 90, 100, 90};
    const Matrix g = metric(monoclinic);
    // With the same indices for plane and direction, h u + k v + l w becomes the sum of their
    // squares. For (1 3 0) it is 10, with |N|^2 = 0.006771 and |D|^2 = 900 + 9 * 1600 = 15300, so
    // cos = 10 / 10.178 = 0.9825 and the angle is 10.73 degrees.
    const auto sameIndices = [&](Indices i) {
        const double squares = i.h * i.h + i.k * i.k + i.l * i.l;
        return degrees(std::acos(squares / std::sqrt(form(i, inverse(g), i) * form(i, g, i))));
    };
    QTest::addRow("monoclinic beta 100 (1 3 0)-[1 3 0] 10.73")
        << monoclinic << Indices{1, 3, 0} << Indices{1, 3, 0} << true << 10.73 << 0.005;
    QTest::addRow("monoclinic beta 100 (1 3 0)-[1 3 0] exact")
        << monoclinic << Indices{1, 3, 0} << Indices{1, 3, 0} << true << sameIndices({1, 3, 0})
        << 1e-9;
    // Both indices lie along the oblique axes here, so the term in cos beta enters |N| and |D|,
    // which it does not for (1 3 0). The angle grows to about 28.3 degrees.
    QTest::addRow("monoclinic beta 100 (1 0 2)-[1 0 2] exact")
        << monoclinic << Indices{1, 0, 2} << Indices{1, 0, 2} << true << sameIndices({1, 0, 2})
        << 1e-9;
    // b is perpendicular to a and c in this cell, so b* runs along b and the two coincide although
    // the cell is not rectangular.
    QTest::addRow("monoclinic beta 100 (0 1 0)-[0 1 0]")
        << monoclinic << Indices{0, 1, 0} << Indices{0, 1, 0} << true << 0.0 << 1e-5;
    // The normals of (1 0 0) and (0 0 1) meet at 180 - beta.
    QTest::addRow("monoclinic beta 100 (1 0 0)-(0 0 1)")
        << monoclinic << Indices{1, 0, 0} << Indices{0, 0, 1} << false << 80.0 << 1e-9;
}

void TestLattice::anglesFromTheMetric()
{
    QFETCH(CellParameters, cell);
    QFETCH(Indices, plane);
    QFETCH(Indices, other);
    QFETCH(bool, otherIsDirection);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    const EdgeVectors edges = textbookEdges(cell);
    const std::optional<ReciprocalVectors> r = reciprocalVectors(edges);
    QVERIFY2(r, "expected reciprocal vectors, found nothing");
    // A plane is turned into space through the reciprocal vectors, a direction through the edges.
    // Exchanging the two would go unnoticed in a cube, where they are parallel, but not in the
    // monoclinic rows.
    const Vec3 second = otherIsDirection ? directionVector(other, edges) : planeNormal(other, *r);
    const double found = angleDeg(planeNormal(plane, *r), second);
    // The tolerance is the row's own, so numMismatch with its fixed ExactTolerance of 1e-4 would
    // be too strict for the rounded rows and too loose for the exact ones.
    QVERIFY2(std::fabs(found - expected) <= tolerance,
             qPrintable(QString("expected %1 degrees, found %2").arg(num(expected), num(found))));
}

// ---------------------------------------------------------------- indices

void TestLattice::reducedIndices_data()
{
    QTest::addColumn<Indices>("indices");
    QTest::addColumn<Indices>("expected");

    QTest::addRow("2 4 6") << Indices{2, 4, 6} << Indices{1, 2, 3};
    // The divisor is the positive common factor, here 2, and the signs stay: (-1 0 2) and (1 0 -2)
    // are opposite poles, so the result must not be turned to a positive first index.
    QTest::addRow("-2 0 4") << Indices{-2, 0, 4} << Indices{-1, 0, 2};
    QTest::addRow("0 0 -3") << Indices{0, 0, -3} << Indices{0, 0, -1};
    QTest::addRow("6 -9 12") << Indices{6, -9, 12} << Indices{2, -3, 4};
    QTest::addRow("3 5 7") << Indices{3, 5, 7} << Indices{3, 5, 7};
    // All zeros have the greatest common divisor 0; the triple must come back as it is, without a
    // division by it.
    QTest::addRow("0 0 0") << Indices{0, 0, 0} << Indices{0, 0, 0};
}

void TestLattice::reducedIndices()
{
    QFETCH(Indices, indices);
    QFETCH(Indices, expected);

    // The leading :: is needed, because inside this class the plain name finds the test slot
    // reducedIndices and not the function under test.
    MODEL_CHECK(indicesMismatch(indicesText(indices), ::reducedIndices(indices), expected));
}

void TestLattice::fourIndexDirections_data()
{
    QTest::addColumn<FourIndices>("four");
    QTest::addColumn<Indices>("three");

    // Textbook pairs: the a1 axis [2 -1 -1 0] is [1 0 0], ...
    QTest::addRow("[2 -1 -1 0]") << FourIndices{2, -1, -1, 0} << Indices{1, 0, 0};
    QTest::addRow("[-1 2 -1 0]") << FourIndices{-1, 2, -1, 0} << Indices{0, 1, 0};
    QTest::addRow("[1 1 -2 0]") << FourIndices{1, 1, -2, 0} << Indices{1, 1, 0};
    // From three to four: (2u - v, 2v - u, -(u + v), 3w) / 3, so [2 1 0] gives (3, 0, -3, 0) / 3 =
    // [1 0 -1 0]. The four-index form is not the three-index one with a number put in, as it is
    // for planes.
    QTest::addRow("[1 0 -1 0]") << FourIndices{1, 0, -1, 0} << Indices{2, 1, 0};
    QTest::addRow("[0 0 0 1]") << FourIndices{0, 0, 0, 1} << Indices{0, 0, 1};
    // From four to three: u = U - T, v = V - T, w = W. Here that is (3, 0, 3), and dividing by the
    // common factor 3 gives [1 0 1]; the row fails if w is left out of the reduction.
    QTest::addRow("[2 -1 -1 3]") << FourIndices{2, -1, -1, 3} << Indices{1, 0, 1};
    QTest::addRow("[1 0 -1 1]") << FourIndices{1, 0, -1, 1} << Indices{2, 1, 1};
    QTest::addRow("[-1 -1 2 3]") << FourIndices{-1, -1, 2, 3} << Indices{-1, -1, 1};
}

void TestLattice::fourIndexDirections()
{
    QFETCH(FourIndices, four);
    QFETCH(Indices, three);

    const std::optional<Indices> toThree = threeIndexDirection(four);
    QVERIFY2(toThree, qPrintable("[" + fourText(four) + "]: expected a direction, found nothing"));
    QVERIFY2(*toThree == three,
             qPrintable(QString("[%1]: expected [%2], found [%3]")
                            .arg(fourText(four), indicesText(three), indicesText(*toThree))));
    // The way back starts from the row's own three indices and not from toThree, so an error in
    // one conversion cannot be cancelled by its opposite in the other.
    const FourIndices toFour = fourIndexDirection(three);
    QVERIFY2(toFour == four,
             qPrintable(QString("[%1]: expected [%2], found [%3]")
                            .arg(indicesText(three), fourText(four), fourText(toFour))));

    // In space, U a1 + V a2 + T a3 + W c with a3 = -(a1 + a2) points along u a + v b + w c.
    const EdgeVectors e = textbookEdges({30, 30, 50, 90, 90, 120});
    // The sum is parallel to the three-index vector but not always equal to it: [2 -1 -1 0] gives
    // 2a - b + (a + b) = 3a against a, the factor 3 having gone in the reduction.
    const Vec3 fromFour = double(four.h) * e.a + double(four.k) * e.b +
                          double(four.i) * (-(e.a + e.b)) + double(four.l) * e.c;
    const Vec3 fromThree = directionVector(three, e);
    // The sine compares directions whatever the lengths. It is also 0 for opposite vectors, which
    // is why the check below asks for a positive dot product as well.
    const double sine = length(cross(fromFour, fromThree)) / (length(fromFour) * length(fromThree));
    QVERIFY2(sine < 1e-12 && dot(fromFour, fromThree) > 0,
             qPrintable(QString("[%1] and [%2]: expected parallel, found %3 and %4")
                            .arg(fourText(four), indicesText(three), vecText(fromFour),
                                 vecText(fromThree))));
}

void TestLattice::fourIndexPlanes_data()
{
    QTest::addColumn<FourIndices>("four");
    QTest::addColumn<Indices>("three");

    QTest::addRow("(1 0 -1 2)") << FourIndices{1, 0, -1, 2} << Indices{1, 0, 2};
    QTest::addRow("(1 0 -1 0)") << FourIndices{1, 0, -1, 0} << Indices{1, 0, 0};
    QTest::addRow("(1 1 -2 0)") << FourIndices{1, 1, -2, 0} << Indices{1, 1, 0};
    QTest::addRow("(0 0 0 1)") << FourIndices{0, 0, 0, 1} << Indices{0, 0, 1};
    QTest::addRow("(-1 2 -1 3)") << FourIndices{-1, 2, -1, 3} << Indices{-1, 2, 3};
    // Plane indices keep their common factor, unlike directions: (2 0 4) names planes at half the
    // spacing of (1 0 2), and cellSection draws the two at different places.
    QTest::addRow("(2 0 -2 4), unreduced") << FourIndices{2, 0, -2, 4} << Indices{2, 0, 4};
}

void TestLattice::fourIndexPlanes()
{
    QFETCH(FourIndices, four);
    QFETCH(Indices, three);

    const std::optional<Indices> toThree = threeIndexPlane(four);
    QVERIFY2(toThree, qPrintable("(" + fourText(four) + "): expected a plane, found nothing"));
    MODEL_CHECK(indicesMismatch(fourText(four), *toThree, three));
    // The third index is rebuilt as -(h + k), so nothing is lost by dropping it: (-1 2 3) gives
    // back -(-1 + 2) = -1.
    const FourIndices toFour = fourIndexPlane(three);
    QVERIFY2(toFour == four,
             qPrintable(QString("(%1): expected (%2), found (%3)")
                            .arg(indicesText(three), fourText(four), fourText(toFour))));

    // The plane (h k i l) crosses a1, a2, a3 = -(a1 + a2) and c at 1/h, 1/k, 1/i,
    // 1/l: its normal N has N . a1 = h, N . a2 = k, N . a3 = i, N . c = l.
    const EdgeVectors e = textbookEdges({30, 30, 50, 90, 90, 120});
    const Vec3 n = planeNormal(three, *reciprocalVectors(e));
    // For (1 0 -1 2) the products are 1, 0, -(1 + 0) = -1 and 2. The third follows from the first
    // two, which is the reason for the rule that h + k + i = 0.
    const double found[4] = {dot(n, e.a), dot(n, e.b), dot(n, -(e.a + e.b)), dot(n, e.c)};
    const int expected[4] = {four.h, four.k, four.i, four.l};
    for (int j = 0; j < 4; ++j)
        MODEL_CHECK(numMismatch(QStringLiteral("N . axis %1").arg(j + 1), found[j], expected[j]));
}

void TestLattice::brokenFourIndexRule_data()
{
    QTest::addColumn<FourIndices>("four");
    QTest::addColumn<bool>("valid");

    QTest::addRow("1 0 0 2") << FourIndices{1, 0, 0, 2} << false;
    QTest::addRow("1 0 0 0") << FourIndices{1, 0, 0, 0} << false;
    QTest::addRow("1 1 1 1") << FourIndices{1, 1, 1, 1} << false;
    // The size of the third index is right but its sign is not: 1 + 1 asks for -2. A check of
    // absolute values would accept this row.
    QTest::addRow("1 1 2 0") << FourIndices{1, 1, 2, 0} << false;
    QTest::addRow("1 1 -2 0") << FourIndices{1, 1, -2, 0} << true;
    QTest::addRow("0 0 0 1") << FourIndices{0, 0, 0, 1} << true;
    QTest::addRow("-3 1 2 5") << FourIndices{-3, 1, 2, 5} << true;
}

void TestLattice::brokenFourIndexRule()
{
    QFETCH(FourIndices, four);
    QFETCH(bool, valid);

    // The third index must be minus the sum of the first two.
    QCOMPARE(isMillerBravais(four), valid);
    // Both conversions must refuse exactly what isMillerBravais refuses, by returning an empty
    // optional instead of indices made from inconsistent input.
    QCOMPARE(threeIndexPlane(four).has_value(), valid);
    QCOMPARE(threeIndexDirection(four).has_value(), valid);
}

// ---------------------------------------------------------------- sections

void TestLattice::sectionsOfPlanes_data()
{
    QTest::addColumn<Indices>("plane");
    QTest::addColumn<int>("level"); // the section is h u + k v + l w = level
    QTest::addColumn<std::vector<Vec3>>("expected");

    const double third = 1.0 / 3, half = 0.5;
    // Each outline counter-clockwise seen from (h, k, l) in cell coordinates.
    QTest::addRow("(1 1 1)") << Indices{1, 1, 1} << 1
                             << std::vector<Vec3>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // A negative index moves the plane through the intercepts by a cell along its axis.
    QTest::addRow("(1 1 -1): intercepts a, b, -c, moved by c")
        << Indices{1, 1, -1} << 0 << std::vector<Vec3>{{0, 0, 0}, {0, 1, 1}, {1, 0, 1}};
    QTest::addRow("(-1 1 1): intercepts -a, b, c, moved by a")
        << Indices{-1, 1, 1} << 0 << std::vector<Vec3>{{0, 0, 0}, {1, 0, 1}, {1, 1, 0}};
    QTest::addRow("(1 1 0)") << Indices{1, 1, 0} << 1
                             << std::vector<Vec3>{{0, 1, 1}, {1, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    QTest::addRow("(1 -1 0): the diagonal u = v")
        << Indices{1, -1, 0} << 0 << std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}, {1, 1, 1}, {0, 0, 1}};
    QTest::addRow("(1 0 -1)") << Indices{1, 0, -1} << 0
                              << std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 0, 1}};
    QTest::addRow("(0 1 -1)") << Indices{0, 1, -1} << 0
                              << std::vector<Vec3>{{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}};
    QTest::addRow("(1 0 0): the face u = 1")
        << Indices{1, 0, 0} << 1 << std::vector<Vec3>{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}};
    QTest::addRow("(0 0 1): the face w = 1")
        << Indices{0, 0, 1} << 1 << std::vector<Vec3>{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // The same axis as (1 0 0) but the opposite face, with level 1 - 1 = 0. The outline runs the
    // other way round the axis, since it is seen from the side of -u.
    QTest::addRow("(-1 0 0): the face u = 0")
        << Indices{-1, 0, 0} << 0 << std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}};
    QTest::addRow("(2 0 0): u = 1/2")
        << Indices{2, 0, 0} << 1
        << std::vector<Vec3>{{half, 0, 0}, {half, 1, 0}, {half, 1, 1}, {half, 0, 1}};
    QTest::addRow("(3 0 0): u = 1/3")
        << Indices{3, 0, 0} << 1
        << std::vector<Vec3>{{third, 0, 0}, {third, 1, 0}, {third, 1, 1}, {third, 0, 1}};
    QTest::addRow("(2 2 2): intercepts a/2, b/2, c/2")
        << Indices{2, 2, 2} << 1 << std::vector<Vec3>{{half, 0, 0}, {0, half, 0}, {0, 0, half}};
    // The level is 1 - 2 - 2 - 2 = -5, and the corner (1, 1, 1/2) gives -2 - 2 - 1 = -5. The
    // triangle cuts off the corner at (1, 1, 1), as (2 2 2) cuts off the one at the origin.
    QTest::addRow("(-2 -2 -2): intercepts -a/2, -b/2, -c/2, moved by a + b + c")
        << Indices{-2, -2, -2} << -5 << std::vector<Vec3>{{1, 1, half}, {1, half, 1}, {half, 1, 1}};
    // The level is 1 - 2 = -1, so the line u - 2v = -1 runs from v = 1/2 at u = 0 to v = 1 at u =
    // 1.
    QTest::addRow("(1 -2 0): intercepts a, -b/2, moved by b")
        << Indices{1, -2, 0} << -1
        << std::vector<Vec3>{{0, half, 0}, {1, 1, 0}, {1, 1, 1}, {0, half, 1}};
    QTest::addRow("(1 2 3): the triangle through a, b/2, c/3")
        << Indices{1, 2, 3} << 1 << std::vector<Vec3>{{1, 0, 0}, {0, half, 0}, {0, 0, third}};
    // Indices of zero describe no plane, so the expected outline is empty and the level of this
    // row is compared with no point.
    QTest::addRow("(0 0 0)") << Indices{0, 0, 0} << 0 << std::vector<Vec3>{};
}

void TestLattice::sectionsOfPlanes()
{
    QFETCH(Indices, plane);
    QFETCH(int, level);
    QFETCH(std::vector<Vec3>, expected);

    const std::vector<Vec3> found = cellSection(plane);
    const QString message = QString("(%1) at %2: expected %3, found %4")
                                .arg(indicesText(plane))
                                .arg(level)
                                .arg(cellCoordinatesText(expected), cellCoordinatesText(found));
    // The same outline, from any vertex.
    const auto sameFrom = [&](std::size_t start) {
        // The found outline is read from start onward and wraps round, while expected is read from
        // its beginning. A reversed outline matches from no start, so the sense of turning is
        // tested along with the points.
        for (std::size_t k = 0; k < found.size(); ++k) {
            if (distance(found[(start + k) % found.size()], expected[k]) > 1e-12)
                return false;
        }
        return true;
    };
    // The sizes are compared first because sameFrom indexes expected by found's length. Two empty
    // outlines are equal already and skip the search, which has no start to try and would leave
    // same false.
    bool same = found.size() == expected.size();
    if (same && !found.empty()) {
        same = false;
        for (std::size_t start = 0; start < found.size() && !same; ++start)
            same = sameFrom(start);
    }
    QVERIFY2(same, qPrintable(message));
    for (Vec3 p : found)
        MODEL_CHECK(numMismatch("h u + k v + l w at " + vecText(p), dot(toVec(plane), p), level));
}

void TestLattice::everySectionIsAConvexPolygonOnItsPlane_data()
{
    QTest::addColumn<Indices>("plane");

    // Indices from -3 to 3 give 7 * 7 * 7 - 1 = 342 planes, with common factors and all
    // combinations of signs among them. (0 0 0) is left out because it has no section to be a
    // polygon.
    for (int h = -3; h <= 3; ++h) {
        for (int k = -3; k <= 3; ++k) {
            for (int l = -3; l <= 3; ++l) {
                if (h != 0 || k != 0 || l != 0)
                    QTest::addRow("(%d %d %d)", h, k, l) << Indices{h, k, l};
            }
        }
    }
}

void TestLattice::everySectionIsAConvexPolygonOnItsPlane()
{
    QFETCH(Indices, plane);

    const std::vector<Vec3> found = cellSection(plane);
    const QString outline = "outline " + cellCoordinatesText(found);
    // A plane meets each of the cell's six faces in at most one side, so six vertices are the most
    // a section can have. Fewer than three would be a point or an edge touched by the plane.
    QVERIFY2(found.size() >= 3 && found.size() <= 6,
             qPrintable("expected 3 to 6 vertices, found " + outline));

    // Every vertex in the cell and on the plane through the Miller intercepts
    // (h u + k v + l w = 1) moved by a cell along each axis of a negative index.
    const Vec3 n = toVec(plane);
    // Moving by a cell along an axis adds that index to the level, so each negative one lowers it:
    // (1 -2 -1) lies at 1 - 2 - 1 = -2.
    const double level = 1 + std::min(plane.h, 0) + std::min(plane.k, 0) + std::min(plane.l, 0);
    for (Vec3 p : found) {
        QVERIFY2(std::min({p.x, p.y, p.z}) >= -1e-12 && std::max({p.x, p.y, p.z}) <= 1 + 1e-12,
                 qPrintable("expected every vertex in the cell, found " + vecText(p)));
        MODEL_CHECK(numMismatch("level at " + vecText(p), dot(n, p), level));
    }

    // Convex and counter-clockwise about (h, k, l): every turn is to the left.
    const std::size_t count = found.size();
    for (std::size_t k = 0; k < count; ++k) {
        // The indices wrap round, so the turns at the last and the first vertex are tested too.
        const Vec3 p = found[k], q = found[(k + 1) % count], r = found[(k + 2) % count];
        // The cross product of two successive sides, measured along n. For (1 1 1) the sides (-1,
        // 1, 0) and (0, -1, 1) give (1, 1, 1) and a turn of 3. A repeated vertex or three in a
        // line give 0, which fails as a right turn does.
        const double turn = dot(cross(q - p, r - q), n);
        QVERIFY2(turn > 1e-9, qPrintable(QString("expected a left turn at %1, found %2 in %3")
                                             .arg(vecText(q), num(turn), outline)));
    }
}

void TestLattice::sectionsInSpace_data()
{
    QTest::addColumn<EdgeVectors>("edges");
    QTest::addColumn<Indices>("plane");

    const EdgeVectors triclinic = textbookEdges({40, 50, 60, 60, 75, 110});
    const Indices planes[] = {{1, 1, 1}, {1, 1, 0}, {1, -1, 0}, {0, 0, 1}, {1, 2, 3}, {2, 2, 2}};
    for (Indices p : planes) {
        QTest::addRow("(%s) triclinic", qPrintable(indicesText(p))) << triclinic << p;
        QTest::addRow("(%s) left-handed", qPrintable(indicesText(p))) << leftHanded(triclinic) << p;
    }
}

void TestLattice::sectionsInSpace()
{
    QFETCH(EdgeVectors, edges);
    QFETCH(Indices, plane);

    // In space the section's corners lie on the plane N . x = n, N = h a* + k b* + l c*,
    // and its outline turns counter-clockwise seen from the end of N in a
    // right-handed cell, clockwise in a left-handed one.
    const std::vector<Vec3> section = cellSection(plane);
    // This check comes before section.front(), which must not be called on an empty vector.
    QVERIFY2(section.size() >= 3,
             qPrintable("expected a polygon, found " + cellCoordinatesText(section)));
    const Vec3 normal = planeNormal(plane, *reciprocalVectors(edges));
    // The level measured in cell coordinates holds in space too: with N built from the reciprocal
    // vectors, N . (u a + v b + w c) is h u + k v + l w. One vertex sets it, and the loop holds
    // the others to it.
    const double level = dot(toVec(plane), section.front());
    Vec3 area;
    for (std::size_t k = 0; k < section.size(); ++k) {
        const Vec3 p = cellPoint(section[k], edges);
        const Vec3 q = cellPoint(section[(k + 1) % section.size()], edges);
        MODEL_CHECK(numMismatch("N . x at " + vecText(p), dot(normal, p), level));
        // Summed round the closed outline, the products p x q give twice its area vector, wherever
        // the origin lies. Its direction is the side from which the outline runs
        // counter-clockwise.
        area = area + cross(p, q);
    }
    // Left-handed edges mirror the outline on its way from cell coordinates into space, while N
    // still points to growing h u + k v + l w. The sign undoes this, so one condition, along > 0,
    // serves both kinds of cell.
    const double handedness = triple(edges.a, edges.b, edges.c) > 0 ? 1 : -1;
    const double along = dot(area, normal) * handedness;
    QVERIFY2(along > 0,
             qPrintable(QString("expected the outline to turn %1 about N, found area vector %2 "
                                "against N %3")
                            .arg(handedness > 0 ? "counter-clockwise" : "clockwise", vecText(area),
                                 vecText(normal))));
}

STEREON_TEST(TestLattice, None);
#include "tst_lattice.moc"
