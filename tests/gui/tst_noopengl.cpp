// SPDX-License-Identifier: MIT
// Without OpenGL (a display system that offers none): the view's area says
// so in one line, the rest of the window works, and the program ends with 0.
#include "GuiTest.h"

#include <QLabel>
#include <QScrollBar>

class TestNoOpenGL : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void viewAreaSaysWhy();
    void poleFigureShowsTheStartState();
    void controlsStillWork();
    void closingEndsWithZero();
};

void TestNoOpenGL::initTestCase()
{
    CreateForms();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

// The program as it starts, whatever a test before has done: the window shown
// again where a test has closed it, the credits closed, the start crystal and
// the Polish texts.
void TestNoOpenGL::init()
{
    if (Form2->isVisible())
        Form2->close(); // and the main window is enabled again
    Form1->setPoleFigureShown(false);
    Form1->crystalModel()->setInputs(CrystalInputs{});
    programLanguage().setLanguage(Language::Polish);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void TestNoOpenGL::viewAreaSaysWhy()
{
    TOpenGLPanel *panel = Form1->OGLPanel;
    QVERIFY(!panel->HasOpenGL());
    auto *message = panel->findChild<QLabel *>();
    QVERIFY2(message, "no message in the view's area");
    QVERIFY(message->isVisible());
    // The window starts in Polish: "OpenGL is not available: ..."
    QVERIFY2(message->text().startsWith(QStringLiteral("OpenGL jest niedostępny: ")),
             qPrintable(QStringLiteral("message: \"%1\"").arg(message->text())));
    QVERIFY2(message->text().length() > 40, "the message does not say why");
    QVERIFY2(!message->text().contains(QLatin1Char('\n')), "the message is not one line");
    QVERIFY2(message->fontMetrics().horizontalAdvance(message->text()) <= panel->width(),
             "the message does not fit the view's width");
    QTest::qWait(100);
    QCOMPARE(panel->FrameCount(), quint64(0));
}

// The crystal has its start values without any view: the figure shows the
// start cube's {111} plane 1, its pole at theta 54.74 degrees, and the cell as set.
void TestNoOpenGL::poleFigureShowsTheStartState()
{
    Form1->setPoleFigureShown(true);
    QVERIFY(QTest::qWaitForWindowExposed(Figure()));
    const FigureScene &scene = Figure()->scene();
    QCOMPARE(scene.family, 1);
    QCOMPARE(scene.number, 1);
    QCOMPARE(int(scene.poles.size()), 8);
    const FigurePole *pole = scene.selectedPole();
    QVERIFY(pole);
    QVERIFY(std::abs(polarAngle(toVec3(pole->pole)) - 54.7356) < 0.001);
    QVERIFY2(LabelText("planeLabel").contains(QStringLiteral("{111} nr 1")),
             qPrintable(LabelText("planeLabel")));
    QVERIFY2(LabelText("poleLabel").startsWith(QStringLiteral("θ = 54.7°")),
             qPrintable(LabelText("poleLabel")));
    QVERIFY2(LabelText("cellLabel")
                 .contains(QStringLiteral("a = 50.0, b = 50.0, c = 50.0; α = "
                                          "90.0°, β = 90.0°, γ = 90.0°")),
             qPrintable(LabelText("cellLabel")));
    Form1->setPoleFigureShown(false);
}

void TestNoOpenGL::controlsStillWork()
{
    Form1->SBA->setValue(40);
    QCOMPARE(Form1->LA->text(), QStringLiteral("40"));
    ClickLanguage();
    QCOMPARE(Form1->Button1->text(), WindowText("Button1", true));
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QVERIFY(Form2->isVisible());
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QVERIFY(Form1->isEnabled());
}

void TestNoOpenGL::closingEndsWithZero()
{
    QTimer::singleShot(50, Form1, &QWidget::close);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The display system offers no OpenGL to the program's windows.
STEREON_TEST(TestNoOpenGL, Program, [] { qputenv("QT_XCB_GL_INTEGRATION", "none"); });

#include "tst_noopengl.moc"
