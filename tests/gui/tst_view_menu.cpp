// SPDX-License-Identifier: MIT
// The view's context menu and what screen readers hear: the entries with their
// shortcuts in both languages, the view's picture copied to the clipboard, the
// picture saved as PNG through a temporary file (a failed write leaves nothing behind,
// an existing file untouched, and says why), and every control's accessible
// name following the language.
#include "GuiTest.h"
#include "TestSupport.h"
#include "app/CommandLine.h"
#include "io/WholeFile.h"
#include "render/ViewPicture.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

namespace
{

// The picture of the view as it stands, DefaultViewSize pixels square; null
// where none can be drawn.
QImage ViewPicture()
{
    // The reason for a failure is dropped: callers get a null image, which then fails the
    // comparison with what was copied or saved.
    QString error;
    // Drawn anew from the view's present crystal, camera, style and message, so it matches a
    // copied or saved picture as long as the test changes none of these in between. The notice
    // shown after a copy is not among the arguments.
    return viewPicture(View()->crystal(), Camera(), View()->sceneStyle(), View()->message(),
                       Form1->OGLPanel->font(), DefaultViewSize, error)
        .value_or(QImage());
}

} // namespace

// Qt Test pairs a slot ending in _data with the test of the same name and runs that test once per
// row. The column names and types must agree with the QFETCH lines, or the test fails when it
// runs.
class TestViewMenu : public ProgramTest
{
    Q_OBJECT

private slots:
    void entriesFollowLanguage_data();
    void entriesFollowLanguage();
    void accessibleNamesFollowLanguage_data();
    void accessibleNamesFollowLanguage();
    void toolTipsNameWhatTheySet_data();
    void toolTipsNameWhatTheySet();
    void lightBackground_data();
    void lightBackground();
    void copyShowsCopied_data();
    void copyShowsCopied();
    void copyPutsPictureOnClipboard_data();
    void copyPutsPictureOnClipboard();
    void saveWritesPicture();
    void failedSaveSaysWhy();
    void pngWrittenWholeOrNotAtAll_data();
    void pngWrittenWholeOrNotAtAll();
};

void TestViewMenu::entriesFollowLanguage_data()
{
    // The texts are gathered from ViewMenuEntries in its own order; entriesFollowLanguage relies
    // on that order to match them with shortcuts.
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts");
    for (bool english : {false, true}) {
        QStringList texts;
        for (const TText &entry : ViewMenuEntries)
            texts << WindowText(entry.control, english);
        QTest::newRow(english ? "English" : "Polish") << english << texts;
    }
}

void TestViewMenu::entriesFollowLanguage()
{
    QFETCH(bool, english);
    QFETCH(QStringList, texts);
    SetLanguage(english);
    // Matched by index to the texts, hence to ViewMenuEntries: an entry added or moved there needs
    // its shortcut added or moved here. The first is Home, the second the copy, the third the
    // save.
    const QKeySequence shortcuts[] = {QKeySequence(Qt::Key_Home),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    for (int k = 0; k < texts.size(); ++k) {
        // The entry is looked up by the text it should show, so finding it is already the test of
        // the language.
        QAction *action = MenuAction(texts[k]);
        // A failed QVERIFY2 returns from the test, so the lines below never use a null action.
        QVERIFY2(action, qPrintable(QStringLiteral("no entry \"%1\"").arg(texts[k])));
        QCOMPARE(action->shortcut(), shortcuts[k]);
        QVERIFY(action->isEnabled());
    }
}

void TestViewMenu::accessibleNamesFollowLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    // Object name, Polish name, English name. The Polish and Greek letters are UTF-8 in the
    // source, hence fromUtf8 when the rows are made.
    const char *names[][3] = {
        {"OGLPanel", "Widok 3-D", "3-D view"},
        {"SBA", "Krawędź A", "Edge A"},
        {"SBB", "Krawędź B", "Edge B"},
        {"SBC", "Krawędź C", "Edge C"},
        {"Button3", "Przywróć A, B, C", "Reset A, B, C"},
        {"SBalfa", "Kąt α", "Angle α"},
        {"SBbeta", "Kąt β", "Angle β"},
        {"SBgamma", "Kąt γ", "Angle γ"},
        {"Button4", "Przywróć α, β, γ", "Reset α, β, γ"},
        {"SBfi1", "Kąt Eulera φ1", "Euler angle φ1"},
        {"SBFI", "Kąt Eulera Φ", "Euler angle Φ"},
        {"SBfi2", "Kąt Eulera φ2", "Euler angle φ2"},
        {"Button5", "Przywróć φ1, Φ, φ2", "Reset φ1, Φ, φ2"},
        {"TBhkl", "Numer powierzchni", "Surfaces number"},
    };
    for (const auto &name : names)
        QTest::newRow(name[0]) << QString::fromUtf8(name[0]) << QString::fromUtf8(name[1])
                               << QString::fromUtf8(name[2]);
    // Controls with texts of their own are named by them.
    for (const char *control : {"CBhkl_visible", "Button1", "Button2"})
        QTest::newRow(control) << QString::fromLatin1(control) << WindowText(control, false)
                               << WindowText(control, true);
}

