// SPDX-License-Identifier: MIT
#include "FigureExport.h"

#include "FigurePainter.h"
#include "FigureTexts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringDecoder>
#include <QSvgGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Pixels to the inch of the nominal size of SVG and PDF.
constexpr int NominalDpi = 96;

// Each encoder writes the whole file into `out` and returns an empty string,
// or why it could not.

QString encodeImage(QIODevice &out, const QImage &image)
{
    // The format is named outright because a bare device has no file extension for the writer to
    // go by.
    QImageWriter writer(&out, "png");
    if (!writer.write(image))
        return writer.errorString();
    return {};
}

QString encodePng(QIODevice &out, int size, const FigureScene &scene, bool english)
{
    // The pixels start uninitialised; paintFigure fills the whole area with paper before it draws
    // anything else.
    QImage image(size, size, QImage::Format_RGB32);
    // An image that cannot be allocated is null. At MaxExportSize it takes 8000 x 8000 x 4 bytes,
    // 256 million in all.
    if (image.isNull())
        return QStringLiteral("not enough memory for %1 x %1 pixels").arg(size);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        paintFigure(painter, QSizeF(size, size), scene, english);
    }
    return encodeImage(out, image);
}

QString encodeSvg(QIODevice &out, int size, const FigureScene &scene, bool english)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(QSize(size, size));
    // A view box equal to the size makes one drawing unit one nominal pixel.
    generator.setViewBox(QRect(0, 0, size, size));
    generator.setResolution(NominalDpi);
    generator.setTitle(figureTexts(english).windowTitle);
    QPainter painter;
    if (!painter.begin(&generator))
        return QStringLiteral("cannot start the SVG document");
    paintFigure(painter, QSizeF(size, size), scene, english);
    // The generator writes its document to `out` when painting ends, so this must come before the
    // caller reads the buffer.
    painter.end();
    return {};
}

QString encodePdf(QIODevice &out, int size, const FigureScene &scene, bool english)
{
    QPdfWriter writer(&out);
    writer.setResolution(NominalDpi);
    // A size of 480 gives a page 5 inches square.
    const double inches = double(size) / NominalDpi;
    // ExactMatch keeps Qt from swapping the square for a standard page size close to it.
    writer.setPageSize(
        QPageSize(QSizeF(inches, inches), QPageSize::Inch, QString(), QPageSize::ExactMatch));
    // With no margins, the width and height the writer reports below are those of the whole page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(figureTexts(english).windowTitle);
    writer.setCreator(QStringLiteral("Stereon"));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot start the PDF document");
    paintFigure(painter, QSizeF(writer.width(), writer.height()), scene, english);
    painter.end();
    return {};
}

QString encode(ExportFormat format, QIODevice &out, int size, const FigureScene &scene,
               bool english)
{
    // There is no default case, so a compiler can warn when a new format is not handled; the
    // return below catches values outside the enumeration.
    switch (format) {
    case ExportFormat::Png:
        return encodePng(out, size, scene, english);
    case ExportFormat::Svg:
        return encodeSvg(out, size, scene, english);
    case ExportFormat::Pdf:
        return encodePdf(out, size, scene, english);
    }
    return QStringLiteral("unknown format");
}

// The folder a file name lies in, as the system resolves the name: everything
// before its last slash ("nodir/.." of "nodir/../y.png"), "/" for a file at the
// root and "." for a bare name.
QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return ".";
    // For "/y.png" the part before the slash is empty, and an empty name would fail fileProblem's
    // stat of the folder.
    return slash == 0 ? QByteArray("/") : file.left(slash);
}

