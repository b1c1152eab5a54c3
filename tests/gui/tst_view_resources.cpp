// SPDX-License-Identifier: MIT
// The panel's GL resources are owned: before its context goes, whether the
// panel or its whole window is deleted, the panel raises its done event once,
// with the same context current as at its start, and the view releases its
// quadric there.
#include "GuiTest.h"

#include <QOpenGLContext>

class TestViewResources : public QObject
{
    Q_OBJECT

private slots:
    void doneComesBeforeContextGoes_data();
    void doneComesBeforeContextGoes();
    void viewReleasesResourcesWhenDone();
};

void TestViewResources::doneComesBeforeContextGoes_data()
{
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("panel deleted") << false;
    QTest::newRow("its window deleted") << true;
}

void TestViewResources::doneComesBeforeContextGoes()
{
    QFETCH(bool, wholeWindow);
    auto *window = new QWidget;
    window->resize(200, 200);
    auto *panel = new TOpenGLPanel(window);
    panel->setGeometry(0, 0, 100, 100);
    QOpenGLContext *started = nullptr, *done = nullptr;
    int dones = 0, paintsAfterDone = 0;
    panel->OnInit = [&](QObject *) { started = QOpenGLContext::currentContext(); };
    panel->OnPaint = [&](QObject *) { paintsAfterDone += dones; };
    panel->OnDone = [&](QObject *) {
        ++dones;
        done = QOpenGLContext::currentContext();
    };
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(started);
    if (wholeWindow) {
        delete window;
    } else {
        delete panel;
        QCOMPARE(dones, 1);
        delete window;
    }
    QCOMPARE(dones, 1);
    QCOMPARE(done, started);
    QCOMPARE(paintsAfterDone, 0);
}

void TestViewResources::viewReleasesResourcesWhenDone()
{
    QWidget window;
    auto *panel = new TOpenGLPanel(&window);
    panel->setGeometry(0, 0, 100, 100);
    CrystalView view(panel);
    bool current = false, heldAtDone = false;
    const TOpenGLPanel::TNotifyEvent release = panel->OnDone;
    panel->OnDone = [&](QObject *sender) {
        current = QOpenGLContext::currentContext() != nullptr;
        heldAtDone = view.holdsResources();
        release(sender);
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(view.holdsResources());
    delete panel;
    QVERIFY(current);
    QVERIFY(heldAtDone);
    QVERIFY(!view.holdsResources());
}

STEREON_TEST(TestViewResources, Program);
#include "tst_view_resources.moc"
