// SPDX-License-Identifier: MIT
// Real crystals from CIF files: the cell, the space group and the name read
// against published values for the seven crystal systems, the poles against the
// reciprocal lattice of the cell in ångströms, the members and absences against
// the International Tables' reflection conditions, --info, --list-poles, the
// state that keeps a crystal, and every kind of bad file refused in one line.
#include "ProgramRun.h"
#include "StereogramTestSupport.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "app/CrystalInfo.h"
#include "base/Texts.h"
#include "figure/PoleList.h"
#include "io/CrystalFile.h"
#include "io/StateFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>

// a, b, c in ångströms, alpha, beta, gamma in degrees.
using Six = std::array<double, 6>;
// The alias is needed here: the comma in std::array<double, 6> would split the macro's argument in
// two.
Q_DECLARE_METATYPE(Six)

namespace
{

// For files that have to load. qFatal() ends the whole test program, not just the current test, so
// a test that expects a refusal calls loadCrystal itself.
Material loaded(const QString &path)
{
    QString error;
    const std::optional<Material> material = loadCrystal(path, error);
    if (!material)
        qFatal("%s", qPrintable(error));
    return *material;
}

// The crystal of `material` with the families of `planes` (three or four indices each).
Crystal crystalWith(const Material &material, const QList<QList<int>> &planes,
                    const EulerAngles &euler = {})
{
    CrystalInputs inputs;
    inputs.material = material;
    inputs.euler = euler;
    // Has to come before the families are made: it puts the material's cell into the inputs, and
    // familyFromIndices() is given that cell to judge four indices by.
    applyMaterial(inputs);
    for (const QList<int> &plane : planes) {
        FamilyProblem problem = FamilyProblem::None;
        const std::vector<int> indices(plane.begin(), plane.end());
        // The result is dereferenced unchecked, so callers must pass indices that are valid for
        // the cell; `problem` is required by the call but not read afterwards.
        inputs.families.push_back(
            *familyFromIndices(PoleKind::Plane, indices, inputs.cell, problem));
    }
    // The members come back one list per family in the order of `planes`, which the tests use to
    // pick out a family by its position.
    return computeCrystal(inputs);
}

// The angle in degrees between the normals of two planes of the cell in
// ångströms: cos = h G* h' / (|h| |h'|), G* = G^-1 the reciprocal metric.
double planeAngle(const Material &m, Indices p, Indices q)
{
    // Works from the lengths and angles of the file alone and does not use the program's own
    // poles, so it can serve as an independent check on them.
    const modeltest::Matrix reciprocal = modeltest::inverse(modeltest::metric(m.lengths, m.angles));
    // On a cube G* is the unit matrix over a², so for (1 0 0) and (1 1 0) the quotient is 1/√2 and
    // the angle 45°; the length a cancels out.
    const double c =
        modeltest::form(p, reciprocal, q) /
        std::sqrt(modeltest::form(p, reciprocal, p) * modeltest::form(q, reciprocal, q));
    // Rounding can push the cosine of parallel normals a little beyond 1, where acos gives NaN and
    // every later comparison would fail.
    return modeltest::degrees(std::acos(std::clamp(c, -1.0, 1.0)));
}

// Runs the program and returns its one JSON object. `why` is written on failure and never cleared,
// so callers pass it empty and check it before they look at the object.
QJsonObject infoOf(const QStringList &arguments, QString &why)
{
    const Run run = runProgram(arguments);
    // Anything on standard error counts as a failure even with exit code 0, so --info must not
    // print the notes about absent families that --list-poles gives.
    if (run.exitCode != 0 || !run.err.isEmpty()) {
        why = QStringLiteral("exit %1, \"%2\"").arg(run.exitCode).arg(QString::fromUtf8(run.err));
        return {};
    }
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &parsed);
    // One newline in all means compact JSON closed by a line end; indented output would parse just
    // as well but is refused here.
    if (parsed.error != QJsonParseError::NoError || !document.isObject() ||
        run.out.count('\n') != 1)
        why = QStringLiteral("not one JSON object on one line: %1").arg(QString::fromUtf8(run.out));
    return document.object();
}

} // namespace

// The tests work on two levels: some call the loader and the geometry in this process, others
// start the whole program and judge its exit code and its two output streams.
class TestCrystalFile : public QObject
{
    Q_OBJECT

private slots:
    void realCrystals_data();
    void realCrystals();
    void symbolsInTheirUsualSpellings_data();
    void symbolsInTheirUsualSpellings();
    void polesOfTheReciprocalLattice_data();
    void polesOfTheReciprocalLattice();
    void membersAndAbsences_data();
    void membersAndAbsences();
    void infoPrintsTheCrystal_data();
    void infoPrintsTheCrystal();
    void listPolesOfACrystal();
    void stateKeepsTheCrystal_data();
    void stateKeepsTheCrystal();
    void typedCellLeavesTheCrystal();
    void badFilesRefused_data();
    void badFilesRefused();
};

