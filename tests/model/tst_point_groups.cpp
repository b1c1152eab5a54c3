// SPDX-License-Identifier: MIT
// The 32 point groups: their symbols, their operations in every setting as
// groups of the right order, the multiplicities of the International Tables'
// forms, the lattice of a cell and the groups that fit it.
#include "TestMain.h"
#include "model/PointGroup.h"

#include "StereogramTestSupport.h"
#include "model/Lattice.h"

#include <algorithm>

using namespace modeltest;

namespace
{

// The program's list of the groups, and their orders, in the same order.
const char *const Symbols[32] = {"1",   "-1",   "2",     "m",   "2/m", "222",  "mm2",   "mmm",
                                 "4",   "-4",   "4/m",   "422", "4mm", "-42m", "4/mmm", "3",
                                 "-3",  "32",   "3m",    "-3m", "6",   "-6",   "6/m",   "622",
                                 "6mm", "-6m2", "6/mmm", "23",  "m-3", "432",  "-43m",  "m-3m"};
// Runs parallel to Symbols: entry i is the number of operations of the group at position i, so a
// change to one list must be made in the other. Position 4 is 2/m with 4 operations (identity,
// two-fold axis, mirror, inversion), position 31 is m-3m with 48.
const int Orders[32] = {1, 2, 2, 2,  4, 4, 4,  8,  4,  4,  8,  8,  8,  8,  16, 3,
                        6, 6, 6, 12, 6, 6, 12, 12, 12, 12, 24, 12, 24, 24, 24, 48};

// The crystal systems, and the groups of each by the symbols' position in the list.
enum class System { Triclinic, Monoclinic, Orthorhombic, Tetragonal, Trigonal, Hexagonal, Cubic };
// Tests ascending upper bounds, so it relies on Symbols keeping the groups of one system next to
// each other. Position 14, 4/mmm, fails the bounds 2, 5 and 8 and passes 15, which makes it
// tetragonal; position 27, 23, passes none and falls through to cubic. A group inserted into the
// list shifts all the bounds after it.
System systemOf(int position)
{
    return position < 2    ? System::Triclinic
           : position < 5  ? System::Monoclinic
           : position < 8  ? System::Orthorhombic
           : position < 15 ? System::Tetragonal
           : position < 20 ? System::Trigonal
           : position < 27 ? System::Hexagonal
                           : System::Cubic;
}

// The way back from a symbol to its index in Symbols and Orders. The spelling must match exactly;
// a string that is not in the list gives -1.
int positionOf(const QString &symbol)
{
    for (int i = 0; i < 32; ++i) {
        if (symbol == QLatin1String(Symbols[i]))
            return i;
    }
    return -1;
}

// Passes the length along, because a string_view need not end in a null character. Decoding as
// UTF-8 matters for the lattice conditions, which contain Greek letters and a degree sign.
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The symbol must be one the program reads, since the result is dereferenced at once. The callers
// pass entries of Symbols or literals from that list; symbolsRead, which also tries strings that
// are no symbol, calls pointGroupFromSymbol itself.
PointGroup group(const char *symbol)
{
    return *pointGroupFromSymbol(symbol);
}

// Becomes part of the row names as well as of the messages, so each setting needs a text of its
// own: the three rows of 2/m differ in nothing else.
const char *settingName(Setting s)
{
    // Without a default label a compiler can warn when a new setting has no case here. The return
    // after the switch serves values outside the listed ones.
    switch (s) {
    case Setting::Standard:
        return "standard";
    case Setting::UniqueAxisA:
        return "unique axis a";
    case Setting::UniqueAxisB:
        return "unique axis b";
    case Setting::UniqueAxisC:
        return "unique axis c";
    case Setting::HexagonalAxes:
        return "hexagonal axes";
    case Setting::RhombohedralAxes:
        return "rhombohedral axes";
    }
    return "?";
}

// Row by column product p q, the operation that applies q first and then p to a column of
// coordinates. The entries are integers, so products can be compared with == and need no
// tolerance.
SymmetryMatrix multiply(const SymmetryMatrix &p, const SymmetryMatrix &q)
{
    // The braces set all nine entries to zero, which the += below depends on.
    SymmetryMatrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k)
                r[i][j] += p[i][k] * q[k][j];
        }
    }
    return r;
}

