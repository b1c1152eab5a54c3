// SPDX-License-Identifier: MIT
// Sets of orientations read from EBSD scans and lists: each format with its
// not-indexed points, phases, grids, weights and comments, and the rows and
// files it refuses.
#include "TestMain.h"
#include "TestSupport.h"
#include "texture/OrientationFile.h"

#include <QtTest>

#include <array>
#include <cmath>

// Bunge angles in degrees.
using Angles = std::array<double, 3>;
// Registering the alias lets the data tables carry a triple in a QVariant, and it keeps the comma
// of std::array<double, 3> out of the macro's argument list.
Q_DECLARE_METATYPE(Angles)
Q_DECLARE_METATYPE(OrientationFormat)

namespace
{

QByteArray scanText(const char *name)
{
    return contentsOf(scanFile(name));
}

// Whether two Bunge triples name the same orientation (to 1e-3 degrees).
bool sameOrientation(const EulerAngles &a, const Angles &b)
{
    // The dot product of two unit quaternions is the cosine of half the turn between them. Its
    // absolute value is taken because q and -q are the same rotation, and the min keeps a rounding
    // excess above 1 from making acos return NaN. Crystal symmetry is not applied, so a
    // symmetrically equivalent orientation counts as different.
    const Quaternion p = quaternionFromEuler(a), q = quaternionFromEuler({b[0], b[1], b[2]});
    const double c = std::abs(p.q0 * q.q0 + p.q1 * q.q1 + p.q2 * q.q2 + p.q3 * q.q3);
    return 2 * std::acos(std::min(1.0, c)) * 180 / 3.141592653589793 < 1e-3;
}

} // namespace

class TestOrientationFiles : public QObject
{
    Q_OBJECT

private slots:
    void formatsByName_data();
    void formatsByName();
    void readsScans_data();
    void readsScans();
    void refusesBadText_data();
    void refusesBadText();
    void phaseSetsTheCrystal_data();
    void phaseSetsTheCrystal();
};

void TestOrientationFiles::formatsByName_data()
{
    QTest::addColumn<QString>("name");
    // An int rather than the enum, so that one column can also hold the case of no format.
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("ang") << "scan.ang" << int(OrientationFormat::Ang);
    // Upper case checks that the extension is matched whatever its case.
    QTest::newRow("CTF") << "SCAN.CTF" << int(OrientationFormat::Ctf);
    QTest::newRow("csv") << "grains.csv" << int(OrientationFormat::Plain);
    // The dot in the directory's name must not be taken for the start of the extension.
    QTest::newRow("txt") << "a.b/grains.txt" << int(OrientationFormat::Plain);
    QTest::newRow("other") << "grains.dat" << -1;
    // A bare name without a dot has no extension, even when it spells one.
    QTest::newRow("none") << "ang" << -1;
}

void TestOrientationFiles::formatsByName()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const std::optional<OrientationFormat> found = orientationFormatOf(name.toStdString());
    QCOMPARE(found ? int(*found) : -1, format);
}

void TestOrientationFiles::readsScans_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<OrientationFormat>("format");
    QTest::addColumn<int>("phase");      // asked for; 0 none
    QTest::addColumn<int>("read");       // the phase read
    QTest::addColumn<int>("count");      // orientations
    QTest::addColumn<int>("notIndexed"); // points left out
    QTest::addColumn<int>("points");     // rows
    QTest::addColumn<int>("grid");       // points of the header's grid
    QTest::addColumn<Angles>("first");   // the first orientation, Bunge degrees
    QTest::addColumn<double>("lastWeight");
    const auto ang = OrientationFormat::Ang, ctf = OrientationFormat::Ctf,
               plain = OrientationFormat::Plain;
    // Radians in the file: (0, 45 deg, 0) is 0 0.78540 0; CI -1 is not indexed.
    QTest::newRow(".ang, one phase")
        << "nickel.ang" << ang << 0 << 1 << 5 << 1 << 6 << 6 << Angles{0, 0, 0} << 1.0;
    // 3 + 2 + 3 points of a hexagonal grid; austenite (2) has 5 of the 7 indexed.
    QTest::newRow(".ang, the most indexed phase")
        << "two-phases.ang" << ang << 0 << 2 << 5 << 0 << 8 << 8 << Angles{5.7296, 11.4592, 17.1887}
        << 1.0;
    // The 8 rows are 5 of phase 2, 2 of phase 1 and 1 not indexed. That last one counts against
    // phase 1 alone, so the row above expects 0 left out and this one 1.
    QTest::newRow(".ang, phase 1 asked for")
        << "two-phases.ang" << ang << 1 << 1 << 2 << 1 << 8 << 8 << Angles{0, 0, 0} << 1.0;
    // A header that promises 9 points over 6 rows is accepted. The two numbers are reported apart,
    // so the caller can see the difference.
    QTest::newRow(".ang, fewer rows than the grid")
        << "short.ang" << ang << 0 << 1 << 5 << 1 << 6 << 9 << Angles{0, 0, 0} << 1.0;
    // Degrees; phase 0 is not indexed; decimal commas.
    QTest::newRow(".ctf, the most indexed phase")
        << "steel.ctf" << ctf << 0 << 1 << 3 << 2 << 6 << 6 << Angles{0, 45, 0} << 1.0;
    // The 6 rows are 3 of phase 1, 1 of phase 2 and 2 of phase 0. Phase 0 belongs to neither
    // crystal, so both phases report the same 2 points left out, unlike in the .ang file above.
    QTest::newRow(".ctf, phase 2 asked for")
        << "steel.ctf" << ctf << 2 << 2 << 1 << 2 << 6 << 6 << Angles{30, 90, 60} << 1.0;
    // A header, comments, commas, semicolons, tabs and a weight.
    QTest::newRow(".csv") << "list.csv" << plain << 0 << 1 << 3 << 0 << 3 << 0 << Angles{0, 0, 0}
                          << 2.0;
    // A plain list has no grid, hence 0, and it is read as phase 1 although no phase is asked for.
    QTest::newRow(".txt") << "list.txt" << plain << 0 << 1 << 2 << 0 << 2 << 0 << Angles{10, 20, 30}
                          << 1.0;
}