// The system's last error, as one line.
QString systemError()
{
    // Call this before anything else that may change errno, such as close or unlink.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The permissions of a new file: 0666 less the user's umask.
mode_t newFileMode()
{
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The length of the valid UTF-8 sequence at `at` (1 to 4), or 0 where there is none.
qsizetype utf8Length(const QByteArray &bytes, qsizetype at)
{
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return 1;
    const qsizetype length = first >= 0xF0 && first <= 0xF4  ? 4
                             : first >= 0xE0                 ? 3
                             : first >= 0xC2 && first < 0xE0 ? 2
                                                             : 0;
    // A sequence cut off by the end of the array is refused here, so the reads below stay inside
    // it.
    if (length == 0 || at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points beyond U+10FFFF are not valid.
    const unsigned char second = byte(at + 1);
    // E0 80 80 would be overlong, ED A0 80 the surrogate U+D800 and F4 90 80 80 the code point
    // U+110000. Two-byte overlong forms need no test here, as lead bytes C0 and C1 never get a
    // length.
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) ||
        (first == 0xF0 && second < 0x90) || (first == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

} // namespace

std::optional<ExportFormat> exportFormatOf(const QString &path)
{
    // Only what follows the last dot counts: "a.svg.PNG" is a PNG, and a name without a dot has no
    // format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}

bool exportFigure(const QString &path, int size, const FigureScene &scene, bool english,
                  QString *error)
{
    // *error is set on failure alone; after a success it still holds whatever the caller had
    // there.
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::optional<ExportFormat> format = exportFormatOf(path);
    if (!format)
        return fail(
            QStringLiteral("%1: unknown file type; use .png, .svg or .pdf").arg(shownText(path)));
    if (size < MinExportSize || size > MaxExportSize)
        return fail(QStringLiteral("size %1 is out of range; use %2 to %3 pixels")
                        .arg(size)
                        .arg(MinExportSize)
                        .arg(MaxExportSize));

    // Encoded in memory first: a device that takes only part of a write (a full
    // disk, a size limit) is then caught by the count of bytes written.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // An empty reason means success, so the disk is touched only once encoding has worked.
    QString reason = encode(*format, buffer, size, scene, english);
    if (reason.isEmpty())
        reason = writeWhole(path, buffer.data());
    if (!reason.isEmpty())
        return fail(QStringLiteral("cannot write %1: %2").arg(shownText(path), reason));
    return true;
}

QString writeWhole(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = nativeFileName(path);
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkstemp replaces the X's in place, so the array then holds the real name.
    QByteArray temporary = folderOf(target) + "/.stereon-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError();
    // The reason is already text when this runs, so unlink cannot disturb the errno it came from.
    const auto abandon = [&temporary](const QString &why) {
        ::unlink(temporary.constData());
        return why;
    };
    struct stat existing {
    };
    // mkstemp makes the file private to its owner, so the final mode is set explicitly. The mask
    // 07777 drops the file type from st_mode and keeps the permission bits.
    const mode_t mode =
        ::stat(target.constData(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    qsizetype written = 0;
    // A write may take fewer bytes than asked: if 6 of 10 go out, the next round offers the other
    // 4. Empty `bytes` skip the loop and give an empty file.
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no error and could repeat forever, so it counts as a failure
        // with a message of its own.
        if (n <= 0) {
            const QString why =
                n < 0 ? systemError()
                      : QStringLiteral("only %1 of %2 bytes could be written")
                            .arg(QString::number(written), QString::number(bytes.size()));
            ::close(fd);
            return abandon(why);
        }
        written += n;
    }
    // The data is forced to disk before the rename, so that a crash cannot leave the target's name
    // on a file whose contents never arrived.
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const QString why = systemError();
        ::close(fd);
        return abandon(why);
    }
    // close can still report a delayed write error, so the rename waits for it. The rename
    // replaces the target in one step: other programs see the old file or the new one.
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0)
        return abandon(systemError());
    return {};
}

std::optional<QString> fileProblem(const QString &path)
{
    const QByteArray target = nativeFileName(path);
    const QByteArray folder = folderOf(target);
    struct stat info {
    };
    if (target.isEmpty())
        return QStringLiteral("no file name is given");
    // A failed stat is not yet a problem, since the file may simply be new; the folder tests below
    // decide.
    if (::stat(target.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return QStringLiteral("it is a folder");
        if (!S_ISREG(info.st_mode))
            return QStringLiteral("it is not a regular file");
        // The rename needs write permission on the folder alone, so without this test a read-only
        // file would be replaced.
        if (::access(target.constData(), W_OK) != 0)
            return QStringLiteral("it is not writable");
    }
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QStringLiteral("its folder %1 does not exist")
            .arg(shownText(fileNameFromNative(folder)));
    // Creating a file the way writeWhole does tests the real operation, which permission bits
    // alone would not settle; the probe is removed at once.
    QByteArray probe = folder + "/.stereon-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return QStringLiteral("its folder %1 is not writable")
            .arg(shownText(fileNameFromNative(folder)));
    ::close(fd);
    ::unlink(probe.constData());
    return std::nullopt;
}

// Valid runs are decoded whole, and each byte that utf8Length rejects becomes 0xDC00 plus its
// value. The bytes 63 61 66 E9 give "caf" and then U+DCE9, as E9 starts a sequence the array is
// too short to hold.
QString fileNameFromNative(const QByteArray &bytes)
{
    QString name;
    // Stateless makes each run decode by itself, with nothing carried over from the one before.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    qsizetype start = 0;
    while (start < bytes.size()) {
        // The longest valid UTF-8 run from `start`, then one byte that is not.
        qsizetype end = start;
        while (end < bytes.size()) {
            const qsizetype length = utf8Length(bytes, end);
            if (length == 0)
                break;
            end += length;
        }
        name += decoder.decode(QByteArrayView(bytes).sliced(start, end - start));
        if (end < bytes.size())
            name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[end])));
        // Stepping over the rejected byte guarantees progress even when the valid run is empty.
        start = end + (end < bytes.size() ? 1 : 0);
    }
    return name;
}

QByteArray nativeFileName(const QString &name)
{
    QByteArray bytes;
    QString run;
    const auto flush = [&] {
        bytes += run.toUtf8();
        run.clear();
    };
    for (const QChar c : name) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            // The text gathered so far goes out first, so the bytes keep the order of the
            // characters.
            flush();
            bytes += char(c.unicode() - 0xDC00);
        } else {
            run += c;
        }
    }
    // Text after the last escaped byte, or the whole name when there is none, is still waiting in
    // `run`.
    flush();
    return bytes;
}

QString writePng(const QString &path, const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // As in exportFigure, a failed encoding returns before `path` is touched.
    const QString reason = encodeImage(buffer, image);
    return reason.isEmpty() ? writeWhole(path, buffer.data()) : reason;
}
