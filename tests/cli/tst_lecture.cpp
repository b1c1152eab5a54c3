// SPDX-License-Identifier: MIT
// The lecture file through the real program: a slide's state, held in the
// lecture or in a state file beside it, gives what the same state gives
// through --state; a lecture that is not valid, and a --slide it has not, are
// refused with one line naming the field as a path from the lecture, exit
// code 2 and nothing written.
#include "ProgramRun.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "io/StateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Three states unlike one another: a turned triclinic cell with a family, a
// hexagonal cell with four-index families under 6/m, an exact cube on the
// Schmidt net with its plane shown.
SavedState slideState(int k)
{
    SavedState state;
    CrystalInputs &in = state.inputs;
    if (k == 0) {
        in.cell = {30, 45, 60, 70, 100, 120};
        in.euler = {30, 45, 60};
        in.family = 2;
        in.families = {FamilySpec{PoleKind::Plane, {1, 2, 3}, std::nullopt}};
    } else if (k == 1) {
        in.cell = {30, 30, 50, 90, 90, 120};
        in.euler = {10.25, 20.5, 300.125};
        FamilyProblem problem = FamilyProblem::None;
        in.families = {*familyFromIndices(PoleKind::Plane, {1, 0, -1, 2}, in.cell, problem),
                       *familyFromIndices(PoleKind::Direction, {2, -1, -1, 0}, in.cell, problem)};
        in.pointGroup = PointGroup::C6h;
    } else {
        in.construction = Construction::Exact;
        in.euler = {0, 54.7356, 45};
        in.showPlane = true;
        in.family = 3;
        state.net = Net::EqualArea;
    }
    return state;
}

// A lecture of the given slides' JSON texts.
QByteArray lectureOf(const QByteArrayList &slides)
{
    return "{\"format\": \"stereon-lecture\", \"version\": 1, \"slides\": [" + slides.join(", ") +
           "]}";
}

// The three slides: the first held in the lecture with a title, the second in
// a state file beside it, the third in a folder below it without a title.
QByteArray threeSlides()
{
    return lectureOf(
        {"{\"title\": \"A triclinic cell\", \"state\": " + stateJson(slideState(0)) + "}",
         R"({"title": "Hexagonal", "file": "hexagonal.json"})", R"({"file": "states/cube.json"})"});
}

// Writes the lecture `text` as lecture.json in `folder` with the state files
// its slides name; the states also as slide1.json .. slide3.json.
void writeLecture(const QTemporaryDir &folder, const QByteArray &text)
{
    QVERIFY(folder.isValid() && QDir(folder.path()).mkpath(QStringLiteral("states")));
    writeFile(folder.filePath(QStringLiteral("lecture.json")), text);
    writeFile(folder.filePath(QStringLiteral("hexagonal.json")), stateJson(slideState(1)));
    writeFile(folder.filePath(QStringLiteral("states/cube.json")), stateJson(slideState(2)));
    for (int k = 0; k < 3; ++k)
        writeFile(folder.filePath(QStringLiteral("slide%1.json").arg(k + 1)),
                  stateJson(slideState(k)));
}

} // namespace

class TestLecture : public QObject
{
    Q_OBJECT

private slots:
    void slideListedAsItsState_data();
    void slideListedAsItsState();
    void refusals_data();
    void refusals();
};

void TestLecture::slideListedAsItsState_data()
{
    QTest::addColumn<int>("slide");
    QTest::addColumn<QString>("options"); // given after the lecture or the state
    QTest::newRow("1, in the lecture") << 1 << QString();
    QTest::newRow("2, a file beside the lecture") << 2 << QString();
    QTest::newRow("3, a file in a folder below") << 3 << QString();
    QTest::newRow("2, changed by later options")
        << 2 << QStringLiteral("--euler 10,20,30 --family 110 --net wulff");
    QTest::newRow("3, changed by later options")
        << 3 << QStringLiteral("--cell 40,40,60,90,90,90 --hkl 1,1,2");
}

void TestLecture::slideListedAsItsState()
{
    QFETCH(int, slide);
    QFETCH(QString, options);
    QTemporaryDir folder, elsewhere; // run elsewhere: file slides are found beside the lecture
    QVERIFY(folder.isValid() && elsewhere.isValid());
    writeLecture(folder, threeSlides());
    if (QTest::currentTestFailed())
        return;
    const QStringList later = listed(options) << QStringLiteral("--list-poles");
    const Run expected =
        runProgram(QStringList{QStringLiteral("--state"),
                               folder.filePath(QStringLiteral("slide%1.json").arg(slide))} +
                       later,
                   elsewhere.path());
    QCOMPARE(expected.exitCode, 0);
    const Run found = runProgram(QStringList{QStringLiteral("--lecture"),
                                             folder.filePath(QStringLiteral("lecture.json")),
                                             QStringLiteral("--slide"), QString::number(slide)} +
                                     later,
                                 elsewhere.path());
    QVERIFY2(found.err.isEmpty(), found.err.constData());
    QCOMPARE(found.exitCode, 0);
    QCOMPARE(found.out, expected.out);
    QVERIFY(found.out.count('\n') > 1);
}

