// SPDX-License-Identifier: MIT
// Generated textures on the command line: --texture, --count and --seed with
// --list-orientations print the same rows on every run, and every bad value
// is refused in one line.
#include "ProgramRun.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Runs the program with command-line arguments through runProgram() and judges it by exit code,
// standard output, standard error and, for figures, the bytes of the exported file. Successful
// runs must exit with 0, refused ones with 2 and an empty standard output. Larger groups of cases
// are tables: a _data slot fills rows of arguments and expected results, and the slot of the same
// name runs once per row. The tests keep no state in the class, so they do not depend on one
// another or on their order.
class TestTextureList : public QObject
{
    Q_OBJECT

private slots:
    void listsTheSet();
    void sameSeedSameRows();
    // Qt Test pairs a slot with its table by name alone, the slot's name plus _data. Rename both
    // together, or the test runs without its rows and QFETCH finds no data.
    void listsAFile_data();
    void listsAFile();
    void listsTheDensity_data();
    void listsTheDensity();
    void writesTheFigure_data();
    void writesTheFigure();
    void badOptions_data();
    void badOptions();
};

// Goss, sharp: Bunge (0, 45, 0) three times, with weight 1.
void TestTextureList::listsTheSet()
{
    const Run run = runProgram({"--texture", "goss:1:0", "--count", "3", "--list-orientations"});
    // The whole output is compared, so the header, the four decimals and the final newline are
    // part of the contract. The weight is per row and is not divided by the count: three rows
    // carry 1.0000 each, not 0.3333.
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(run.out, QByteArray("phi1,Phi,phi2,weight\n0.0000,45.0000,0.0000,1.0000\n"
                                 "0.0000,45.0000,0.0000,1.0000\n0.0000,45.0000,0.0000,1.0000\n"));
}

void TestTextureList::sameSeedSameRows()
{
    // The comparison with seed 10 below needs rows that depend on the draw, hence the random part.
    // Identical rows, as in listsTheSet(), could not show that the seed had changed.
    const QStringList arguments{"--texture", "cube,random:0.5", "--count", "70000",
                                "--list-orientations"};
    const Run first = runProgram(arguments + QStringList{"--seed", "9"});
    const Run again = runProgram(arguments + QStringList{"--seed", "9"});
    const Run other = runProgram(arguments + QStringList{"--seed", "10"});
    QCOMPARE(first.exitCode, 0);
    // The header ends in a newline too, so 70000 orientations give 70001.
    QCOMPARE(first.out.count('\n'), 70001); // more rows than one piece of the output holds
    QVERIFY(first.out == again.out);
    QVERIFY(first.out != other.out);
    // Pins the defaults by output: leaving out both options must equal --seed 1 with --count
    // 10000, which is 10001 lines with the header. Changing either default breaks this test.
    const Run defaults = runProgram({"--texture", "cube", "--list-orientations"});
    QCOMPARE(defaults.out.count('\n'), 10001);
    QVERIFY(defaults.out == runProgram({"--texture", "cube", "--list-orientations", "--seed", "1",
                                        "--count", "10000"})
                                .out);
}

void TestTextureList::listsAFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("firstRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("warning"); // words of the one line on standard error, if any
    QTest::newRow(".ang") << QStringList{"--orientations", scanFile("nickel.ang")}
                          << QByteArray("0.0000,0.0000,0.0000,1.0000") << 5 << QStringList();
    // With --phase 1 only that phase's orientations count, 2 rows here. badOptions_data() uses the
    // same file to ask for a phase it lacks.
    QTest::newRow(".ang, phase 1")
        << QStringList{"--orientations", scanFile("two-phases.ang"), "--phase", "1"}
        << QByteArray("0.0000,0.0000,0.0000,1.0000") << 2 << QStringList();
    // A short scan is a warning, not a refusal: the exit code stays 0 and the rows are still
    // listed. The 6 points in the message and the 5 rows expected are different counts, so do not
    // derive one from the other.
    QTest::newRow(".ang, cut short")
        << QStringList{"--orientations", scanFile("short.ang")}
        << QByteArray("0.0000,0.0000,0.0000,1.0000") << 5
        << listed("warning: short.ang holds 6 of the 9 points of its grid");
    QTest::newRow(".ctf") << QStringList{"--orientations", scanFile("steel.ctf")}
                          << QByteArray("0.0000,45.0000,0.0000,1.0000") << 3 << QStringList();
    QTest::newRow(".csv") << QStringList{"--orientations", scanFile("list.csv")}
                          << QByteArray("0.0000,0.0000,0.0000,1.0000") << 3 << QStringList();
}

