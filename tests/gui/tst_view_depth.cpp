// SPDX-License-Identifier: MIT
// Depth and translucency, read back from real frames: a plane lying in the
// equatorial disk's plane shows one steady blend of both, the disk shows
// through the translucent plane in front of it, and the opaque lines lying in
// a translucent surface stay in front of it.
#include "GuiTest.h"

#include <QPolygonF>

#include <GL/gl.h>

namespace
{

// The plane face (0, 0.7, 0.7) and the disk (0.7, 0, 0.7), each at alpha 0.5.
const QColor FaceOverBlack = Over(0, 0.7, 0.7, Black);
const QColor DiskOverFace = Over(0.7, 0, 0.7, FaceOverBlack);
const QColor FaceOverDisk = Over(0, 0.7, 0.7, DiskTint);

// Shows plane `number` of `family` through the controls.
void ShowPlane(int family, int number)
{
    Form1->CBhkl_visible->click();
    FamilyItem(family)->click();
    Form1->TBhkl->setValue(number);
    QVERIFY(ShowHkl);
    QCOMPARE(int(HklFamily), family);
}

// The pixels of `image` inside the quadrilateral (a world square's corners), shrunk
// to `shrink` of its size about its centre so that its edges and corner markers stay out.
QList<QPoint> Inside(const QList<QPointF> &corners, double shrink)
{
    QPointF centre;
    for (const QPointF &c : corners)
        centre += c / double(corners.size());
    QPolygonF polygon;
    for (const QPointF &c : corners)
        polygon << centre + (c - centre) * shrink;
    QList<QPoint> pixels;
    const QRect box = polygon.boundingRect().toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (polygon.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill))
                pixels << QPoint(x, y);
    return pixels;
}

} // namespace

class TestViewDepth : public ProgramTest
{
    Q_OBJECT

private slots:
    void planeInDiskPlaneIsSteady();
    void diskShowsThroughPlane_data();
    void diskShowsThroughPlane();
    void linesInTranslucentSurfacesStayInFront_data();
    void linesInTranslucentSurfacesStayInFront();
    void frameLeavesDepthWritesOn();
};

// Plane 6 of {100} of the start cube is its face w = 0, in the disk's plane z = 0:
// every pixel of its inside is the one blend of plane and disk, in every frame.
void TestViewDepth::planeInDiskPlaneIsSteady()
{
    ShowPlane(3, 6);
    const QList<QPoint> inside = Inside({AtStartCamera(0, 0, 0), AtStartCamera(50, 0, 0),
                                         AtStartCamera(50, 50, 0), AtStartCamera(0, 50, 0)},
                                        0.8);
    QVERIFY(inside.size() > 1000);
    QImage first;
    for (int frame = 0; frame < 3; ++frame) {
        QTest::qWait(100); // a few ticks apart
        const QImage picture = Frame();
        int blended = 0, speckles = 0;
        for (const QPoint &p : inside) {
            const QColor c = picture.pixelColor(p);
            blended += Near(c, DiskOverFace, 3) || Near(c, FaceOverDisk, 3);
            speckles += Near(c, FaceOverBlack, 3) || Near(c, DiskTint, 3);
        }
        // What else may lie inside: the plane's normal in front, sphere points behind.
        QVERIFY2(speckles == 0 && blended > 0.9 * inside.size(),
                 qPrintable(QStringLiteral("frame %1: %2 of %3 pixels blended (%4), %5 show "
                                           "only the plane %6 or only the disk %7")
                                .arg(frame)
                                .arg(blended)
                                .arg(inside.size())
                                .arg(Describe(DiskOverFace))
                                .arg(speckles)
                                .arg(Describe(FaceOverBlack))
                                .arg(Describe(DiskTint))));
        if (frame == 0)
            first = picture;
        for (const QPoint &p : inside)
            QVERIFY2(picture.pixel(p) == first.pixel(p),
                     qPrintable(QStringLiteral("frame %1: pixel (%2, %3) changed from %4 to %5")
                                    .arg(frame)
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(Describe(first.pixelColor(p)))
                                    .arg(Describe(picture.pixelColor(p)))));
    }
}

void TestViewDepth::diskShowsThroughPlane_data()
{
    QTest::addColumn<QVector3D>("at");
    // Points of plane 1 of {111} (x + y + z = 50, the triangle over corners 2, 0, 6 of
    // the start cube) in front of the disk, away from its normal, its edges and the axes.
    QTest::newRow("(20, 20, 10)") << QVector3D(20, 20, 10);
    QTest::newRow("(10, 25, 15)") << QVector3D(10, 25, 15);
    QTest::newRow("(28, 14, 8)") << QVector3D(28, 14, 8);
    QTest::newRow("(12, 12, 26)") << QVector3D(12, 12, 26);
}

void TestViewDepth::diskShowsThroughPlane()
{
    QFETCH(QVector3D, at);
    ShowPlane(1, 1);
    const QImage picture = Frame();
    const QPointF seen = AtStartCamera(at.x(), at.y(), at.z());
    QString message;
    // Either blends over the other: both show.
    QVERIFY2(ColourNear(picture, seen, DiskOverFace, 1, 3, message) ||
                 ColourNear(picture, seen, FaceOverDisk, 1, 3, message),
             qPrintable(message));
}

void TestViewDepth::linesInTranslucentSurfacesStayInFront_data()
{
    QTest::addColumn<bool>("planeShown");
    QTest::addColumn<QVector3D>("at");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");
    // The start cube's bottom edges lie in the disk's plane.
    QTest::newRow("cell edge a + b .. a in the disk")
        << false << QVector3D(50, 25, 0) << White << 0;
    QTest::newRow("cell edge a + b .. b in the disk")
        << false << QVector3D(25, 50, 0) << White << 0;
    // The {111} plane's outline (0.7, 0.7, 0), two pixels wide and smoothed: its edge
    // from a to b lies in the disk, its other edges in the plane's own face.
    QTest::newRow("outline in the disk")
        << true << QVector3D(25, 25, 0) << QColor(178, 178, 0) << 3;
    QTest::newRow("outline from a to c")
        << true << QVector3D(25, 0, 25) << QColor(178, 178, 0) << 3;
}

void TestViewDepth::linesInTranslucentSurfacesStayInFront()
{
    QFETCH(bool, planeShown);
    QFETCH(QVector3D, at);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    if (planeShown)
        ShowPlane(1, 1);
    QString message;
    QVERIFY2(
        ColourNear(Frame(), AtStartCamera(at.x(), at.y(), at.z()), colour, 1, tolerance, message),
        qPrintable(message));
}

// The translucent surfaces write no depth; the next frame's clear needs depth writes on.
void TestViewDepth::frameLeavesDepthWritesOn()
{
    ShowPlane(3, 6);
    TOpenGLPanel *panel = Form1->OGLPanel;
    const auto frame = panel->OnPaint;
    GLboolean writes = GL_FALSE, offset = GL_TRUE;
    panel->OnPaint = [&](QObject *sender) {
        frame(sender);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
        offset = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    };
    Frame();
    panel->OnPaint = frame;
    QCOMPARE(writes, GLboolean(GL_TRUE));
    QCOMPARE(offset, GLboolean(GL_FALSE));
}

STEREON_TEST(TestViewDepth, Program);
#include "tst_view_depth.moc"
