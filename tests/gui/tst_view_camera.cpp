// SPDX-License-Identifier: MIT
// The camera's arithmetic alone: a drag turns it as the arrow keys do, half a
// degree per pixel; the wheel moves the eye nearer or further within half and
// twice the start distance; the far plane follows the eye out; the look-at
// keeps its direction at any distance.
#include "ModelTestSupport.h"
#include "TestMain.h"
#include "render/Camera.h"

#include <QTest>

#include <cmath>

using modeltest::radians;

class TestViewCamera : public QObject
{
    Q_OBJECT

private slots:
    void dragTurnsLikeArrowKeys_data();
    void dragTurnsLikeArrowKeys();
    void wheelMovesEye_data();
    void wheelMovesEye();
    void farPlaneFollowsEye_data();
    void farPlaneFollowsEye();
    void lookAtKeepsDirection_data();
    void lookAtKeepsDirection();
};

void TestViewCamera::dragTurnsLikeArrowKeys_data()
{
    QTest::addColumn<double>("elevation");     // radians, before the drag
    QTest::addColumn<double>("dx");            // pixels, right
    QTest::addColumn<double>("dy");            // pixels, down
    QTest::addColumn<double>("elevationTurn"); // degrees
    QTest::addColumn<double>("azimuthTurn");   // degrees

    // Right as the Right key (azimuth down), down as the Up key (elevation up).
    QTest::newRow("right 10") << 0.6 << 10.0 << 0.0 << 0.0 << -5.0;
    QTest::newRow("left 10") << 0.6 << -10.0 << 0.0 << 0.0 << 5.0;
    QTest::newRow("down 10") << 0.6 << 0.0 << 10.0 << 5.0 << 0.0;
    QTest::newRow("up 10") << 0.6 << 0.0 << -10.0 << -5.0 << 0.0;
    QTest::newRow("up-right 4, -6") << 0.6 << 4.0 << -6.0 << -3.0 << -2.0;
    QTest::newRow("one pixel") << 0.6 << 1.0 << 1.0 << 0.5 << -0.5;
    // Over the north pole (90 degrees) and on: no bound, as with the keys.
    QTest::newRow("over the north pole") << 1.5 << 0.0 << 20.0 << 10.0 << 0.0;
    QTest::newRow("under the south pole") << -1.5 << 0.0 << -20.0 << -10.0 << 0.0;
    QTest::newRow("half a turn down") << 0.6 << 0.0 << 360.0 << 180.0 << 0.0;
}

void TestViewCamera::dragTurnsLikeArrowKeys()
{
    QFETCH(double, elevation);
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, elevationTurn);
    QFETCH(double, azimuthTurn);
    const float azimuth = 0.6f;
    const TOrbit turned = DragOrbit({float(elevation), azimuth}, dx, dy);
    QVERIFY2(std::abs(turned.elevation - (float(elevation) + radians(elevationTurn))) < 1e-6,
             qPrintable(QStringLiteral("elevation %1").arg(turned.elevation, 0, 'g', 9)));
    QVERIFY2(std::abs(turned.azimuth - (azimuth + radians(azimuthTurn))) < 1e-6,
             qPrintable(QStringLiteral("azimuth %1").arg(turned.azimuth, 0, 'g', 9)));
}

void TestViewCamera::wheelMovesEye_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("notches"); // positive: the wheel turned away from the user
    QTest::addColumn<double>("expected");

    QTest::newRow("no turn") << 380.0 << 0.0 << 380.0;
    QTest::newRow("one notch nearer") << 380.0 << 1.0 << 380.0 / 1.1;
    QTest::newRow("one notch further") << 380.0 << -1.0 << 380.0 * 1.1;
    QTest::newRow("half a notch nearer") << 380.0 << 0.5 << 380.0 / std::sqrt(1.1);
    QTest::newRow("there and back") << 380.0 / 1.1 << -1.0 << 380.0;
    QTest::newRow("nearest: half the start") << 380.0 << 100.0 << 190.0;
    QTest::newRow("furthest: twice the start") << 380.0 << -100.0 << 760.0;
    QTest::newRow("a notch beyond the nearest") << 200.0 << 1.0 << 190.0;
    QTest::newRow("a notch beyond the furthest") << 700.0 << -1.0 << 760.0;
    QTest::newRow("back from the nearest") << 190.0 << -1.0 << 209.0;
}

void TestViewCamera::wheelMovesEye()
{
    QFETCH(double, distance);
    QFETCH(double, notches);
    QFETCH(double, expected);
    const double moved = WheelDistance(distance, notches);
    QVERIFY2(std::abs(moved - expected) < 1e-9,
             qPrintable(QStringLiteral("distance %1, expected %2")
                            .arg(moved, 0, 'g', 12)
                            .arg(expected, 0, 'g', 12)));
}

void TestViewCamera::farPlaneFollowsEye_data()
{
    QTest::addColumn<double>("distance");
    for (double d : {190.0, 250.0, 379.0, 380.0, 381.0, 500.0, 760.0})
        QTest::addRow("distance %g", d) << d;
}

// Everything within 120 units of the origin (the sphere, the arrows, the cell)
// lies within the frustum's depth range at any distance, as at the start.
void TestViewCamera::farPlaneFollowsEye()
{
    QFETCH(double, distance);
    QVERIFY(FarPlane(distance) >= distance + 120.0);
    QVERIFY(FarPlane(distance) >= 500.0);
    if (distance == 380.0)
        QCOMPARE(FarPlane(distance), 500.0); // the start frustum: near 3, far 500
}

void TestViewCamera::lookAtKeepsDirection_data()
{
    QTest::addColumn<double>("distance");
    QTest::newRow("start") << 380.0;
    QTest::newRow("nearest") << 190.0;
    QTest::newRow("furthest") << 760.0;
}

void TestViewCamera::lookAtKeepsDirection()
{
    QFETCH(double, distance);
    const double e = 0.6f, a = 0.6f; // the camera's 32-bit angles
    const TLookAt view = CameraLookAt(e, a, distance);
    const double eye[3] = {std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
    const double up[3] = {std::cos(e + 0.1) * std::cos(a), std::cos(e + 0.1) * std::sin(a),
                          std::sin(e + 0.1)};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(std::abs(view.eye[i] - distance * eye[i]) < 1e-9);
        // The up point: any positive multiple of the same direction gives the same view.
        QVERIFY(std::abs(view.up[i] / distance - up[i]) < 1e-12);
    }
    if (distance == 380.0) { // the start camera, exactly
        const TLookAt start = CameraLookAt(e, a);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(start.eye[i], view.eye[i]);
            QCOMPARE(start.up[i], view.up[i]);
        }
    }
}

STEREON_TEST(TestViewCamera, None);
#include "tst_view_camera.moc"