void TestOrientationFiles::readsScans()
{
    QFETCH(QString, file);
    QFETCH(OrientationFormat, format);
    QFETCH(int, phase);
    QFETCH(int, read);
    QFETCH(int, count);
    QFETCH(int, notIndexed);
    QFETCH(int, points);
    QFETCH(int, grid);
    QFETCH(Angles, first);
    QFETCH(double, lastWeight);
    const QByteArray text = scanText(file.toUtf8().constData());
    QVERIFY(!text.isEmpty());
    OrientationFileProblem problem;
    // The view borrows the bytes of text, which outlives the call. A phase of 0 in the table
    // becomes nullopt, which leaves the choice to the reader: the rows expect the phase with the
    // most indexed points.
    const std::optional<OrientationScan> scan =
        readOrientations(std::string_view(text.constData(), std::size_t(text.size())), format,
                         phase ? std::optional(phase) : std::nullopt, problem);
    // A failed check returns from the test here, so the lines below dereference scan only when it
    // holds a value.
    QVERIFY2(scan, problem.what.c_str());
    QCOMPARE(scan->phase, read);
    QCOMPARE(int(scan->set.size()), count);
    QCOMPARE(int(scan->set.notIndexed), notIndexed);
    QCOMPARE(int(scan->points), points);
    QCOMPARE(int(scan->gridPoints), grid);
    // Compared as rotations, not angle by angle: at Phi = 0 only the sum phi1 + phi2 is
    // determined, so (0, 0, 0) could come back split in another way and still be right.
    QVERIFY2(sameOrientation(eulerFromQuaternion(scan->set.quaternion(0)), first),
             qPrintable(QStringLiteral("the first orientation is not (%1, %2, %3)")
                            .arg(first[0])
                            .arg(first[1])
                            .arg(first[2])));
    // The index size() - 1 needs a set that is not empty; the count compared above is at least 1
    // in each row.
    QCOMPARE(scan->set.weight(scan->set.size() - 1), lastWeight);
}

