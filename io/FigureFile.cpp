// SPDX-License-Identifier: MIT
#include "io/FigureFile.h"

#include "base/Language.h"
#include "base/Texts.h"
#include "figure/FigurePainter.h"
#include "figure/FigureTexts.h"
#include "figure/TextureFigure.h"
#include "io/WholeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <functional>

namespace
{

// Pixels to the inch of the nominal size of SVG and PDF.
constexpr int NominalDpi = 96;

// `source`, marked with QT_TRANSLATE_NOOP in the context "FigureFile", in `language`.
QString say(Language language, const char *source)
{
    // The context must be the same string that the QT_TRANSLATE_NOOP marks below name, or the
    // lookup would not find their translations.
    return translated(language, "FigureFile", source);
}

// What a file's picture is: its title, and how it is painted over an area of a size.
struct Picture {
    QString title;
    // Takes the extent to fill in the painter's own units, so one function serves pixels, SVG
    // units and PDF dots.
    std::function<void(QPainter &, QSizeF)> paint;
};

// Each encoder writes the whole file into `out` and returns an empty string,
// or why it could not.

QString encodeRaster(QIODevice &out, int size, const Picture &picture, Language messages)
{
    QImage image(size, size, QImage::Format_RGB32);
    // QImage turns null when its buffer cannot be allocated; at 8000 x 8000 pixels of 4 bytes that
    // is 256,000,000 bytes.
    if (image.isNull())
        return say(messages,
                   QT_TRANSLATE_NOOP("FigureFile", "not enough memory for %1 x %1 pixels"))
            .arg(size);
    {
        // The inner scope ends the painter before the image is encoded, so that no painting is
        // still active on it.
        QPainter painter(&image);
        picture.paint(painter, QSizeF(size, size));
    }
    return encodePng(out, image);
}

QString encodeSvg(QIODevice &out, int size, const Picture &picture, Language messages)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    // Size and view box are the same square, so one painter unit is one nominal pixel and the
    // picture scales with the document.
    generator.setSize(QSize(size, size));
    generator.setViewBox(QRect(0, 0, size, size));
    generator.setResolution(NominalDpi);
    generator.setTitle(picture.title);
    QPainter painter;
    if (!painter.begin(&generator))
        return say(messages, QT_TRANSLATE_NOOP("FigureFile", "cannot start the SVG document"));
    picture.paint(painter, QSizeF(size, size));
    // The generator writes the document to the device when painting ends, and the caller reads the
    // buffer as soon as this function returns.
    painter.end();
    return {};
}

QString encodePdf(QIODevice &out, int size, const Picture &picture, Language messages)
{
    QPdfWriter writer(&out);
    writer.setResolution(NominalDpi);
    // A size of 480 gives 480 / 96 = 5 inches. The cast keeps the fraction: 100 / 96 is about
    // 1.04, where whole division would give 1.
    const double inches = double(size) / NominalDpi;
    // ExactMatch keeps these measures instead of snapping to a standard page of nearly the same
    // size. Page size and margins have to be set before the painter begins the first page.
    writer.setPageSize(
        QPageSize(QSizeF(inches, inches), QPageSize::Inch, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(picture.title);
    writer.setCreator(QStringLiteral("Stereon"));
    QPainter painter;
    if (!painter.begin(&writer))
        return say(messages, QT_TRANSLATE_NOOP("FigureFile", "cannot start the PDF document"));
    // The area comes from the writer rather than from size, so the picture fills the page as the
    // writer measures it in dots, rounding included.
    picture.paint(painter, QSizeF(writer.width(), writer.height()));
    painter.end();
    return {};
}

QString encode(ExportFormat format, QIODevice &out, int size, const Picture &picture,
               Language messages)
{
    // Without a default case a compiler can warn about a new format that has no encoder; the
    // return after the switch serves values outside the enumerators.
    switch (format) {
    case ExportFormat::Png:
        return encodeRaster(out, size, picture, messages);
    case ExportFormat::Svg:
        return encodeSvg(out, size, picture, messages);
    case ExportFormat::Pdf:
        return encodePdf(out, size, picture, messages);
    }
    return say(messages, QT_TRANSLATE_NOOP("FigureFile", "unknown format"));
}

// Writes `picture` to `path` as exportFigure does.
bool exportPicture(const QString &path, int size, const Picture &picture, QString *error,
                   Language messages)
{
    // Gives false so that a refusal can be written as one return statement. Success leaves *error
    // as it was.
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::optional<ExportFormat> format = exportFormatOf(path);
    if (!format)
        return fail(
            say(messages,
                QT_TRANSLATE_NOOP("FigureFile", "%1: unknown file type; use .png, .svg or .pdf"))
                .arg(shownText(path)));
    // Both limits are accepted: 100 and 8000 pass, 99 and 8001 do not. The check comes before
    // encoding, so it also bounds the memory a raster takes.
    if (size < MinExportSize || size > MaxExportSize)
        return fail(say(messages, QT_TRANSLATE_NOOP("FigureFile",
                                                    "size %1 is out of range; use %2 to %3 pixels"))
                        .arg(size)
                        .arg(MinExportSize)
                        .arg(MaxExportSize));

    // Encoded in memory first: a device that takes only part of a write (a full
    // disk, a size limit) is then caught by the count of bytes written.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString reason = encode(*format, buffer, size, picture, messages);
    // The path is first written to here. An encoder that failed has set the reason already, and
    // the write is skipped.
    if (reason.isEmpty())
        reason = writeWhole(path, buffer.data(), messages);
    if (!reason.isEmpty())
        return fail(say(messages, QT_TRANSLATE_NOOP("FigureFile", "cannot write %1: %2"))
                        .arg(shownText(path), reason));
    return true;
}

} // namespace

std::optional<ExportFormat> exportFormatOf(const QString &path)
{
    // The suffix is what follows the last dot: "pole.v2.PNG" gives "png", and a name without a dot
    // gives an empty text that matches no format.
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
                  QString *error, Language messages)
{
    // The lambda refers to scene and english by reference, which holds because exportPicture calls
    // it before returning and does not keep the picture.
    return exportPicture(
        path, size,
        {figureTexts(english).windowTitle,
         [&](QPainter &painter, QSizeF area) { paintFigure(painter, area, scene, english); }},
        error, messages);
}

bool exportTextureFigure(const QString &path, int size, const TextureScene &scene, bool english,
                         QString *error, Language messages)
{
    return exportPicture(path, size,
                         {textureTexts(english).windowTitle,
                          [&](QPainter &painter, QSizeF area) {
                              paintTextureFigure(painter, area, scene, english);
                          }},
                         error, messages);
}
