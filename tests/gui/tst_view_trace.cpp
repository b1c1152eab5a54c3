// SPDX-License-Identifier: MIT
// The selected plane's trace in the 3-D view (the great circle of the plane
// through the centre parallel to it, and that circle's projection on the
// disk), switched from the view's menu; and the camera's look from above,
// which lays the disk as the pole figure lies.
#include "GuiTest.h"

#include <cmath>
#include <numbers>

using namespace modeltest;

namespace
{

const QColor Cyan(0, 255, 255);

// Points of the trace of (1 1 1) in the start cube, whose pole is
// (1, 1, 1) / sqrt 3: on the sphere of radius 100, (0, -1, 1) / sqrt 2 lies
// on the great circle, above the equator; its projection from the south pole
// onto z = 0 is 100 (0, -1/sqrt 2) / (1 + 1/sqrt 2).
const Vec3 OnSphere{0, -100 / Sqrt2, 100 / Sqrt2};
const Vec3 OnDisk{0, -100 / Sqrt2 / (1 + 1 / Sqrt2), 0};

} // namespace

class TestViewTrace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void traceDrawnAndSwitched_data();
    void traceDrawnAndSwitched();
    void lookFromAboveLaysTheDiskAsTheFigure();
};

void TestViewTrace::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
}

void TestViewTrace::init()
{
    QVERIFY(ResetProgram());
    ClickCheckBox(); // the plane (1 1 1) of the start cube
    View()->setKeyHintShown(false);
}

void TestViewTrace::cleanup()
{
    QAction *trace = Form1->findChild<QAction *>(QStringLiteral("traceAction"));
    if (!trace->isChecked())
        trace->trigger();
}

void TestViewTrace::traceDrawnAndSwitched_data()
{
    QTest::addColumn<Vec3>("point");
    QTest::newRow("the great circle on the sphere") << OnSphere;
    QTest::newRow("its projection on the disk") << OnDisk;
}

void TestViewTrace::traceDrawnAndSwitched()
{
    QFETCH(Vec3, point);
    QAction *trace = Form1->findChild<QAction *>(QStringLiteral("traceAction"));
    QVERIFY(trace);
    QVERIFY2(trace->isChecked() && View()->traceShown(), "expected the trace on at start");
    QVERIFY(Form1->viewMenu->actions().contains(trace));
    const QPointF at = AtStartCamera(point.x, point.y, point.z);
    QString message;
    QVERIFY2(ColourNear(Frame(), at, Cyan, 2, 40, message), qPrintable(message));

    trace->trigger();
    QVERIFY(!View()->traceShown());
    QVERIFY2(
        !ColourNear(Frame(), at, Cyan, 2, 60, message),
        qPrintable(
            QStringLiteral("expected no trace at (%1, %2) with it off").arg(at.x()).arg(at.y())));
}

// T turns the camera in about half a second to look down -z with world x to
// the right and y up; Home brings back the start camera.
void TestViewTrace::lookFromAboveLaysTheDiskAsTheFigure()
{
    QTest::keyClick(Form1, Qt::Key_T);
    const auto fromAbove = [] {
        return std::fabs(Camera().elevation - std::numbers::pi / 2) < 1e-4 &&
               std::fabs(std::remainder(Camera().azimuth + std::numbers::pi / 2,
                                        2 * std::numbers::pi)) < 1e-4;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(fromAbove(),
                              qPrintable(QStringLiteral("expected elevation 90 and azimuth -90 "
                                                        "degrees, found %1 and %2")
                                             .arg(degrees(Camera().elevation))
                                             .arg(degrees(Camera().azimuth))),
                              2000);

    // The pole of (1 1 1) and its projection lie at +x +y: right of and above
    // the middle of the view, on one line of sight.
    const QImage frame = Frame();
    const QPointF pole =
        ProjectToView(100 / Sqrt3, 100 / Sqrt3, 100 / Sqrt3, Camera().elevation, Camera().azimuth);
    QVERIFY2(pole.x() > 260 && pole.y() < 240,
             qPrintable(QStringLiteral("expected the pole up and right, at %1, %2")
                            .arg(pole.x())
                            .arg(pole.y())));
    QString message;
    QVERIFY2(ColourNear(frame, pole, Yellow, 3, 40, message), qPrintable(message));

    QTest::keyClick(Form1, Qt::Key_Home);
    QCOMPARE(Camera(), CameraState{});
}

STEREON_TEST(TestViewTrace, Program);
#include "tst_view_trace.moc"