// Starts in Polish without setting it, goes to English and back. The return trip shows that a name
// is not merely changed once but follows the language both ways.
void TestViewMenu::accessibleNamesFollowLanguage()
{
    QFETCH(QString, control);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    // Found by object name, so a control renamed in the form must be renamed in the table too.
    QWidget *widget = Form1->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Queried once and asked again after each switch of language: the interface has to give the
    // current name, not one kept from the time of the query.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), polish);
    SetLanguage(true);
    QCOMPARE(accessible->text(QAccessible::Name), english);
    SetLanguage(false);
    QCOMPARE(accessible->text(QAccessible::Name), polish);
}

void TestViewMenu::toolTipsNameWhatTheySet_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("holds");
    QTest::addColumn<QStringList>("lacks");
    // Turns a row's words into a list, reading them as UTF-8 so that the Greek letters survive.
    const auto list = [](std::initializer_list<const char *> words) {
        QStringList texts;
        for (const char *word : words)
            texts << QString::fromUtf8(word);
        return texts;
    };
    // The words a control's tool tip must hold in each language; those in lacks are forbidden in
    // both.
    struct Tip {
        const char *control;
        std::initializer_list<const char *> polish, english, lacks;
    };
    // Each Euler bar's tip names its own angle and neither other one (φ and Φ
    // are different letters).
    const Tip tips[] = {
        {"Button3", {"A, B, C", "krawędzie"}, {"A, B, C", "edges"}, {"α", "φ"}},
        {"Button4", {"α, β, γ", "kąty"}, {"α, β, γ", "angles"}, {"A, B", "φ"}},
        {"Button5", {"φ1, Φ, φ2", "orientację"}, {"φ1, Φ, φ2", "orientation"}, {"α", "A, B"}},
        {"SBfi1", {"φ1", "pierwszy", "z"}, {"φ1", "first", "z"}, {"φ2", "Φ"}},
        {"SBFI", {"Φ", "drugi", "x"}, {"Φ", "second", "x"}, {"φ1", "φ2"}},
        {"SBfi2", {"φ2", "trzeci", "z"}, {"φ2", "third", "z"}, {"φ1", "Φ"}},
    };
    // Six tips in two languages make twelve rows, tagged for instance "SBfi1, English".
    for (const Tip &tip : tips)
        for (bool english : {false, true})
            QTest::addRow("%s, %s", tip.control, english ? "English" : "Polish")
                << QString::fromLatin1(tip.control) << english
                << list(english ? tip.english : tip.polish) << list(tip.lacks);
}

