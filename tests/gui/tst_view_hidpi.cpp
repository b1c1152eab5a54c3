// SPDX-License-Identifier: MIT
// The view at any device-pixel ratio looks like the picture at 1 scaled: the
// key hint's glyphs built at the scaled size, lines and points as many device
// pixels wide as the ratio; and the window lies wholly on the screen. CTest
// runs this at ratio 1 and, on a 1920 x 1080 screen of its own, at ratio 2
// (QT_SCALE_FACTOR=2), where the designed place would run off the screen.
#include "GuiTest.h"

#include <QScreen>

namespace
{

double Ratio()
{
    return Form1->devicePixelRatioF();
}

// Where a world point appears in the frame's device pixels, at the start camera.
QPoint Seen(double x, double y, double z)
{
    const QPointF p = AtStartCamera(x, y, z) * Ratio();
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

bool IsWhite(const QImage &image, QPoint p)
{
    return image.rect().contains(p) && Near(image.pixelColor(p), White, 8);
}

} // namespace

class TestViewHiDpi : public ProgramTest
{
    Q_OBJECT

private slots:
    void windowLiesOnScreen();
    void hintGlyphsScale();
    void linesScale_data();
    void linesScale();
    void pointsScale();
};

// At its designed place (211, 107) where the whole window fits the screen's
// available area; otherwise moved the least distance that makes it fit.
void TestViewHiDpi::windowLiesOnScreen()
{
    const QRect frame = Form1->frameGeometry();
    const QRect available = Form1->screen()->availableGeometry();
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("window (%1, %2) %3 x %4 on a screen of %5 x %6")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(available.width())
                            .arg(available.height())));
    const int right = available.x() + available.width(),
              bottom = available.y() + available.height();
    const QPoint expected(211 + frame.width() <= right ? 211 : right - frame.width(),
                          107 + frame.height() <= bottom ? 107 : bottom - frame.height());
    QCOMPARE(frame.topLeft(), expected);
}

// The first line of the hint, in a 12-pixel font: from the tops of its tall
// letters to the tails of y and j some 11 or 12 pixels, times the ratio.
void TestViewHiDpi::hintGlyphsScale()
{
    const QImage picture = Frame();
    const double r = Ratio();
    const QRect line(int(20 * r), 0, int(240 * r), int(30 * r));
    int top = -1, bottom = -1;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            if (IsWhite(picture, {x, y})) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    const int height = bottom - top + 1;
    QVERIFY2(top >= 0 && height >= 0.8 * 12 * r && height <= 1.1 * 12 * r,
             qPrintable(QStringLiteral("the hint's first line is %1 device pixels high at ratio "
                                       "%2; expected about %3")
                            .arg(height)
                            .arg(r)
                            .arg(12 * r)));
    // Its baseline at 20 pixels: the line's letters stand on it, the tails hang below.
    QVERIFY2(top < 20 * r && bottom > 20 * r && bottom < 24 * r,
             qPrintable(QStringLiteral("ink from %1 to %2").arg(top).arg(bottom)));
}

void TestViewHiDpi::linesScale_data()
{
    QTest::addColumn<QVector3D>("from");
    QTest::addColumn<QVector3D>("to");
    // White edges of the start cube's top face, in front of everything else.
    QTest::newRow("edge a + c .. a + b + c") << QVector3D(50, 0, 50) << QVector3D(50, 50, 50);
    QTest::newRow("edge b + c .. a + b + c") << QVector3D(0, 50, 50) << QVector3D(50, 50, 50);
    QTest::newRow("edge c .. a + c") << QVector3D(0, 0, 50) << QVector3D(50, 0, 50);
}

// Across a line, in the direction in which it moves least on the screen, the
// white run is as many device pixels as the ratio.
void TestViewHiDpi::linesScale()
{
    QFETCH(QVector3D, from);
    QFETCH(QVector3D, to);
    const QImage picture = Frame();
    const QVector3D middle = (from + to) / 2;
    const QPoint centre = Seen(middle.x(), middle.y(), middle.z());
    const QPoint a = Seen(from.x(), from.y(), from.z()), b = Seen(to.x(), to.y(), to.z());
    const QPoint across =
        std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()) ? QPoint(0, 1) : QPoint(1, 0);
    const int reach = int(4 * Ratio());
    int found = -reach - 1;
    for (int k = -reach; k <= reach && found < -reach; ++k)
        if (IsWhite(picture, centre + across * k))
            found = k;
    QVERIFY2(found >= -reach, "no white line near the edge's middle");
    int run = 1;
    for (QPoint p = centre + across * (found + 1); IsWhite(picture, p); p += across)
        ++run;
    QCOMPARE(run, qRound(Ratio()));
}

// The reference sphere's points, over black above the disk: squares of the ratio's side.
void TestViewHiDpi::pointsScale()
{
    const QImage picture = Frame();
    const double r = Ratio();
    const QRect area(int(300 * r), int(60 * r), int(150 * r), int(90 * r));
    QImage seen(picture.size(), QImage::Format_Mono);
    seen.fill(0);
    int points = 0, square = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!IsWhite(picture, {x, y}) || seen.pixelIndex(x, y))
                continue;
            // The white pixels joined to this one, and their bounding box.
            QRect box(x, y, 1, 1);
            QList<QPoint> todo{{x, y}};
            seen.setPixel(x, y, 1);
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (IsWhite(picture, q) && !seen.pixelIndex(q)) {
                        seen.setPixel(q, 1);
                        todo << q;
                    }
                }
            }
            ++points;
            square += box.width() == qRound(r) && box.height() == qRound(r);
        }
    QVERIFY2(points >= 10 && square >= 0.8 * points,
             qPrintable(QStringLiteral("%1 of %2 points are %3 x %3 device pixels")
                            .arg(square)
                            .arg(points)
                            .arg(qRound(r))));
}

STEREON_TEST(TestViewHiDpi, Program);
#include "tst_view_hidpi.moc"
