// SPDX-License-Identifier: MIT
#include "io/WholeFile.h"

#include "base/Language.h"
#include "base/Texts.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The folder a file name lies in, as the system resolves the name: everything
// before its last slash ("nodir/.." of "nodir/../y.png"), "/" for a file at the
// root and "." for a bare name.
QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    // Tested apart from the root, so the result is never empty: "y.png" gives "." and "/y.png"
    // gives "/", which stat accepts where it would fail on an empty name.
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : file.left(slash);
}

// The system's last error, as one line.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The permissions of a new file: 0666 less the user's umask.
mode_t newFileMode()
{
    // umask can only be read by setting it, hence the second call that puts it back. With a umask
    // of 022 the result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The length of the valid UTF-8 sequence at `at` (1 to 4), or 0 where there is none.
qsizetype utf8Length(const QByteArray &bytes, qsizetype at)
{
    // char may be signed, and a byte such as 0xC3 would then compare as negative below.
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return 1;
    const qsizetype length = first >= 0xF0 && first <= 0xF4  ? 4
                             : first >= 0xE0                 ? 3
                             : first >= 0xC2 && first < 0xE0 ? 2
                                                             : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points beyond U+10FFFF are not valid.
    const unsigned char second = byte(at + 1);
    // ED B2 80, for example, would decode to U+DC80, which stands for a raw byte here; refused,
    // its three bytes are kept one by one.
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) ||
        (first == 0xF0 && second < 0x90) || (first == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

// `source`, marked with QT_TRANSLATE_NOOP in the context "WholeFile", in `language`.
QString say(Language language, const char *source)
{
    return translated(language, "WholeFile", source);
}

} // namespace

QString writeWhole(const QString &path, const QByteArray &bytes, Language language)
{
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    const QByteArray target = nativeFileName(path);
    QByteArray temporary = folderOf(target) + "/.stereon-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError();
    // `why` is built before the call, so unlink cannot change the errno it reports.
    const auto abandon = [&temporary](const QString &why) {
        ::unlink(temporary.constData());
        return why;
    };
    struct stat existing {
    };
    // mkstemp makes its file readable by the owner alone, so the mode is worked out here and set
    // by fchmod, which does not apply the umask.
    const mode_t mode =
        ::stat(target.constData(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    qsizetype written = 0;
    // write may take fewer bytes than asked, so each pass goes on from `written`; empty `bytes`
    // skip the loop and give an empty file.
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A return of 0 sets no errno, so that case gets the program's own line with the byte
        // counts.
        if (n <= 0) {
            const QString why =
                n < 0 ? systemError()
                      : say(language,
                            QT_TRANSLATE_NOOP("WholeFile", "only %1 of %2 bytes could be written"))
                            .arg(QString::number(written), QString::number(bytes.size()));
            ::close(fd);
            return abandon(why);
        }
        written += n;
    }
    // The data is synced before the rename, so that the target's name is not given to contents the
    // disk has yet to take.
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const QString why = systemError();
        ::close(fd);
        return abandon(why);
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0)
        return abandon(systemError());
    return {};
}

std::optional<QByteArray> readWhole(const QString &path, QString &why, bool *missing)
{
    why.clear();
    const int fd = ::open(nativeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    // Read straight after open, before another call can change errno. ENOENT also covers a missing
    // folder in the path.
    if (missing)
        *missing = fd < 0 && errno == ENOENT;
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    QFile file;
    // The descriptor now belongs to `file`, whose destructor closes it on both returns below.
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const QByteArray bytes = file.readAll();
    // readAll gives empty bytes for a failure as well as for an empty file; only error() tells
    // them apart.
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> fileProblem(const QString &path, Language language)
{
    const QByteArray target = nativeFileName(path);
    const QByteArray folder = folderOf(target);
    struct stat info {
    };
    // This must come before the folder test: folderOf turns an empty name into ".", which would
    // pass.
    if (target.isEmpty())
        return say(language, QT_TRANSLATE_NOOP("WholeFile", "no file name is given"));
    if (::stat(target.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return say(language, QT_TRANSLATE_NOOP("WholeFile", "it is a folder"));
        // A rename would put a plain file in the place of a device or pipe.
        if (!S_ISREG(info.st_mode))
            return say(language, QT_TRANSLATE_NOOP("WholeFile", "it is not a regular file"));
        // Renaming over a file needs write permission on its folder only, so a read-only file has
        // to be refused here.
        if (::access(target.constData(), W_OK) != 0)
            return say(language, QT_TRANSLATE_NOOP("WholeFile", "it is not writable"));
    }
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return say(language, QT_TRANSLATE_NOOP("WholeFile", "its folder %1 does not exist"))
            .arg(shownText(fileNameFromNative(folder)));
    // Creating and removing a file tries the very step writeWhole begins with.
    QByteArray probe = folder + "/.stereon-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return say(language, QT_TRANSLATE_NOOP("WholeFile", "its folder %1 is not writable"))
            .arg(shownText(fileNameFromNative(folder)));
    ::close(fd);
    ::unlink(probe.constData());
    return std::nullopt;
}

// Alternates between decoding a valid run and mapping one stray byte: 61 FF 62 becomes "a",
// U+DCFF, "b".
QString fileNameFromNative(const QByteArray &bytes)
{
    QString name;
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
        // Stepping over the stray byte keeps the loop moving even when the run before it was
        // empty.
        start = end + (end < bytes.size() ? 1 : 0);
    }
    return name;
}

QByteArray nativeFileName(const QString &name)
{
    QByteArray bytes;
    QString run;
    // Called before each raw byte and once at the end, so the converted text and the raw bytes
    // keep their order.
    const auto flush = [&] {
        bytes += run.toUtf8();
        run.clear();
    };
    for (const QChar c : name) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            flush();
            bytes += char(c.unicode() - 0xDC00);
        } else {
            run += c;
        }
    }
    flush();
    return bytes;
}

QString encodePng(QIODevice &out, const QImage &image)
{
    QImageWriter writer(&out, "png");
    if (!writer.write(image))
        return writer.errorString();
    return {};
}

QString writePng(const QString &path, const QImage &image, Language language)
{
    // Encoding into memory first means a failed encoding returns its reason before anything at
    // `path` is touched.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString reason = encodePng(buffer, image);
    return reason.isEmpty() ? writeWhole(path, buffer.data(), language) : reason;
}
