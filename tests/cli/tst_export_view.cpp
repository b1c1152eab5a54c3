// SPDX-License-Identifier: MIT
// --export-view through the real program run as a process: with a display it
// writes the 3-D view as a PNG of the size asked for (1000 pixels unless
// --size says otherwise) with no transparent pixel; a path no file can be
// written at ends with one line, exit code 2 and nothing written; without a
// display, where there is no OpenGL offscreen, with one line and exit code 1.
#include "ProgramRun.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "ViewProjection.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include <unistd.h>

namespace
{

// Pixels of `image` within `tolerance` a channel of `colour`.
int PixelsNear(const QImage &image, const QColor &colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) <= tolerance &&
                     std::abs(c.green() - colour.green()) <= tolerance &&
                     std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return count;
}

} // namespace

class TestExportView : public QObject
{
    Q_OBJECT

private slots:
    void writesOpaquePictureOfSize_data();
    void writesOpaquePictureOfSize();
    void lightBackground_data();
    void lightBackground();
    void pathRefused_data();
    void pathRefused();
    void noOpenGLWithoutDisplay();
};

void TestExportView::writesOpaquePictureOfSize_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("size");
    QTest::newRow("default size") << QStringList() << 1000;
    QTest::newRow("300 pixels") << listed("--size 300") << 300;
    QTest::newRow("turned triclinic cell with its plane, 640 pixels")
        << listed("--cell 30,45,60,70,100,120 --euler 30,45,60 --show-plane --english --size 640")
        << 640;
}

// The file is a PNG of `size` x `size` pixels, every one opaque, on the view's
// black background with the z axis's blue in it; nothing else is written.
void TestExportView::writesOpaquePictureOfSize()
{
    QFETCH(QStringList, options);
    QFETCH(int, size);
    if (!hasDisplay())
        QSKIP("the picture needs a display's OpenGL");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("view.png"));
    const Run run = runProgram(QStringList{QStringLiteral("--export-view"), path} + options,
                               folder.path(), QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("view.png")});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
    const QImage picture(path);
    QCOMPARE(picture.size(), QSize(size, size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (picture.pixelColor(x, y).alpha() != 255)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): expected alpha 255, found %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(picture.pixelColor(x, y).alpha())));
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
    const int blue = PixelsNear(picture, QColor(0, 0, 255), 40);
    QVERIFY2(blue >= 10, qPrintable(QStringLiteral("%1 pixels of the z axis's blue").arg(blue)));
}

void TestExportView::lightBackground_data()
{
    QTest::addColumn<bool>("light");
    QTest::newRow("dark, as at start") << false;
    QTest::newRow("--light") << true;
}

// At 500 pixels the picture is the view on screen: with --light the corner is
// white, the background more than half of the picture, and the cell's edges
// (at the midpoints of three edges along no axis) dark; without it the corner
// is black and the edges white.
void TestExportView::lightBackground()
{
    QFETCH(bool, light);
    if (!hasDisplay())
        QSKIP("the picture needs a display's OpenGL");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("view.png"));
    QStringList arguments{QStringLiteral("--export-view"), path, QStringLiteral("--size"),
                          QStringLiteral("500")};
    if (light)
        arguments << QStringLiteral("--light");
    const Run run = runProgram(arguments, folder.path(), QProcessEnvironment::systemEnvironment());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.exitCode, 0);
    const QImage picture(path);
    QCOMPARE(picture.size(), QSize(500, 500));

    const QColor corner = picture.pixelColor(2, 2);
    const bool cornerRight = light ? std::min({corner.red(), corner.green(), corner.blue()}) >= 245
                                   : corner == QColor(Qt::black);
    QVERIFY2(cornerRight, qPrintable(QStringLiteral("corner: expected %1, found (%2, %3, %4)")
                                         .arg(light ? "white" : "black")
                                         .arg(corner.red())
                                         .arg(corner.green())
                                         .arg(corner.blue())));
    if (light) {
        const int white = PixelsNear(picture, QColor(Qt::white), 10);
        QVERIFY2(white > 500 * 500 / 2,
                 qPrintable(QStringLiteral("%1 of 250000 pixels white").arg(white)));
    }
    // An edge's pixel: near black on white, near white on black.
    const auto isEdge = [light](const QColor &c) {
        const int darkest = std::max({c.red(), c.green(), c.blue()});
        const int lightest = std::min({c.red(), c.green(), c.blue()});
        return light ? darkest <= 90 : lightest >= 200;
    };
    for (const QPointF &middle :
         {AtStartCamera(50, 25, 50), AtStartCamera(25, 50, 50), AtStartCamera(50, 50, 25)}) {
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx)
                found = isEdge(picture.pixelColor(int(middle.x()) + dx, int(middle.y()) + dy));
        const QColor at = picture.pixelColor(int(middle.x()), int(middle.y()));
        QVERIFY2(found, qPrintable(QStringLiteral("no %1 edge pixel within 2 px of (%2, %3); "
                                                  "found (%4, %5, %6) there")
                                       .arg(light ? "dark" : "white")
                                       .arg(middle.x())
                                       .arg(middle.y())
                                       .arg(at.red())
                                       .arg(at.green())
                                       .arg(at.blue())));
    }
}

void TestExportView::pathRefused_data()
{
    QTest::addColumn<QString>("target"); // in an empty folder holding "folder.png/" and "locked/"
    QTest::addColumn<QStringList>("words");
    QTest::newRow("missing folder")
        << QStringLiteral("missing/view.png") << QStringList{QStringLiteral("missing/view.png")};
    QTest::newRow("a folder") << QStringLiteral("folder.png")
                              << QStringList{QStringLiteral("folder.png")};
    QTest::newRow("read-only folder")
        << QStringLiteral("locked/view.png") << QStringList{QStringLiteral("locked/view.png")};
}

// Checked before anything is drawn: one line naming the option and the path,
// exit code 2, the folders as they were.
void TestExportView::pathRefused()
{
    QFETCH(QString, target);
    QFETCH(QStringList, words);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(dir.mkdir(QStringLiteral("folder.png")));
    QVERIFY(dir.mkdir(QStringLiteral("locked")));
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    if (target.startsWith(QLatin1String("locked/")) && ::access(qPrintable(locked), W_OK) == 0)
        QSKIP("root may write into a read-only folder");
    const QStringList before = entries(folder.path());

    const Run run = runProgram({QStringLiteral("--export-view"), folder.filePath(target)},
                               folder.path(), QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QString why;
    QVERIFY2(oneLineNaming(run.err, QStringList{QStringLiteral("--export-view")} + words, why),
             qPrintable(why));
    QCOMPARE(entries(folder.path()), before);
    QCOMPARE(entries(folder.filePath(QStringLiteral("folder.png"))), QStringList());
    QCOMPARE(entries(locked), QStringList());
}

// Without any display the offscreen platform has no OpenGL: one line saying
// so, exit code 1, nothing written.
void TestExportView::noOpenGLWithoutDisplay()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run =
        runProgram({QStringLiteral("--export-view"), folder.filePath(QStringLiteral("view.png"))},
                   folder.path(), withoutDisplay());
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QString why;
    QVERIFY2(
        oneLineNaming(run.err, {QStringLiteral("--export-view: "), QStringLiteral("OpenGL")}, why),
        qPrintable(why));
    QCOMPARE(entries(folder.path()), QStringList());
}

STEREON_TEST(TestExportView, Core);
#include "tst_export_view.moc"