// Expansion along the first row, exact in integers.
int determinant(const SymmetryMatrix &m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// groupsAreGroups expects this matrix at the front of each list of operations and uses it to
// recognise inverses.
const SymmetryMatrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

QString matrixText(const SymmetryMatrix &m)
{
    QStringList rows;
    for (const auto &r : m)
        rows << QStringLiteral("%1 %2 %3").arg(r[0]).arg(r[1]).arg(r[2]);
    return "(" + rows.join("; ") + ")";
}

QString setText(const std::vector<Indices> &list)
{
    QStringList parts;
    for (Indices i : list)
        parts << indicesText(i);
    return "{" + parts.join(", ") + "}";
}

// Compares two families without regard to order. Both lists are taken by value, so sorting them
// leaves the caller's order alone, which matters because the caller looks at front() afterwards.
// Repeats count: {(1 0 0), (1 0 0)} is not the same as {(1 0 0)}, so a member listed twice is
// noticed.
bool sameSet(std::vector<Indices> a, std::vector<Indices> b)
{
    // Orders by h, then k, then l. No two different triples tie, so equal sets end up in the same
    // sequence and == can compare them element by element.
    const auto less = [](Indices x, Indices y) {
        return std::tie(x.h, x.k, x.l) < std::tie(y.h, y.k, y.l);
    };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

// A cell of each lattice, with the crystal systems whose groups fit it in the
// groups' own axes: a trigonal group in hexagonal axes on the hexagonal cell and
// in rhombohedral axes on any other; a monoclinic one with its unique axis
// along the edge whose angle alone is not 90 degrees, else along b.
struct SampleCell {
    const char *name;
    // Three edges, then alpha, beta and gamma in degrees.
    CellParameters cell;
    LatticeSystem lattice;
    // Has to name all the systems that fit: groupsThatFitCells expects the groups of any system
    // left out to be refused.
    std::vector<System> fitting;
};

// The cube takes the trigonal groups because it is a rhombohedral cell whose angles happen to be
// 90 degrees; it lacks just the hexagonal system, which needs gamma = 120. The hexagonal cell
// refuses orthorhombic groups for that same 120 degrees, and the rhombohedral one refuses
// monoclinic groups because it has no right angle. Two monoclinic cells put the odd angle at beta
// and at alpha, so that different unique axes are used.
const SampleCell SampleCells[] = {
    {"cubic 50 / 90",
     {50, 50, 50, 90, 90, 90},
     LatticeSystem::Cubic,
     {System::Triclinic, System::Monoclinic, System::Orthorhombic, System::Tetragonal,
      System::Trigonal, System::Cubic}},
    {"hexagonal 30,30,50 / 90,90,120",
     {30, 30, 50, 90, 90, 120},
     LatticeSystem::Hexagonal,
     {System::Triclinic, System::Monoclinic, System::Trigonal, System::Hexagonal}},
    {"rhombohedral 40 / 70",
     {40, 40, 40, 70, 70, 70},
     LatticeSystem::Rhombohedral,
     {System::Triclinic, System::Trigonal}},
    {"tetragonal 40,40,60 / 90",
     {40, 40, 60, 90, 90, 90},
     LatticeSystem::Tetragonal,
     {System::Triclinic, System::Monoclinic, System::Orthorhombic, System::Tetragonal}},
    {"orthorhombic 30,40,50 / 90",
     {30, 40, 50, 90, 90, 90},
     LatticeSystem::Orthorhombic,
     {System::Triclinic, System::Monoclinic, System::Orthorhombic}},
    {"monoclinic 30,40,50 / 90,100,90",
     {30, 40, 50, 90, 100, 90},
     LatticeSystem::Monoclinic,
     {System::Triclinic, System::Monoclinic}},
    {"monoclinic 30,40,50 / 110,90,90",
     {30, 40, 50, 110, 90, 90},
     LatticeSystem::Monoclinic,
     {System::Triclinic, System::Monoclinic}},
    {"triclinic 40,50,60 / 60,75,110",
     {40, 50, 60, 60, 75, 110},
     LatticeSystem::Triclinic,
     {System::Triclinic}},
};

} // namespace

// addColumn and QFETCH carry values through QMetaType, which has to know the column types. The
// macro specialises a template in the global namespace, so it stands after the unnamed namespace
// is closed and before the first use.
Q_DECLARE_METATYPE(PointGroup)
Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(LatticeSystem)
Q_DECLARE_METATYPE(std::vector<Indices>)

class TestPointGroups : public QObject
{
    Q_OBJECT

private slots:
    void symbolsInTheProgramsOrder();
    // Qt Test calls the slot with the suffix _data first and then runs its partner once for each
    // row added there. The pairing goes by name, so the two have to be renamed together.
    void symbolsRead_data();
    void symbolsRead();
    void settingsOfGroups();
    // Checks the group axioms directly on the matrices: identity, inverses and closure, with no
    // operation repeated. Associativity needs no check, as matrix multiplication has it.
    void groupsAreGroups_data();
    void groupsAreGroups();
    void noOperationsInAnotherSetting_data();
    void noOperationsInAnotherSetting();
    void multiplicities_data();
    void multiplicities();
    void generalFormsHaveTheGroupsOrder_data();
    void generalFormsHaveTheGroupsOrder();
    void familiesOfPlanesAndDirections_data();
    void familiesOfPlanesAndDirections();
    // Ties the integer operations to the geometry of a cell: an operation that is a symmetry of
    // the lattice may not change a spacing or a length.
    void familyMembersAreAlike_data();
    void familyMembersAreAlike();
    void latticeOfCells_data();
    void latticeOfCells();
    void groupsThatFitCells_data();
    void groupsThatFitCells();
    // Compares by order alone: no group that fits may have more operations than the holohedry of
    // the cell's lattice.
    void holohedryIsTheLargestFittingGroup_data();
    void holohedryIsTheLargestFittingGroup();
    void settingOnCells_data();
    void settingOnCells();
    void whatARefusedGroupNeeds_data();
    void whatARefusedGroupNeeds();
};

// ---------------------------------------------------------------- symbols

void TestPointGroups::symbolsInTheProgramsOrder()
{
    // Comes first because QCOMPARE leaves the function when it fails, so the loop does not index
    // past a shorter list.
    QCOMPARE(PointGroups.size(), std::size_t(32));
    for (int i = 0; i < 32; ++i) {
        // The order is checked, not just the content, because symbolsRead turns a position in
        // Symbols into an element of PointGroups.
        const std::string_view found = pointGroupSymbol(PointGroups[std::size_t(i)]);
        QVERIFY2(found == Symbols[i], qPrintable(QString("group %1: expected %2, found %3")
                                                     .arg(i + 1)
                                                     .arg(Symbols[i])
                                                     .arg(text(found))));
    }
}

void TestPointGroups::symbolsRead_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("position"); // in the list, or -1 for nothing

    for (int i = 0; i < 32; ++i)
        QTest::addRow("%s", Symbols[i]) << QString(Symbols[i]) << i;
    // Reading is exact. These rows expect no trimming of blanks (" 4", "4/mmm "), no folding of
    // case ("M", "6/MMM"), no short form for m-3m and no symbols that spell out a setting, such as
    // 321 or -3m1.
    const char *const unknown[] = {"", "m3m", "-3m1", "321", "6/MMM", "M", " 4", "4/mmm ", "42m"};
    // The quotes in the row name make leading and trailing blanks visible in the test output.
    for (const char *written : unknown)
        QTest::addRow("\"%s\"", written) << QString(written) << -1;
}

void TestPointGroups::symbolsRead()
{
    QFETCH(QString, written);
    QFETCH(int, position);

    const std::optional<PointGroup> found = pointGroupFromSymbol(written.toStdString());
    if (position < 0) {
        // The message is built whether or not the check passes, so it may dereference the result
        // only when there is one.
        QVERIFY2(!found, qPrintable("expected nothing, found " +
                                    (found ? text(pointGroupSymbol(*found)) : QString())));
        // Ends the row here, since below this point position is used as an index and must not be
        // negative.
        return;
    }
    // Has to precede the comparison below, which dereferences the result.
    QVERIFY2(found, "expected a group, found nothing");
    QVERIFY2(*found == PointGroups[std::size_t(position)],
             qPrintable(QString("expected group %1, found %2")
                            .arg(position + 1)
                            .arg(text(pointGroupSymbol(*found)))));
}

