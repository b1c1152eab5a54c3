// SPDX-License-Identifier: MIT
// The lecture's state from the main window: what is saved opens again exactly
// (the crystal with its held angles, families and group, the figure's net,
// options and window, the language), and a file that is refused changes nothing.
#include "GuiTest.h"

#include "io/StateFile.h"

#include <QFile>
#include <QTemporaryDir>

using namespace modeltest;

namespace
{

// A state far from the start in every part the file holds.
CrystalInputs LectureInputs()
{
    CrystalInputs inputs;
    // A hexagonal cell: the first two edges equal, the third different, and 120 degrees between
    // the first two.
    inputs.cell = {30, 30, 50, 90, 90, 120};
    inputs.construction = Construction::Exact;
    // Fractions the whole-number scroll bars cannot hold, so angles saved from the bars instead of
    // the model would show up as a difference.
    inputs.euler = {12.3456, 54.7356, 301.5};
    inputs.showPlane = true;
    inputs.family = 2;
    inputs.setPlaneOf(2, 4);
    // One family with four indices, the third being -(1 + 0) = -1, and one without, so both states
    // of the optional go through the file, as do both values of the last flag.
    inputs.families = {{PoleKind::Plane, {1, 0, 2}, FourIndices{1, 0, -1, 2}, true},
                       {PoleKind::Direction, {1, 0, 0}, std::nullopt, false}};
    inputs.pointGroup = PointGroup::D6h;
    inputs.chosen = PoleChoice{0, 3};
    inputs.companion = true;
    return inputs;
}

} // namespace

class TestStateMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void entriesInTheViewMenu();
    void savedStateOpensExactly();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
};

void TestStateMenu::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
}

// Gives every test the same ground: figure hidden, equal-angle net, opposite poles on. The tests
// below count on it when they check that something changed or stayed.
void TestStateMenu::init()
{
    Figure()->hide();
    QVERIFY(ResetProgram());
    Figure()->setNet(Net::EqualAngle);
    Figure()->setOppositePoles(true);
}

void TestStateMenu::entriesInTheViewMenu()
{
    const std::pair<const char *, QKeySequence> entries[] = {
        {"saveStateAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"openStateAction", QKeySequence(Qt::CTRL | Qt::Key_O)}};
    for (auto [name, keys] : entries) {
        QAction *action = Form1->findChild<QAction *>(QLatin1String(name));
        QVERIFY2(action, name);
        QVERIFY2(Form1->viewMenu->actions().contains(action), name);
        QCOMPARE(action->shortcut(), keys);
        // An action that sits only in a menu is not in the window's own list; it must be added to
        // both.
        QVERIFY2(Form1->actions().contains(action), "its shortcut works in the whole window");
    }
}

// Sets a state, saves it, puts everything back to other values, then opens the file and compares.
void TestStateMenu::savedStateOpensExactly()
{
    const CrystalInputs lecture = LectureInputs();
    Form1->crystalModel()->setInputs(lecture);
    Figure()->setNet(Net::EqualArea);
    Figure()->setOppositePoles(false);
    // Switches from the Polish of the start to English, so the language too differs from its start
    // value.
    ClickLanguage();
    ShowFigure();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    // An empty string means success; otherwise it holds the error's text, which the check prints.
    const QString saved = Form1->saveStateTo(path);
    QVERIFY2(saved.isEmpty(), qPrintable(saved));

    // Everything saved is now set to something else, so a part the file failed to restore cannot
    // pass by being left over.
    QVERIFY(ResetProgram());
    Figure()->hide();
    Figure()->setNet(Net::EqualAngle);
    Figure()->setOppositePoles(true);
    const QString opened = Form1->openStateFrom(path);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));

    // The comparison is exact, fractions included, so moving the scroll bars while opening must
    // not write their rounded values back to the crystal.
    QVERIFY2(Form1->crystalModel()->inputs() == lecture, "the crystal differs from the saved one");
    QCOMPARE(View()->crystal().inputs.euler, lecture.euler);
    QCOMPARE(Figure()->options().net, Net::EqualArea);
    QCOMPARE(Figure()->options().oppositePoles, false);
    QVERIFY(programLanguage().english());
    QVERIFY(Figure()->isVisible());
    // The bars show the angles rounded to whole degrees: 12.3456 gives 12, 54.7356 gives 55 and
    // 301.5 gives 302.
    QCOMPARE(Form1->SBfi1->value(), 12);
    QCOMPARE(Form1->SBFI->value(), 55);
    QCOMPARE(Form1->SBfi2->value(), 302);
    QVERIFY(Form1->CBhkl_visible->isChecked());
}

void TestStateMenu::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("names"); // what the line must name
    // The text breaks off after the colon, so it cannot be parsed at all; the next row parses, and
    // only its version is refused.
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << QStringLiteral("JSON");
    QTest::newRow("a later version")
        << QByteArray("{\"format\": \"stereon-state\", \"version\": 99}")
        << QStringLiteral("version");
    // Empty text tells the test to write no file, so the message must name the path that could not
    // be opened.
    QTest::newRow("no file") << QByteArray() << QStringLiteral("lecture.json");
}

void TestStateMenu::refusedFileChangesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, names);
    // Away from the start values and with a fraction, so both a reset and a rounding of the
    // crystal would be noticed.
    Form1->crystalModel()->setEuler({10.5, 20, 30});
    const CrystalInputs before = Form1->crystalModel()->inputs();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    if (!text.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // write returns the number of bytes written, or -1 on an error, so a short file cannot
        // pass for the intended one.
        QCOMPARE(file.write(text), text.size());
    }
    const QString refused = Form1->openStateFrom(path);
    // Since success is an empty string, requiring the name also proves that the file was refused.
    QVERIFY2(refused.contains(names) && !refused.contains(QLatin1Char('\n')),
             qPrintable(
                 QStringLiteral("expected one line naming %1, found \"%2\"").arg(names, refused)));
    QVERIFY2(Form1->crystalModel()->inputs() == before, "the crystal changed");
    // The language and the figure are still as init left them: Polish and hidden.
    QVERIFY(!programLanguage().english());
    QVERIFY(!Figure()->isVisible());
}

STEREON_TEST(TestStateMenu, Program);
#include "tst_state_menu.moc"