void TestCrystalFile::realCrystals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Six>("cell");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("pointGroup");
    QTest::addColumn<QString>("laue");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("name");
    // Published cells; the International Tables' numbers, groups and systems.
    QTest::newRow("copper, by symbol")
        << "copper.cif" << Six{3.615, 3.615, 3.615, 90, 90, 90} << 225 << "F m -3 m"
        << "m-3m"
        << "m-3m"
        << "cubic"
        << "Copper";
    // The number alone must lead to the full symbol, as the file declares the group by number.
    QTest::newRow("alpha-iron, by number")
        << "alpha-iron.cif" << Six{2.8665, 2.8665, 2.8665, 90, 90, 90} << 229 << "I m -3 m"
        << "m-3m"
        << "m-3m"
        << "cubic"
        << "Iron";
    // From a list of operations the program has to recognise the group and name it itself.
    QTest::newRow("magnesium, by operations")
        << "magnesium.cif" << Six{3.2094, 3.2094, 5.2108, 90, 90, 120} << 194 << "P 63/m m c"
        << "6/mmm"
        << "6/mmm"
        << "hexagonal"
        << "Magnesium";
    // Here the Laue group differs from the point group: 32 has no inversion centre, and adding one
    // gives -3m.
    QTest::newRow("quartz") << "quartz.cif" << Six{4.9134, 4.9134, 5.4052, 90, 90, 120} << 154
                            << "P 32 2 1"
                            << "32"
                            << "-3m"
                            << "trigonal"
                            << "Quartz";
    // The suffix :H says that the rhombohedral lattice is described in hexagonal axes, in
    // agreement with a = b and gamma = 120°.
    QTest::newRow("calcite, by Hall symbol")
        << "calcite.cif" << Six{4.9896, 4.9896, 17.061, 90, 90, 120} << 167 << "R -3 c:H"
        << "-3m"
        << "-3m"
        << "trigonal"
        << "Calcite";
    QTest::newRow("rutile") << "rutile.cif" << Six{4.5937, 4.5937, 2.9587, 90, 90, 90} << 136
                            << "P 42/m n m"
                            << "4/mmm"
                            << "4/mmm"
                            << "tetragonal"
                            << "Rutile";
    // P b n m is another setting of number 62, whose standard symbol is P n m a. The symbol must
    // stay in the file's setting, since the axes a, b and c are named by it.
    QTest::newRow("forsterite, Pbnm")
        << "forsterite.cif" << Six{4.7535, 10.1943, 5.9807, 90, 90, 90} << 62 << "P b n m"
        << "mmm"
        << "mmm"
        << "orthorhombic"
        << "Forsterite";
    QTest::newRow("diopside") << "diopside.cif" << Six{9.746, 8.899, 5.251, 90, 105.63, 90} << 15
                              << "C 1 2/c 1"
                              << "2/m"
                              << "2/m"
                              << "monoclinic"
                              << "Diopside";
    // Alpha is 89.99°, close to a right angle, and must be kept as it is rather than rounded to
    // 90.
    QTest::newRow("kyanite") << "kyanite.cif" << Six{7.1262, 7.852, 5.5724, 89.99, 101.11, 106.03}
                             << 2 << "P -1"
                             << "-1"
                             << "-1"
                             << "triclinic"
                             << "Kyanite";
    // Operations about another origin contain other translations, yet the group found must be the
    // same as for the unshifted file.
    QTest::newRow("quartz about another origin")
        << "quartz-shifted-origin.cif" << Six{4.9134, 4.9134, 5.4052, 90, 90, 120} << 154
        << "P 32 2 1"
        << "32"
        << "-3m"
        << "trigonal"
        << "Quartz";
}

