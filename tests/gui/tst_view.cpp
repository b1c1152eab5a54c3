// SPDX-License-Identifier: MIT
// The live view, read back pixel by pixel: the scene at the start camera, the
// key hint, and the arrow-key camera.
#include "GuiTest.h"

#include "model/Crystal.h"
#include "render/View.h"

#include <QPushButton>
#include <QScrollBar>

#include <GL/gl.h>

namespace
{

void Press(QWidget *target, Qt::Key key)
{
    QTest::keyPress(target, key);
}

void Release(QWidget *target, Qt::Key key)
{
    QTest::keyRelease(target, key);
}

} // namespace

class TestView : public ProgramTest
{
    Q_OBJECT

private slots:
    void startScene_data();
    void startScene();
    void keyHint_data();
    void keyHint();
    void hintGoesAfterFirstArrowFrame();
    void arrowKeysTurnCamera_data();
    void arrowKeysTurnCamera();
    void cameraPassesOverNorthPole();
    void arrowsReachCameraWhateverHasFocus_data();
    void arrowsReachCameraWhateverHasFocus();
    void frameLeavesStateAsFound_data();
    void frameLeavesStateAsFound();
    void draw2DTextRefusesCodesOutsideRange_data();
    void draw2DTextRefusesCodesOutsideRange();
};

void TestView::startScene_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QColor>("colour");
    // Radius 1: a 1-pixel search absorbs the rasteriser's rounding of a thin shaft's or
    // marker's centre; tolerance 0 for opaque colours drawn flat, 2 for the blended disk
    // (alpha 0.5 rounds either way in 8 bits).
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("tolerance");

    // The arrows beyond the sphere (110..118 is the head), and the z shaft above the cube.
    QTest::newRow("x axis head") << AtStartCamera(112, 0, 0) << Red << 1 << 0;
    QTest::newRow("y axis head") << AtStartCamera(0, 112, 0) << Green << 1 << 0;
    QTest::newRow("z axis head") << AtStartCamera(0, 0, 112) << Blue << 1 << 0;
    QTest::newRow("z axis shaft") << AtStartCamera(0, 0, 80) << Blue << 1 << 0;
    // The shafts along the cube's edges and over the disk: their upper halves lie in front of it.
    QTest::newRow("x axis shaft") << AtStartCamera(80, 0, 0) << Red << 1 << 0;
    QTest::newRow("y axis shaft") << AtStartCamera(0, 80, 0) << Green << 1 << 0;
    QTest::newRow("z axis shaft in the cube") << AtStartCamera(0, 0, 30) << Blue << 1 << 0;
    QTest::newRow("x axis shaft in the cube") << AtStartCamera(25, 0, 0) << Red << 1 << 0;
    // The red markers of the corners of the start cube.
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner = modeltest::StartCube[k];
        QTest::addRow("corner %d", k)
            << AtStartCamera(corner.x, corner.y, corner.z) << Red << 1 << 0;
    }
    // The translucent disk over black, away from the cell and the axes.
    QTest::newRow("disk at (-60, -30)") << AtStartCamera(-60, -30, 0) << DiskTint << 0 << 2;
    QTest::newRow("disk at (20, -70)") << AtStartCamera(20, -70, 0) << DiskTint << 0 << 2;
    // Black outside the sphere.
    QTest::newRow("bottom left corner") << QPointF(3, 496) << Black << 0 << 0;
    QTest::newRow("bottom right corner") << QPointF(496, 496) << Black << 0 << 0;
    QTest::newRow("top right corner") << QPointF(496, 3) << Black << 0 << 0;
}

void TestView::startScene()
{
    QFETCH(QPointF, at);
    QFETCH(QColor, colour);
    QFETCH(int, radius);
    QFETCH(int, tolerance);
    QCOMPARE(Camera().elevation, 0.6f);
    QCOMPARE(Camera().azimuth, 0.6f);
    QString message;
    QVERIFY2(ColourNear(Frame(), at, colour, radius, tolerance, message), qPrintable(message));
}

