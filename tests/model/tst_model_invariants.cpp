// SPDX-License-Identifier: MIT
// What holds for every cell the controls can set: every angle triple from 20 to
// 160 degrees in steps of 5, at a few edge sets and orientations, and for every
// plane of every family.
#include "Invariants.h"
#include "TestMain.h"

using namespace modeltest;

class TestModelInvariants : public QObject
{
    Q_OBJECT

private slots:
    void sweep();
};

void TestModelInvariants::sweep()
{
    long cells = 0, planes = 0;
    const QString failure = sweepCells(5, {{50, 50, 50}, {20, 40, 60}, {60, 20, 35}},
                                       {{0, 0, 0}, {30, 45, 60}, {200, 300, 359}}, cells, planes);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("checked %ld cells and %ld planes", cells, planes);
}

STEREON_TEST(TestModelInvariants, None);
#include "tst_model_invariants.moc"