// A file's orientations of one phase, listed as the generated ones are; a
// scan with fewer points than its grid warns in one line.
void TestTextureList::listsAFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, firstRow);
    QFETCH(int, rows);
    QFETCH(QStringList, warning);
    const Run run = runProgram(arguments + QStringList{"--list-orientations"});
    QCOMPARE(run.exitCode, 0);
    // Trimming removes the last newline, which would otherwise make split() return an extra empty
    // element and put the count one too high.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + rows);
    QCOMPARE(lines.value(1), firstRow);
    QString why;
    // An empty word list means standard error must be silent, not that its content is ignored.
    if (warning.isEmpty())
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    else
        QVERIFY2(oneLineNaming(run.err, warning, why), qPrintable(why));
}

void TestTextureList::listsTheDensity_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("centre");  // the row of theta 0
    QTest::addColumn<QByteArray>("rimEast"); // theta 90, azimuth 0
    // One Cube grain, {100}, 10 degrees: (kappa + 1) / 6 = 15.32 m.r.d. at the
    // centre and at azimuth 0 on the rim, X = 100 sqrt(2) sin 45 = 100 on the
    // Schmidt net, 100 tan 45 = 100 on the Wulff net.
    QTest::newRow("Schmidt, 5 degrees")
        << listed("--texture cube:1:0 --count 1 --pole-density 1,0,0 --halfwidth 10") << 1297
        << QByteArray("0.00,0.00,0.0000,0.0000,15.3172")
        << QByteArray("90.00,0.00,100.0000,0.0000,15.3172");
    QTest::newRow("Wulff, 10 degrees, lower")
        << listed("--texture cube:1:0 --count 1 --pole-density 1,0,0 --halfwidth 10 --grid 10 "
                  "--net wulff --hemisphere lower")
        << 1 + 9 * 36 << QByteArray("0.00,0.00,0.0000,0.0000,15.3172")
        << QByteArray("90.00,0.00,100.0000,0.0000,15.3172");
    // Both expected rows stop after the comma before mrd, so for this file only the position is
    // checked and the density is left open. 30 degrees is also the coarsest grid allowed, as
    // badOptions_data() shows with its range 0.5..30.
    QTest::newRow("a file") << QStringList{"--orientations", scanFile("list.txt"),
                                           "--pole-density", "1,1,1",
                                           "--grid",         "30"}
                            << 1 + 3 * 12 << QByteArray("0.00,0.00,0.0000,0.0000,")
                            << QByteArray("90.00,0.00,100.0000,0.0000,");
}

