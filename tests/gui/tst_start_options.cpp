// SPDX-License-Identifier: MIT
// The command line's start state on the real window: each option sets its
// control as the user would, so the value labels, the plane group's enabled
// state, the texts and the model follow; without options nothing changes.
#include "GuiTest.h"
#include "TestSupport.h"

#include "app/CommandLine.h"
#include "io/StateFile.h"
#include "model/Crystal.h"
#include "ui/PoleFigureWindow.h"
#include "ui/PresentationWindow.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace modeltest;

namespace
{

// Puts a program name in front, because the parser takes a whole command line with the name as its
// first entry. Options that it rejects are an error in the test itself, so qFatal ends the process
// instead of failing one row.
StartOptions parsed(const QStringList &options)
{
    QString error;
    const std::optional<StartOptions> result =
        parseCommandLine(QStringList{QStringLiteral("stereon")} + options, error);
    if (!result)
        qFatal("bad options in the test: %s", qPrintable(error));
    return *result;
}

// The scroll bars' start values, A to phi2.
QList<int> startValues()
{
    QList<int> values;
    for (const TBar &bar : Bars)
        values << bar.reset;
    return values;
}

} // namespace

// Most tests follow one path: options are parsed, turned into a SavedState and applied to a window
// that init has just made, and then the controls and the model are compared with the row. The
// lecture test differs, as it hands its state to CreateForms and so replaces that window. The
// language object is shared by successive windows, so cleanup has to set it back.
class TestStartOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noOptionsChangeNothing();
    void controlsFollowOptions_data();
    void controlsFollowOptions();
    void poleFigureFollowsOptions_data();
    void poleFigureFollowsOptions();
    void lectureOpensItsPresentation();
};