void TestView::keyHint_data()
{
    QTest::addColumn<QRect>("area");
    // A line of 40-odd 12-pixel glyphs has several hundred ink pixels; 150 is met by any
    // legible text there and by nothing else the start scene draws in that corner.
    // A stroke is one line of 2 to 3 pixels; one of them inside its box shows it is drawn.
    QTest::addColumn<int>("minimum");
    // Both lines of text, on baselines 20 and 40, from x 20.
    QTest::newRow("first line") << QRect(20, 9, 215, 12) << 150;
    QTest::newRow("second line") << QRect(20, 29, 250, 12) << 150;
    // The five strokes, where no glyph reaches: over z, beside l, over o and c, beside l.
    QTest::newRow("dot over z of Uzyj") << QRect(30, 10, 3, 3) << 1;
    QTest::newRow("bar of l in strzalek") << QRect(121, 14, 2, 2) << 1;
    QTest::newRow("accent over o of obrocic") << QRect(181, 9, 3, 4) << 1;
    QTest::newRow("accent over c of obrocic") << QRect(196, 9, 3, 4) << 1;
    QTest::newRow("bar of l in uklad") << QRect(218, 14, 2, 2) << 1;
}

void TestView::keyHint()
{
    QFETCH(QRect, area);
    QFETCH(int, minimum);
    QVERIFY(View()->keyHintShown());
    const int white = WhitePixels(Frame(), area);
    QVERIFY2(white >= minimum, qPrintable(QStringLiteral("%1 white pixels in (%2, %3) %4 x %5; "
                                                         "expected at least %6")
                                              .arg(white)
                                              .arg(area.x())
                                              .arg(area.y())
                                              .arg(area.width())
                                              .arg(area.height())
                                              .arg(minimum)));
}

void TestView::hintGoesAfterFirstArrowFrame()
{
    QVERIFY(View()->keyHintShown());
    QVERIFY(WhitePixels(Frame(), KeyHintArea) > KeyHintShown);
    Press(Form1, Qt::Key_Up);
    Press(Form1, Qt::Key_Down);
    QVERIFY2(WhitePixels(Frame(), KeyHintArea) > KeyHintShown,
             "the frame in which the key is found still shows it");
    QVERIFY(!View()->keyHintShown());
    Release(Form1, Qt::Key_Up);
    Release(Form1, Qt::Key_Down);
    const int left = WhitePixels(Frame(), KeyHintArea);
    QVERIFY2(left < KeyHintGone,
             qPrintable(QStringLiteral("%1 white pixels left in the hint's area").arg(left)));
}

void TestView::arrowKeysTurnCamera_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("elevationTurn"); // in steps of 2 degrees per frame
    QTest::addColumn<double>("azimuthTurn");

    QTest::newRow("up") << QList<int>{Qt::Key_Up} << 5 << 1.0 << 0.0;
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << 5 << -1.0 << 0.0;
    QTest::newRow("left") << QList<int>{Qt::Key_Left} << 5 << 0.0 << 1.0;
    QTest::newRow("right") << QList<int>{Qt::Key_Right} << 5 << 0.0 << -1.0;
    QTest::newRow("up and down cancel") << QList<int>{Qt::Key_Up, Qt::Key_Down} << 5 << 0.0 << 0.0;
    QTest::newRow("left and right cancel")
        << QList<int>{Qt::Key_Left, Qt::Key_Right} << 5 << 0.0 << 0.0;
    QTest::newRow("up and left together")
        << QList<int>{Qt::Key_Up, Qt::Key_Left} << 4 << 1.0 << 1.0;
}

