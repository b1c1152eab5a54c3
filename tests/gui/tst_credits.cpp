// SPDX-License-Identifier: MIT
// The credits dialog: its texts in the language the main window shows, its
// fixed size and place, the ways to close it, and the main window that is
// disabled exactly while it is open and goes on drawing its view.
#include "GuiTest.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

namespace
{

// Opens the dialog with the About button, after marking its last line so that
// the opening must rewrite it.
void Open()
{
    Form2->L5->setText(QStringLiteral("?"));
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
}

QList<TLabel *> Lines()
{
    return {Form2->L1, Form2->L2, Form2->L3, Form2->L4, Form2->L5};
}

QStringList LineTexts()
{
    QStringList texts;
    for (TLabel *line : Lines())
        texts << line->text();
    return texts;
}

// A line matches `pattern`, case aside.
bool Says(const TLabel *line, const char *pattern)
{
    return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption)
        .match(line->text())
        .hasMatch();
}

} // namespace

class TestCredits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstShownAtItsDesignedPlace();
    void textsFollowLanguage_data();
    void textsFollowLanguage();
    void linesFitTheDialog_data();
    void linesFitTheDialog();
    void authorNamedByInitialsOnly_data();
    void authorNamedByInitialsOnly();
    void reopeningAfterSwitchShowsOtherLanguage();
    void closing_data();
    void closing();
    void mainWindowDisabledExactlyWhileOpen();
    void viewGoesOnWhileOpen();
    void movedDialogReopensWhereLeft();
    void fixedClientSize();
    void neverDestroyed();

private:
    QPointer<TForm2> Dialog;
};

void TestCredits::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
    Dialog = Form2;
    QVERIFY(Dialog);
}

void TestCredits::init()
{
    QVERIFY(ResetProgram());
    QVERIFY(!Form2->isVisible());
}

// A dialog never shown before comes up at its designed place (the program's
// own dialog may have been moved by an earlier test, so a fresh one is used).
void TestCredits::firstShownAtItsDesignedPlace()
{
    TForm2 dialog;
    dialog.showCredits();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(192, 107));
}

void TestCredits::textsFollowLanguage_data()
{
    QTest::addColumn<int>("languageClicks");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("says"); // what L1, L3 and L4 speak of, in that language
    QTest::newRow("Polish") << 0 << WindowText("Button2", false)
                            << QStringList{QStringLiteral("autor|napisa"),
                                           QStringLiteral("magistersk"),
                                           QStringLiteral("promotor|opiekun|kierunkiem")};
    QTest::newRow("English") << 1 << WindowText("Button2", true)
                             << QStringList{QStringLiteral("author|written|wrote"),
                                            QStringLiteral("master"), QStringLiteral("supervis")};
}

// The caption is the word the About button shows; the lines are those of the
// language shown, and the last line is empty.
void TestCredits::textsFollowLanguage()
{
    QFETCH(int, languageClicks);
    QFETCH(QString, caption);
    QFETCH(QStringList, says);
    for (int k = 0; k < languageClicks; ++k)
        ClickLanguage();
    const QString button = Form1->Button2->text();
    Open();
    QVERIFY(Form2->isVisible());
    QCOMPARE(Form2->windowTitle(), caption);
    QCOMPARE(button, caption);
    QCOMPARE(Form2->L5->text(), QString());
    const TLabel *spoken[] = {Form2->L1, Form2->L3, Form2->L4};
    for (int k = 0; k < 3; ++k)
        QVERIFY2(Says(spoken[k], says[k].toUtf8().constData()),
                 qPrintable(QStringLiteral("%1 \"%2\" does not match \"%3\"")
                                .arg(spoken[k]->objectName(), spoken[k]->text(), says[k])));
    QCOMPARE(Form2->Button1->text(), QStringLiteral("OK"));
}

void TestCredits::linesFitTheDialog_data()
{
    QTest::addColumn<int>("languageClicks");
    QTest::newRow("Polish") << 0;
    QTest::newRow("English") << 1;
}

// Every line has a text, is as wide as its text and ends within the 288-pixel client area.
void TestCredits::linesFitTheDialog()
{
    QFETCH(int, languageClicks);
    for (int k = 0; k < languageClicks; ++k)
        ClickLanguage();
    Open();
    for (TLabel *line : {Form2->L1, Form2->L2, Form2->L3, Form2->L4}) {
        QVERIFY2(!line->text().trimmed().isEmpty(), qPrintable(line->objectName()));
        const int width = line->fontMetrics().horizontalAdvance(line->text());
        QVERIFY2(line->width() >= width, qPrintable(QStringLiteral("%1 is %2 wide, its text %3")
                                                        .arg(line->objectName())
                                                        .arg(line->width())
                                                        .arg(width)));
        QVERIFY2(line->x() + width <= 288,
                 qPrintable(QStringLiteral("%1 \"%2\" ends at %3, beyond 288")
                                .arg(line->objectName(), line->text())
                                .arg(line->x() + width)));
        QVERIFY2(line->x() + line->width() <= 288,
                 qPrintable(QStringLiteral("%1 reaches %2, beyond 288")
                                .arg(line->objectName())
                                .arg(line->x() + line->width())));
    }
}

void TestCredits::authorNamedByInitialsOnly_data()
{
    linesFitTheDialog_data();
}

