// SPDX-License-Identifier: MIT
// The model of a program that has just started: every variable zero until the
// view's initialisation gives the start values. A process of its own, so that
// the variables are untouched whatever else runs.
#include "ModelTestSupport.h"
#include "TestMain.h"

using namespace modeltest;

class TestModelBeforeStart : public QObject
{
    Q_OBJECT

private slots:
    void everythingZeroBeforeStart();
};

void TestModelBeforeStart::everythingZeroBeforeStart()
{
    QCOMPARE(EdgeA, 0.0f);
    QCOMPARE(EdgeB, 0.0f);
    QCOMPARE(EdgeC, 0.0f);
    QCOMPARE(AngleAlfa, 0.0f);
    QCOMPARE(AngleBeta, 0.0f);
    QCOMPARE(AngleGamma, 0.0f);
    QCOMPARE(EulerFi1, 0.0f);
    QCOMPARE(EulerFI, 0.0f);
    QCOMPARE(EulerFi2, 0.0f);
    QCOMPARE(ShowHkl, false);
    QCOMPARE(int(HklFamily), 0);
    QCOMPARE(int(HklNumber111), 0);
    QCOMPARE(int(HklNumber110), 0);
    QCOMPARE(int(HklNumber100), 0);
    for (int k = 0; k < 8; ++k)
        MODEL_CHECK(vecMismatch(QString("corner %1").arg(k), toVec3(CellVertex[k]), {0, 0, 0}));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(int(HklCorner[k]), 0);
    MODEL_CHECK(vecMismatch("PlaneCentre", toVec3(PlaneCentre), {0, 0, 0}));
    MODEL_CHECK(vecMismatch("NormalTip", toVec3(NormalTip), {0, 0, 0}));
    MODEL_CHECK(vecMismatch("Pole", toVec3(Pole), {0, 0, 0}));
    MODEL_CHECK(vec2Mismatch("PoleProjection", toPoint2(PoleProjection), {0, 0}));
    QCOMPARE(ProjectionCentreZ, 0.0f);
}

STEREON_TEST(TestModelBeforeStart, None);
#include "tst_model_before_start.moc"
