// SPDX-License-Identifier: MIT
// The help: F1 in the main window, the pole figure and the presentation opens
// one window, wholly on the screen, in the language shown; a change of the
// language while it is open translates it; F1 again brings the same window
// to the front; Esc closes it.
#include "GuiTest.h"

#include "ui/HelpWindow.h"
#include "ui/PresentationWindow.h"

#include <QScreen>
#include <QTextBrowser>

namespace
{

// The window's title and words of its tables in each language.
struct HelpLanguage {
    const char *title;
    const char *arrowKeys;   // the first row of the 3-D view's keys
    const char *commandLine; // a table's title
};
const HelpLanguage Polish{"Pomoc programu Stereon", "Klawisze strzałek", "Wiersz poleceń"};
const HelpLanguage English{"Stereon help", "Arrow keys", "The command line"};

QWidget *WindowNamed(const QString &name)
{
    if (name == QLatin1String("figure"))
        return Figure();
    if (name == QLatin1String("presentation"))
        return Form1->presentation();
    return Form1;
}

// Opens `name`'s window (the main window is open already) and makes it active.
bool OpenWindow(const QString &name)
{
    if (name == QLatin1String("figure"))
        ShowFigure();
    else if (name == QLatin1String("presentation"))
        QTest::keyClick(Form1, Qt::Key_F11);
    QWidget *window = WindowNamed(name);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Where the help is open: its title and text in `language`, none of the other's.
QString LanguageProblem(const HelpLanguage &language, const HelpLanguage &other)
{
    HelpWindow *help = Form1->help();
    if (!help || !help->isVisible())
        return QStringLiteral("the help is not open");
    if (help->windowTitle() != QString::fromUtf8(language.title))
        return QStringLiteral("title: expected \"%1\", found \"%2\"")
            .arg(QString::fromUtf8(language.title), help->windowTitle());
    const QString text = help->browser()->toPlainText();
    for (const char *word : {language.arrowKeys, language.commandLine})
        if (!text.contains(QString::fromUtf8(word)))
            return QStringLiteral("the text lacks \"%1\"").arg(QString::fromUtf8(word));
    for (const char *word : {other.arrowKeys, other.commandLine})
        if (text.contains(QString::fromUtf8(word)))
            return QStringLiteral("the text holds \"%1\" of the other language")
                .arg(QString::fromUtf8(word));
    return {};
}

int HelpWindowCount()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<HelpWindow *>(window) != nullptr;
    return count;
}

} // namespace

class TestHelp : public ProgramTest
{
    Q_OBJECT

private slots:
    void cleanup();
    void f1OpensHelpInLanguage_data();
    void f1OpensHelpInLanguage();
    void languageSwitchTranslatesOpenHelp();
    void f1AgainRaisesTheOneWindow();
    void escCloses();
};

void TestHelp::cleanup()
{
    if (Form1->help())
        Form1->help()->close();
    if (Form1->presentation())
        Form1->presentation()->close();
    Figure()->hide();
}

void TestHelp::f1OpensHelpInLanguage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("english");
    for (const char *window : {"main", "figure", "presentation"})
        for (bool english : {false, true})
            QTest::addRow("%s, %s", window, english ? "English" : "Polish")
                << QString::fromLatin1(window) << english;
}

// Opened over the window F1 is pressed in, in the language shown, wholly
// inside the screen's available area.
void TestHelp::f1OpensHelpInLanguage()
{
    QFETCH(QString, window);
    QFETCH(bool, english);
    if (english)
        ClickLanguage();
    QVERIFY(OpenWindow(window));
    QTest::keyClick(WindowNamed(window), Qt::Key_F1);
    HelpWindow *help = Form1->help();
    QVERIFY2(help && help->isVisible(), "F1 opened no help");
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QString problem =
        english ? LanguageProblem(English, Polish) : LanguageProblem(Polish, English);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QRect available = help->screen()->availableGeometry();
    QVERIFY2(available.contains(help->frameGeometry()),
             qPrintable(QStringLiteral("the help's frame %1,%2 %3 x %4 is not inside the "
                                       "screen's available %5,%6 %7 x %8")
                            .arg(help->frameGeometry().x())
                            .arg(help->frameGeometry().y())
                            .arg(help->frameGeometry().width())
                            .arg(help->frameGeometry().height())
                            .arg(available.x())
                            .arg(available.y())
                            .arg(available.width())
                            .arg(available.height())));
}

void TestHelp::languageSwitchTranslatesOpenHelp()
{
    QTest::keyClick(Form1, Qt::Key_F1);
    QVERIFY2(LanguageProblem(Polish, English).isEmpty(),
             qPrintable(LanguageProblem(Polish, English)));
    ClickLanguage();
    QVERIFY2(LanguageProblem(English, Polish).isEmpty(),
             qPrintable(LanguageProblem(English, Polish)));
    ClickLanguage();
    QVERIFY2(LanguageProblem(Polish, English).isEmpty(),
             qPrintable(LanguageProblem(Polish, English)));
}

// A second F1, from either window, makes no second window: the one open
// comes to the front, where it was.
void TestHelp::f1AgainRaisesTheOneWindow()
{
    QTest::keyClick(Form1, Qt::Key_F1);
    HelpWindow *help = Form1->help();
    QVERIFY(help && QTest::qWaitForWindowExposed(help));
    const QPoint moved = help->pos() + QPoint(7, 5);
    help->move(moved);
    QVERIFY(OpenWindow(QStringLiteral("figure")));
    QTest::keyClick(Figure(), Qt::Key_F1);
    QCOMPARE(Form1->help(), help);
    QCOMPARE(HelpWindowCount(), 1);
    QVERIFY(help->isVisible());
    QCOMPARE(help->pos(), moved);
    QVERIFY2(QTest::qWaitForWindowActive(help), "the help did not come to the front");
}

void TestHelp::escCloses()
{
    QTest::keyClick(Form1, Qt::Key_F1);
    HelpWindow *help = Form1->help();
    QVERIFY(help);
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    QVERIFY2(!help->isVisible(), "Esc left the help open");
    QVERIFY(Form1->isVisible());
}

STEREON_TEST(TestHelp, Program);
#include "tst_help.moc"