void TestOrientationFiles::refusesBadText_data()
{
    QTest::addColumn<OrientationFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("phase");
    // Counted from 1 over the whole text, header lines included; 0 where the fault lies in the
    // file as a whole and not in one row.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    const auto ang = OrientationFormat::Ang, ctf = OrientationFormat::Ctf,
               plain = OrientationFormat::Plain;
    const QByteArray angHead = "# Phase 1\n# Symmetry 43\n";
    QTest::newRow(".ang row too short") << ang << angHead + "0 0 0 1 1 2000 0.9 1\n0 0 0 1 1\n"
                                        << 0 << 4 << "it has 5 columns, fewer than the 8 it needs";
    QTest::newRow(".ang word") << ang << angHead + "0 0 x 1 1 2000 0.9 1\n"
                               << 0 << 3 << "'x' stands where a number belongs";
    // The rows are valid, but the phase asked for is absent. The message must list the phases
    // there are, and the line is 0.
    QTest::newRow(".ang no phase 3") << ang << angHead + "0 0 0 1 1 2000 0.9 1\n"
                                     << 3 << 0 << "it has no phase 3; its phases are 1";
    // The -1 in the seventh column marks the point as not indexed. The row itself parses, but a
    // phase left without orientations is refused.
    QTest::newRow(".ang nothing indexed") << ang << angHead + "0 0 0 1 1 2000 -1 1\n"
                                          << 0 << 0 << "phase 1 has no indexed point";
    const QByteArray ctfHead = "Channel Text File\nPhases\t1\n3;3;3\t90;90;90\tX\t11\t225\n";
    QTest::newRow(".ctf no column line") << ctf << ctfHead + "1\t0\t0\n"
                                         << 0 << 0 << "no column line";
    // The first Euler angle holds a letter O. A parser that stopped at the first character it
    // could not use would take it for 1, so the whole field has to be a number.
    QTest::newRow(".ctf word")
        << ctf
        << ctfHead + "Phase\tX\tY\tBands\tError\tEuler1\tEuler2\tEuler3\tMAD\tBC\tBS\n"
                     "1\t0\t0\t8\t0\t1O.5\t0\t0\t0.5\t150\t160\n"
        << 0 << 5 << "'1O.5' stands where a number belongs";
    QTest::newRow(".csv two angles") << plain << QByteArray("1,2,3\n4,5\n") << 0 << 2
                                     << "it has 2 columns, fewer than the 3 it needs";
    // A plain row has three angles, or four columns with a weight; a fifth is refused rather than
    // ignored.
    QTest::newRow(".csv five columns")
        << plain << QByteArray("1,2,3,4,5\n") << 0 << 1 << "it has 5 columns";
    QTest::newRow(".csv weight 0")
        << plain << QByteArray("1,2,3,0\n") << 0 << 1 << "the weight '0' is not above 0";
    // Comments alone give no orientation, and the message names phase 1, the phase a plain list is
    // read as.
    QTest::newRow(".csv empty") << plain << QByteArray("# nothing\n") << 0 << 0
                                << "phase 1 has no indexed point";
}

void TestOrientationFiles::refusesBadText()
{
    QFETCH(OrientationFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(int, phase);
    QFETCH(int, line);
    QFETCH(QString, says);
    OrientationFileProblem problem;
    QVERIFY(!readOrientations(std::string_view(text.constData(), std::size_t(text.size())), format,
                              phase ? std::optional(phase) : std::nullopt, problem));
    QCOMPARE(int(problem.line), line);
    // Only a part of the message is matched, so the words around it may change; on a failure the
    // full message is printed.
    QVERIFY2(QString::fromStdString(problem.what).contains(says), problem.what.c_str());
}

void TestOrientationFiles::phaseSetsTheCrystal_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("group"); // the Laue group's symbol
    QTest::addColumn<double>("ratio");  // c / a of the cell drawn
    QTest::addColumn<double>("gamma");
    // The headers' cells and codes: TSL 43 and Oxford's 11 are m-3m, Oxford's 9
    // is 6/mmm; magnesium's c / a = 5.211 / 3.209.
    QTest::newRow(".ang, nickel") << "nickel.ang" << 1 << "m-3m" << 1.0 << 90.0;
    QTest::newRow(".ctf, iron") << "steel.ctf" << 1 << "m-3m" << 1.0 << 90.0;
    // The ratio is about 1.6239, and gamma = 120 checks that the cell stays hexagonal.
    QTest::newRow(".ctf, magnesium") << "steel.ctf" << 2 << "6/mmm" << 5.211 / 3.209 << 120.0;
}

// A scan's phase gives the crystal its cell, built exactly with the true
// axial ratio, and its Laue group.
void TestOrientationFiles::phaseSetsTheCrystal()
{
    QFETCH(QString, file);
    QFETCH(int, phase);
    QFETCH(QString, group);
    QFETCH(double, ratio);
    QFETCH(double, gamma);
    const QByteArray text = scanText(file.toLatin1().constData());
    OrientationFileProblem problem;
    // The temporary string lives until the call returns. The format is dereferenced unchecked, so
    // a file added to the table must have a known extension.
    const std::optional<OrientationScan> scan = readOrientations(
        text.toStdString(), *orientationFormatOf(file.toStdString()), phase, problem);
    QVERIFY2(scan, problem.what.c_str());
    CrystalInputs inputs;
    // Phases are numbered from 1 in the files and from 0 in the vector: phase 2 of steel.ctf is
    // phases[1].
    applyPhase(scan->phases[std::size_t(phase - 1)], inputs);
    QVERIFY(inputs.pointGroup);
    QCOMPARE(QString::fromUtf8(pointGroupSymbol(*inputs.pointGroup)), group);
    QCOMPARE(inputs.construction, Construction::Exact);
    // Only the ratio of the edges is compared, so the test does not fix the scale at which the
    // cell is drawn.
    QVERIFY2(std::abs(inputs.cell.edgeC / inputs.cell.edgeA - ratio) < 1e-5,
             qPrintable(QStringLiteral("c / a = %1").arg(inputs.cell.edgeC / inputs.cell.edgeA)));
    QCOMPARE(inputs.cell.edgeA, inputs.cell.edgeB);
    QCOMPARE(double(inputs.cell.gamma), gamma);
}

STEREON_TEST(TestOrientationFiles, None);
#include "tst_orientation_files.moc"
