// SPDX-License-Identifier: MIT
// Closing the main window ends the program even while the pole figure is
// open: the figure's window does not keep the event loop running. A process
// of its own, since the main window does not come back once closed.
#include "GuiTest.h"

#include "ui/PoleFigureWindow.h"

#include <QTimer>

class TestPoleFigureQuit : public QObject
{
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheProgram();
};

void TestPoleFigureQuit::closingTheMainWindowEndsTheProgram()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
    Form1->setPoleFigureShown(true);
    QVERIFY(QTest::qWaitForWindowExposed(Form1->poleFigure));
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);    // 1: the loop ran on with the figure alone
    QVERIFY(!Form1->poleFigure->isVisible()); // closed with the program
}

STEREON_TEST(TestPoleFigureQuit, Program);
#include "tst_pole_figure_quit.moc"
