// SPDX-License-Identifier: MIT
// The pole figure written to files: the format from the extension, each format
// readable at its size and in its language, the PNG the very picture of the
// screen's paint routine, and every failure leaving nothing behind and an
// existing file as it was.
#include "FigureTestSupport.h"
#include "FileSizeLimit.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "figure/FigureTexts.h"
#include "io/FigureFile.h"
#include "io/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace figuretest;
using namespace modeltest;

// Exports pole figures into throwaway folders and judges the outcome from outside, by decoding the
// bytes, listing the folder and comparing what a file held before. Most tests go through
// exportFigure, which gets a path, a size, a scene and a language flag, returns success and fills
// an error text. Others call exportFormatOf, writeWhole, fileProblem and the file name conversions
// directly. Tests share no files, since those that write make their own QTemporaryDir for every
// row. The umask and the file size limit are changed just around a single write, before any check
// can leave the function.
Q_DECLARE_METATYPE(std::optional<ExportFormat>)

namespace
{

FigureScene startScene()
{
    // The inputs are fixed, so a test may export one copy of the scene and lay out another and
    // still expect the same positions.
    return buildScene(crystalOf(1, 1), {});
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table
// first, then its namesake runs once per row.
class TestFigureExport : public QObject
{
    Q_OBJECT

private slots:
    void formatFromTheExtension_data();
    void formatFromTheExtension();
    void eachFormatReadable_data();
    void eachFormatReadable();
    void pngIsTheScreensPicture();
    void textsInTheLanguageAsked();
    void badRequestsWriteNothing_data();
    void badRequestsWriteNothing();
    void unwritablePlacesWriteNothing_data();
    void unwritablePlacesWriteNothing();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void replacesAnOldFileWhole();
    void newFileTakesTheUmask();
    void namesKeptByteForByte_data();
    void namesKeptByteForByte();
    void problemsFoundBeforeWriting_data();
    void problemsFoundBeforeWriting();
    void svgDigitsUnderTheirBars();
};

void TestFigureExport::formatFromTheExtension_data()
{
    QTest::addColumn<QString>("path");
    // An empty optional is the expected answer for a path without a known format.
    QTest::addColumn<std::optional<ExportFormat>>("format");
    using F = std::optional<ExportFormat>;
    QTest::newRow("png") << "figure.png" << F(ExportFormat::Png);
    QTest::newRow("PNG") << "/tmp/FIGURE.PNG" << F(ExportFormat::Png);
    QTest::newRow("Svg") << "a/b/c.Svg" << F(ExportFormat::Svg);
    // The text after the last dot counts: x.y.pdf is a PDF, and figure.png.txt below is nothing
    // known.
    QTest::newRow("pdf") << "x.y.pdf" << F(ExportFormat::Pdf);
    QTest::newRow("jpg") << "figure.jpg" << F();
    QTest::newRow("none") << "figure" << F();
    // The last dot of the whole path lies in the folder's name here, so the extension has to be
    // taken from the file name alone.
    QTest::newRow("folder named .png") << "dir.png/figure" << F();
    QTest::newRow("png inside the name") << "figure.png.txt" << F();
}

void TestFigureExport::formatFromTheExtension()
{
    QFETCH(QString, path);
    QFETCH(std::optional<ExportFormat>, format);
    QCOMPARE(exportFormatOf(path), format);
}

void TestFigureExport::eachFormatReadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    // 100 is the smallest size accepted (99 is refused in badRequestsWriteNothing). Both sizes
    // divide by 4, which keeps the page size in points whole: 75 and 480.
    for (int size : {100, 640})
        for (const char *name : {"figure.png", "figure.svg", "figure.pdf"})
            QTest::addRow("%s, %d", name, size) << QString::fromLatin1(name) << size;
}

// PNG: an image of the size with the cyan pole; SVG: well-formed XML that
// Qt's renderer takes, of the size; PDF: a PDF document of one page of the
// nominal size (size / 96 inches = size * 0.75 points).
void TestFigureExport::eachFormatReadable()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(exportFigure(path, size, startScene(), false, &error), qPrintable(error));
    // The exact listing also catches a temporary file left beside the result.
    QCOMPARE(entries(dir.path()), QStringList{name});
    const QByteArray data = contentsOf(path);
    // Dereferencing without a check relies on every name in the rows having a known extension.
    switch (*exportFormatOf(path)) {
    case ExportFormat::Png: {
        QImage image;
        // Naming the format makes Qt use its PNG reader, so another image format under a .png name
        // would not pass.
        QVERIFY(image.loadFromData(data, "PNG"));
        QCOMPARE(image.size(), QSize(size, size));
        // The layout must get the same size, scene and language flag as the export, or the pixel
        // sampled is not where the pole was drawn.
        const FigureLayout layout = figureLayout(QSizeF(size, size), startScene(), false);
        QVERIFY(isCyan(pixelAt(image, layout.toPixel({R, R}))));
        break;
    }
    case ExportFormat::Svg: {
        QXmlStreamReader xml(data);
        // atEnd() also becomes true at the first error, so the loop ends on broken XML and
        // hasError() afterwards tells the two cases apart.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QSvgRenderer svg(data);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, size, size));
        break;
    }
    case ExportFormat::Pdf: {
        QVERIFY(data.startsWith("%PDF-"));
        // The end marker shows that the document was written to its end; trimmed() allows for a
        // line break after it.
        QVERIFY(data.trimmed().endsWith("%%EOF"));
        const QString points = QString::number(size * 3 / 4);
        // The pattern leaves spacing and trailing zeros open: for size 640 both [0 0 480 480] and
        // [0 0 480.00 480.00] match. A single arg() fills both %1 places.
        const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+%1(\\.0+)?\\s+"
                                                    "%1(\\.0+)?\\s*\\]")
                                         .arg(points));
        QVERIFY2(box.match(QString::fromLatin1(data)).hasMatch(),
                 qPrintable(QStringLiteral("no page of %1 x %1 points").arg(points)));
        break;
    }
    }
}