// The reset buttons' tool tips say what each resets; the Euler bars', whose
// labels both read φ, which angle each sets.
void TestViewMenu::toolTipsNameWhatTheySet()
{
    QFETCH(QString, control);
    QFETCH(bool, english);
    QFETCH(QStringList, holds);
    QFETCH(QStringList, lacks);
    SetLanguage(english);
    QWidget *widget = Form1->findChild<QWidget *>(control);
    QVERIFY(widget);
    const QString tip = widget->toolTip();
    // QString::contains heeds case by default, which this test needs: otherwise φ and Φ would
    // count as the same letter.
    for (const QString &word : holds)
        QVERIFY2(tip.contains(word),
                 qPrintable(QStringLiteral("the tool tip \"%1\" lacks \"%2\"").arg(tip, word)));
    // The forbidden words catch tips that have been swapped. Were the tip of SBfi2 put on SBfi1,
    // it would hold φ2 and fail here.
    for (const QString &word : lacks)
        QVERIFY2(!tip.contains(word),
                 qPrintable(QStringLiteral("the tool tip \"%1\" holds \"%2\"").arg(tip, word)));
}

// The entry's wording is spelled out here rather than taken from the program's own table, so a
// change of the text shows up as a missing entry.
void TestViewMenu::lightBackground_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Polish") << false << QStringLiteral("Jasne tło");
    QTest::newRow("English") << true << QStringLiteral("Light background");
}

// "Light background" in the view's menu (off at start) draws the view and its
// copied picture on white with the cell's edges dark, is kept in the state,
// and switched off brings back the black.
void TestViewMenu::lightBackground()
{
    QFETCH(bool, english);
    QFETCH(QString, entry);
    SetLanguage(english);
    QAction *light = MenuAction(entry);
    QVERIFY2(light, qPrintable(QStringLiteral("no entry \"%1\"").arg(entry)));
    QVERIFY(light->isCheckable());
    QVERIFY(!light->isChecked());
    // The pixel (2, 2) lies in the corner of the view, where the background shows. The black seen
    // now is what the white after the switch is measured against.
    QCOMPARE(Frame().pixelColor(2, 2), Black);
    QVERIFY(!Form1->state().lightView);

    // Triggering a checkable action flips it, so this call puts the light background on and the
    // same call further down takes it off.
    light->trigger();
    const QImage frame = Frame();
    QString message;
    QVERIFY2(ColourNear(frame, QPointF(2, 2), White, 0, 0, message), qPrintable(message));
    // The edge from (50, 50, 0) to (50, 50, 50), nowhere near an axis: its middle is near black.
    const QColor dark(25, 25, 25);
    QVERIFY2(ColourNear(frame, AtStartCamera(50, 50, 25), dark, 2, 30, message),
             qPrintable(message));
    // The switch must reach the saved state as well as the picture, since that is what applyState
    // later restores from.
    QVERIFY(Form1->state().lightView);

    // Emptied first, so that a picture left by an earlier copy cannot pass for the new one.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(DefaultViewSize, DefaultViewSize));
    // AtStartCamera gives places in a view 500 pixels wide, while the copy is DefaultViewSize
    // wide. A copy of 1000 pixels, say, would give a factor of 2, and a point at 250 would be
    // sought at 500. The conversion to double keeps the fraction that integer division would drop.
    const double enlarged = double(DefaultViewSize) / 500;
    QVERIFY2(ColourNear(copied, QPointF(3, 3), White, 0, 0, message), qPrintable(message));
    QVERIFY2(ColourNear(copied, AtStartCamera(50, 50, 25) * enlarged, dark, 3, 40, message),
             qPrintable(message));

    light->trigger();
    QCOMPARE(Frame().pixelColor(2, 2), Black);
    QVERIFY(!Form1->state().lightView);

    // A state with the light background puts it on, as an opened file does.
    SavedState saved = Form1->state();
    // The state was read with the light background off, so this one field is all that applyState
    // has to change. The menu's check mark must follow although nobody triggered the entry.
    saved.lightView = true;
    Form1->applyState(saved);
    QVERIFY(light->isChecked());
    QVERIFY(View()->lightBackground());
}

void TestViewMenu::copyShowsCopied_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Polish") << false << QStringLiteral("Skopiowano");
    QTest::newRow("English") << true << QStringLiteral("Copied");
}