// The credit line names the author by "W.Z." and no line spells the name out.
void TestCredits::authorNamedByInitialsOnly()
{
    QFETCH(int, languageClicks);
    for (int k = 0; k < languageClicks; ++k)
        ClickLanguage();
    Open();
    QVERIFY2(Form2->L1->text().contains(QLatin1String("W.Z.")), qPrintable(Form2->L1->text()));
    const QRegularExpression fullName(
        QStringLiteral("\\bW\\p{Ll}+\\.?\\s+Z\\p{Ll}{2,}")); // a first name and a surname
    for (TLabel *line : Lines())
        QVERIFY2(!fullName.match(line->text()).hasMatch(), qPrintable(line->text()));
    QVERIFY2(!fullName.match(Form2->windowTitle()).hasMatch(), qPrintable(Form2->windowTitle()));
}

// Open, close, switch, open: the second opening shows the other language; and back.
void TestCredits::reopeningAfterSwitchShowsOtherLanguage()
{
    Open();
    QCOMPARE(Form2->windowTitle(), WindowText("Button2", false));
    const QStringList polish = LineTexts();
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);

    ClickLanguage();
    Open();
    QCOMPARE(Form2->windowTitle(), WindowText("Button2", true));
    QCOMPARE(Form2->L5->text(), QString());
    const QStringList english = LineTexts();
    for (int k : {0, 2, 3}) // the program's name and version (L2) may read alike
        QVERIFY2(
            english[k] != polish[k],
            qPrintable(
                QStringLiteral("L%1 reads \"%2\" in both languages").arg(k + 1).arg(english[k])));
    Form2->close();

    ClickLanguage();
    Open();
    QCOMPARE(Form2->windowTitle(), WindowText("Button2", false));
    QCOMPARE(LineTexts(), polish);
}

void TestCredits::closing_data()
{
    QTest::addColumn<bool>("okButton");
    QTest::newRow("OK button") << true;
    QTest::newRow("close box") << false;
}

// Both ways end with the dialog hidden and the main window enabled and usable at once.
void TestCredits::closing()
{
    QFETCH(bool, okButton);
    Open();
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form1->isEnabled());
    if (okButton)
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    else
        QVERIFY(Form2->close());
    QVERIFY(!Form2->isVisible());
    QVERIFY(Form1->isEnabled());
    QVERIFY2(QApplication::focusWidget() != Form1->Button2, "the About button holds the focus");

    ClickLanguage();
    QCOMPARE(programLanguage().english(), true);
    QCOMPARE(Form1->Button2->text(), WindowText("Button2", true));
}

// While the dialog is open the main window takes no clicks.
void TestCredits::mainWindowDisabledExactlyWhileOpen()
{
    QVERIFY(Form1->isEnabled());
    for (int round = 1; round <= 2; ++round) {
        Open();
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isEnabled());
        const int sba = Form1->SBA->value();
        Form1->SBA->setValue(sba - 1);
        const QString caption = Form2->windowTitle();
        ClickLanguage();
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        Form2->L5->setText(QStringLiteral("?"));
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(programLanguage().english(), false);
        QCOMPARE(Form2->windowTitle(), caption);
        QCOMPARE(Form2->L5->text(), QStringLiteral("?")); // not opened again
        QCOMPARE(Form1->Button1->text(), WindowText("Button1", false));
        QCOMPARE(Form1->SBA->value(), sba - 1); // not reset
        QVERIFY(Form2->isVisible());
        if (round == 1)
            QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        else
            Form2->close();
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isEnabled());
        Form1->SBA->setValue(sba);
    }
}

// The timer keeps drawing the view while the dialog is open: a held arrow key
// turns the camera frame after frame.
void TestCredits::viewGoesOnWhileOpen()
{
    Open();
    QVERIFY(Form2->isVisible());
    const quint64 frames = Form1->OGLPanel->FrameCount();
    QTest::keyPress(Form2->Button1, Qt::Key_Left); // the view draws while something changes
    Form1->Timer1->start();
    const bool going =
        QTest::qWaitFor([frames] { return Form1->OGLPanel->FrameCount() >= frames + 3; }, 5000);
    Form1->Timer1->stop();
    QTest::keyRelease(Form2->Button1, Qt::Key_Left);
    QVERIFY2(going, qPrintable(QStringLiteral("%1 frames drawn while the dialog was open, "
                                              "expected at least 3")
                                   .arg(Form1->OGLPanel->FrameCount() - frames)));
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form1->isEnabled());
}

// Hidden between openings, the dialog comes back where the user left it.
void TestCredits::movedDialogReopensWhereLeft()
{
    Open();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const QPoint moved(333, 222);
    Form2->move(moved);
    QTRY_COMPARE(Form2->pos(), moved);
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    Open();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->pos(), moved);
    Form2->close();
    Open();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->pos(), moved);
}

// Client area 288 x 174 that cannot be resized; a close box and no other title-bar button.
void TestCredits::fixedClientSize()
{
    Open();
    QCOMPARE(Form2->size(), QSize(288, 174));
    QCOMPARE(Form2->minimumSize(), QSize(288, 174));
    QCOMPARE(Form2->maximumSize(), QSize(288, 174));
    Form2->resize(400, 300);
    QCOMPARE(Form2->size(), QSize(288, 174));
    const Qt::WindowFlags flags = Form2->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// Closing, by either way, only hides the one dialog.
void TestCredits::neverDestroyed()
{
    for (int round = 1; round <= 3; ++round) {
        Open();
        QCOMPARE(Form2, Dialog.data());
        if (round % 2)
            QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        else
            Form2->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY2(!Dialog.isNull(), "the dialog was destroyed");
        QCOMPARE(Form2, Dialog.data());
    }
}

STEREON_TEST(TestCredits, Program);
#include "tst_credits.moc"