void TestCrystalFile::realCrystals()
{
    QFETCH(QString, file);
    QFETCH(Six, cell);
    QFETCH(int, number);
    QFETCH(QString, symbol);
    QFETCH(QString, pointGroup);
    QFETCH(QString, laue);
    QFETCH(QString, system);
    QFETCH(QString, name);
    // crystalFile() is given a plain character pointer. The temporary byte array behind it lives
    // until the end of this full expression, which covers the call.
    const Material m = loaded(crystalFile(file.toUtf8().constData()));
    for (int k = 0; k < 3; ++k) {
        // The material keeps the ångströms and degrees of the file, without scaling them to the
        // lengths of the drawn cell. Places 0 to 2 of the row are lengths, 3 to 5 angles.
        QCOMPARE(m.lengths[std::size_t(k)], cell[std::size_t(k)]);
        QCOMPARE(m.angles[std::size_t(k)], cell[std::size_t(k + 3)]);
    }
    QCOMPARE(m.spaceGroup.number, number);
    QCOMPARE(QString::fromStdString(m.spaceGroup.symbol), symbol);
    // The point group is not stored with the row's symbol but derived from the material, and the
    // Laue group and the crystal system are derived from it in turn.
    const PointGroup group = materialPointGroup(m);
    QCOMPARE(QLatin1String(pointGroupSymbol(group).data()), pointGroup);
    QCOMPARE(QLatin1String(pointGroupSymbol(laueGroup(group)).data()), laue);
    QCOMPARE(QLatin1String(crystalSystemName(group).data()), system);
    QCOMPARE(QString::fromStdString(m.name), name);
}

void TestCrystalFile::symbolsInTheirUsualSpellings_data()
{
    QTest::addColumn<QByteArray>("declared");
    QTest::addColumn<Six>("cell");
    QTest::addColumn<QString>("symbol");
    // Each cell has the symmetry of the groups it is paired with; a cell that does not fit its
    // group would be refused before the symbol could be compared.
    const Six hexagonal{3.2, 3.2, 5.2, 90, 90, 120}, cubic{3.6, 3.6, 3.6, 90, 90, 90},
        monoclinic{5.1, 6.2, 7.3, 90, 100, 90}, rhombohedral{6.4, 6.4, 6.4, 46, 46, 46};
    // Without spaces the reader itself must find where one axis ends and the next begins: 63/m is
    // a single part, followed by m and c.
    QTest::newRow("short") << QByteArray("P63/mmc") << hexagonal << "P 63/m m c";
    QTest::newRow("screw with an underscore")
        << QByteArray("P6_3/mmc") << hexagonal << "P 63/m m c";
    QTest::newRow("short cubic") << QByteArray("Fm-3m") << cubic << "F m -3 m";
    // The short monoclinic symbol leaves out the two trivial axes. With beta as the angle that is
    // not 90°, the screw axis runs along b and the full symbol is P 1 21/c 1.
    QTest::newRow("monoclinic short") << QByteArray("P21/c") << monoclinic << "P 1 21/c 1";
    QTest::newRow("hexagonal axes named") << QByteArray("R -3 c :H") << hexagonal << "R -3 c:H";
    // The symbol does not say which axes are meant, so the cell decides: three equal lengths and
    // three equal angles of 46° give :R.
    QTest::newRow("R on a rhombohedral cell") << QByteArray("R-3c") << rhombohedral << "R -3 c:R";
    // The remark in braces belongs to the quoted value but not to the symbol, and must not keep
    // the symbol from being recognised.
    QTest::newRow("a remark after it")
        << QByteArray("R 3 c {hexagonal axes}") << hexagonal << "R 3 c:H";
}

// The Hermann-Mauguin symbols as files write them name the setting of the tables.
void TestCrystalFile::symbolsInTheirUsualSpellings()
{
    QFETCH(QByteArray, declared);
    QFETCH(Six, cell);
    QFETCH(QString, symbol);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("crystal.cif"));
    // The value is put in quotes because some of the spellings contain spaces, which would
    // otherwise end it in a CIF file.
    QByteArray text = "data_x\n_symmetry_space_group_name_H-M '" + declared + "'\n";
    // In the order of Six, so the index k picks both the tag and its number; the first three are
    // lengths and the rest angles.
    const char *tags[] = {"a", "b", "c", "alpha", "beta", "gamma"};
    for (std::size_t k = 0; k < 6; ++k)
        text += QByteArray(k < 3 ? "_cell_length_" : "_cell_angle_") + tags[k] + ' ' +
                QByteArray::number(cell[k]) + '\n';
    writeFile(path, text);
    QString error;
    const std::optional<Material> material = loadCrystal(path, error);
    QVERIFY2(material, qPrintable(error));
    QCOMPARE(QString::fromStdString(material->spaceGroup.symbol), symbol);
}

