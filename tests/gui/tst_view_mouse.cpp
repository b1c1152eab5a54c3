// SPDX-License-Identifier: MIT
// The mouse in the view, read back from real frames: a left drag orbits the
// camera half a degree per pixel as the arrow keys turn it, over the poles
// too; the wheel moves the eye between half and twice the start distance with
// nothing clipped; Home and the menu's "Reset view" bring back the start
// picture, while the focused track bar keeps Home for itself.
#include "GuiTest.h"

namespace
{

// The picture shows the start cube's far corner and the z arrow's shaft above
// the cube where a camera at these angles and this distance sees them.
void VerifyCameraSeen(const QImage &picture, double elevation, double azimuth,
                      double distance = 380)
{
    QString message;
    QVERIFY2(ColourNear(picture, ProjectToView(50, 50, 50, elevation, azimuth, distance), Red, 1, 0,
                        message),
             qPrintable(QStringLiteral("far corner: ") + message));
    QVERIFY2(ColourNear(picture, ProjectToView(0, 0, 56, elevation, azimuth, distance), Blue, 1, 0,
                        message),
             qPrintable(QStringLiteral("z arrow: ") + message));
}

} // namespace

class TestViewMouse : public ProgramTest
{
    Q_OBJECT

private slots:
    void dragOrbitsCamera_data();
    void dragOrbitsCamera();
    void wheelMovesEye_data();
    void wheelMovesEye();
    void furthestEyeSeesWholeDisk();
    void homeBringsBackStartPicture_data();
    void homeBringsBackStartPicture();
    void focusedSliderKeepsHome_data();
    void focusedSliderKeepsHome();
};

void TestViewMouse::dragOrbitsCamera_data()
{
    QTest::addColumn<QPoint>("by"); // pixels: right, down
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("elevationTurn"); // degrees
    QTest::addColumn<double>("azimuthTurn");

    QTest::newRow("right 40") << QPoint(40, 0) << 4 << int(Qt::LeftButton) << 0.0 << -20.0;
    QTest::newRow("left 40") << QPoint(-40, 0) << 1 << int(Qt::LeftButton) << 0.0 << 20.0;
    QTest::newRow("down 30") << QPoint(0, 30) << 3 << int(Qt::LeftButton) << 15.0 << 0.0;
    QTest::newRow("up 30") << QPoint(0, -30) << 2 << int(Qt::LeftButton) << -15.0 << 0.0;
    QTest::newRow("right 30, up 20")
        << QPoint(30, -20) << 5 << int(Qt::LeftButton) << -10.0 << -15.0;
    // From 34.4 degrees over the north pole to 184.4: upside down, +z down the screen.
    QTest::newRow("down 300, over the pole")
        << QPoint(0, 300) << 30 << int(Qt::LeftButton) << 150.0 << 0.0;
    QTest::newRow("middle button") << QPoint(40, 30) << 4 << int(Qt::MiddleButton) << 0.0 << 0.0;
}

void TestViewMouse::dragOrbitsCamera()
{
    QFETCH(QPoint, by);
    QFETCH(int, moves);
    QFETCH(int, button);
    QFETCH(double, elevationTurn);
    QFETCH(double, azimuthTurn);
    DragView({150, 150}, by, moves, Qt::MouseButton(button));
    const double elevation = StartCameraAngle + modeltest::radians(elevationTurn);
    const double azimuth = StartCameraAngle + modeltest::radians(azimuthTurn);
    QVERIFY2(std::abs(Camera().elevation - elevation) < 1e-5 &&
                 std::abs(Camera().azimuth - azimuth) < 1e-5,
             qPrintable(QStringLiteral("elevation %1, azimuth %2; expected %3, %4")
                            .arg(Camera().elevation)
                            .arg(Camera().azimuth)
                            .arg(elevation)
                            .arg(azimuth)));
    QCOMPARE(View()->keyHintShown(), button != Qt::LeftButton); // as a key ends it
    VerifyCameraSeen(Frame(), elevation, azimuth);
}

void TestViewMouse::wheelMovesEye_data()
{
    QTest::addColumn<int>("notches"); // positive: away from the user, nearer
    QTest::addColumn<double>("distance");
    QTest::newRow("one notch nearer") << 1 << 380 / 1.1;
    QTest::newRow("one notch further") << -1 << 380 * 1.1;
    QTest::newRow("three notches nearer") << 3 << 380 / (1.1 * 1.1 * 1.1);
    QTest::newRow("nearest, half the start") << 20 << 190.0;
    QTest::newRow("furthest, twice the start") << -20 << 760.0;
}

