// SPDX-License-Identifier: MIT
#include "FigureTexts.h"

#include "Language.h"

#include <QCoreApplication>
#include <QStringList>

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
    t.selectedDirection =
        text(QT_TRANSLATE_NOOP("PoleFigure", "selected direction and its zone circle"));
    t.companionDirection =
        text(QT_TRANSLATE_NOOP("PoleFigure", "direction %1 of the selected plane"));
    t.companionPlane = text(QT_TRANSLATE_NOOP("PoleFigure", "plane %1 of the selected direction"));
    t.markedTraces = text(QT_TRANSLATE_NOOP("PoleFigure", "traces of the marked planes"));
    t.labelsLeftOut = text(QT_TRANSLATE_NOOP("PoleFigure", "labels left out: %1"));
    t.trail = text(QT_TRANSLATE_NOOP("PoleFigure", "path of the pole"));
    t.measurement = text(QT_TRANSLATE_NOOP("PoleFigure", "measurement: zone and its axis"));
    t.menuWulff = marked(QT_TRANSLATE_NOOP3("PoleFigure", "Wulff net (equal-angle)", "menu"));
    t.menuSchmidt = marked(QT_TRANSLATE_NOOP3("PoleFigure", "Schmidt net (equal-area)", "menu"));
    t.menuOpposite = text(QT_TRANSLATE_NOOP("PoleFigure", "Opposite ends of the normals"));
    t.menuCompanion =
        text(QT_TRANSLATE_NOOP("PoleFigure", "Direction of the selected plane, and plane of the "
                                             "selected direction"));
    t.menuExactCell = text(QT_TRANSLATE_NOOP("PoleFigure", "Exact cell"));
    t.menuFamilies = text(QT_TRANSLATE_NOOP("PoleFigure", "Families and symmetry…"));
    t.menuClearTraces = text(QT_TRANSLATE_NOOP("PoleFigure", "Clear the marked traces"));
    t.menuTrace = text(QT_TRANSLATE_NOOP("PoleFigure", "Trace of %1"));
    t.menuOrientation = text(QT_TRANSLATE_NOOP("PoleFigure", "Orientation…"));
    t.menuCentre = text(QT_TRANSLATE_NOOP("PoleFigure", "Centre on…"));
    t.menuCentreOn = text(QT_TRANSLATE_NOOP("PoleFigure", "Centre on %1"));
    t.menuTurn = text(QT_TRANSLATE_NOOP("PoleFigure", "Turn the crystal"));
    t.menuTurnAnticlockwise =
        text(QT_TRANSLATE_NOOP("PoleFigure", "%1° anticlockwise about the selected pole"));
    t.menuTurnClockwise =
        text(QT_TRANSLATE_NOOP("PoleFigure", "%1° clockwise about the selected pole"));
    t.menuClear = text(QT_TRANSLATE_NOOP("PoleFigure", "Clear path and measurement"));
    t.menuCopy = text(QT_TRANSLATE_NOOP("PoleFigure", "Copy"));
    t.menuSave = text(QT_TRANSLATE_NOOP("PoleFigure", "Save as…"));
    t.menuClose = text(QT_TRANSLATE_NOOP("PoleFigure", "Close"));
    t.plane = text(QT_TRANSLATE_NOOP("PoleFigure", "Plane %1 no. %2: pole %3, %4"));
    t.familyPlane = text(QT_TRANSLATE_NOOP("PoleFigure", "Plane %1 of %2: %3"));
    t.familyDirection = text(QT_TRANSLATE_NOOP("PoleFigure", "Direction %1 of %2: %3"));
    t.companionAngle = text(QT_TRANSLATE_NOOP("PoleFigure", "Angle between %1 and %2: %3°"));
    t.upperHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "upper hemisphere"));
    t.lowerHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "lower hemisphere"));
    t.pole =
        text(QT_TRANSLATE_NOOP("PoleFigure", "θ = %1°, azimuth = %2°; projection X = %3, Y = %4"));
    t.noPole = text(QT_TRANSLATE_NOOP("PoleFigure", "No pole: the cell is degenerate."));
    t.noPoleNoCell = text(QT_TRANSLATE_NOOP("PoleFigure", "No pole: no cell is drawn."));
    t.cell = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Cell as drawn: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°"));
    t.exactCell = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Exact cell: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°"));
    t.noExactCell = text(QT_TRANSLATE_NOOP("PoleFigure", "Exact cell: none is drawn."));
    t.orientation =
        text(QT_TRANSLATE_NOOP("PoleFigure", "Euler angles: φ1 = %1°, Φ = %2°, φ2 = %3°"));
    t.captionCell = text(
        QT_TRANSLATE_NOOP("PoleFigure", "Cell: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°"));
    t.captionExact = text(QT_TRANSLATE_NOOP("PoleFigure", "exact cell"));
    t.captionGroup = text(QT_TRANSLATE_NOOP("PoleFigure", "point group %1"));
    t.noRealCell = text(QT_TRANSLATE_NOOP("PoleFigure", "No real cell has these angles: %1."));
    t.nothingDrawn = text(
        QT_TRANSLATE_NOOP("PoleFigure", "No real cell has these angles: %1. Nothing is drawn."));
    t.angleSum = text(QT_TRANSLATE_NOOP("PoleFigure", "α + β + γ must be less than 360°"));
    t.alfaTooLarge = text(QT_TRANSLATE_NOOP("PoleFigure", "α must be less than β + γ"));
    t.betaTooLarge = text(QT_TRANSLATE_NOOP("PoleFigure", "β must be less than α + γ"));
    t.gammaTooLarge = text(QT_TRANSLATE_NOOP("PoleFigure", "γ must be less than α + β"));
    t.measured = text(QT_TRANSLATE_NOOP("PoleFigure", "Angle %1 – %2: %3°; zone axis %4"));
    t.parallelPoles =
        text(QT_TRANSLATE_NOOP("PoleFigure", "Angle %1 – %2: %3°; the poles are parallel"));
    t.measureHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Shift+click a second pole to measure the angle and draw the zone."));
    t.cursor = text(QT_TRANSLATE_NOOP("PoleFigure", "Cursor: θ = %1°, azimuth = %2°"));
    t.cursorHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure",
        "Click a pole to select its plane; Esc clears the path and the measurement."));
    t.turnHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure",
        "Ctrl+drag turns the crystal, Alt+drag (or Ctrl+Shift+drag) about the centre"));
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

