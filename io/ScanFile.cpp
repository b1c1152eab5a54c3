// SPDX-License-Identifier: MIT
#include "io/ScanFile.h"

#include "base/Texts.h"
#include "io/WholeFile.h"

// The format is settled from the name first, so a file with another extension is refused unopened.
// A failing step leaves its reason in why and scan empty, and the last lines put the file's name
// before the reason.
std::optional<OrientationScan> loadOrientationsIn(Language language, const QString &path,
                                                  std::optional<int> phase, QString &error)
{
    error.clear();
    const auto say = [language](const char *source) {
        return translated(language, "ScanFile", source);
    };
    const std::optional<OrientationFormat> format = orientationFormatOf(path.toStdString());
    QString why;
    std::optional<OrientationScan> scan;
    if (!format) {
        why = say(QT_TRANSLATE_NOOP("ScanFile", "its name does not end .ang, .ctf, .csv or .txt"));
    } else if (const std::optional<QByteArray> bytes = readWhole(path, why)) {
        OrientationFileProblem problem;
        scan = readOrientations(std::string_view(bytes->constData(), std::size_t(bytes->size())),
                                *format, phase, problem);
        // The reader's reasons are the format's own words: English in both languages.
        const QString what = QString::fromStdString(problem.what);
        if (!scan)
            why = problem.line > 0 ? say(QT_TRANSLATE_NOOP("ScanFile", "line %1: %2"))
                                         .arg(qulonglong(problem.line))
                                         .arg(what)
                                   : what;
    }
    if (!scan)
        error = say(QT_TRANSLATE_NOOP("ScanFile", "cannot load %1: %2")).arg(shownText(path), why);
    return scan;
}

std::optional<OrientationScan> loadOrientations(const QString &path, std::optional<int> phase,
                                                QString &error)
{
    return loadOrientationsIn(Language::English, path, phase, error);
}

std::optional<QString> shortScanWarning(const QString &path, const OrientationScan &scan)
{
    // With no grid there is nothing to compare. A file with 90 points of a grid of 100 gets the
    // warning; 100 or more gets none.
    if (scan.gridPoints == 0 || scan.points >= scan.gridPoints)
        return std::nullopt;
    return QStringLiteral("warning: %1 holds %2 of the %3 points of its grid; the rest are read")
        .arg(shownText(path))
        .arg(qulonglong(scan.points))
        .arg(qulonglong(scan.gridPoints));
}