// The PNG holds, pixel for pixel, what the paint routine draws on an image.
void TestFigureExport::pngIsTheScreensPicture()
{
    // The trail's last pole, at phi2 = 39, belongs to the orientation drawn below. Trail,
    // equal-area net and pole reference bring in drawing that startScene() leaves out.
    PoleTrail trail;
    for (int phi2 = 0; phi2 < 40; ++phi2)
        trail.add(crystalOf(2, 2, {0, 30, float(phi2)}).plane.pole);
    const FigureScene scene =
        buildScene(crystalOf(2, 2, {0, 30, 39}), {Net::EqualArea}, trail, PoleRef{5, false});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    QString error;
    QVERIFY2(exportFigure(path, 500, scene, true, &error), qPrintable(error));
    const QImage written(path);
    const QImage painted = paintImage(scene, QSize(500, 500), true);
    // QImage's comparison also looks at the pixel format, which may differ between a decoded file
    // and a painted image, so both are converted first. RGB32 carries no transparency, so that is
    // not compared.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             painted.convertToFormat(QImage::Format_RGB32));
}

// The SVG's title and the PDF's title are the window's, in the language asked for.
void TestFigureExport::textsInTheLanguageAsked()
{
    QTemporaryDir dir;
    // The second pass writes over the files of the first, so it also needs the old title to be
    // replaced.
    for (bool english : {false, true}) {
        const QString title = figureTitle(english);
        for (const char *name : {"figure.svg", "figure.pdf"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QString error;
            QVERIFY2(exportFigure(path, 300, startScene(), english, &error), qPrintable(error));
            const QByteArray data = contentsOf(path);
            if (path.endsWith(QLatin1String(".svg"))) {
                // The title is sought as plain text, which works as long as it has no character
                // that XML must escape, such as & or <.
                QVERIFY(QString::fromUtf8(data).contains(
                    QStringLiteral("<title>%1</title>").arg(title)));
            } else {
                // PDF text strings are UTF-16 with a byte-order mark.
                QByteArray utf16("\xfe\xff", 2);
                // High byte first, as the mark FE FF announces: ł (U+0142) becomes 01 42. Each
                // QChar is already one UTF-16 unit, so surrogate pairs need no special care.
                for (QChar c : title)
                    utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xff);
                // A title written in single bytes is accepted too.
                QVERIFY(data.contains(utf16) || data.contains(title.toLatin1()));
            }
        }
    }
}

