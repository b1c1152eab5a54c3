// SPDX-License-Identifier: MIT
// The panel's GL resources are owned: before its context goes, whether the
// panel or its whole window is deleted, the panel raises its done event once,
// with the same context current as at its start, and the view deletes its
// quadric there.
#include "GuiTest.h"

#include <QOpenGLContext>

class TestViewResources : public QObject
{
    Q_OBJECT

private slots:
    void doneComesBeforeContextGoes_data();
    void doneComesBeforeContextGoes();
    void viewDeletesQuadricWhenDone();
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

void TestViewResources::viewDeletesQuadricWhenDone()
{
    QWidget window;
    auto *panel = new TOpenGLPanel(&window);
    panel->setGeometry(0, 0, 100, 100);
    bool current = false;
    panel->OnInit = [](QObject *sender) { InitView(*static_cast<TOpenGLPanel *>(sender)); };
    panel->OnDone = [&current](QObject *) {
        current = QOpenGLContext::currentContext() != nullptr;
        DoneView();
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(Quadric);
    delete panel;
    QVERIFY(current);
    QCOMPARE(Quadric, nullptr);
}

STEREON_GUI_TEST_MAIN(TestViewResources)
#include "tst_view_resources.moc"
