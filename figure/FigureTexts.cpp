// SPDX-License-Identifier: MIT
#include "FigureTexts.h"

#include "Language.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

// The texts as written, marked for translation in the context "PoleFigure".
FigureTexts sourceTexts(Language language)
{
    const auto text = [language](const char *source) {
        return translated(language, "PoleFigure", source);
    };
    // A source told apart from the same text elsewhere by a comment.
    struct Marked {
        const char *source, *comment;
    };
    const auto marked = [language](Marked m) {
        return translated(language, "PoleFigure", m.source, m.comment);
    };
    FigureTexts t;
    t.windowTitle = text(QT_TRANSLATE_NOOP("PoleFigure", "Pole figure"));
    t.wulffNet = text(QT_TRANSLATE_NOOP("PoleFigure", "Wulff net (equal-angle)"));
    t.schmidtNet = text(QT_TRANSLATE_NOOP("PoleFigure", "Schmidt net (equal-area)"));
    t.upperPole = text(QT_TRANSLATE_NOOP("PoleFigure", "upper hemisphere"));
    t.lowerPole = text(QT_TRANSLATE_NOOP("PoleFigure", "lower hemisphere"));
    t.selectedPlane = text(QT_TRANSLATE_NOOP("PoleFigure", "selected plane and its trace"));
    t.trail = text(QT_TRANSLATE_NOOP("PoleFigure", "path of the pole"));
    t.measurement = text(QT_TRANSLATE_NOOP("PoleFigure", "measurement: zone and its axis"));
    t.menuWulff = marked(QT_TRANSLATE_NOOP3("PoleFigure", "Wulff net (equal-angle)", "menu"));
    t.menuSchmidt = marked(QT_TRANSLATE_NOOP3("PoleFigure", "Schmidt net (equal-area)", "menu"));
    t.menuOpposite = text(QT_TRANSLATE_NOOP("PoleFigure", "Opposite ends of the normals"));
    t.menuClear = text(QT_TRANSLATE_NOOP("PoleFigure", "Clear path and measurement"));
    t.menuCopy = text(QT_TRANSLATE_NOOP("PoleFigure", "Copy"));
    t.menuSave = text(QT_TRANSLATE_NOOP("PoleFigure", "Save as…"));
    t.menuClose = text(QT_TRANSLATE_NOOP("PoleFigure", "Close"));
    t.plane = text(QT_TRANSLATE_NOOP("PoleFigure", "Plane %1 no. %2: pole %3, %4"));
    t.upperHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "upper hemisphere"));
    t.lowerHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "lower hemisphere"));
    t.pole =
        text(QT_TRANSLATE_NOOP("PoleFigure", "θ = %1°, azimuth = %2°; projection X = %3, Y = %4"));
    t.noPole = text(QT_TRANSLATE_NOOP("PoleFigure", "No pole: the cell is degenerate."));
    t.cell = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Cell as drawn: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°"));
    t.measured = text(QT_TRANSLATE_NOOP("PoleFigure", "Angle %1 – %2: %3°; zone axis %4"));
    t.parallelPoles =
        text(QT_TRANSLATE_NOOP("PoleFigure", "Angle %1 – %2: %3°; the poles are parallel"));
    t.measureHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Shift+click a second pole to measure the angle and draw the zone."));
    t.cursor = text(QT_TRANSLATE_NOOP("PoleFigure", "Cursor: θ = %1°, azimuth = %2°"));
    t.cursorHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure",
        "Click a pole to select its plane; Esc clears the path and the measurement."));
    t.saveTitle = text(QT_TRANSLATE_NOOP("PoleFigure", "Save the pole figure"));
    t.fileTypes = text(QT_TRANSLATE_NOOP("PoleFigure", "PNG (*.png);;SVG (*.svg);;PDF (*.pdf)"));
    t.saveFailed = text(QT_TRANSLATE_NOOP("PoleFigure", "The figure was not saved"));
    t.fileName = text(QT_TRANSLATE_NOOP("PoleFigure", "pole-figure.png"));
    return t;
}

QString signedText(int value)
{
    return value < 0 ? QString(QChar(0x2212)) + QString::number(-value) : QString::number(value);
}

} // namespace

const FigureTexts &figureTexts(bool english)
{
    static const FigureTexts polish = sourceTexts(Language::Polish);
    static const FigureTexts inEnglish = sourceTexts(Language::English);
    return english ? inEnglish : polish;
}

QString indicesText(Indices indices, char open, char close)
{
    return QLatin1Char(open) + signedText(indices.h) + QLatin1Char(' ') + signedText(indices.k) +
           QLatin1Char(' ') + signedText(indices.l) + QLatin1Char(close);
}

QString familyText(int family)
{
    const QLatin1String indices(familyIndices(family));
    return indices.isEmpty() ? QString() : QLatin1Char('{') + indices + QLatin1Char('}');
}

QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) &&
        std::all_of(text.cbegin() + 1, text.cend(),
                    [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); }))
        text.remove(0, 1);
    return text;
}

QString decimalText(double value, int decimals)
{
    const QString text = fixedText(value, decimals);
    return text.startsWith(QLatin1Char('-')) ? QString(QChar(0x2212)) + text.mid(1) : text;
}