void TestCrystalFile::polesOfTheReciprocalLattice_data()
{
    QTest::addColumn<QString>("file");
    // Each of the seven crystal systems occurs at least once; the trigonal one has two files, one
    // with a primitive and one with an R lattice.
    for (const char *file : {"copper.cif", "magnesium.cif", "quartz.cif", "calcite.cif",
                             "rutile.cif", "forsterite.cif", "diopside.cif", "kyanite.cif"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// Every member of every family lies at the angle from (0 0 1) and from (1 0 0)
// that the reciprocal metric of the cell in ångströms gives (to 1e-4 degrees);
// unturned, c* lies along z and b* (perpendicular to a) in the yz plane, as a
// lies along x.
void TestCrystalFile::polesOfTheReciprocalLattice()
{
    QFETCH(QString, file);
    const Material m = loaded(crystalFile(file.toUtf8().constData()));
    // The first three families must stay in this order, since c*, a* and b* are taken from them by
    // position below.
    const Crystal crystal =
        crystalWith(m, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 2, 3}, {2, -1, 1}});
    QCOMPARE(crystal.members.size(), std::size_t(6));
    // Relies on the first member being the plane as given: were (0 0 -1) to come first, c* would
    // point down and the check z = 1 would fail.
    const Vec3 cStar = crystal.members[0].front().unit, aStar = crystal.members[1].front().unit;
    const Vec3 bStar = crystal.members[2].front().unit;
    // c* is perpendicular to a and b, so with a and b in the xy plane its z is 1. b* is
    // perpendicular to a, which lies along x, so its x is 0.
    QVERIFY(std::abs(cStar.z - 1) < 1e-6 && std::abs(bStar.x) < 1e-6);
    // The two references are measured against themselves as well, where the expected angle is 0.
    for (const std::vector<FamilyMember> &family : crystal.members)
        for (const FamilyMember &member : family)
            for (const auto &[reference, unit] :
                 {std::pair{Indices{0, 0, 1}, cStar}, std::pair{Indices{1, 0, 0}, aStar}}) {
                const double expected = planeAngle(m, member.indices, reference);
                const double found = modeltest::angleDeg(member.unit, unit);
                // The message prints six decimals, two more than the tolerance of 1e-4, so a
                // failure near the limit still shows a difference.
                QVERIFY2(std::abs(found - expected) < 1e-4,
                         qPrintable(QStringLiteral("(%1 %2 %3) at %4° from (%5 %6 %7), not %8°")
                                        .arg(member.indices.h)
                                        .arg(member.indices.k)
                                        .arg(member.indices.l)
                                        .arg(found, 0, 'f', 6)
                                        .arg(reference.h)
                                        .arg(reference.k)
                                        .arg(reference.l)
                                        .arg(expected, 0, 'f', 6)));
            }
    // Turned, the angles between poles stay.
    const Crystal turned = crystalWith(m, {{1, 1, 1}}, {30, 40, 50});
    // A turn must keep the angles inside a family, so the same formula serves without knowing the
    // orientation. The first member is the reference and the loop starts at the second.
    const auto &members = turned.members[0];
    for (std::size_t k = 1; k < members.size(); ++k)
        QVERIFY(std::abs(modeltest::angleDeg(members[0].unit, members[k].unit) -
                         planeAngle(m, members[0].indices, members[k].indices)) < 1e-4);
}

// The number of members comes from the point group and the absence from the space group, so an
// absent family still has its full count of poles.
void TestCrystalFile::membersAndAbsences_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QString>("firstPresent"); // where absent; empty where none is within 9
    // Reflection conditions of the International Tables, vol. A; multiplicities
    // of the planes' poles in the point group.
    // F centring: h, k, l all even or all odd.
    QTest::newRow("Cu {100}") << "copper.cif" << QList{1, 0, 0} << 6 << true << "{2 0 0}";
    // Six members are the normals along the three axes in both senses; the indices are all even,
    // so the family is present.
    QTest::newRow("Cu {200}") << "copper.cif" << QList{2, 0, 0} << 6 << false << "";
    // 1, 1 and 0 are neither all even nor all odd. Doubling gives 2 2 0, all even, which is the
    // first multiple present.
    QTest::newRow("Cu {110}") << "copper.cif" << QList{1, 1, 0} << 12 << true << "{2 2 0}";
    QTest::newRow("Cu {111}") << "copper.cif" << QList{1, 1, 1} << 8 << false << "";
    // I centring: h + k + l even.
    QTest::newRow("Fe {100}") << "alpha-iron.cif" << QList{1, 0, 0} << 6 << true << "{2 0 0}";
    // The sum 1 + 1 + 0 = 2 is even, so the family absent in copper is present in iron.
    QTest::newRow("Fe {110}") << "alpha-iron.cif" << QList{1, 1, 0} << 12 << false << "";
    QTest::newRow("Fe {200}") << "alpha-iron.cif" << QList{2, 0, 0} << 6 << false << "";
    // 6_3 and the c glide: 0 0 0 l with l even; h h -2h l with l even.
    QTest::newRow("Mg {0001}") << "magnesium.cif" << QList{0, 0, 0, 1} << 2 << true << "{0 0 0 2}";
    QTest::newRow("Mg {0002}") << "magnesium.cif" << QList{0, 0, 0, 2} << 2 << false << "";
    QTest::newRow("Mg {10-10}") << "magnesium.cif" << QList{1, 0, -1, 0} << 6 << false << "";
    // l = 1 is odd and the doubled plane has l = 2. The expected text holds the typographic minus
    // sign that familySpecText() writes, not the hyphen found in the output of --info.
    QTest::newRow("Mg {11-21}") << "magnesium.cif" << QList{1, 1, -2, 1} << 12 << true
                                << "{2 2 −4 2}";
    // C centring: h + k even; the c glide: h 0 l with l even.
    QTest::newRow("diopside {100}") << "diopside.cif" << QList{1, 0, 0} << 2 << true << "{2 0 0}";
    // h + k = 0 satisfies the C centring; it is the c glide that rules out l = 1.
    QTest::newRow("diopside {001}") << "diopside.cif" << QList{0, 0, 1} << 2 << true << "{0 0 2}";
    // Four members, not two: neither the two-fold axis b nor the mirror plane leaves this normal
    // in place or just reverses it, so the group 2/m repeats it four times.
    QTest::newRow("diopside {110}") << "diopside.cif" << QList{1, 1, 0} << 4 << false << "";
    // 3_2: 0 0 0 l with l = 3n; the two-fold axes along a in 321, along [2 1 0] in 312.
    QTest::newRow("quartz {0001}") << "quartz.cif" << QList{0, 0, 0, 1} << 2 << true << "{0 0 0 3}";
    QTest::newRow("quartz {10-10}") << "quartz.cif" << QList{1, 0, -1, 0} << 6 << false << "";
    // Three members instead of six: these normals lie along the two-fold axes, and without an
    // inversion centre the opposite sides are not equivalent.
    QTest::newRow("quartz {11-20}") << "quartz.cif" << QList{1, 1, -2, 0} << 3 << false << "";
    // With the two-fold axes turned to the other set of directions the counts of this and the next
    // row are the reverse of quartz's. A reader that mixes up 321 and 312 would fail here.
    QTest::newRow("P3_112 {10-10}") << "trigonal-312.cif" << QList{1, 0, -1, 0} << 3 << false << "";
    QTest::newRow("P3_112 {11-20}") << "trigonal-312.cif" << QList{1, 1, -2, 0} << 6 << false << "";
    // R centring in hexagonal axes: -h + k + l = 3n; the c glide: h -h 0 l with l even.
    QTest::newRow("calcite {10-14}") << "calcite.cif" << QList{1, 0, -1, 4} << 6 << false << "";
    // Two conditions meet: the centring asks for l = 3n and the glide for an even l. The multiples
    // 2 to 5 each break one of them, so 6 is the first present.
    QTest::newRow("calcite {0001}")
        << "calcite.cif" << QList{0, 0, 0, 1} << 2 << true << "{0 0 0 6}";
    // The same absences whatever origin the file's operations take.
    QTest::newRow("shifted quartz {0001}")
        << "quartz-shifted-origin.cif" << QList{0, 0, 0, 1} << 2 << true << "{0 0 0 3}";
    // P4_2/mnm: h 0 0 with h even.
    QTest::newRow("rutile {100}") << "rutile.cif" << QList{1, 0, 0} << 4 << true << "{2 0 0}";
    QTest::newRow("rutile {110}") << "rutile.cif" << QList{1, 1, 0} << 4 << false << "";
    // P -1 has no centring, screw axis or glide, so no plane is absent; the inversion makes the
    // two members.
    QTest::newRow("kyanite {100}") << "kyanite.cif" << QList{1, 0, 0} << 2 << false << "";
}

