// SPDX-License-Identifier: MIT
// Where the main window and the pole figure open, on screens from a laptop's
// at twice the pixels to a full-HD monitor: both wholly on the screen, the
// figure beside the main window (never over its 3-D view) wherever the
// screen's width holds both, the main window moved only as far as that needs.
#include "TestMain.h"
#include "ui/Placement.h"

#include <QtTest>

namespace
{

// The main window's frame at its designed place, and the figure's sizes.
constexpr QPoint DesignedPlace(211, 107);
constexpr QSize MainSize(756, 501);
constexpr QSize Wanted(560, 600), Minimum(320, 400);
constexpr int Gap = 8;

QString RectText(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void windowsOnScreen_data();
    void windowsOnScreen();
};

void TestPlacement::windowsOnScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("beside");     // the width holds both: 756 + 8 + 320
    QTest::addColumn<int>("mainLeft");    // where the main window's frame ends up
    QTest::addColumn<int>("figureWidth"); // -1: any that fits
    // Right of the main window at its designed place, at the size wanted.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << true << 211 << 560;
    // 305 pixels right of it, 203 left: the main window moves to the left
    // edge and the figure takes the 1280 - 756 - 8 = 516 that remain.
    QTest::newRow("1280 x 720") << QRect(0, 0, 1280, 720) << true << 0 << 516;
    // A second monitor right of the first: the same, 1920 pixels on.
    QTest::newRow("1280 x 720, second monitor") << QRect(1920, 0, 1280, 720) << true << 1920 << 516;
    // Too narrow for both: the main window moved just inside, the figure over its view.
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << false << 211 << -1;
    QTest::newRow("1920 x 1080 at scale 2: 960 x 540")
        << QRect(0, 0, 960, 540) << false << 960 - 756 << -1;
}

void TestPlacement::windowsOnScreen()
{
    QFETCH(QRect, screen);
    QFETCH(bool, beside);
    QFETCH(int, mainLeft);
    QFETCH(int, figureWidth);
    const QRect main(screen.topLeft() + DesignedPlace, MainSize);
    const WindowPlaces places = placeWindows(main, Wanted, Minimum, screen, Gap);
    const QString where =
        QStringLiteral("main %1, figure %2 on %3")
            .arg(RectText(places.main), RectText(places.figure), RectText(screen));
    QVERIFY2(screen.contains(places.main) && screen.contains(places.figure),
             qPrintable(where + QStringLiteral(": a window leaves the screen")));
    QCOMPARE(places.main.size(), MainSize);
    QCOMPARE(places.main.left(), mainLeft);
    QCOMPARE(places.figure.height(), std::min(Wanted.height(), screen.height()));
    QVERIFY2(places.figure.width() <= Wanted.width(), qPrintable(where));
    QCOMPARE(places.beside, beside);
    QCOMPARE(places.whole, beside);
    if (figureWidth >= 0)
        QCOMPARE(places.figure.width(), figureWidth);
    if (beside) {
        // Apart by the gap, neither over the other, the figure at least its minimum.
        QVERIFY2(!places.main.intersects(places.figure), qPrintable(where));
        QCOMPARE(places.figure.left(), places.main.right() + 1 + Gap);
        QVERIFY2(places.figure.width() >= Minimum.width(), qPrintable(where));
        QCOMPARE(places.main.top(), screen.top() + DesignedPlace.y());
    }
}

STEREON_TEST(TestPlacement, None);
#include "tst_placement.moc"
