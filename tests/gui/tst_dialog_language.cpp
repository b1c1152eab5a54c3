// SPDX-License-Identifier: MIT
// Qt's own texts and the program's messages in the chosen language: the file
// dialogs the windows open are Qt's own (not the desktop's), with their
// buttons in Polish or English, and a state file that is refused is refused
// in the window's language.
#include "GuiTest.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace
{

// A button's text without its mnemonic's ampersand.
QString Plain(const QAbstractButton *button)
{
    return button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("(no button)");
}

} // namespace

class TestDialogLanguage : public ProgramTest
{
    Q_OBJECT

private slots:
    void fileDialogButtons_data();
    void fileDialogButtons();
    void refusedStateInTheLanguage_data();
    void refusedStateInTheLanguage();
};

void TestDialogLanguage::fileDialogButtons_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("accept"); // the English accept button's text
    QTest::newRow("Polish, open") << false << "openStateAction"
                                  << "Anuluj"
                                  << "Open";
    QTest::newRow("Polish, save") << false << "saveStateAction"
                                  << "Anuluj"
                                  << "Save";
    QTest::newRow("English, open") << true << "openStateAction"
                                   << "Cancel"
                                   << "Open";
    QTest::newRow("English, save") << true << "saveStateAction"
                                   << "Cancel"
                                   << "Save";
}

// The state's file dialogs are Qt's own, their buttons in the program's language.
void TestDialogLanguage::fileDialogButtons()
{
    QFETCH(bool, english);
    QFETCH(QString, action);
    QFETCH(QString, cancel);
    QFETCH(QString, accept);
    SetLanguage(english);
    bool native = true;
    QString cancelText, acceptText;
    AnswerNextDialog([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (files) {
            native = !files->testOption(QFileDialog::DontUseNativeDialog);
            auto *box = files->findChild<QDialogButtonBox *>();
            if (box) {
                cancelText = Plain(box->button(QDialogButtonBox::Cancel));
                acceptText = Plain(box->button(files->acceptMode() == QFileDialog::AcceptSave
                                                   ? QDialogButtonBox::Save
                                                   : QDialogButtonBox::Open));
            }
        }
        QMetaObject::invokeMethod(dialog, "reject");
    });
    QAction *entry = Form1->findChild<QAction *>(action);
    QVERIFY(entry);
    entry->trigger();
    QVERIFY2(!native, "the file dialog is not Qt's own");
    QVERIFY2(
        cancelText == cancel,
        qPrintable(QStringLiteral("Cancel reads \"%1\", expected \"%2\"").arg(cancelText, cancel)));
    const bool acceptEnglish = acceptText == accept;
    QVERIFY2(!acceptText.isEmpty() && acceptEnglish == english,
             qPrintable(QStringLiteral("the accept button reads \"%1\"%2 \"%3\"")
                            .arg(acceptText,
                                 english ? QStringLiteral(", expected")
                                         : QStringLiteral(", expected other than"),
                                 accept)));
}

void TestDialogLanguage::refusedStateInTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("says");    // what the message must hold
    QTest::addColumn<QString>("foreign"); // what it must not: the other language's words
    const QByteArray later("{\"format\": \"stereon-state\", \"version\": 99}");
    const QByteArray badCell("{\"format\": \"stereon-state\", \"version\": 1, \"cell\": 7}");
    QTest::newRow("Polish, later version") << false << later << "wersj"
                                           << "cannot";
    QTest::newRow("Polish, no cell") << false << badCell << "nie można wczytać"
                                     << "it takes";
    QTest::newRow("English, later version") << true << later << "cannot load"
                                            << "wczytać";
    QTest::newRow("English, no cell") << true << badCell << "it takes an object"
                                      << "wczytać";
}

// Opening a file that is no valid state says so in the window's language.
void TestDialogLanguage::refusedStateInTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QByteArray, text);
    QFETCH(QString, says);
    QFETCH(QString, foreign);
    SetLanguage(english);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    file.close();
    // The line Open state… shows in its message box.
    const QString said = Form1->openStateFrom(path);
    QVERIFY2(said.contains(says, Qt::CaseInsensitive) &&
                 !said.contains(foreign, Qt::CaseInsensitive),
             qPrintable(QStringLiteral("the message said \"%1\"; expected \"%2\" and no \"%3\"")
                            .arg(said, says, foreign)));
}

STEREON_TEST(TestDialogLanguage, Program);
#include "tst_dialog_language.moc"