void TestCrystalFile::membersAndAbsences()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, indices);
    QFETCH(int, members);
    QFETCH(bool, absent);
    QFETCH(QString, firstPresent);
    const Crystal crystal = crystalWith(loaded(crystalFile(file.toUtf8().constData())), {indices});
    const FamilySpec &family = crystal.inputs.families.front();
    QCOMPARE(int(crystal.members.front().size()), members);
    // Compared as an optional, so a missing answer fails as well: with a space group known, the
    // question has to be decided either way.
    QCOMPARE(familyAbsent(crystal.inputs, family), std::optional(absent));
    const std::optional<int> n =
        firstPresentMultiple(crystal.inputs.material->spaceGroup, family.indices);
    // With n = 2 for copper's (1 0 0) the multiple reads {2 0 0}. Without any present multiple n
    // is empty, and so must the expected text be.
    if (absent)
        QCOMPARE(n ? familySpecText(multipleOf(family, *n)) : QString(), firstPresent);
    // One family went in, so there is one note if it is absent and none otherwise.
    QCOMPARE(absenceNotes(crystal).size(), absent ? 1 : 0);
}

void TestCrystalFile::infoPrintsTheCrystal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    // The direction <1 1 0> has a member count but no "absent" entry, as reflection conditions
    // apply to planes; {1 1 1} is present and so has no "firstPresent".
    QTest::newRow("copper") << QStringList{"--cif",  crystalFile("copper.cif"),
                                           "--info", "--hkl",
                                           "1,0,0",  "--hkl",
                                           "1,1,1",  "--uvw",
                                           "1,1,0"}
                            << QByteArray(R"({"cell": {"a": 3.615, "b": 3.615, "c": 3.615,
        "alpha": 90.0, "beta": 90.0, "gamma": 90.0}, "spaceGroup": {"number": 225,
        "symbol": "F m -3 m"}, "pointGroup": "m-3m", "laueGroup": "m-3m",
        "crystalSystem": "cubic", "name": "Copper", "families": [{"indices": "{1 0 0}",
        "members": 6, "absent": true, "firstPresent": "{2 0 0}"}, {"indices": "{1 1 1}",
        "members": 8, "absent": false}, {"indices": "<1 1 0>", "members": 12}]})");
    QTest::newRow("calcite") << QStringList{"--cif", crystalFile("calcite.cif"), "--info", "--hkl",
                                            "1,0,-1,4"}
                             << QByteArray(R"({"cell": {"a": 4.9896, "b": 4.9896, "c": 17.061,
        "alpha": 90.0, "beta": 90.0, "gamma": 120.0}, "spaceGroup": {"number": 167,
        "symbol": "R -3 c:H"}, "pointGroup": "-3m", "laueGroup": "-3m",
        "crystalSystem": "trigonal", "name": "Calcite", "families": [{"indices": "{1 0 -1 4}",
        "members": 6, "absent": false}]})");
    // Without a file there is no space group, so the plane family has no "absent" entry at all,
    // and the space group and the name are null.
    QTest::newRow("a typed cell") << QStringList{"--info",        "--cell", "40,40,60,90,90,120",
                                                 "--point-group", "-3m",    "--hkl",
                                                 "1,0,-1,1"}
                                  << QByteArray(R"({"cell": {"a": 40.0, "b": 40.0, "c": 60.0,
        "alpha": 90.0, "beta": 90.0, "gamma": 120.0}, "spaceGroup": null,
        "pointGroup": "-3m", "laueGroup": "-3m", "crystalSystem": "trigonal", "name": null,
        "families": [{"indices": "{1 0 -1 1}", "members": 6}]})");
    // No arguments beyond --info: the start cube with its full symmetry m-3m and an empty list of
    // families.
    QTest::newRow("the start") << QStringList{"--info"} << QByteArray(R"({"cell": {"a": 50.0,
        "b": 50.0, "c": 50.0, "alpha": 90.0, "beta": 90.0, "gamma": 90.0}, "spaceGroup": null,
        "pointGroup": "m-3m", "laueGroup": "m-3m", "crystalSystem": "cubic", "name": null,
        "families": []})");
}