// Qt Test calls this before each test function and again before each data row, so no row sees
// controls left over from another.
void TestStartOptions::init()
{
    CreateForms();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void TestStartOptions::cleanup()
{
    // Runs after a failed test too, so Form1 is tested first. The click must come before
    // DestroyForms, as it needs the button.
    if (Form1 && programLanguage().english())
        Form1->Button1->click(); // the next window starts in Polish, as every start does
    DestroyForms();
}

// The designed start: no handler runs, the window and the model stay as they are.
void TestStartOptions::noOptionsChangeNothing()
{
    const Crystal before = currentCrystal();
    // Both spies have to exist before applyState, since they count only signals sent after their
    // construction. Counts of zero prove more than equal values: a change that was made and undone
    // would also show.
    QSignalSpy modelChanges(Form1->crystalModel(), &CrystalModel::changed);
    QSignalSpy languageChanges(&programLanguage(), &ProgramLanguage::changed);

    Form1->applyState(savedState(parsed({})));

    QCOMPARE(modelChanges.count(), 0);
    QCOMPARE(languageChanges.count(), 0);
    for (int k = 0; k < BarCount; ++k) {
        QCOMPARE(BarWidget(k)->value(), Bars[k].reset);
        QCOMPARE(BarLabel(k)->text(), QString::number(Bars[k].reset));
    }
    QVERIFY(!Form1->CBhkl_visible->isChecked());
    QVERIFY(!Form1->RGhkl->isEnabled());
    QVERIFY(!Form1->TBhkl->isEnabled());
    QCOMPARE(Form1->ItemIndex(), 0);
    QCOMPARE(Form1->TBhkl->value(), 1);
    QCOMPARE(Form1->Lhkl->text(), QStringLiteral("1"));
    QCOMPARE(Form1->Button1->text(), WindowText("Button1", false));
    QVERIFY(!programLanguage().english());
    QVERIFY(currentInputs() == CrystalInputs());
    const Crystal after = currentCrystal();
    // Compares bits and not rounded values, so even a recomputation with a slightly different
    // result would be noticed.
    QVERIFY(sameBits(after.corners, before.corners));
    QVERIFY(sameBits(after.plane, before.plane));
}

void TestStartOptions::controlsFollowOptions_data()
{
    QTest::addColumn<QStringList>("options");
    // In the order of Bars: the six cell values first, then the three Euler angles. A row that
    // gives no cell or no angles expects the start values there.
    QTest::addColumn<QList<int>>("values"); // the nine scroll bars, A to phi2
    QTest::addColumn<int>("family");        // 1 = {111}, 2 = {110}, 3 = {100}
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("english");

    const QList<int> start = startValues();
    QTest::newRow("cell and turn")
        << listed("--cell 30,45,60,70,100,120 --euler 30,45,60")
        << QList<int>{30, 45, 60, 70, 100, 120, 30, 45, 60} << 1 << 1 << false << false;
    // A plane can be chosen while it is hidden: the row expects family 2 and plane 5 although the
    // controls stay disabled.
    QTest::newRow("{110} 5, hidden")
        << listed("--family 110 --plane 5") << start << 2 << 5 << false << false;
    // Without --plane the family opens at plane 1.
    QTest::newRow("{110} 1, hidden") << listed("--family 110") << start << 2 << 1 << false << false;
    QTest::newRow("{111} 8, shown")
        << listed("--plane 8 --show-plane") << start << 1 << 8 << true << false;
    QTest::newRow("shown, English")
        << listed("--show-plane --english") << start << 1 << 1 << true << true;
    QTest::newRow("English") << listed("--english") << start << 1 << 1 << false << true;
    // Only the six cell values are given, so the last three entries are the angles' start value 0.
    QTest::newRow("{100} 6, shown, English, smallest cell")
        << listed("--family 100 --plane 6 --show-plane --english --cell 20,20,20,20,20,20")
        << QList<int>{20, 20, 20, 20, 20, 20, 0, 0, 0} << 3 << 6 << true << true;
    // Puts all nine bars at their upper ends together, to show that the largest values arrive
    // unclamped.
    QTest::newRow("largest values, hidden, English")
        << listed("--cell 60,60,60,160,160,160 --euler 359,359,359 --family 111 --plane 8 "
                  "--english")
        << QList<int>{60, 60, 60, 160, 160, 160, 359, 359, 359} << 1 << 8 << false << true;
}

void TestStartOptions::controlsFollowOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, values);
    QFETCH(int, family);
    QFETCH(int, plane);
    QFETCH(bool, shown);
    QFETCH(bool, english);

    Form1->applyState(savedState(parsed(options)));

    // Bar and label are read separately, because a value set without its handler would move the
    // bar and leave the old number in the label.
    for (int k = 0; k < BarCount; ++k) {
        QCOMPARE(BarWidget(k)->value(), values[k]);
        QCOMPARE(BarLabel(k)->text(), QString::number(values[k]));
    }
    QCOMPARE(Form1->CBhkl_visible->isChecked(), shown);
    QCOMPARE(ShowHkl, shown);
    QCOMPARE(Form1->RGhkl->isEnabled(), shown);
    QCOMPARE(Form1->TBhkl->isEnabled(), shown);
    QCOMPARE(Form1->Lhkl->isEnabled(), shown);
    // The radio group counts from 0, the family from 1: {100} is family 3 and item 2.
    QCOMPARE(Form1->ItemIndex(), family - 1);
    QCOMPARE(Form1->TBhkl->maximum(), ExpectedPlaneCount[family - 1]);
    QCOMPARE(Form1->TBhkl->value(), plane);
    QCOMPARE(Form1->Lhkl->text(), QString::number(plane));

    QCOMPARE(programLanguage().english(), english);
    // Three controls stand for the texts. They are found by object name, which is also the key
    // that WindowText looks up.
    for (const char *control : {"Button1", "Label1", "CBhkl_visible"})
        QCOMPARE(TextOf(Form1->findChild<QWidget *>(QLatin1String(control))),
                 WindowText(control, english));

    // The model holds what the controls show: the given plane in its family,
    // plane 1 in the others.
    const Cell cell{float(values[0]), float(values[1]), float(values[2]),
                    float(values[3]), float(values[4]), float(values[5]),
                    float(values[6]), float(values[7]), float(values[8])};
    CrystalInputs expected = inputsOf(cell, family, plane);
    // Whether the plane is shown is not among the arguments of inputsOf, so it is set here before
    // the comparison.
    expected.showPlane = shown;
    QVERIFY(currentInputs() == expected);
    // Computes the crystal afresh from the expected inputs, so derived values left from before the
    // options would differ.
    const Crystal model = currentCrystal(), computed = computeCrystal(expected);
    QVERIFY(sameBits(model.corners, computed.corners));
    QVERIFY(sameBits(model.plane, computed.plane));
}

