// SPDX-License-Identifier: MIT
// The whole domain of the controls, degree by degree: every angle triple from
// 20 to 160 in steps of 1 at two edge sets and two orientations, with every
// plane of every family; prints how long it took.
#include "Invariants.h"
#include "TestMain.h"

#include <QElapsedTimer>

using namespace modeltest;

class TestModelSweep : public QObject
{
    Q_OBJECT

private slots:
    void everyDegree_data();
    void everyDegree();
};

// One row per edge set and orientation, so that CTest can run them side by side.
void TestModelSweep::everyDegree_data()
{
    QTest::addColumn<Cell>("edges");
    QTest::addColumn<EulerAngles>("euler");
    const Cell cube{50, 50, 50}, uneven{20, 60, 35};
    const EulerAngles none{0, 0, 0}, turned{123, 77, 301};
    QTest::newRow("cube") << cube << none;
    QTest::newRow("cube turned") << cube << turned;
    QTest::newRow("uneven") << uneven << none;
    QTest::newRow("uneven turned") << uneven << turned;
}

void TestModelSweep::everyDegree()
{
    QFETCH(Cell, edges);
    QFETCH(EulerAngles, euler);
    QElapsedTimer clock;
    clock.start();
    long cells = 0, planes = 0;
    const QString failure = sweepCells(1, {edges}, {euler}, cells, planes);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("checked %ld cells and %ld planes in %.1f s", cells, planes, clock.elapsed() / 1000.0);
}

STEREON_TEST(TestModelSweep, None);
#include "tst_model_sweep.moc"