// The numbers a space apart between `open` and `close`.
QString bracketed(const std::vector<int> &numbers, char open, char close)
{
    QStringList parts;
    for (int n : numbers)
        parts << signedText(n);
    return QLatin1Char(open) + parts.join(QLatin1Char(' ')) + QLatin1Char(close);
}

// Four indices where they are given, else three.
std::vector<int> numbersOf(Indices three, const std::optional<FourIndices> &four)
{
    return four ? std::vector{four->h, four->k, four->i, four->l}
                : std::vector{three.h, three.k, three.l};
}

} // namespace

const FigureTexts &figureTexts(bool english)
{
    static const FigureTexts polish = sourceTexts(Language::Polish);
    static const FigureTexts inEnglish = sourceTexts(Language::English);
    return english ? inEnglish : polish;
}

QString conditionText(CellCondition condition, bool english)
{
    const FigureTexts &t = figureTexts(english);
    switch (condition) {
    case CellCondition::AngleSum:
        return t.angleSum;
    case CellCondition::Alfa:
        return t.alfaTooLarge;
    case CellCondition::Beta:
        return t.betaTooLarge;
    case CellCondition::Gamma:
        return t.gammaTooLarge;
    case CellCondition::Real:
        break;
    }
    return {};
}

QString indicesText(Indices indices, char open, char close)
{
    return bracketed({indices.h, indices.k, indices.l}, open, close);
}

QString familyText(int family)
{
    const QLatin1String indices(familyIndices(family));
    return indices.isEmpty() ? QString() : QLatin1Char('{') + indices + QLatin1Char('}');
}

QString shownText(const QString &text)
{
    return QLatin1Char('\'') + escapedText(text) + QLatin1Char('\'');
}

QString escapedText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        const char32_t code = pair ? QChar::surrogateToUcs4(u, text[i + 1].unicode()) : u;
        if (u == '\\')
            shown += QStringLiteral("\\\\");
        else if (u == '\n')
            shown += QStringLiteral("\\n");
        else if (u == '\t')
            shown += QStringLiteral("\\t");
        else if (u == '\r')
            shown += QStringLiteral("\\r");
        else if (u >= 0xDC80 && u <= 0xDCFF)
            shown += QStringLiteral("\\x%1").arg(u - 0xDC00, 2, 16, QLatin1Char('0'));
        else if (!QChar::isPrint(code) || QChar::category(code) == QChar::Separator_Line ||
                 QChar::category(code) == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u{%1}").arg(uint(code), 4, 16, QLatin1Char('0'));
        else
            shown += QStringView(text).sliced(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return shown;
}

QString poleText(const FigurePole &pole)
{
    const bool plane = pole.kind == PoleKind::Plane;
    return bracketed(numbersOf(pole.indices, pole.four), plane ? '(' : '[', plane ? ')' : ']');
}

QString familySpecText(const FamilySpec &family)
{
    const bool plane = family.kind == PoleKind::Plane;
    return bracketed(numbersOf(family.indices, family.four), plane ? '{' : '<', plane ? '}' : '>');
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