void TestPointGroups::settingsOfGroups()
{
    // Monoclinic groups with the unique axis b, a or c; trigonal ones in
    // hexagonal or rhombohedral axes; six-fold ones in hexagonal axes.
    for (int i = 0; i < 32; ++i) {
        const std::vector<Setting> found = settings(group(Symbols[i]));
        // Stands for the systems that have a single choice of axes: triclinic, orthorhombic,
        // tetragonal and cubic. The branches below replace it for the other three.
        std::vector<Setting> expected{Setting::Standard};
        if (systemOf(i) == System::Monoclinic)
            expected = {Setting::UniqueAxisB, Setting::UniqueAxisA, Setting::UniqueAxisC};
        else if (systemOf(i) == System::Trigonal)
            expected = {Setting::HexagonalAxes, Setting::RhombohedralAxes};
        else if (systemOf(i) == System::Hexagonal)
            expected = {Setting::HexagonalAxes};
        QStringList names;
        for (Setting s : found)
            names << settingName(s);
        // Comparing vectors compares their order too: unique axis b has to come before a and c,
        // and hexagonal axes before rhombohedral ones.
        QVERIFY2(found == expected,
                 qPrintable(QString("%1: found %2").arg(Symbols[i], names.join(", "))));
    }
}

// ---------------------------------------------------------------- operations

void TestPointGroups::groupsAreGroups_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("order");

    // With the settings that settingsOfGroups expects this makes 43 rows: 3 monoclinic groups in 3
    // settings, 5 trigonal ones in 2, and the other 24 in 1 each. The order belongs to the group,
    // so the rows of one group share it.
    for (int i = 0; i < 32; ++i) {
        for (Setting s : settings(group(Symbols[i])))
            QTest::addRow("%s %s", Symbols[i], settingName(s))
                << group(Symbols[i]) << s << Orders[i];
    }
}

void TestPointGroups::groupsAreGroups()
{
    // The fetched variable hides the helper function group() in this body, so the helper cannot be
    // called here.
    QFETCH(PointGroup, group);
    QFETCH(Setting, setting);
    QFETCH(int, order);

    const std::vector<SymmetryMatrix> ops = operations(group, setting);
    // Guards front() below: the expected order is at least 1, so a list that passes is not empty.
    QVERIFY2(int(ops.size()) == order,
             qPrintable(QString("expected %1 operations, found %2").arg(order).arg(ops.size())));
    QVERIFY2(ops.front() == Identity,
             qPrintable("expected the identity first, found " + matrixText(ops.front())));
    // Membership by exact comparison of integer matrices.
    const auto holds = [&](const SymmetryMatrix &m) {
        return std::find(ops.begin(), ops.end(), m) != ops.end();
    };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const SymmetryMatrix &w = ops[i];
        // An operation maps the lattice onto itself, so its matrix and the inverse are both
        // integral and the determinant can only be 1 (a rotation) or -1 (one that changes the
        // hand).
        const int det = determinant(w);
        QVERIFY2(
            det == 1 || det == -1,
            qPrintable(
                QString("%1: expected determinant +-1, found %2").arg(matrixText(w)).arg(det)));
        // Searches only behind position i, since earlier pairs have been compared already; for the
        // last operation the range is empty. Together with the count above this shows that there
        // are exactly as many different operations as the order says.
        QVERIFY2(std::find(ops.begin() + std::ptrdiff_t(i) + 1, ops.end(), w) == ops.end(),
                 qPrintable(matrixText(w) + ": expected once, found twice"));
        // Tries both products, so that the partner found is an inverse from the left and from the
        // right.
        const bool inverse = std::any_of(ops.begin(), ops.end(), [&](const SymmetryMatrix &v) {
            return multiply(w, v) == Identity && multiply(v, w) == Identity;
        });
        QVERIFY2(inverse, qPrintable(matrixText(w) + ": expected its inverse, found none"));
        // Closure over all ordered pairs, because w v and v w may differ. For m-3m that is 48 x 48
        // = 2304 products.
        for (const SymmetryMatrix &v : ops) {
            const SymmetryMatrix p = multiply(w, v);
            QVERIFY2(holds(p), qPrintable(QString("%1 %2: expected in the group, found %3 not")
                                              .arg(matrixText(w), matrixText(v), matrixText(p))));
        }
    }
}

void TestPointGroups::noOperationsInAnotherSetting_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<Setting>("setting");

    // Each row pairs a group with a setting that is absent from its own list. 2/m has no standard
    // setting, as its operations are not fixed until the unique axis is named. The expected answer
    // is an empty list, not the operations of some other setting.
    QTest::addRow("m-3m in hexagonal axes") << group("m-3m") << Setting::HexagonalAxes;
    QTest::addRow("6/mmm in rhombohedral axes") << group("6/mmm") << Setting::RhombohedralAxes;
    QTest::addRow("2/m standard") << group("2/m") << Setting::Standard;
    QTest::addRow("-3m unique axis c") << group("-3m") << Setting::UniqueAxisC;
    QTest::addRow("mmm unique axis a") << group("mmm") << Setting::UniqueAxisA;
}

void TestPointGroups::noOperationsInAnotherSetting()
{
    QFETCH(PointGroup, group);
    QFETCH(Setting, setting);

    const std::size_t found = operations(group, setting).size();
    QVERIFY2(found == 0, qPrintable(QString("expected nothing, found %1 operations").arg(found)));
}

// ---------------------------------------------------------------- families

