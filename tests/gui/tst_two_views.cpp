// SPDX-License-Identifier: MIT
// Two 3-D views of one crystal, each with its own camera, key hint and GL
// resources: both draw every change of the crystal, and turning one leaves
// the other as it was.
#include "GuiTest.h"

#include <QHBoxLayout>

using namespace modeltest;

class TestTwoViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void bothDrawEveryChange();
    void eachTurnsAlone();

private:
    QWidget *window = nullptr;
    CrystalModel *crystal = nullptr;
    CrystalView *views[2] = {};
};

void TestTwoViews::initTestCase()
{
    window = new QWidget;
    crystal = new CrystalModel(window);
    auto *layout = new QHBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    for (CrystalView *&view : views) {
        auto *panel = new TOpenGLPanel(window);
        panel->setFixedSize(500, 500);
        panel->SetKeepLastFrame(true);
        layout->addWidget(panel);
        view = new CrystalView(panel, window);
        view->setCrystal(crystal->crystal());
        connect(crystal, &CrystalModel::changed, view, &CrystalView::setCrystal);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (CrystalView *view : views)
        QVERIFY(view->holdsResources());
}

void TestTwoViews::cleanupTestCase()
{
    delete window;
}

void TestTwoViews::init()
{
    crystal->setInputs(CrystalInputs{});
    for (CrystalView *view : views)
        view->resetCamera();
}

// The plane shown and the cube turned by 90 degrees about z: in both views the
// pole's yellow marker lies where the start camera sees (p, p, p) turned to
// (-p, p, p), and the far corner (50, 50, 50) moved to (-50, 50, 50).
void TestTwoViews::bothDrawEveryChange()
{
    CrystalInputs in;
    in.showPlane = true;
    in.euler = {90, 0, 0};
    crystal->setInputs(in);
    for (CrystalView *view : views) {
        QVERIFY(view->needsFrame());
        view->panel()->Repaint();
        const QImage frame = view->panel()->LastFrame();
        QString message;
        QVERIFY2(ColourNear(frame, AtStartCamera(-P, P, P), Yellow, 2, 0, message),
                 qPrintable(message));
        QVERIFY2(ColourNear(frame, AtStartCamera(-50, 50, 50), Red, 2, 0, message),
                 qPrintable(message));
        QVERIFY(!view->needsFrame());
    }
}

// A drag in one view turns its camera alone; the other draws the same picture
// as before.
void TestTwoViews::eachTurnsAlone()
{
    for (CrystalView *view : views)
        view->panel()->Repaint();
    const QImage before = views[1]->panel()->LastFrame();
    QWindow *first = views[0]->panel()->Window();
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(200, 250));
    QTest::mouseMove(first, QPoint(260, 250));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(260, 250));
    QVERIFY(views[0]->camera() != CameraState());
    QVERIFY(!views[0]->keyHintShown());
    QVERIFY(views[1]->camera() == CameraState());
    QVERIFY(views[1]->keyHintShown());
    QVERIFY(views[0]->needsFrame());
    QVERIFY(!views[1]->needsFrame());
    views[1]->panel()->Repaint();
    QCOMPARE(views[1]->panel()->LastFrame(), before);
}

STEREON_TEST(TestTwoViews, Program);
#include "tst_two_views.moc"