void TestView::arrowKeysTurnCamera()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, frames);
    QFETCH(double, elevationTurn);
    QFETCH(double, azimuthTurn);

    const double elevation = Camera().elevation, azimuth = Camera().azimuth;
    for (int key : keys)
        Press(Form1, Qt::Key(key));
    QImage last;
    for (int f = 0; f < frames; ++f)
        last = Frame();
    for (int key : keys)
        Release(Form1, Qt::Key(key));

    // The angles are 32-bit floats near 1 radian summed a few times: 1e-5 is ~100 ulps.
    const double expectedElevation = elevation + frames * elevationTurn * ArrowKeyTurn;
    const double expectedAzimuth = azimuth + frames * azimuthTurn * ArrowKeyTurn;
    QVERIFY2(std::abs(Camera().elevation - expectedElevation) < 1e-5,
             qPrintable(QStringLiteral("elevation %1, expected %2")
                            .arg(Camera().elevation, 0, 'g', 9)
                            .arg(expectedElevation, 0, 'g', 9)));
    QVERIFY2(std::abs(Camera().azimuth - expectedAzimuth) < 1e-5,
             qPrintable(QStringLiteral("azimuth %1, expected %2")
                            .arg(Camera().azimuth, 0, 'g', 9)
                            .arg(expectedAzimuth, 0, 'g', 9)));
    // The picture follows: the cube's far corner and the z arrow's head where the turned camera
    // sees them.
    QString message;
    QVERIFY2(ColourNear(last, ProjectToView(50, 50, 50, expectedElevation, expectedAzimuth), Red, 1,
                        0, message),
             qPrintable(message));
    QVERIFY2(ColourNear(last, ProjectToView(0, 0, 112, expectedElevation, expectedAzimuth), Blue, 1,
                        0, message),
             qPrintable(message));
}

void TestView::cameraPassesOverNorthPole()
{
    // Up from the start elevation until well beyond the pole (pi/2); every frame on the way
    // shows the cube's far corner where the camera of that frame sees it, and that place
    // moves by a few pixels a frame, never by a jump.
    Press(Form1, Qt::Key_Up);
    QPointF previous = ProjectToView(50, 50, 50, Camera().elevation, Camera().azimuth);
    while (Camera().elevation < 2.2f) {
        const QImage frame = Frame();
        const QPointF seen = ProjectToView(50, 50, 50, Camera().elevation, Camera().azimuth);
        QString message;
        QVERIFY2(
            ColourNear(frame, seen, Red, 1, 0, message),
            qPrintable(QStringLiteral("elevation %1: %2").arg(Camera().elevation).arg(message)));
        // One 2-degree step moves a point 100 units from the centre by about 3.5 view units,
        // some 6 pixels at the start distance; 12 allows for the perspective near the pole.
        const double moved = std::hypot(seen.x() - previous.x(), seen.y() - previous.y());
        QVERIFY2(moved < 12.0, qPrintable(QStringLiteral("elevation %1: the corner jumped %2 px")
                                              .arg(Camera().elevation)
                                              .arg(moved)));
        previous = seen;
    }
    Release(Form1, Qt::Key_Up);
    // Beyond the pole the world's +z points down the screen.
    const QPointF origin = ProjectToView(0, 0, 0, Camera().elevation, Camera().azimuth);
    const QPointF top = ProjectToView(0, 0, 112, Camera().elevation, Camera().azimuth);
    QVERIFY(top.y() > origin.y());
    QString message;
    QVERIFY2(ColourNear(Frame(), top, Blue, 1, 0, message), qPrintable(message));
}

void TestView::arrowsReachCameraWhateverHasFocus_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("scroll bar SBA") << QStringLiteral("SBA");
    QTest::newRow("language button") << QStringLiteral("Button1");
    QTest::newRow("credits dialog") << QStringLiteral("Form2");
}

void TestView::arrowsReachCameraWhateverHasFocus()
{
    QFETCH(QString, holder);
    QWidget *target = Form1;
    if (holder == QLatin1String("Form2")) {
        Form1->Button2->click();
        QVERIFY(Form2->isVisible());
        target = Form2->Button1;
    } else if (holder != QLatin1String("Form1")) {
        target = Form1->findChild<QWidget *>(holder);
    }
    target->setFocus();
    const int sba = Form1->SBA->value();
    const float azimuth = Camera().azimuth;
    Press(target, Qt::Key_Left);
    Frame();
    Frame();
    Release(target, Qt::Key_Left);
    Frame();
    QVERIFY2(std::abs(Camera().azimuth - (azimuth + 2 * ArrowKeyTurn)) < 1e-5,
             qPrintable(QStringLiteral("azimuth %1, expected %2")
                            .arg(Camera().azimuth)
                            .arg(azimuth + 2 * ArrowKeyTurn)));
    QCOMPARE(Form1->SBA->value(), sba);
}