void TestPointGroups::multiplicities_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<Indices>("plane");
    QTest::addColumn<int>("expected");

    // A multiplicity is the order of the group divided by the number of operations that leave the
    // plane's normal in place. For m-3m, order 48, eight operations keep (1 0 0), which gives 6;
    // six keep (1 1 1), which gives 8; and none but the identity keeps (1 2 3), which gives all
    // 48.
    const Setting standard = Setting::Standard, hexagonal = Setting::HexagonalAxes,
                  rhombohedral = Setting::RhombohedralAxes;
    // The International Tables' face forms.
    QTest::addRow("m-3m {100} cube") << group("m-3m") << standard << Indices{1, 0, 0} << 6;
    QTest::addRow("m-3m {110} rhombic dodecahedron")
        << group("m-3m") << standard << Indices{1, 1, 0} << 12;
    QTest::addRow("m-3m {111} octahedron") << group("m-3m") << standard << Indices{1, 1, 1} << 8;
    QTest::addRow("m-3m {123} hexoctahedron")
        << group("m-3m") << standard << Indices{1, 2, 3} << 48;
    QTest::addRow("m-3m {210} tetrahexahedron")
        << group("m-3m") << standard << Indices{2, 1, 0} << 24;
    // A plane and its opposite count as two members. No operation of 23 or -43m turns (1 1 1) into
    // (-1 -1 -1), which leaves 12 / 3 = 4 and 24 / 6 = 4 faces. In 432 two-fold axes do reach the
    // opposite face, hence 24 / 3 = 8 although it has no inversion.
    QTest::addRow("23 {111} tetrahedron") << group("23") << standard << Indices{1, 1, 1} << 4;
    QTest::addRow("-43m {111} tetrahedron") << group("-43m") << standard << Indices{1, 1, 1} << 4;
    QTest::addRow("432 {111} octahedron") << group("432") << standard << Indices{1, 1, 1} << 8;
    QTest::addRow("m-3 {123} didodecahedron") << group("m-3") << standard << Indices{1, 2, 3} << 24;
    QTest::addRow("m-3 {210} pyritohedron") << group("m-3") << standard << Indices{2, 1, 0} << 12;
    // The four indices have to satisfy i = -(h + k), as in 1, 0, -1. The third one is redundant
    // and drops out, so (1 0 -1 0) becomes (1 0 0).
    QTest::addRow("6/mmm {10-10} hexagonal prism")
        << group("6/mmm") << hexagonal << *threeIndexPlane({1, 0, -1, 0}) << 6;
    QTest::addRow("6/mmm {10-12} hexagonal dipyramid")
        << group("6/mmm") << hexagonal << *threeIndexPlane({1, 0, -1, 2}) << 12;
    QTest::addRow("6/mmm {0001} pinacoid")
        << group("6/mmm") << hexagonal << *threeIndexPlane({0, 0, 0, 1}) << 2;
    // All the operations of 6mm keep the direction of the six-fold axis, so the face has no
    // partner: 12 / 12 = 1. In 6/mmm half of the operations turn it over, which gives the 2 of the
    // row before.
    QTest::addRow("6mm {0001} pedion")
        << group("6mm") << hexagonal << *threeIndexPlane({0, 0, 0, 1}) << 1;
    // The mirror normal to the axis contains the normal of this face, so two of the six operations
    // keep it: 6 / 2 = 3.
    QTest::addRow("-6 {10-10} trigonal prism")
        << group("-6") << hexagonal << *threeIndexPlane({1, 0, -1, 0}) << 3;
    // 32 as 321 (two-fold axes along a1, a2, a3), 3m as 3m1 and -6m2 (mirrors normal
    // to them): one of the prisms {10-10} and {11-20} is trigonal, the other hexagonal.
    QTest::addRow("32 {11-20} trigonal prism")
        << group("32") << hexagonal << *threeIndexPlane({1, 1, -2, 0}) << 3;
    QTest::addRow("32 {10-10} hexagonal prism")
        << group("32") << hexagonal << *threeIndexPlane({1, 0, -1, 0}) << 6;
    QTest::addRow("3m {10-10} trigonal prism")
        << group("3m") << hexagonal << *threeIndexPlane({1, 0, -1, 0}) << 3;
    QTest::addRow("3m {11-20} hexagonal prism")
        << group("3m") << hexagonal << *threeIndexPlane({1, 1, -2, 0}) << 6;
    QTest::addRow("-6m2 {10-10} trigonal prism")
        << group("-6m2") << hexagonal << *threeIndexPlane({1, 0, -1, 0}) << 3;
    QTest::addRow("-6m2 {11-20} hexagonal prism")
        << group("-6m2") << hexagonal << *threeIndexPlane({1, 1, -2, 0}) << 6;
    QTest::addRow("mmm {123} rhombic dipyramid")
        << group("mmm") << standard << Indices{1, 2, 3} << 8;
    QTest::addRow("mmm {100} pinacoid") << group("mmm") << standard << Indices{1, 0, 0} << 2;
    QTest::addRow("-1 {123} pinacoid") << group("-1") << standard << Indices{1, 2, 3} << 2;
    QTest::addRow("4/mmm {101} tetragonal dipyramid")
        << group("4/mmm") << standard << Indices{1, 0, 1} << 8;
    QTest::addRow("-42m {111} tetragonal disphenoid")
        << group("-42m") << standard << Indices{1, 1, 1} << 4;
    // Rhombohedral axes, the three-fold axis along [1 1 1]: {100} the
    // rhombohedron, {111} the pinacoid (a pedion in 3), {1-10} the hexagonal
    // prism, {123} the scalenohedron.
    QTest::addRow("-3m rhombohedral {100} rhombohedron")
        << group("-3m") << rhombohedral << Indices{1, 0, 0} << 6;
    QTest::addRow("-3m rhombohedral {111} pinacoid")
        << group("-3m") << rhombohedral << Indices{1, 1, 1} << 2;
    QTest::addRow("-3m rhombohedral {1-10} hexagonal prism")
        << group("-3m") << rhombohedral << Indices{1, -1, 0} << 6;
    QTest::addRow("-3m rhombohedral {123} scalenohedron")
        << group("-3m") << rhombohedral << Indices{1, 2, 3} << 12;
    QTest::addRow("3 rhombohedral {111} pedion")
        << group("3") << rhombohedral << Indices{1, 1, 1} << 1;
    QTest::addRow("3 rhombohedral {100} trigonal pyramid")
        << group("3") << rhombohedral << Indices{1, 0, 0} << 3;
    QTest::addRow("-3m hexagonal {10-11} rhombohedron")
        << group("-3m") << hexagonal << *threeIndexPlane({1, 0, -1, 1}) << 6;
}

