// SPDX-License-Identifier: MIT
// What a space group gives: the point group by its kinds of elements in any
// setting, the point group's orientation from the Hermann-Mauguin symbol, the
// Laue group and the crystal system, systematic absences from centring,
// glides and screws, and the cell drawn for a crystal's true axial ratios.
#include "TestMain.h"
#include "model/Crystal.h"
#include "model/Material.h"

#include "StereogramTestSupport.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(PointGroup)
Q_DECLARE_METATYPE(SpaceGroup)
Q_DECLARE_METATYPE(Material)

namespace
{

constexpr SymmetryMatrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix Inversion{{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
constexpr SymmetryMatrix TwofoldZ{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix MirrorY{{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
// Hexagonal axes: the three-fold axis along c, and 6_3 = the six-fold turn x - y, x, z.
constexpr SymmetryMatrix ThreefoldZ{{{0, -1, 0}, {1, -1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix SixfoldZ{{{1, -1, 0}, {1, 0, 0}, {0, 0, 1}}};

// A group from its operations (W, t), t in 24ths, closed by hand.
SpaceGroup group(std::initializer_list<SpaceGroupOperation> operations)
{
    return {0, "", operations};
}

} // namespace

class TestMaterial : public QObject
{
    Q_OBJECT

private slots:
    void everyGroupKnownInEverySetting();
    void orientedSymbols_data();
    void orientedSymbols();
    void laueGroupsAndSystems_data();
    void laueGroupsAndSystems();
    void absences_data();
    void absences();
    void drawnCellKeepsRatiosInsideSphere_data();
    void drawnCellKeepsRatiosInsideSphere();
};

// Each of the 32 groups, in each of its settings, is told from the others by
// the kinds of its elements alone; a set of matrices that is no group is none.
void TestMaterial::everyGroupKnownInEverySetting()
{
    for (PointGroup expected : PointGroups)
        for (Setting setting : settings(expected)) {
            const std::optional<PointGroup> found = pointGroupOf(operations(expected, setting));
            QVERIFY2(found == expected,
                     qPrintable(QStringLiteral("%1 in setting %2 taken for %3")
                                    .arg(QLatin1String(pointGroupSymbol(expected).data()))
                                    .arg(int(setting))
                                    .arg(found ? QLatin1String(pointGroupSymbol(*found).data())
                                               : QLatin1String("none"))));
        }
    QVERIFY(!pointGroupOf({Identity, {{{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}));
    QVERIFY(!pointGroupOf({Identity, TwofoldZ, MirrorY}));
}

void TestMaterial::orientedSymbols_data()
{
    QTest::addColumn<QString>("hermannMauguin");
    QTest::addColumn<QString>("oriented");
    // International Tables, vol. A: the point group of each space group.
    QTest::newRow("Fm-3m") << "F m -3 m"
                           << "m-3m";
    QTest::newRow("Fd-3m, origin 2") << "F d -3 m:2"
                                     << "m-3m";
    QTest::newRow("P2_1/c, unique b") << "P 1 21/c 1"
                                      << "2/m";
    QTest::newRow("P2_1/n, unique c") << "P 1 1 21/n"
                                      << "2/m";
    QTest::newRow("P3_121") << "P 31 2 1"
                            << "321";
    QTest::newRow("P3_112") << "P 31 1 2"
                            << "312";
    QTest::newRow("P3m1") << "P 3 m 1"
                          << "3m1";
    QTest::newRow("P31c") << "P 3 1 c"
                          << "31m";
    QTest::newRow("P-3m1") << "P -3 m 1"
                           << "-3m1";
    QTest::newRow("P-31c") << "P -3 1 c"
                           << "-31m";
    QTest::newRow("R-3c") << "R -3 c:H"
                          << "-3m";
    QTest::newRow("P-42_1m") << "P -4 21 m"
                             << "-42m";
    QTest::newRow("P-4n2") << "P -4 n 2"
                           << "-4m2";
    QTest::newRow("P-6m2") << "P -6 m 2"
                           << "-6m2";
    QTest::newRow("P-62c") << "P -6 2 c"
                           << "-62m";
    QTest::newRow("P6_3/mmc") << "P 63/m m c"
                              << "6/mmm";
    QTest::newRow("I4_1/amd") << "I 41/a m d:1"
                              << "4/mmm";
    QTest::newRow("Pbnm") << "P b n m"
                          << "mmm";
    QTest::newRow("Pmc2_1") << "P m c 21"
                            << "mm2";
    QTest::newRow("P1") << "P 1"
                        << "1";
    QTest::newRow("P-1") << "P -1"
                         << "-1";
}

void TestMaterial::orientedSymbols()
{
    QFETCH(QString, hermannMauguin);
    QFETCH(QString, oriented);
    QCOMPARE(QString::fromStdString(orientedPointGroup(hermannMauguin.toStdString())), oriented);
}

void TestMaterial::laueGroupsAndSystems_data()
{
    QTest::addColumn<PointGroup>("group");
    QTest::addColumn<PointGroup>("laue");
    QTest::addColumn<QString>("system");
    QTest::newRow("1") << PointGroup::C1 << PointGroup::Ci << "triclinic";
    QTest::newRow("m") << PointGroup::Cs << PointGroup::C2h << "monoclinic";
    QTest::newRow("mm2") << PointGroup::C2v << PointGroup::D2h << "orthorhombic";
    QTest::newRow("-4") << PointGroup::S4 << PointGroup::C4h << "tetragonal";
    QTest::newRow("-42m") << PointGroup::D2d << PointGroup::D4h << "tetragonal";
    QTest::newRow("3") << PointGroup::C3 << PointGroup::C3i << "trigonal";
    QTest::newRow("32") << PointGroup::D3 << PointGroup::D3d << "trigonal";
    QTest::newRow("-6") << PointGroup::C3h << PointGroup::C6h << "hexagonal";
    QTest::newRow("-6m2") << PointGroup::D3h << PointGroup::D6h << "hexagonal";
    QTest::newRow("23") << PointGroup::T << PointGroup::Th << "cubic";
    QTest::newRow("-43m") << PointGroup::Td << PointGroup::Oh << "cubic";
}

void TestMaterial::laueGroupsAndSystems()
{
    QFETCH(PointGroup, group);
    QFETCH(PointGroup, laue);
    QFETCH(QString, system);
    QCOMPARE(int(laueGroup(group)), int(laue));
    QCOMPARE(QLatin1String(crystalSystemName(group).data()), system);
}

void TestMaterial::absences_data()
{
    QTest::addColumn<SpaceGroup>("spaceGroup");
    QTest::addColumn<Indices>("plane");
    QTest::addColumn<bool>("absent");
    QTest::addColumn<int>("multiple"); // the first present multiple of an absent plane
    // I centring (x + 1/2, y + 1/2, z + 1/2): h + k + l odd is absent.
    const SpaceGroup body = group({{Identity, {0, 0, 0}}, {Identity, {12, 12, 12}}});
    QTest::newRow("I: 1 0 0") << body << Indices{1, 0, 0} << true << 2;
    QTest::newRow("I: 1 1 0") << body << Indices{1, 1, 0} << false << 0;
    QTest::newRow("I: 1 2 3") << body << Indices{1, 2, 3} << false << 0;
    QTest::newRow("I: -1 2 2") << body << Indices{-1, 2, 2} << true << 2;
    // A screw 2_1 along z (-x, -y, z + 1/2): 0 0 l with l odd is absent, h k l otherwise not.
    const SpaceGroup screw = group({{Identity, {0, 0, 0}}, {TwofoldZ, {0, 0, 12}}});
    QTest::newRow("2_1: 0 0 1") << screw << Indices{0, 0, 1} << true << 2;
    QTest::newRow("2_1: 0 0 2") << screw << Indices{0, 0, 2} << false << 0;
    QTest::newRow("2_1: 1 0 1") << screw << Indices{1, 0, 1} << false << 0;
    // A glide c on y = 0 (x, -y, z + 1/2): h 0 l with l odd is absent.
    const SpaceGroup glide = group({{Identity, {0, 0, 0}}, {MirrorY, {0, 0, 12}}});
    QTest::newRow("c glide: 1 0 1") << glide << Indices{1, 0, 1} << true << 2;
    QTest::newRow("c glide: 1 1 1") << glide << Indices{1, 1, 1} << false << 0;
    QTest::newRow("c glide: 2 0 2") << glide << Indices{2, 0, 2} << false << 0;
    // 6_3 (x - y, x, z + 1/2) with its powers: 0 0 0 l with l odd is absent.
    const SpaceGroup sixThree =
        group({{Identity, {0, 0, 0}}, {SixfoldZ, {0, 0, 12}}, {ThreefoldZ, {0, 0, 0}}});
    QTest::newRow("6_3: 0 0 1") << sixThree << Indices{0, 0, 1} << true << 2;
    QTest::newRow("6_3: 1 0 0") << sixThree << Indices{1, 0, 0} << false << 0;
    // 3_1 (-y, x - y, z + 1/3): 0 0 l present only for l = 3n.
    const SpaceGroup threeOne = group({{Identity, {0, 0, 0}}, {ThreefoldZ, {0, 0, 8}}});
    QTest::newRow("3_1: 0 0 1") << threeOne << Indices{0, 0, 1} << true << 3;
    QTest::newRow("3_1: 0 0 2") << threeOne << Indices{0, 0, 2} << true << 3;
    // An inversion through 1/4, 1/4, 1/4 keeps no plane: nothing is absent.
    const SpaceGroup shifted = group({{Identity, {0, 0, 0}}, {Inversion, {12, 12, 12}}});
    QTest::newRow("shifted inversion: 1 0 0") << shifted << Indices{1, 0, 0} << false << 0;
}

void TestMaterial::absences()
{
    QFETCH(SpaceGroup, spaceGroup);
    QFETCH(Indices, plane);
    QFETCH(bool, absent);
    QFETCH(int, multiple);
    QCOMPARE(isAbsent(spaceGroup, plane), absent);
    const std::optional<int> n = firstPresentMultiple(spaceGroup, plane);
    QCOMPARE(n.value_or(0), absent ? multiple : n.value_or(0));
    if (absent)
        QVERIFY(n && !isAbsent(spaceGroup, {*n * plane.h, *n * plane.k, *n * plane.l}));
}

void TestMaterial::drawnCellKeepsRatiosInsideSphere_data()
{
    QTest::addColumn<Material>("material");
    const auto crystal = [](double a, double b, double c, double alpha, double beta, double gamma) {
        Material m;
        m.lengths = {a, b, c};
        m.angles = {alpha, beta, gamma};
        return m;
    };
    QTest::newRow("copper") << crystal(3.615, 3.615, 3.615, 90, 90, 90);
    QTest::newRow("magnesium") << crystal(3.2094, 3.2094, 5.2108, 90, 90, 120);
    QTest::newRow("a clay, c = 3.5 a") << crystal(5.2, 9.0, 18.2, 90, 90, 90);
    QTest::newRow("kyanite") << crystal(7.1262, 7.852, 5.5724, 89.99, 101.11, 106.03);
    QTest::newRow("flat rhombohedron") << crystal(6, 6, 6, 30, 30, 30);
}

// The drawn cell has the material's axial ratios and angles, its longest edge
// at most 50 world units and its longest body diagonal (the corners' farthest
// reach from the origin, where the cell stands) inside the sphere of radius 100.
void TestMaterial::drawnCellKeepsRatiosInsideSphere()
{
    QFETCH(Material, material);
    const CellParameters cell = drawingCell(material);
    const double scale = cell.edgeA / material.lengths[0];
    QVERIFY(std::abs(cell.edgeB / material.lengths[1] - scale) < 1e-6 * scale);
    QVERIFY(std::abs(cell.edgeC / material.lengths[2] - scale) < 1e-6 * scale);
    QCOMPARE(cell.alfa, float(material.angles[0]));
    QCOMPARE(cell.gamma, float(material.angles[2]));
    QVERIFY(std::max({cell.edgeA, cell.edgeB, cell.edgeC}) <= 50.0f + 1e-4f);
    const CellCorners corners = constructExactCell(cell, 0, 0, 0);
    for (const TVertex &p : corners)
        QVERIFY2(std::hypot(p.x, p.y, p.z) <= 95.0 + 1e-3,
                 qPrintable(
                     QStringLiteral("a corner %1 from the centre").arg(std::hypot(p.x, p.y, p.z))));
}

STEREON_TEST(TestMaterial, None);
#include "tst_material.moc"