void TestView::frameLeavesStateAsFound_data()
{
    QTest::addColumn<bool>("planeShown");
    QTest::addColumn<int>("family");
    QTest::newRow("plane hidden") << false << 1;
    QTest::newRow("{111} plane shown") << true << 1;
    QTest::newRow("{100} plane shown") << true << 3;
}

// After a whole frame: blending and line smoothing off, lines one pixel wide,
// depth testing on, the model-view matrix selected and both stacks at depth 1.
void TestView::frameLeavesStateAsFound()
{
    QFETCH(bool, planeShown);
    QFETCH(int, family);
    ShowHkl = planeShown;
    HklFamily = std::int8_t(family);
    SelectHklCorners();
    UpdateHklPlane();
    TOpenGLPanel *panel = Form1->OGLPanel;
    const auto frame = panel->OnPaint;
    GLboolean blend = GL_TRUE, smooth = GL_TRUE, depth = GL_FALSE;
    GLfloat width = 0;
    GLint mode = 0, modelDepth = 0, projectionDepth = 0;
    panel->OnPaint = [&](QObject *sender) {
        frame(sender);
        blend = glIsEnabled(GL_BLEND);
        smooth = glIsEnabled(GL_LINE_SMOOTH);
        depth = glIsEnabled(GL_DEPTH_TEST);
        glGetFloatv(GL_LINE_WIDTH, &width);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelDepth);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
    };
    Frame();
    panel->OnPaint = frame;
    ShowHkl = false;
    HklFamily = 1;
    SelectHklCorners();
    UpdateHklPlane();
    QCOMPARE(blend, GLboolean(GL_FALSE));
    QCOMPARE(smooth, GLboolean(GL_FALSE));
    QCOMPARE(depth, GLboolean(GL_TRUE));
    QCOMPARE(width, 1.0f);
    QCOMPARE(mode, GLint(GL_MODELVIEW));
    QCOMPARE(modelDepth, 1);
    QCOMPARE(projectionDepth, 1);
}

void TestView::draw2DTextRefusesCodesOutsideRange_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("plain text") << QByteArray("Stereon") << true;
    QTest::newRow("tilde, code 126") << QByteArray("~~~~") << true;
    QTest::newRow("code 128 at the end") << QByteArray("Stereon\x80") << false;
    QTest::newRow("UTF-8 letter") << QByteArray("Stere\xc3\xb3n") << false;
    QTest::newRow("control code 31 first") << QByteArray("\x1fStereon") << false;
    QTest::newRow("tab") << QByteArray("Ster\teon") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestView::draw2DTextRefusesCodesOutsideRange()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, drawn);
    TOpenGLPanel *panel = Form1->OGLPanel;
    const auto scene = panel->OnPaint;
    panel->OnPaint = [panel, text](QObject *) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, 500, 500, 0, 1, -1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor3f(1, 1, 1);
        glRasterPos2i(100, 100);
        panel->Draw2DText(text.constData());
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    };
    const QImage frame = Frame();
    panel->OnPaint = scene;
    const int white = WhitePixels(frame, frame.rect());
    // The shortest drawn text ("~~~~") has a few dozen ink pixels; 10 tells it from nothing.
    if (drawn)
        QVERIFY2(white > 10,
                 qPrintable(QStringLiteral("%1 white pixels, expected text").arg(white)));
    else
        QVERIFY2(white == 0,
                 qPrintable(QStringLiteral("%1 white pixels, expected none").arg(white)));
}

STEREON_TEST(TestView, Program);
#include "tst_view.moc"