void TestPointGroups::multiplicities()
{
    QFETCH(PointGroup, group);
    QFETCH(Setting, setting);
    QFETCH(Indices, plane);
    QFETCH(int, expected);

    const std::vector<Indices> found = planeFamily(plane, operations(group, setting));
    // Stops an empty family before front() is read, because the expected counts are all at least
    // 1.
    QVERIFY2(int(found.size()) == expected, qPrintable(QString("expected %1 planes, found %2: %3")
                                                           .arg(expected)
                                                           .arg(found.size())
                                                           .arg(setText(found))));
    // The plane asked for has to lead its family, so a caller may take the first member as the one
    // it gave.
    QVERIFY2(found.front() == plane,
             qPrintable(QString("expected (%1) first, found (%2)")
                            .arg(indicesText(plane), indicesText(found.front()))));
}

void TestPointGroups::generalFormsHaveTheGroupsOrder_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("order");

    for (int i = 0; i < 32; ++i) {
        for (Setting s : settings(group(Symbols[i])))
            QTest::addRow("%s %s", Symbols[i], settingName(s))
                << group(Symbols[i]) << s << Orders[i];
    }
}

void TestPointGroups::generalFormsHaveTheGroupsOrder()
{
    QFETCH(PointGroup, group);
    QFETCH(Setting, setting);
    QFETCH(int, order);

    // (1 3 5) and [1 3 5] lie on no mirror and no axis in any setting: as many
    // members as the group has operations.
    const std::vector<SymmetryMatrix> ops = operations(group, setting);
    // The same indices must be general for planes in hexagonal axes as well, where (1 3 5) is (1 3
    // -4 5): the first three differ in size and none is zero, so no mirror or two-fold axis keeps
    // the plane.
    const std::vector<Indices> planes = planeFamily({1, 3, 5}, ops);
    const std::vector<Indices> directions = directionFamily({1, 3, 5}, ops);
    QVERIFY2(int(planes.size()) == order,
             qPrintable(QString("expected %1 planes, found %2").arg(order).arg(setText(planes))));
    QVERIFY2(int(directions.size()) == order,
             qPrintable(
                 QString("expected %1 directions, found %2").arg(order).arg(setText(directions))));
}