void TestViewMouse::wheelMovesEye()
{
    QFETCH(int, notches);
    QFETCH(double, distance);
    for (int k = 0; k < std::abs(notches); ++k)
        WheelView(notches > 0 ? 1 : -1);
    QVERIFY2(std::abs(Camera().distance - distance) < 1e-6,
             qPrintable(
                 QStringLiteral("distance %1, expected %2").arg(Camera().distance).arg(distance)));
    QCOMPARE(Camera().elevation, StartCameraAngle);
    QCOMPARE(Camera().azimuth, StartCameraAngle);
    VerifyCameraSeen(Frame(), StartCameraAngle, StartCameraAngle, distance);
}

// Twice as far, the disk's far edge lies beyond the start frustum's far plane
// (500): it is drawn all the same.
void TestViewMouse::furthestEyeSeesWholeDisk()
{
    WheelView(-20);
    QCOMPARE(Camera().distance, 760.0);
    const double a = StartCameraAngle;
    const QImage picture = Frame();
    for (double turn : {-0.3, 0.0, 0.3}) {
        const QPointF far =
            ProjectToView(-95 * std::cos(a + turn), -95 * std::sin(a + turn), 0, a, a, 760);
        QString message;
        QVERIFY2(ColourNear(picture, far, DiskTint, 1, 2, message), qPrintable(message));
    }
}

void TestViewMouse::homeBringsBackStartPicture_data()
{
    QTest::addColumn<QString>("holder"); // the control with the focus, or the menu entry
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("language button") << QStringLiteral("Button1");
    QTest::newRow("check box") << QStringLiteral("CBhkl_visible");
    QTest::newRow("the view, under the pointer") << QStringLiteral("view");
    QTest::newRow("menu entry, Polish") << WindowText("resetViewAction");
}

void TestViewMouse::homeBringsBackStartPicture()
{
    QFETCH(QString, holder);
    View()->setKeyHintShown(false); // a drag ends the hint; the picture is compared without it
    const QImage start = Frame();
    DragView({250, 250}, {-60, 45}, 3);
    WheelView(2);
    QVERIFY(Frame() != start);
    if (QAction *entry = MenuAction(holder)) {
        entry->trigger();
    } else if (holder == QLatin1String("view")) {
        QTest::keyClick(Form1->OGLPanel->Window(), Qt::Key_Home);
    } else {
        QWidget *target = holder == QLatin1String("Form1") ? static_cast<QWidget *>(Form1)
                                                           : Form1->findChild<QWidget *>(holder);
        QVERIFY2(target, qPrintable(holder));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Home);
    }
    QCOMPARE(Camera().elevation, StartCameraAngle);
    QCOMPARE(Camera().azimuth, StartCameraAngle);
    QCOMPARE(Camera().distance, 380.0);
    QCOMPARE(Frame(), start);
}

void TestViewMouse::focusedSliderKeepsHome_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("first"); // where Home takes it
    QTest::newRow("track bar") << QStringLiteral("TBhkl") << 1;
    QTest::newRow("scroll bar SBA") << QStringLiteral("SBA") << 20;
    QTest::newRow("scroll bar SBfi1") << QStringLiteral("SBfi1") << 0;
}

// While a scroll bar or the track bar has the focus, Home takes it to its first
// value, as such a control does; the camera stays where it was.
void TestViewMouse::focusedSliderKeepsHome()
{
    QFETCH(QString, slider);
    QFETCH(int, first);
    Form1->CBhkl_visible->click(); // the track bar is enabled with the plane shown
    auto *control = Form1->findChild<QAbstractSlider *>(slider);
    QVERIFY(control);
    control->setValue(first + 5);
    DragView({250, 250}, {40, 0});
    const float azimuth = Camera().azimuth;
    control->setFocus();
    QVERIFY(control->hasFocus());
    QTest::keyClick(control, Qt::Key_Home);
    QCOMPARE(control->value(), first);
    QCOMPARE(Camera().azimuth, azimuth);
}

STEREON_TEST(TestViewMouse, Program);
#include "tst_view_mouse.moc"