// --info prints one JSON object and exits 0, with or without a crystal.
void TestCrystalFile::infoPrintsTheCrystal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    QString why;
    const QJsonObject found = infoOf(arguments, why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QJsonObject wanted = QJsonDocument::fromJson(expected).object();
    // Text that is not valid JSON parses to an empty object. This catches a slip in the table
    // before it shows up as a difference in the program's output.
    QVERIFY(!wanted.isEmpty());
    // Objects compare by key and value, so the spaces, line breaks and order of keys in the table
    // do not matter. A key too many or too few does count, also one whose value is null.
    QVERIFY2(found == wanted,
             qPrintable(QStringLiteral("expected %1\nfound %2")
                            .arg(QString::fromUtf8(QJsonDocument(wanted).toJson()),
                                 QString::fromUtf8(QJsonDocument(found).toJson()))));
}

// --cif with --list-poles lists the crystal's members as for any cell: each
// absent family noted on standard error, the rows on standard output.
void TestCrystalFile::listPolesOfACrystal()
{
    // The designed family of --family comes first in the list, followed by the two --hkl families
    // in their order.
    const Run run = runProgram({"--cif", crystalFile("magnesium.cif"), "--list-poles", "--family",
                                "100", "--hkl", "0,0,0,1", "--hkl", "1,0,-1,0"});
    QCOMPARE(run.exitCode, 0);
    QString why;
    // One line is expected although three families are listed: {0 0 0 1} is absent because of its
    // odd l, and {1 0 -1 0} is present and must not be mentioned.
    QVERIFY2(
        oneLineNaming(run.err, {"note:", "{0 0 0 1}", "absent", "P 63/m m c", "{0 0 0 2}"}, why),
        qPrintable(why));
    // Trimmed first, because the final line end would otherwise give an empty last line and spoil
    // the count.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 6 + 2 + 6); // header, {100}, {0001}, {10-10}
    QCOMPARE(lines.front(), QByteArray(PoleListHeader));
    int basal = 0, prismatic = 0;
    for (const QByteArray &line : lines.mid(1)) {
        // Splitting at commas works because the indices inside a cell are separated by spaces.
        const QList<QByteArray> cells = line.split(',');
        // The ninth column holds theta, the angle from the vertical. The unturned c* is vertical,
        // so the basal poles lie at 0 or 180 and the prism's at 90.
        const double theta = cells[8].toDouble();
        if (cells[0] == "{0 0 0 1}")
            basal += theta == 0 || theta == 180;
        // Exact comparison is possible because the number is read back from the printed text. Each
        // true condition adds one to the counter.
        if (cells[0] == "{1 0 -1 0}")
            prismatic += theta == 90;
    }
    QCOMPARE(basal, 2);
    QCOMPARE(prismatic, 6);
}