void TestPointGroups::familiesOfPlanesAndDirections_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<Setting>("setting");
    // Planes and directions need separate rows because in oblique axes one operation changes their
    // indices differently. Under the three-fold axis of group 3, (1 0 0) leads to (-1 1 0) and (0
    // -1 0), but [1 0 0] to [0 1 0] and [-1 -1 0].
    QTest::addColumn<bool>("ofDirections");
    QTest::addColumn<Indices>("indices");
    QTest::addColumn<std::vector<Indices>>("expected");

    // In hexagonal axes the prism {10-10} has the faces (10-10), (01-10),
    // (-1100) and their opposites, (1 0 0), (0 1 0), (-1 1 0) in three indices;
    // the directions <2-1-10> are a1, a2, a3 = -(a1 + a2) and their opposites.
    QTest::addRow("6/mmm planes {1 0 0}")
        << group("6/mmm") << Setting::HexagonalAxes << false << Indices{1, 0, 0}
        << std::vector<Indices>{{1, 0, 0},  {0, 1, 0},  {-1, 1, 0},
                                {-1, 0, 0}, {0, -1, 0}, {1, -1, 0}};
    QTest::addRow("6/mmm directions <1 0 0>")
        << group("6/mmm") << Setting::HexagonalAxes << true << Indices{1, 0, 0}
        << std::vector<Indices>{{1, 0, 0},  {0, 1, 0},  {-1, -1, 0},
                                {-1, 0, 0}, {0, -1, 0}, {1, 1, 0}};
    // A three-fold axis turns (h k i l) into (i h k l) and a1 into a2 into a3.
    QTest::addRow("3 planes {1 0 0}")
        << group("3") << Setting::HexagonalAxes << false << Indices{1, 0, 0}
        << std::vector<Indices>{{1, 0, 0}, {-1, 1, 0}, {0, -1, 0}};
    QTest::addRow("3 directions <1 0 0>")
        << group("3") << Setting::HexagonalAxes << true << Indices{1, 0, 0}
        << std::vector<Indices>{{1, 0, 0}, {0, 1, 0}, {-1, -1, 0}};
    QTest::addRow("m-3m directions <1 1 1>")
        << group("m-3m") << Setting::Standard << true << Indices{1, 1, 1}
        << std::vector<Indices>{{1, 1, 1},   {-1, 1, 1},  {1, -1, 1},  {1, 1, -1},
                                {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};
    // The four members have an even number of minus signs. The four triples with an odd number
    // form the opposite tetrahedron, which -43m, having no inversion, does not reach from here.
    QTest::addRow("-43m planes {1 1 1}")
        << group("-43m") << Setting::Standard << false << Indices{1, 1, 1}
        << std::vector<Indices>{{1, 1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}};
    // The two-fold axis along b keeps k and changes the signs of h and l; the inversion changes
    // all three; the mirror, their product, changes k alone. With unique axis a, in the next row,
    // h takes the part of k.
    QTest::addRow("2/m unique b planes {1 1 1}")
        << group("2/m") << Setting::UniqueAxisB << false << Indices{1, 1, 1}
        << std::vector<Indices>{{1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, 1}};
    QTest::addRow("2/m unique a planes {1 1 1}")
        << group("2/m") << Setting::UniqueAxisA << false << Indices{1, 1, 1}
        << std::vector<Indices>{{1, 1, 1}, {1, -1, -1}, {-1, -1, -1}, {-1, 1, 1}};
    QTest::addRow("m unique c directions <1 1 1>")
        << group("m") << Setting::UniqueAxisC << true << Indices{1, 1, 1}
        << std::vector<Indices>{{1, 1, 1}, {1, 1, -1}};
    QTest::addRow("-3m rhombohedral planes {1 0 0}")
        << group("-3m") << Setting::RhombohedralAxes << false << Indices{1, 0, 0}
        << std::vector<Indices>{{1, 0, 0},  {0, 1, 0},  {0, 0, 1},
                                {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
}

void TestPointGroups::familiesOfPlanesAndDirections()
{
    QFETCH(PointGroup, group);
    QFETCH(Setting, setting);
    QFETCH(bool, ofDirections);
    QFETCH(Indices, indices);
    QFETCH(std::vector<Indices>, expected);

    const std::vector<SymmetryMatrix> ops = operations(group, setting);
    // Both functions get the same operations, so any difference between the two kinds of family
    // has to come from the functions themselves.
    const std::vector<Indices> found =
        ofDirections ? directionFamily(indices, ops) : planeFamily(indices, ops);
    QVERIFY2(sameSet(found, expected),
             qPrintable(QString("expected %1, found %2").arg(setText(expected), setText(found))));
    // sameSet ignores order, so the place of the given indices at the front needs its own check.
    QVERIFY2(found.front() == indices,
             qPrintable(QString("expected %1 first, found %2")
                            .arg(indicesText(indices), indicesText(found.front()))));
}

void TestPointGroups::familyMembersAreAlike_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<CellParameters>("cell");

    for (int i = 0; i < 32; ++i) {
        for (const SampleCell &c : SampleCells) {
            // Pairs that do not fit are left out: their operations would not keep the cell's
            // lengths, and the test would fail for a good reason. The triclinic cell, for example,
            // gets rows for 1 and -1 alone.
            if (std::find(c.fitting.begin(), c.fitting.end(), systemOf(i)) != c.fitting.end())
                QTest::addRow("%s on %s", Symbols[i], c.name) << group(Symbols[i]) << c.cell;
        }
    }
}

void TestPointGroups::familyMembersAreAlike()
{
    QFETCH(PointGroup, group);
    QFETCH(CellParameters, cell);

    // In a cell the group fits, the planes of a family have one spacing,
    // |N|^2 = h G^-1 h, and the directions one length, |D|^2 = u G u; and the
    // angle between a plane and a direction of the same indices is kept.
    const std::vector<SymmetryMatrix> ops = operations(group, settingOn(group, cell));
    const Matrix g = metric(cell);
    const std::optional<ReciprocalVectors> r = [&] {
        const double ca = std::cos(radians(cell.alfa)), cb = std::cos(radians(cell.beta)),
                     cg = std::cos(radians(cell.gamma)), sg = std::sin(radians(cell.gamma));
        // The volume of a cell with these angles and unit edges. With three right angles it is 1;
        // with gamma = 120 and the others 90 it is sqrt(1 - 0.25) = 0.866, the same as sin(gamma).
        const double v = std::sqrt(1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg);
        // Sets the edges in Cartesian axes: a along x, b in the xy plane, c completing the given
        // angles. The y component of c follows from b.c, and v / sg is what is left for z. Gamma
        // may not be 0 or 180 degrees because of the division by its sine. For the hexagonal
        // sample c comes out along z, as v equals sg.
        return reciprocalVectors(
            {{cell.edgeA, 0, 0},
             {cell.edgeB * cg, cell.edgeB * sg, 0},
             {cell.edgeC * cb, cell.edgeC * (ca - cb * cg) / sg, cell.edgeC * v / sg}});
    }();
    // Has to come before the dereferences of r below.
    QVERIFY2(r, "expected reciprocal vectors, found nothing");
    const Indices given{1, 3, 5};
    const double spacing = length(planeNormal(given, *r));
    for (Indices p : planeFamily(given, ops)) {
        MODEL_CHECK(
            numMismatch("|N| of (" + indicesText(p) + ")", length(planeNormal(p, *r)), spacing));
    }
    // On the cube with edge 50 this is (1 + 9 + 25) x 2500 = 87500. The tolerance is relative,
    // here about 0.0000875, so it suits short and long cells alike.
    const double squared = form(given, g, given);
    for (Indices d : directionFamily(given, ops)) {
        QVERIFY2(std::fabs(form(d, g, d) - squared) <= 1e-9 * squared,
                 qPrintable(QString("|D|^2 of [%1]: expected %2, found %3")
                                .arg(indicesText(d), num(squared), num(form(d, g, d)))));
    }
}

// ---------------------------------------------------------------- lattices

void TestPointGroups::latticeOfCells_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<LatticeSystem>("lattice");
    QTest::addColumn<QString>("holohedry");

    for (const SampleCell &c : SampleCells) {
        // Names the holohedry here independently of the program, so that latticeOfCells can check
        // the lattice and its group apart from each other.
        const char *holohedry = c.lattice == LatticeSystem::Cubic          ? "m-3m"
                                : c.lattice == LatticeSystem::Hexagonal    ? "6/mmm"
                                : c.lattice == LatticeSystem::Rhombohedral ? "-3m"
                                : c.lattice == LatticeSystem::Tetragonal   ? "4/mmm"
                                : c.lattice == LatticeSystem::Orthorhombic ? "mmm"
                                : c.lattice == LatticeSystem::Monoclinic   ? "2/m"
                                                                           : "-1";
        QTest::addRow("%s", c.name) << c.cell << c.lattice << QString(holohedry);
    }
    // Three equal edges do not make this cell cubic or rhombohedral: the angles decide.
    QTest::addRow("hexagonal 40,40,40 / 90,90,120")
        << CellParameters{40, 40, 40, 90, 90, 120} << LatticeSystem::Hexagonal << "6/mmm";
    // Two equal edges count as tetragonal only when they are a and b. The cell is judged in the
    // axes given and not relabelled.
    QTest::addRow("a = c != b, all 90: orthorhombic")
        << CellParameters{40, 60, 40, 90, 90, 90} << LatticeSystem::Orthorhombic << "mmm";
    QTest::addRow("a = b, gamma 120, alpha 100: triclinic")
        << CellParameters{40, 40, 60, 100, 90, 120} << LatticeSystem::Triclinic << "-1";
    // Edges a = b at 60 degrees span the same net as at 120, but the cell is again taken as given:
    // gamma is not 120, which leaves two right angles and so monoclinic.
    QTest::addRow("a = b = c, gamma 60: monoclinic")
        << CellParameters{50, 50, 50, 90, 90, 60} << LatticeSystem::Monoclinic << "2/m";
    QTest::addRow("a = b != c, 70,70,70: triclinic")
        << CellParameters{40, 40, 50, 70, 70, 70} << LatticeSystem::Triclinic << "-1";
    QTest::addRow("a = b, gamma 120 but alpha 91: triclinic")
        << CellParameters{30, 30, 50, 91, 90, 120} << LatticeSystem::Triclinic << "-1";
    QTest::addRow("a = b, gamma 121: monoclinic")
        << CellParameters{30, 30, 50, 90, 90, 121} << LatticeSystem::Monoclinic << "2/m";
    // Rows from here on bracket the tolerances. Edges that differ by 0.004 count as equal, a
    // difference of 1 does not; an angle 0.0005 degrees off still counts as 90, one 0.01 degrees
    // off does not.
    QTest::addRow("edges 50, 50.002, 49.998: cubic")
        << CellParameters{50, 50.002f, 49.998f, 90, 90, 90} << LatticeSystem::Cubic << "m-3m";
    QTest::addRow("edges 50, 51, 50: orthorhombic")
        << CellParameters{50, 51, 50, 90, 90, 90} << LatticeSystem::Orthorhombic << "mmm";
    QTest::addRow("angles 89.9995, 90.0005, 90: cubic")
        << CellParameters{50, 50, 50, 89.9995f, 90.0005f, 90} << LatticeSystem::Cubic << "m-3m";
    QTest::addRow("angle 89.99: monoclinic")
        << CellParameters{50, 50, 50, 89.99f, 90, 90} << LatticeSystem::Monoclinic << "2/m";
}