void TestFigureExport::badRequestsWriteNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("reason"); // a word the one-line reason must hold
    // 99 and 8001 lie one step outside the accepted range of 100 to 8000, and the reason has to
    // name a limit. The rows with 0 and -300 between them look for both limits.
    QTest::newRow("size 99") << "figure.png" << 99 << "100";
    QTest::newRow("size 8001") << "figure.svg" << 8001 << "8000";
    QTest::newRow("size 0") << "figure.pdf" << 0 << "8000";
    QTest::newRow("size -300") << "figure.png" << -300 << "100";
    // For an unknown format the reason has to name extensions that would work.
    QTest::newRow(".jpg") << "figure.jpg" << 500 << ".png";
    QTest::newRow("no extension") << "figure" << 500 << ".svg";
}

// A request the export cannot serve is refused before anything is written,
// and an existing file of that name is left alone.
void TestFigureExport::badRequestsWriteNothing()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The old file is there even under the names with no usable extension, so any touch before the
    // refusal shows in its contents.
    writeFile(path, "old contents");
    QString error;
    QVERIFY(!exportFigure(path, size, startScene(), false, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
    QCOMPARE(contentsOf(path), QByteArray("old contents"));
    QCOMPARE(entries(dir.path()), QStringList{name});
}

void TestFigureExport::unwritablePlacesWriteNothing_data()
{
    QTest::addColumn<QString>("place"); // relative to a fresh folder, or absolute
    QTest::newRow("missing folder") << "missing/figure.png";
    QTest::newRow("folder is a file") << "file/figure.svg";
    QTest::newRow("read-only folder") << "readonly/figure.pdf";
    // On Linux /proc takes no new files even from root, so this row still tests a refusal where
    // the read-only one is skipped.
    QTest::newRow("a folder that takes no files") << "/proc/stereon-figure.png";
}

void TestFigureExport::unwritablePlacesWriteNothing()
{
    QFETCH(QString, place);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("file")), "a file");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    const QString readOnly = dir.filePath(QStringLiteral("readonly"));
    // Read and execute let the owner list and enter the folder, while the missing write bit
    // forbids creating files in it.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root is not held back by permission bits; the export would succeed and the row would prove
    // nothing.
    if (place.startsWith(QLatin1String("readonly")) && QFileInfo(readOnly).isWritable())
        QSKIP("this user may write into a read-only folder");
    const QString path = QDir::isAbsolutePath(place) ? place : dir.filePath(place);
    QString error;
    QVERIFY(!exportFigure(path, 300, startScene(), false, &error));
    QVERIFY2(error.contains(path) && !error.contains(QLatin1Char('\n')), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
    // Checked for every row, though it matters for the read-only one: no temporary file may have
    // slipped in.
    QCOMPARE(entries(readOnly), QStringList());
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestFigureExport::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "figure.png";
    QTest::newRow("svg") << "figure.svg";
    QTest::newRow("pdf") << "figure.pdf";
}

// A write that fails half-way (the file may not grow past 4 KiB) reports why,
// removes what it wrote and leaves the old file as it was.
void TestFigureExport::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    writeFile(path, "old contents");
    QString error;
    bool written = false;
    {
        // The block ends the limit before the checks, because a failing one writes a report and
        // leaves the function. Size 2000 must give more than 4096 bytes in every format; a smaller
        // file would be written successfully and fail the test.
        const FileSizeLimit limit(4096);
        written = exportFigure(path, 2000, startScene(), false, &error);
    }
    QVERIFY(!written);
    // The message must begin with the path asked for, in quotes, and not with the name of some
    // temporary file.
    QVERIFY2(error.startsWith(QStringLiteral("cannot write '") + path + QLatin1Char('\'')) &&
                 !error.contains(QLatin1Char('\n')),
             qPrintable(error));
    QCOMPARE(contentsOf(path), QByteArray("old contents"));
    QCOMPARE(entries(dir.path()), QStringList{name});
}

void TestFigureExport::replacesAnOldFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    // The filler is no image, so a size of 200 x 200 can only be read from the new contents.
    writeFile(path, QByteArray(100000, 'x'));
    QString error;
    QVERIFY2(exportFigure(path, 200, startScene(), false, &error), qPrintable(error));
    QCOMPARE(QImage(path).size(), QSize(200, 200));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("figure.png")});
}