void TestCrystalFile::stateKeepsTheCrystal_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("operationsKept"); // a group that is no setting of the tables
    QTest::newRow("quartz") << "quartz.cif" << false;
    QTest::newRow("calcite") << "calcite.cif" << false;
    // The symbol from the tables would bring back the operations about the standard origin, so
    // here the state has to carry the file's own operations to restore the crystal exactly.
    QTest::newRow("quartz about another origin") << "quartz-shifted-origin.cif" << true;
}

// A saved state keeps the crystal (not the file's path) and opens it again
// exactly, without the file; the command line's state gives the same --info.
void TestCrystalFile::stateKeepsTheCrystal()
{
    QFETCH(QString, file);
    QFETCH(bool, operationsKept);
    SavedState state;
    state.inputs.material = loaded(crystalFile(file.toUtf8().constData()));
    applyMaterial(state.inputs);
    state.inputs.euler = {10, 20, 30};
    // First half: writing and reading within this process, where the complete states can be
    // compared with ==.
    const QByteArray json = stateJson(state);
    // The name of the file must not occur anywhere in the JSON, neither alone nor as part of a
    // path.
    QVERIFY(!json.contains(file.toUtf8()));
    QCOMPARE(json.contains("\"operations\""), operationsKept);
    QString error;
    const std::optional<SavedState> read = readState(json, error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(*read == state, "the state read differs from the one written");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The program is given a copy, so that the file can be deleted without touching the test's own
    // data.
    const QString copy = folder.filePath(QStringLiteral("crystal.cif"));
    QVERIFY(QFile::copy(crystalFile(file.toUtf8().constData()), copy));
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    QCOMPARE(runProgram({"--cif", copy, "--hkl", "1,0,0", "--save-state", path}).exitCode, 0);
    // Deleted before the state is opened: if the state still needed the file, the next run would
    // fail.
    QVERIFY(QFile::remove(copy));
    QString why;
    const QJsonObject fromState = infoOf({"--state", path, "--info"}, why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QJsonObject fromFile =
        infoOf({"--cif", crystalFile(file.toUtf8().constData()), "--hkl", "1,0,0", "--info"}, why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // Equal objects mean that the cell, groups, name and the family with its absence all survived
    // the way through the state.
    QCOMPARE(fromState, fromFile);
}

// A typed cell or point group leaves a saved state's crystal; with --cif it is refused.
void TestCrystalFile::typedCellLeavesTheCrystal()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    QCOMPARE(runProgram({"--cif", crystalFile("rutile.cif"), "--save-state", path}).exitCode, 0);
    QString why;
    // The typed cell wins over the one in the state, and the space group goes with it, since it
    // belonged to the crystal that is left.
    const QJsonObject typed =
        infoOf({"--state", path, "--cell", "40,40,30,90,90,90", "--info"}, why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // A key that is missing would be undefined and not null, so this also checks that the entry is
    // still printed.
    QVERIFY(typed.value(QStringLiteral("spaceGroup")).isNull());
    QCOMPARE(typed.value(QStringLiteral("cell")).toObject().value(QStringLiteral("c")).toDouble(),
             30.0);
    // Starts from the same saved file again, without the cell typed in the run before. 4/m fits
    // the tetragonal cell kept from rutile.
    const QJsonObject grouped = infoOf({"--state", path, "--point-group", "4/m", "--info"}, why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(grouped.value(QStringLiteral("spaceGroup")).isNull());
    QCOMPARE(grouped.value(QStringLiteral("pointGroup")).toString(), QStringLiteral("4/m"));
    // Here both come from one command line and neither can be taken as the later wish, so the
    // program stops with exit code 2 and names the two options.
    const Run both =
        runProgram({"--cif", crystalFile("rutile.cif"), "--cell", "40,40,30,90,90,90"});
    QCOMPARE(both.exitCode, 2);
    QVERIFY2(oneLineNaming(both.err, {"--cif", "--cell", "one of them"}, why), qPrintable(why));
}

void TestCrystalFile::badFilesRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("words"); // besides the file's name
    const QByteArray cell = "_cell_length_a 3.615\n_cell_length_b 3.615\n_cell_length_c 3.615\n"
                            "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n";
    QTest::newRow("not CIF") << QByteArray("Copper is a metal.\n") << listed("line 1 not CIF");
    QTest::newRow("empty") << QByteArray() << listed("no data block has a cell");
    QTest::newRow("no cell") << QByteArray("data_cu\n_symmetry_space_group_name_H-M 'F m -3 m'\n")
                             << listed("no data block has a cell");
    QTest::newRow("truncated in a quoted text")
        << "data_cu\n" + cell + "_symmetry_space_group_name_H-M 'F m -3"
        << listed("line 8 not CIF");
    // Cuts the text just before the last tag; the five values left are fine, and the message must
    // name the one that is missing.
    QTest::newRow("truncated before the last angle")
        << cell.left(cell.indexOf("_cell_angle_gamma")).prepend("data_cu\n")
        << listed("has no value of _cell_angle_gamma");
    QTest::newRow("a length not a number")
        << "data_cu\n" + QByteArray(cell).replace("_cell_length_b 3.615", "_cell_length_b 3.6x") +
               "_space_group_IT_number 225\n"
        << QStringList{"line 3", "_cell_length_b is '3.6x'", "ångströms"};
    QTest::newRow("an angle out of range")
        << "data_cu\n" + QByteArray(cell).replace("_cell_angle_beta 90", "_cell_angle_beta 190") +
               "_space_group_IT_number 225\n"
        << QStringList{"line 6", "_cell_angle_beta is '190'", "between 0 and 180"};
    QTest::newRow("no space group") << "data_cu\n" + cell << listed("declares no space group");
    QTest::newRow("an unknown symbol")
        << "data_cu\n" + cell + "_symmetry_space_group_name_H-M 'P 7 2 2'\n"
        << QStringList{"line 8", "'P 7 2 2'", "no space group symbol"};
    // There are 230 space groups, so 231 is the first number past the end.
    QTest::newRow("a number out of range") << "data_cu\n" + cell + "_space_group_IT_number 231\n"
                                           << QStringList{"line 8", "'231'", "1..230"};
    QTest::newRow("an operation that is none")
        << "data_cu\n" + cell + "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-x,q,z\n"
        << QStringList{"line 8", "'-x,q,z'", "no symmetry operation"};
    // Each operation is readable by itself, but the second applied twice gives x,y+2/3,z, which is
    // not in the list, so the set is not closed.
    QTest::newRow("operations that make no group")
        << "data_cu\n" + cell + "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-x,y+1/3,z\n"
        << QStringList{"line 8", "2 operations", "make no space group"};
    // A cubic group makes a and c equivalent, which 3.615 and 3.7 contradict. The line named is
    // the cell's first, not the symbol's.
    QTest::newRow("a cell without the group's symmetry")
        << "data_cu\n" + QByteArray(cell).replace("_cell_length_c 3.615", "_cell_length_c 3.7") +
               "_symmetry_space_group_name_H-M 'F m -3 m'\n"
        << QStringList{"line 2", "does not have the symmetry", "F m -3 m"};
}

// A file that is no crystal's is refused with exit code 2 and one line naming
// the file, the line where known and what is wrong; nothing is printed or written.
void TestCrystalFile::badFilesRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, words);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bad.cif"));
    writeFile(path, text);
    const QString state = folder.filePath(QStringLiteral("state.json"));
    // Each way of using the file must refuse it alike, including the one that would write a file
    // of its own.
    for (const QStringList &mode :
         {QStringList{"--info"}, QStringList{"--list-poles"}, QStringList{"--save-state", state}}) {
        const Run run = runProgram(QStringList{"--cif", path} + mode);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QString why;
        QVERIFY2(oneLineNaming(run.err, QStringList{"--cif", "bad.cif"} + words, why),
                 qPrintable(why));
    }
    // Checked after all the runs: the refusal has to come before the state is written, so not even
    // an empty file may be left behind.
    QVERIFY(!QFile::exists(state));
    QString error;
    // The same file given to the loader directly: the file name and the single line have to come
    // from its own message, not just from what the program wraps around it.
    QVERIFY(!loadCrystal(path, error));
    QVERIFY(error.contains(QLatin1String("bad.cif")) && !error.contains(QLatin1Char('\n')));
}

STEREON_TEST(TestCrystalFile, Core);
#include "tst_crystal_file.moc"