void TestPointGroups::latticeOfCells()
{
    QFETCH(CellParameters, cell);
    QFETCH(LatticeSystem, lattice);
    QFETCH(QString, holohedry);

    const LatticeSystem found = latticeSystem(cell);
    QVERIFY2(found == lattice,
             qPrintable(QString("expected %1, found %2")
                            .arg(text(latticeName(lattice)), text(latticeName(found)))));
    // The leading colons reach the program's function, because the fetched variable of the same
    // name hides it in this body.
    const QString foundHolohedry = text(pointGroupSymbol(::holohedry(found)));
    QVERIFY2(
        foundHolohedry == holohedry,
        qPrintable(QString("holohedry: expected %1, found %2").arg(holohedry, foundHolohedry)));
}

void TestPointGroups::groupsThatFitCells_data()
{
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<bool>("expected");

    for (const SampleCell &c : SampleCells) {
        for (int i = 0; i < 32; ++i) {
            // Unlike familyMembersAreAlike_data this keeps the pairs that do not fit, with false
            // expected, so refusals are tested too: 8 cells by 32 groups, 256 rows.
            const bool fitting =
                std::find(c.fitting.begin(), c.fitting.end(), systemOf(i)) != c.fitting.end();
            QTest::addRow("%s on %s", Symbols[i], c.name) << c.cell << group(Symbols[i]) << fitting;
        }
    }
}

void TestPointGroups::groupsThatFitCells()
{
    QFETCH(CellParameters, cell);
    QFETCH(PointGroup, group);
    QFETCH(bool, expected);

    const bool found = fits(group, cell);
    QVERIFY2(found == expected,
             qPrintable(QString("expected %1, found %2")
                            .arg(expected ? "fits" : "refused", found ? "fits" : "refused")));
}

void TestPointGroups::holohedryIsTheLargestFittingGroup_data()
{
    QTest::addColumn<CellParameters>("cell");

    for (const SampleCell &c : SampleCells)
        QTest::addRow("%s", c.name) << c.cell;
}

void TestPointGroups::holohedryIsTheLargestFittingGroup()
{
    QFETCH(CellParameters, cell);

    const PointGroup top = holohedry(latticeSystem(cell));
    QVERIFY2(fits(top, cell),
             qPrintable(
                 QString("expected %1 to fit, found it refused").arg(text(pointGroupSymbol(top)))));
    // Goes through the symbol to find the position, as Orders is indexed by the place in the list.
    const int order = Orders[positionOf(text(pointGroupSymbol(top)))];
    for (int i = 0; i < 32; ++i) {
        // Only a group that fits and also has a higher order fails. On the tetragonal cell the
        // limit is 16, the order of 4/mmm, so the groups of order 24 and 48 all have to be refused
        // there.
        QVERIFY2(!(fits(group(Symbols[i]), cell) && Orders[i] > order),
                 qPrintable(QString("expected no fitting group above %1 (order %2), found %3")
                                .arg(text(pointGroupSymbol(top)))
                                .arg(order)
                                .arg(Symbols[i])));
    }
}

void TestPointGroups::settingOnCells_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<Setting>("expected");

    const CellParameters cube{50, 50, 50, 90, 90, 90}, hexagonal{30, 30, 50, 90, 90, 120},
        rhombohedral{40, 40, 40, 70, 70, 70}, triclinic{40, 50, 60, 60, 75, 110};
    // The unique axis follows the angle that is not 90 degrees: beta gives b, alpha gives a, gamma
    // gives c. The hexagonal cell therefore gives c through its 120 degrees, while the cube, with
    // no odd angle, and the triclinic cell, with three, fall back to b.
    QTest::addRow("2/m beta 100") << group("2/m") << CellParameters{30, 40, 50, 90, 100, 90}
                                  << Setting::UniqueAxisB;
    QTest::addRow("2/m alpha 100")
        << group("2/m") << CellParameters{30, 40, 50, 100, 90, 90} << Setting::UniqueAxisA;
    QTest::addRow("2/m gamma 100")
        << group("2/m") << CellParameters{30, 40, 50, 90, 90, 100} << Setting::UniqueAxisC;
    QTest::addRow("m on the hexagonal cell") << group("m") << hexagonal << Setting::UniqueAxisC;
    QTest::addRow("2 on the cube") << group("2") << cube << Setting::UniqueAxisB;
    QTest::addRow("2 on a triclinic cell") << group("2") << triclinic << Setting::UniqueAxisB;
    QTest::addRow("-3m on the hexagonal cell")
        << group("-3m") << hexagonal << Setting::HexagonalAxes;
    QTest::addRow("-3m on a rhombohedral cell")
        << group("-3m") << rhombohedral << Setting::RhombohedralAxes;
    // A trigonal group gets hexagonal axes on the hexagonal cell and rhombohedral ones on the
    // others here, even on a triclinic cell that it does not fit. A setting is returned for
    // refused pairs too, so it says nothing about fitting.
    QTest::addRow("3 on the cube") << group("3") << cube << Setting::RhombohedralAxes;
    QTest::addRow("32 on a triclinic cell")
        << group("32") << triclinic << Setting::RhombohedralAxes;
    QTest::addRow("6/mmm on the cube") << group("6/mmm") << cube << Setting::HexagonalAxes;
    QTest::addRow("m-3m on the hexagonal cell") << group("m-3m") << hexagonal << Setting::Standard;
    QTest::addRow("mmm on a triclinic cell") << group("mmm") << triclinic << Setting::Standard;
}