// The density on a grid: theta 0 once, then every step to 90, each at every
// azimuth below 360; X, Y on the net.
void TestTextureList::listsTheDensity()
{
    QFETCH(QStringList, options);
    QFETCH(int, rows);
    QFETCH(QByteArray, centre);
    QFETCH(QByteArray, rimEast);
    const Run run = runProgram(options + QStringList{"--list-density"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    // This must come before the indexing below: a failed QCOMPARE leaves the function, so lines[1]
    // is never read from output that is too short.
    QCOMPARE(lines.size(), 1 + rows);
    QCOMPARE(lines[0], QByteArray("theta,azimuth,X,Y,mrd"));
    QVERIFY2(lines[1].startsWith(centre), lines[1].constData());
    // The comma after the azimuth closes the field, so the prefix matches azimuth 0 and no other
    // point of the rim.
    const auto rim = std::find_if(lines.begin(), lines.end(), [](const QByteArray &line) {
        return line.startsWith("90.00,0.00,");
    });
    // Checked before rim is dereferenced, since find_if returns end() when no row matches.
    QVERIFY(rim != lines.end());
    QVERIFY2(rim->startsWith(rimEast), rim->constData());
}

void TestTextureList::writesTheFigure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start");  // the file's first bytes
    QTest::addColumn<QStringList>("texts"); // in an SVG: the family, the bar's unit, a level
    // The hex escape ends at P, which is not a hex digit, so the literal is the byte 0x89 followed
    // by PNG.
    QTest::newRow("PNG") << "cube.png" << QStringList() << QByteArray("\x89PNG") << QStringList();
    // The angle brackets tie a level to the whole text of an SVG element. A bare 3 would also
    // match inside coordinates.
    QTest::newRow("SVG, levels given")
        << "cube.svg" << listed("--contours 0.5,3,12") << QByteArray("<?xml")
        << listed("{1 0 0} m.r.d. >0.5< >3< >12<");
    // One Cube grain has six signed {100} directions: one at the centre, four on the rim and one
    // pointing into the other hemisphere. That leaves 1 + 4 = 5 poles to draw.
    QTest::newRow("SVG, every pole") << "cube.svg" << listed("--scatter") << QByteArray("<?xml")
                                     << listed("{1 0 0} N 5 poles drawn");
    QTest::newRow("PDF, Wulff, lower") << "cube.pdf" << listed("--net wulff --hemisphere lower")
                                       << QByteArray("%PDF") << QStringList();
}

// --pole-density with --export writes the texture figure in the format of
// the file's extension, and nothing on the standard streams.
void TestTextureList::writesTheFigure()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, start);
    QFETCH(QStringList, texts);
    // Declared before the QFile, so it is destroyed after it: the file is closed before the folder
    // is removed, also when a check fails and returns early.
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // --export has to be the last word of the fixed part, because the path appended next is its
    // value. The row's own options follow the path.
    const Run run = runProgram(
        listed("--texture cube:1:0 --count 1 --pole-density 1,0,0 --halfwidth 10 --size 400 "
               "--english --export") +
        QStringList{path} + options);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.isEmpty() && run.err.isEmpty(), run.err.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith(start), bytes.left(16).constData());
    // PNG and PDF rows have no texts, so for them the loop does nothing and the first bytes are
    // the whole check.
    for (const QString &text : texts)
        QVERIFY2(bytes.contains(text.toUtf8()), qPrintable(text));
}