// After a copy, the view (Ctrl+Shift+C) and the figure (Ctrl+C) say so over
// themselves, while the clipboard holds the picture without the notice.
void TestViewMenu::copyShowsCopied()
{
    QFETCH(bool, english);
    QFETCH(QString, copied);
    SetLanguage(english);
    // No pixel may have the colour of message text before the copy; otherwise the count taken
    // afterwards would not prove that the notice is there.
    QCOMPARE(MessageTextPixels(Frame()), 0);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(View()->notice(), copied);
    // The same count is taken twice: over 50 in the view's frame, where the notice is shown, and 0
    // in the picture on the clipboard.
    const int shown = MessageTextPixels(Frame());
    QVERIFY2(shown > 50, qPrintable(QStringLiteral("%1 pixels of the notice's text").arg(shown)));
    const QImage picture = QGuiApplication::clipboard()->image();
    QVERIFY2(!picture.isNull(), "nothing on the clipboard");
    QCOMPARE(MessageTextPixels(picture), 0);

    ShowFigure();
    // A key shortcut acts in the active window, so the figure has to be active before Ctrl+C is
    // sent to it.
    Figure()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Figure()));
    // The view's picture is still on the clipboard from the first half and would hide a failed
    // copy of the figure.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Figure(), Qt::Key_C, Qt::ControlModifier);
    const auto *notice = Figure()->findChild<QLabel *>(QStringLiteral("noticeLabel"));
    QVERIFY(notice);
    QVERIFY2(notice->isVisible(), "the figure shows no notice");
    QCOMPARE(notice->text(), copied);
    // A widget's geometry is given in its parent's coordinates, so this comparison means "wholly
    // inside the canvas" when the label is the canvas's child.
    QVERIFY(Figure()->canvas()->rect().contains(notice->geometry()));
    QVERIFY2(!QGuiApplication::clipboard()->image().isNull(), "nothing on the clipboard");
    // Hidden again so that the figure does not stay open and active for the tests that follow.
    Figure()->hide();
}

void TestViewMenu::copyPutsPictureOnClipboard_data()
{
    // Either "menu" or the object name of the widget that receives the keys.
    QTest::addColumn<QString>("how");
    QTest::newRow("menu entry") << QStringLiteral("menu");
    QTest::newRow("Ctrl+Shift+C in the window") << QStringLiteral("Form1");
    QTest::newRow("Ctrl+Shift+C on a scroll bar") << QStringLiteral("SBA");
}

void TestViewMenu::copyPutsPictureOnClipboard()
{
    QFETCH(QString, how);
    Form1->CBhkl_visible->click(); // a picture that differs from the start one
    QGuiApplication::clipboard()->clear();
    if (how == QLatin1String("menu")) {
        MenuAction(WindowText("copyViewAction"))->trigger();
    } else {
        // findChild searches below Form1 and would not return Form1 itself, hence the separate
        // case.
        QWidget *target = how == QLatin1String("Form1") ? static_cast<QWidget *>(Form1)
                                                        : Form1->findChild<QWidget *>(how);
        // With the focus on a scroll bar the shortcut still has to reach the window's copy action
        // instead of being taken by the control.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY2(!copied.isNull(), "nothing on the clipboard");
    // Drawn after the copy; nothing has changed the view since, so the two must agree pixel for
    // pixel.
    const QImage picture = ViewPicture();
    QCOMPARE(copied.size(), QSize(DefaultViewSize, DefaultViewSize));
    // The clipboard may hand the image back in another pixel format, so it is converted before the
    // comparison.
    QCOMPARE(copied.convertToFormat(picture.format()), picture);
}

void TestViewMenu::saveWritesPicture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("view.png"));
    Form1->CBhkl_visible->click();
    // Set up before the entry is triggered, because the dialog opens during that call and the file
    // is read straight after it. A QVERIFY in here leaves only this function, not the test.
    AnswerNextDialog([path](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        files->selectFile(path);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
    });
    MenuAction(WindowText("saveViewAction"))->trigger();
    QImage saved(path);
    QVERIFY2(!saved.isNull(), "no PNG written");
    const QImage picture = ViewPicture();
    QCOMPARE(saved.size(), QSize(DefaultViewSize, DefaultViewSize));
    QCOMPARE(saved.convertToFormat(picture.format()), picture);
    // The picture must be the folder's sole entry: a temporary file left over from writing would
    // appear beside it.
    QCOMPARE(entries(folder.path()), QStringList{"view.png"});
}