// A new file gets the permissions the user's umask leaves, not the temporary file's.
void TestFigureExport::newFileTakesTheUmask()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.png"));
    // 027 takes write from the group and everything from others: 0666 without 027 is 0640. The
    // umask belongs to the whole process, so it is put back before the first check, which may
    // return early.
    const mode_t before = ::umask(027);
    // An empty text means success; otherwise it is the reason.
    const QString failure = writeWhole(path, "bytes");
    ::umask(before);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    struct stat info {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also holds, leaving the permissions alone.
    QCOMPARE(int(info.st_mode & 0777), 0640);
}

void TestFigureExport::namesKeptByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // A byte that is not part of valid UTF-8 becomes a lone low surrogate, 0xDC00 plus the byte:
    // 0xE9 gives 0xDCE9. Valid UTF-8 never decodes to a surrogate, so the way back is unambiguous.
    const QChar ff(0xDCFF), c0(0xDCC0), x80(0xDC80), e9(0xDCE9), ed(0xDCED), a0(0xDCA0);
    QTest::newRow("plain") << QByteArray("figure.png") << QStringLiteral("figure.png");
    QTest::newRow("UTF-8") << QByteArray("figura-\xc5\x82.png") << QStringLiteral("figura-ł.png");
    // The literal is split because a hex escape takes as many hex digits as follow, and b is one
    // of them.
    QTest::newRow("a byte that is no UTF-8") << QByteArray("a\xff"
                                                           "b")
                                             << QStringLiteral("a") + ff + QStringLiteral("b");
    // These bytes are a two-byte form of the value 0, which UTF-8 forbids because one byte would
    // do. Both are kept as single bytes.
    QTest::newRow("overlong slash") << QByteArray("\xc0\x80") << QString(c0) + x80;
    // E9 opens a sequence of three bytes, but the name ends there.
    QTest::newRow("cut sequence at the end") << QByteArray("x\xe9") << QStringLiteral("x") + e9;
    // Decoded by the plain arithmetic this would be U+D800, a surrogate, which UTF-8 excludes;
    // accepting it would blur the line with the escaped bytes.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString(ed) + a0 + x80;
}

// Any name the system gives reads as a text and writes back as the same bytes.
void TestFigureExport::namesKeptByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    // Both directions are compared with fixed values, since a mere round trip would also pass if
    // two errors cancelled out.
    QCOMPARE(fileNameFromNative(bytes), name);
    QCOMPARE(nativeFileName(name), bytes);
}

void TestFigureExport::problemsFoundBeforeWriting_data()
{
    QTest::addColumn<QString>("place"); // in a fresh folder, or absolute
    QTest::addColumn<QString>("problem");
    QTest::newRow("a writable place") << "figure.png" << QString();
    // Tidying the path as text would drop nodir/.. and find a writable folder, but the system
    // looks up nodir first and fails.
    QTest::newRow("a missing folder passed through") << "nodir/../figure.png"
                                                     << "does not exist";
    QTest::newRow("a missing folder") << "nodir/figure.png"
                                      << "does not exist";
    QTest::newRow("a file as folder") << "file/figure.png"
                                      << "does not exist";
    QTest::newRow("a folder") << "."
                              << "is a folder";
    // Writing to the device would succeed, so the kind of file has to be examined, not just
    // whether it is writable.
    QTest::newRow("a device") << "/dev/null"
                              << "not a regular file";
    QTest::newRow("no name") << ""
                             << "no file name";
}

void TestFigureExport::problemsFoundBeforeWriting()
{
    QFETCH(QString, place);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("file")), "a file");
    // An empty place stays empty; joined to the folder it would name the folder itself and repeat
    // the row above.
    const QString path =
        place.isEmpty() || QDir::isAbsolutePath(place) ? place : dir.filePath(place);
    const std::optional<QString> found = fileProblem(path);
    if (problem.isEmpty())
        QVERIFY2(!found, qPrintable(found.value_or(QString())));
    else
        QVERIFY2(found && found->contains(problem),
                 qPrintable(QStringLiteral("expected \"%1\", found \"%2\"")
                                .arg(problem, found.value_or(QStringLiteral("nothing")))));
    // Even for the writable place the check must leave no trial file; the one entry is the file
    // made above.
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("file")});
}