void TestLecture::refusals_data()
{
    QTest::addColumn<QByteArray>("lecture");
    QTest::addColumn<QString>("arguments"); // before --save-state; L is the lecture's path
    QTest::addColumn<QString>("fragment");

    const QByteArray state = stateJson(slideState(0));
    const QByteArray good = "{\"state\": " + state + "}";
    const QString open = QStringLiteral("--lecture L");
    QByteArray wideCell = state;
    wideCell.replace("\"a\": 30", "\"a\": 70");
    QByteArray noFamilies = state;
    noFamilies.replace("\"families\": [", "\"families\": 3, \"was\": [");
    QByteArray noFormat = state;
    noFormat.replace("\"format\": \"stereon-state\",", "");

    QTest::newRow("not JSON") << QByteArray("{\"format\": \"stereon-lecture\", ") << open
                              << "not JSON";
    QTest::newRow("a state file")
        << state << open << "format: got the text 'stereon-state'; it takes \"stereon-lecture\"";
    QTest::newRow("a later version")
        << QByteArray(R"({"format": "stereon-lecture", "version": 2, "slides": []})") << open
        << "version: 2 is written by a later version";
    QTest::newRow("the version as text")
        << QByteArray(R"({"format": "stereon-lecture", "version": "1", "slides": []})") << open
        << "version: got the text";
    QTest::newRow("no slides") << QByteArray(R"({"format": "stereon-lecture", "version": 1})")
                               << open << "slides: missing";
    QTest::newRow("no slide in slides") << lectureOf({}) << open << "slides: got an empty array";
    QTest::newRow("a slide not an object") << lectureOf({good, "3"}) << open << "slides[1]: got 3";
    QTest::newRow("a slide of neither state nor file")
        << lectureOf({good, R"({"title": "x"})"}) << open
        << "slides[1]: has neither state nor file";
    QTest::newRow("a slide of both")
        << lectureOf({"{\"file\": \"slide1.json\", \"state\": " + state + "}"}) << open
        << "slides[0]: has both state and file";
    QTest::newRow("a title not a text") << lectureOf({"{\"title\": 5, \"state\": " + state + "}"})
                                        << open << "slides[0].title: got 5";
    QTest::newRow("a cell's edge out of range")
        << lectureOf({good, good, "{\"state\": " + wideCell + "}"}) << open
        << "slides[2].state.cell.a: got 70; it takes a whole number 20..60";
    QTest::newRow("families not an array") << lectureOf({"{\"state\": " + noFamilies + "}"}) << open
                                           << "slides[0].state.families: got 3";
    QTest::newRow("a state without its format") << lectureOf({"{\"state\": " + noFormat + "}"})
                                                << open << "slides[0].state.format: missing";
    QTest::newRow("no such file") << lectureOf({good, R"({"file": "missing.json"})"}) << open
                                  << "slides[1].file: no such file 'missing.json'";
    QTest::newRow("a file that is no state")
        << lectureOf({R"({"file": "lecture.json"})"}) << open
        << "slides[0].file: 'lecture.json': format: got the text 'stereon-lecture'";
    QTest::newRow("a file name not a text")
        << lectureOf({R"({"file": true})"}) << open << "slides[0].file: got true";
    QTest::newRow("--slide without --lecture")
        << threeSlides() << QStringLiteral("--slide 1") << "--slide: goes only with --lecture";
    QTest::newRow("--slide past the last")
        << threeSlides() << QStringLiteral("--lecture L --slide 4") << "--slide: 4 is outside 1..3";
    QTest::newRow("--slide 0") << threeSlides() << QStringLiteral("--lecture L --slide 0")
                               << "--slide: 0 is outside 1..3";
    QTest::newRow("--slide not a number")
        << threeSlides() << QStringLiteral("--lecture L --slide two")
        << "--slide: 'two' is not a whole number";
    QTest::newRow("--lecture with --state")
        << threeSlides() << QStringLiteral("--lecture L --state slide1.json") << "give one of them";
}

void TestLecture::refusals()
{
    QFETCH(QByteArray, lecture);
    QFETCH(QString, arguments);
    QFETCH(QString, fragment);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeLecture(folder, lecture);
    if (QTest::currentTestFailed())
        return;
    QStringList given = listed(arguments);
    given.replaceInStrings(QStringLiteral("L"), folder.filePath(QStringLiteral("lecture.json")));
    const QString written = folder.filePath(QStringLiteral("written.json"));
    const Run run = runProgram(given << QStringLiteral("--save-state") << written, folder.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QString why;
    QVERIFY2(oneLineNaming(run.err, {fragment}, why), qPrintable(why));
    QVERIFY2(!QFileInfo::exists(written), "a state was written from a refused lecture");
}

STEREON_TEST(TestLecture, Core);
#include "tst_lecture.moc"
