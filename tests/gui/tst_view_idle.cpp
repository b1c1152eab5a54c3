// SPDX-License-Identifier: MIT
// The view draws only what changed: no frame while nothing the picture depends
// on changes, and one at the next tick of the timer after any such change (a
// control, the camera by key, drag, wheel or Home, the key hint); an exposed
// view is drawn at once.
#include "GuiTest.h"

namespace
{

quint64 Frames()
{
    return Form1->OGLPanel->FrameCount();
}

// Carries out the change named by a row of tickDrawsWhatChanged.
void Change(const QString &change)
{
    if (change == QLatin1String("edge A"))
        Form1->SBA->setValue(40);
    else if (change == QLatin1String("Euler angle phi2"))
        Form1->SBfi2->setValue(30);
    else if (change == QLatin1String("cell angles reset"))
        Form1->Button4->click();
    else if (change == QLatin1String("plane shown"))
        Form1->CBhkl_visible->click();
    else if (change == QLatin1String("language"))
        Form1->Button1->click();
    else if (change == QLatin1String("drag"))
        DragView({250, 250}, {20, 0});
    else if (change == QLatin1String("middle-button drag"))
        DragView({250, 250}, {20, 0}, 1, Qt::MiddleButton);
    else if (change == QLatin1String("wheel"))
        WheelView(1);
    else if (change == QLatin1String("Home at the start camera"))
        QTest::keyClick(Form1, Qt::Key_Home);
    else if (change == QLatin1String("orientation set elsewhere"))
        Form1->crystalModel()->setEuler({10.25, 0, 0});
}

} // namespace

class TestViewIdle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(EnsureForms(), "the view painted no frame"); }
    void init();
    void cleanup() { Form1->Timer1->stop(); }

    void noFrameWhileNothingChanges();
    void tickDrawsWhatChanged_data();
    void tickDrawsWhatChanged();
    void heldArrowKeyDrawsEveryTick();
    void hintGoesAtNextTickAfterKey();
    void homeAfterTurnDrawsStartCamera();
    void exposedViewIsDrawn();
};

// The program at its start, with the frame that shows it drawn.
void TestViewIdle::init()
{
    QVERIFY(ResetProgram());
    Frame();
}

void TestViewIdle::noFrameWhileNothingChanges()
{
    const quint64 before = Frames();
    Form1->Timer1->start();
    QTest::qWait(2000);
    QCOMPARE(Frames(), before);
    Form1->SBB->setValue(45);
    QVERIFY2(QTest::qWaitFor([before] { return Frames() > before; }, 1000),
             "the timer drew no frame after a scroll bar moved");
    Form1->Timer1->stop();
    QCOMPARE(Form1->OGLPanel->LastFrame(), Frame()); // what is on screen is a full frame
}

void TestViewIdle::tickDrawsWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("byChange");   // frames drawn by the change itself
    QTest::addColumn<int>("firstTick");  // frames drawn by the next tick
    QTest::addColumn<int>("laterTicks"); // frames drawn by the five after

    QTest::newRow("nothing") << QString() << 0 << 0 << 0;
    QTest::newRow("edge A") << QStringLiteral("edge A") << 0 << 1 << 0;
    QTest::newRow("Euler angle phi2") << QStringLiteral("Euler angle phi2") << 0 << 1 << 0;
    // At the start values already: the reset button changes nothing.
    QTest::newRow("cell angles reset") << QStringLiteral("cell angles reset") << 0 << 0 << 0;
    // The check box draws at once, so the tick has nothing left to draw.
    QTest::newRow("plane shown") << QStringLiteral("plane shown") << 1 << 0 << 0;
    QTest::newRow("language") << QStringLiteral("language") << 0 << 0 << 0;
    QTest::newRow("drag") << QStringLiteral("drag") << 0 << 1 << 0;
    QTest::newRow("middle-button drag") << QStringLiteral("middle-button drag") << 0 << 0 << 0;
    QTest::newRow("wheel") << QStringLiteral("wheel") << 0 << 1 << 0;
    QTest::newRow("Home at the start camera")
        << QStringLiteral("Home at the start camera") << 0 << 0 << 0;
    QTest::newRow("orientation set elsewhere")
        << QStringLiteral("orientation set elsewhere") << 0 << 1 << 0;
}

void TestViewIdle::tickDrawsWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(int, byChange);
    QFETCH(int, firstTick);
    QFETCH(int, laterTicks);
    const quint64 start = Frames();
    Change(change);
    QCOMPARE(int(Frames() - start), byChange);
    Tick();
    QCOMPARE(int(Frames() - start), byChange + firstTick);
    for (int k = 0; k < 5; ++k)
        Tick();
    QCOMPARE(int(Frames() - start), byChange + firstTick + laterTicks);
}

// While an arrow key is held every tick draws (and turns the camera); after it
// is let go, one more tick draws the frame without the hint, then none.
void TestViewIdle::heldArrowKeyDrawsEveryTick()
{
    const quint64 start = Frames();
    const float azimuth = Camera().azimuth;
    QTest::keyPress(Form1, Qt::Key_Left);
    for (int k = 0; k < 4; ++k)
        Tick();
    QTest::keyRelease(Form1, Qt::Key_Left);
    QCOMPARE(int(Frames() - start), 4);
    QVERIFY(Camera().azimuth > azimuth);
    for (int k = 0; k < 4; ++k)
        Tick();
    QCOMPARE(int(Frames() - start), 4);
}

// The frame in which the key is found still shows the hint; the next tick
// draws the picture without it, even with the key already let go.
void TestViewIdle::hintGoesAtNextTickAfterKey()
{
    QTest::keyPress(Form1, Qt::Key_Up);
    Tick();
    QTest::keyRelease(Form1, Qt::Key_Up);
    QVERIFY(WhitePixels(Form1->OGLPanel->LastFrame(), KeyHintArea) > KeyHintShown);
    const quint64 before = Frames();
    Tick();
    QCOMPARE(Frames(), before + 1);
    QVERIFY(WhitePixels(Form1->OGLPanel->LastFrame(), KeyHintArea) < KeyHintGone);
}

void TestViewIdle::homeAfterTurnDrawsStartCamera()
{
    const QImage start = Frame();
    DragView({250, 250}, {30, 10});
    Tick();
    QVERIFY(Form1->OGLPanel->LastFrame() != start);
    const quint64 before = Frames();
    QTest::keyClick(Form1, Qt::Key_Home);
    Tick();
    QCOMPARE(Frames(), before + 1);
    View()->setKeyHintShown(true); // the drag ended the hint; the rest is the start picture
    QCOMPARE(Frame(), start);
}

// The window shown again after being hidden: its view is exposed anew and
// drawn at once, no tick needed. (An X server with backing store keeps a
// covered window's picture, so uncovering it need not expose it.)
void TestViewIdle::exposedViewIsDrawn()
{
    Form1->hide();
    QTRY_VERIFY(!Form1->OGLPanel->Window()->isExposed());
    const quint64 before = Frames();
    Form1->show();
    QVERIFY2(QTest::qWaitFor([before] { return Frames() > before; }, 2000),
             "no frame drawn when the view was exposed again");
    QCOMPARE(Form1->OGLPanel->LastFrame(), Frame());
}

STEREON_TEST(TestViewIdle, Program);
#include "tst_view_idle.moc"