void TestTextureList::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("words");
    // The expected words repeat the rejected value in single quotes, so a message must show what
    // was typed as well as name the option.
    QTest::newRow("unknown component")
        << listed("--texture cubic --list-orientations") << listed("--texture 'cubic' cube");
    QTest::newRow("weight not above 0")
        << listed("--texture cube:0 --list-orientations") << listed("--texture weight '0'");
    // This row and the next sit one step outside each end of the range 1..10000000.
    QTest::newRow("count 0") << listed("--texture cube --count 0 --list-orientations")
                             << listed("--count '0' 1..10000000");
    QTest::newRow("count too many") << listed("--texture cube --count 10000001 --list-orientations")
                                    << listed("--count '10000001' 1..10000000");
    QTest::newRow("count a word") << listed("--texture cube --count ten --list-orientations")
                                  << listed("--count 'ten'");
    // The value begins with a dash, yet it must be read as the seed and refused as such, not taken
    // for another option.
    QTest::newRow("negative seed")
        << listed("--texture cube --seed -1 --list-orientations") << listed("--seed '-1'");
    QTest::newRow("count alone") << listed("--count 5 --list-orientations")
                                 << listed("--count --texture");
    QTest::newRow("listing alone")
        << listed("--list-orientations") << listed("--list-orientations --texture");
    QTest::newRow("texture without a listing")
        << listed("--texture cube") << listed("--texture --list-orientations");
    QTest::newRow("a phase the file has not")
        << QStringList{"--orientations", scanFile("two-phases.ang"), "--phase", "3",
                       "--list-orientations"}
        << listed("--orientations two-phases.ang no phase 3 phases are 1, 2");
    QTest::newRow("a phase a list has not") << QStringList{"--orientations", scanFile("list.txt"),
                                                           "--phase", "2", "--list-orientations"}
                                            << listed("--orientations list.txt no phase 2");
    QTest::newRow("unknown extension")
        << QStringList{"--orientations", crystalFile("copper.cif"), "--list-orientations"}
        << listed("--orientations copper.cif .ang, .ctf, .csv or .txt");
    QTest::newRow("phase alone") << listed("--phase 1 --list-orientations")
                                 << listed("--phase --orientations");
    QTest::newRow("texture and file") << QStringList{"--texture", "cube", "--orientations",
                                                     scanFile("list.txt"), "--list-orientations"}
                                      << listed("--texture --orientations one of them");
    QTest::newRow("density without a family")
        << listed("--texture cube --list-density") << listed("--list-density --pole-density");
    QTest::newRow("half-width 0")
        << listed("--texture cube --pole-density 1,1,1 --halfwidth 0 --list-density")
        << listed("--halfwidth '0' 1..30");
    QTest::newRow("grid too fine")
        << listed("--texture cube --pole-density 1,1,1 --grid 0.1 --list-density")
        << listed("--grid '0.1' 0.5..30");
    // The indices satisfy the four-index rule, 1 + 0 - 1 = 0, so the refusal must come from the
    // crystal not being hexagonal.
    QTest::newRow("four indices on a cube")
        << listed("--texture cube --pole-density 1,0,-1,0 --list-density")
        << listed("--pole-density hexagonal");
    QTest::newRow("family without a listing")
        << listed("--texture cube --pole-density 1,1,1 --list-orientations")
        << listed("--pole-density --list-density");
    QTest::newRow("contours without a figure")
        << listed("--texture cube --pole-density 1,1,1 --contours 1,2 --list-density")
        << listed("--contours --pole-density --export");
    QTest::newRow("contours falling")
        << listed("--texture cube --pole-density 1,1,1 --contours 2,1 --export /tmp/x.png")
        << listed("--contours '2,1' rising");
    QTest::newRow("contours a word")
        << listed("--texture cube --pole-density 1,1,1 --contours 1,two --export /tmp/x.png")
        << listed("--contours '1,two' m.r.d.");
    QTest::newRow("figure without a set") << listed("--pole-density 1,1,1 --export /tmp/x.png")
                                          << listed("--pole-density --texture --orientations");
    QTest::newRow("caption on the texture figure")
        << listed("--texture cube --pole-density 1,1,1 --caption --export /tmp/x.png")
        << listed("--caption --pole-density");
    QTest::newRow("scatter without a figure")
        << listed("--texture cube --pole-density 1,1,1 --scatter --list-density")
        << listed("--scatter --pole-density --export");
    // writesTheFigure_data() has each of these options accepted alone with an SVG export, so only
    // the combination is at fault here.
    QTest::newRow("scatter with contours")
        << listed("--texture cube --pole-density 1,1,1 --scatter --contours 1 --export /tmp/x.svg")
        << listed("--contours --scatter");
    QTest::newRow("two listings") << listed("--texture cube --list-orientations --list-poles")
                                  << listed("--list-poles --list-orientations one of them");
}

void TestTextureList::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, words);
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QString why;
    // The helper fills why, which becomes the failure text, so it has to be declared outside the
    // macro and passed in.
    QVERIFY2(oneLineNaming(run.err, words, why), qPrintable(why));
}

// The class with Q_OBJECT lives in a .cpp, so moc's output is included at the end, after the class
// definition it needs.
STEREON_TEST(TestTextureList, Core);
#include "tst_texture_list.moc"