void TestViewMenu::failedSaveSaysWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder "missing" is never made, so the file cannot be created there.
    const QString path = folder.filePath(QStringLiteral("missing/view.png"));
    SetLanguage(true);
    QString said;
    // Two dialogs follow one another: the file dialog, then the message. The answer to the second
    // is set up inside the answer to the first, so that it does not meet the file dialog instead.
    AnswerNextDialog([path, &said](QWidget *dialog) {
        qobject_cast<QFileDialog *>(dialog)->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
        AnswerNextDialog([&said](QWidget *box) {
            if (auto *message = qobject_cast<QMessageBox *>(box))
                said = message->text();
            box->close();
        });
    });
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The message shows the path with the platform's separators, so the expected path is converted
    // likewise. If no message box came, the text is empty and the check fails.
    QVERIFY2(said.startsWith(QStringLiteral("Could not save the view to")) &&
                 said.contains(QDir::toNativeSeparators(path)),
             qPrintable(QStringLiteral("the message said \"%1\"").arg(said)));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(entries(folder.path()), QStringList());
}

void TestViewMenu::pngWrittenWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("target"); // relative to an empty folder
    QTest::addColumn<bool>("existing");  // a file is there before
    QTest::addColumn<bool>("picture");   // a picture to write, or none
    QTest::addColumn<bool>("written");
    QTest::newRow("new file") << QStringLiteral("view.png") << false << true << true;
    QTest::newRow("over an existing file") << QStringLiteral("view.png") << true << true << true;
    QTest::newRow("into a missing folder")
        << QStringLiteral("missing/view.png") << false << true << false;
    // A null picture must be refused before the existing file is touched, not after it has been
    // emptied.
    QTest::newRow("no picture, over an existing file")
        << QStringLiteral("view.png") << true << false << false;
    // The target is a directory that the test makes itself, so there is no file name to write to.
    QTest::newRow("onto a folder") << QStringLiteral("folder") << false << true << false;
}

void TestViewMenu::pngWrittenWholeOrNotAtAll()
{
    QFETCH(QString, target);
    QFETCH(bool, existing);
    QFETCH(bool, picture);
    QFETCH(bool, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const QString path = folder.filePath(target);
    // Text that is no PNG, so a file replaced or cut short is told apart from one left alone.
    const QByteArray before("what was there before");
    if (existing)
        writeFile(path, before);
    const QStringList entriesBefore = entries(folder.path());
    // Stays null in the row without a picture, which is how writePng is given nothing to write.
    QImage image;
    if (picture) {
        image = QImage(40, 30, QImage::Format_RGB32);
        image.fill(QColor(89, 45, 134));
    }
    // An empty string means success; otherwise it is the reason, which the failing rows require to
    // be there.
    const QString failure = writePng(path, image);
    if (written) {
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // PNG loses nothing, so the image read back must equal the one written, once both have the
        // same format.
        QCOMPARE(QImage(path).convertToFormat(image.format()), image);
    } else {
        QVERIFY2(!failure.isEmpty(), "a failed write gave no reason");
        if (existing)
            QCOMPARE(contentsOf(path), before);
    }
    // No temporary file left behind, and nothing else made.
    QStringList expected = entriesBefore;
    // Only a newly made file adds a name: "new file" gains view.png, while "over an existing file"
    // has it in the list already.
    if (written && !existing)
        expected << target;
    // The added name was put at the end, so the list is sorted again to compare with the order
    // that entries gives.
    expected.sort();
    QCOMPARE(entries(folder.path()), expected);
}

STEREON_TEST(TestViewMenu, Program);
#include "tst_view_menu.moc"