void TestPointGroups::settingOnCells()
{
    QFETCH(PointGroup, group);
    QFETCH(CellParameters, cell);
    QFETCH(Setting, expected);

    const Setting found = settingOn(group, cell);
    QVERIFY2(found == expected,
             qPrintable(
                 QString("expected %1, found %2").arg(settingName(expected), settingName(found))));
}

void TestPointGroups::whatARefusedGroupNeeds_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<CellParameters>("cell");
    QTest::addColumn<bool>("fitting");
    QTest::addColumn<QStringList>("needs"); // "name (condition)", one for each lattice

    // These texts are compared character by character with the program's name and condition, Greek
    // letters, commas and spaces included. A change of wording there has to be repeated here.
    const QString cubic = "cubic (a = b = c, α = β = γ = 90°)";
    const QString tetragonal = "tetragonal (a = b, α = β = γ = 90°)";
    const QString hexagonal = "hexagonal (a = b, α = β = 90°, γ = 120°)";
    const QString rhombohedral = "rhombohedral (a = b = c, α = β = γ)";
    const QString orthorhombic = "orthorhombic (α = β = γ = 90°)";
    const QString monoclinic = "monoclinic (at least two of α, β, γ = 90°)";
    const QString triclinic = "triclinic (any a, b, c, α, β, γ)";
    QTest::addRow("m-3m on a tetragonal cell")
        << group("m-3m") << CellParameters{50, 50, 60, 90, 90, 90} << false << QStringList{cubic};
    // The needed lattice is listed although the group fits: the list depends on the group, not on
    // the cell.
    QTest::addRow("6/mmm on a = b, gamma 120")
        << group("6/mmm") << CellParameters{40, 40, 60, 90, 90, 120} << true
        << QStringList{hexagonal};
    QTest::addRow("6/mmm on the cube") << group("6/mmm") << CellParameters{50, 50, 50, 90, 90, 90}
                                       << false << QStringList{hexagonal};
    // Trigonal groups have two lattices to choose from, and the hexagonal one is expected first.
    QTest::addRow("-3m on a rhombohedral cell")
        << group("-3m") << CellParameters{50, 50, 50, 80, 80, 80} << true
        << QStringList{hexagonal, rhombohedral};
    QTest::addRow("-3m on a tetragonal cell")
        << group("-3m") << CellParameters{50, 50, 60, 90, 90, 90} << false
        << QStringList{hexagonal, rhombohedral};
    QTest::addRow("4/mmm on an orthorhombic cell")
        << group("4/mmm") << CellParameters{40, 50, 60, 90, 90, 90} << false
        << QStringList{tetragonal};
    // The hexagonal lattice has more operations than the orthorhombic one, yet mmm is refused: it
    // needs three right angles and gamma is 120.
    QTest::addRow("mmm on the hexagonal cell")
        << group("mmm") << CellParameters{40, 40, 60, 90, 90, 120} << false
        << QStringList{orthorhombic};
    QTest::addRow("2/m on beta 100") << group("2/m") << CellParameters{30, 40, 50, 90, 100, 90}
                                     << true << QStringList{monoclinic};
    QTest::addRow("2/m on alpha 100") << group("2/m") << CellParameters{30, 40, 50, 100, 90, 90}
                                      << true << QStringList{monoclinic};
    QTest::addRow("2/m on a triclinic cell")
        << group("2/m") << CellParameters{40, 50, 60, 60, 75, 110} << false
        << QStringList{monoclinic};
    // The controls' next whole numbers are refused, a rounding is not.
    QTest::addRow("m-3m on 59,60,60")
        << group("m-3m") << CellParameters{59, 60, 60, 90, 90, 90} << false << QStringList{cubic};
    QTest::addRow("m-3m on 50,50.002,49.998")
        << group("m-3m") << CellParameters{50, 50.002f, 49.998f, 90, 90, 90} << true
        << QStringList{cubic};
    QTest::addRow("6/mmm with gamma 119")
        << group("6/mmm") << CellParameters{40, 40, 60, 90, 90, 119} << false
        << QStringList{hexagonal};
    // One degree on a single angle breaks alpha = beta = gamma, and gamma is not 120 either, so
    // both lattices are ruled out.
    QTest::addRow("-3m on 50 / 80,80,81") << group("-3m") << CellParameters{50, 50, 50, 80, 80, 81}
                                          << false << QStringList{hexagonal, rhombohedral};
    QTest::addRow("-1 on a triclinic cell")
        << group("-1") << CellParameters{40, 50, 60, 60, 75, 110} << true << QStringList{triclinic};
}

void TestPointGroups::whatARefusedGroupNeeds()
{
    QFETCH(PointGroup, group);
    QFETCH(CellParameters, cell);
    QFETCH(bool, fitting);
    QFETCH(QStringList, needs);

    QCOMPARE(fits(group, cell), fitting);
    QStringList found;
    // Joins name and condition in the form that the expected strings have. The sequence of the
    // lattices is kept, so the comparison below checks their order as well.
    for (LatticeSystem lattice : neededLattices(group))
        found << text(latticeName(lattice)) + " (" + text(latticeCondition(lattice)) + ")";
    QCOMPARE(found, needs);
}

STEREON_TEST(TestPointGroups, None);
#include "tst_point_groups.moc"
