// SPDX-License-Identifier: MIT
// Generated textures on the command line: --texture, --count and --seed with
// --list-orientations print the same rows on every run, and every bad value
// is refused in one line.
#include "ProgramRun.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QTest>

class TestTextureList : public QObject
{
    Q_OBJECT

private slots:
    void listsTheSet();
    void sameSeedSameRows();
    void badOptions_data();
    void badOptions();
};

// Goss, sharp: Bunge (0, 45, 0) three times, with weight 1.
void TestTextureList::listsTheSet()
{
    const Run run = runProgram({"--texture", "goss:1:0", "--count", "3", "--list-orientations"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(run.out, QByteArray("phi1,Phi,phi2,weight\n0.0000,45.0000,0.0000,1.0000\n"
                                 "0.0000,45.0000,0.0000,1.0000\n0.0000,45.0000,0.0000,1.0000\n"));
}

void TestTextureList::sameSeedSameRows()
{
    const QStringList arguments{"--texture", "cube,random:0.5", "--count", "70000",
                                "--list-orientations"};
    const Run first = runProgram(arguments + QStringList{"--seed", "9"});
    const Run again = runProgram(arguments + QStringList{"--seed", "9"});
    const Run other = runProgram(arguments + QStringList{"--seed", "10"});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.out.count('\n'), 70001); // more rows than one piece of the output holds
    QVERIFY(first.out == again.out);
    QVERIFY(first.out != other.out);
    const Run defaults = runProgram({"--texture", "cube", "--list-orientations"});
    QCOMPARE(defaults.out.count('\n'), 10001);
    QVERIFY(defaults.out == runProgram({"--texture", "cube", "--list-orientations", "--seed", "1",
                                        "--count", "10000"})
                                .out);
}

void TestTextureList::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("unknown component")
        << listed("--texture cubic --list-orientations") << listed("--texture 'cubic' cube");
    QTest::newRow("weight not above 0")
        << listed("--texture cube:0 --list-orientations") << listed("--texture weight '0'");
    QTest::newRow("count 0") << listed("--texture cube --count 0 --list-orientations")
                             << listed("--count '0' 1..10000000");
    QTest::newRow("count too many") << listed("--texture cube --count 10000001 --list-orientations")
                                    << listed("--count '10000001' 1..10000000");
    QTest::newRow("count a word") << listed("--texture cube --count ten --list-orientations")
                                  << listed("--count 'ten'");
    QTest::newRow("negative seed")
        << listed("--texture cube --seed -1 --list-orientations") << listed("--seed '-1'");
    QTest::newRow("count alone") << listed("--count 5 --list-orientations")
                                 << listed("--count --texture");
    QTest::newRow("listing alone")
        << listed("--list-orientations") << listed("--list-orientations --texture");
    QTest::newRow("texture without a listing")
        << listed("--texture cube") << listed("--texture --list-orientations");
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
    QVERIFY2(oneLineNaming(run.err, words, why), qPrintable(why));
}

STEREON_TEST(TestTextureList, Core);
#include "tst_texture_list.moc"