// Every overbar of an SVG file stands over a digit that the file places
// itself: a text of one digit starting where the bar does (less the bar's
// inset), so that no reader's letter spacing can move the two apart.
void TestFigureExport::svgDigitsUnderTheirBars()
{
    CrystalInputs inputs;
    // The families are given with positive indices, but they have members such as (1 -1 0) whose
    // labels need bars.
    inputs.families = {{PoleKind::Plane, {1, 1, 0}, std::nullopt, true},
                       {PoleKind::Direction, {1, 1, 2}, std::nullopt, true}};
    const FigureScene scene = buildScene(computeCrystal(inputs), FigureOptions{});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.svg"));
    QString error;
    QVERIFY2(exportFigure(path, 800, scene, true, &error), qPrintable(error));
    // The texts and the level two-point lines, in the file's own coordinates
    // (each group's matrix applied).
    struct Text {
        QPointF at;
        QString text;
    };
    std::vector<Text> texts;
    std::vector<QLineF> bars;
    // The identity at the bottom lets back() work outside any group. Every opening g pushes one
    // matrix and every closing g pops one, so a group without a matrix still pushes the identity.
    std::vector<QTransform> groups{QTransform()};
    QXmlStreamReader xml(contentsOf(path));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            groups.pop_back();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            QTransform matrix;
            const QString transform = attributes.value(QLatin1String("transform")).toString();
            if (transform.startsWith(QLatin1String("matrix("))) {
                // mid(7) cuts "matrix(" and chopped(1) the closing bracket: matrix(1,0,0,1,5,7)
                // leaves six numbers, in the order QTransform takes them.
                const QStringList m = transform.mid(7).chopped(1).split(QLatin1Char(','));
                QCOMPARE(m.size(), 6);
                matrix = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(),
                                    m[3].toDouble(), m[4].toDouble(), m[5].toDouble());
            }
            // QTransform applies the left factor first, so the inner group comes before the outer.
            // With an inner scale of 2 and an outer shift of 10, x = 3 goes to 16; the other order
            // would give 26.
            groups.push_back(matrix * groups.back());
        } else if (xml.name() == QLatin1String("text")) {
            const QPointF at(attributes.value(QLatin1String("x")).toDouble(),
                             attributes.value(QLatin1String("y")).toDouble());
            // readElementText() moves on to the closing tag and raises an error on a nested
            // element, which the hasError() check after the loop reports.
            texts.push_back({groups.back().map(at), xml.readElementText()});
        } else if (xml.name() == QLatin1String("polyline")) {
            const QStringList points = attributes.value(QLatin1String("points"))
                                           .toString()
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (points.size() != 2)
                continue;
            const QStringList a = points[0].split(QLatin1Char(',')),
                              b = points[1].split(QLatin1Char(','));
            const QLineF line = groups.back().map(
                QLineF(a[0].toDouble(), a[1].toDouble(), b[0].toDouble(), b[1].toDouble()));
            // Level and short is what marks a line as a bar here. The test comes after mapping, so
            // a turned or scaled group is judged as it appears.
            if (std::abs(line.dy()) < 1e-6 && line.length() < 20)
                bars.push_back(line);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // As many bars as the labels have negative indices.
    int negatives = 0;
    // The labels are laid out again with the size, scene and language of the export, so their
    // negative values give the number of bars to expect.
    for (const FigureLabel &label : figureLabels(QSizeF(800, 800), scene, true))
        for (const FigureLabel::Line &line : label.lines)
            negatives += int(
                std::count_if(line.values.begin(), line.values.end(), [](int v) { return v < 0; }));
    // Without this, a scene with no negative index and no bar would pass with nothing checked.
    QVERIFY(negatives > 0);
    QCOMPARE(int(bars.size()), negatives);
    for (const QLineF &bar : bars) {
        // y grows downwards and a text's y is its baseline. A bar starting at (100, 50) needs a
        // one-digit text with x from 98 to 100 and y between 50 and 70; a longer text such as 110
        // does not count.
        const bool under = std::any_of(texts.begin(), texts.end(), [&bar](const Text &t) {
            return t.text.size() == 1 && t.text[0].isDigit() && t.at.x() <= bar.x1() &&
                   t.at.x() >= bar.x1() - 2 && t.at.y() > bar.y1() && t.at.y() < bar.y1() + 20;
        });
        QVERIFY2(under, qPrintable(QStringLiteral("no digit of its own under the bar from (%1, %2)")
                                       .arg(bar.x1())
                                       .arg(bar.y1())));
    }
}

STEREON_TEST(TestFigureExport, Gui);
#include "tst_figure_export.moc"