void TestStartOptions::poleFigureFollowsOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("schmidt");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("plane");

    QTest::newRow("none") << QStringList() << false << false << 1 << 1;
    QTest::newRow("window") << listed("--pole-figure") << true << false << 1 << 1;
    // The net must be stored even though the window stays closed, so that it is in place when the
    // user opens the figure later.
    QTest::newRow("schmidt, hidden") << listed("--net schmidt") << false << true << 1 << 1;
    QTest::newRow("wulff, window")
        << listed("--net wulff --pole-figure") << true << false << 1 << 1;
    QTest::newRow("window, schmidt, {110} 4, English")
        << listed("--pole-figure --net schmidt --family 110 --plane 4 --english") << true << true
        << 2 << 4;
}

// The pole-figure window opens with the given net and shows the family and
// plane that the controls were given.
void TestStartOptions::poleFigureFollowsOptions()
{
    QFETCH(QStringList, options);
    QFETCH(bool, shown);
    QFETCH(bool, schmidt);
    QFETCH(int, family);
    QFETCH(int, plane);

    Form1->applyState(savedState(parsed(options)));

    PoleFigureWindow *figure = Form1->poleFigure;
    QCOMPARE(figure->isVisible(), shown);
    if (shown)
        QVERIFY(QTest::qWaitForWindowExposed(figure));
    // Tested for a hidden window as well, unlike the scene below, because the net is an option of
    // the window and does not wait for it to be shown.
    QCOMPARE(figure->options().net, schmidt ? Net::EqualArea : Net::EqualAngle);
    if (shown) { // a hidden figure follows the model once shown
        QCOMPARE(figure->scene().family, family);
        QCOMPARE(figure->scene().number, plane);
    }
}

// --lecture with --slide opens the presentation on that slide, its title at
// the top, the later options changing its state.
void TestStartOptions::lectureOpensItsPresentation()
{
    // The folder and the file in it are removed when this object goes out of scope, so it must
    // outlive the checks on the presentation.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The second slide differs from the default state of the first in its cell and in showing the
    // plane, so opening the wrong slide would be noticed.
    SavedState second;
    second.inputs.cell = {30, 30, 50, 90, 90, 120};
    second.inputs.showPlane = true;
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    // stateJson writes the slides' states, so the test needs no copy of that format; only the
    // frame around them is spelled out here.
    writeFile(path, "{\"format\": \"stereon-lecture\", \"version\": 1, \"slides\": ["
                    "{\"title\": \"First\", \"state\": " +
                        stateJson(SavedState()) +
                        "}, {\"title\": \"Second\", \"state\": " + stateJson(second) + "}]}");
    const StartOptions options =
        parsed({QStringLiteral("--lecture"), path, QStringLiteral("--slide"), QStringLiteral("2"),
                QStringLiteral("--euler"), QStringLiteral("10,20,30")});
    // The lecture is passed when the forms are created, so the window from init has to go first.
    // cleanup later destroys the new one.
    DestroyForms();
    CreateForms(savedState(options), options.lecture, options.slide);
    QVERIFY(Form1->presentation() && Form1->presentation()->isVisible());
    // --slide counts from 1 and slide() from 0, so option 2 gives index 1.
    QCOMPARE(Form1->slide(), std::optional<int>(1));
    QCOMPARE(Form1->presentation()->title(), QStringLiteral("Second"));
    // The slide's state comes first and the option on top: cell and shown plane stay those of the
    // second slide, and only the angles become 10, 20 and 30.
    CrystalInputs expected = second.inputs;
    expected.euler = {10, 20, 30};
    QVERIFY(currentInputs() == expected);
}

STEREON_TEST(TestStartOptions, Program);
#include "tst_start_options.moc"
