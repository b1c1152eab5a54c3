// SPDX-License-Identifier: MIT
#include "figure/FigureTexts.h"

#include "base/Language.h"
#include "base/Texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace
{

// The texts as written, marked for translation in the context "PoleFigure".
FigureTexts sourceTexts(Language language)
{
    // Looks a text up under the context "PoleFigure". QT_TRANSLATE_NOOP expands to the bare
    // literal and only lets Qt's extraction tool find it, so its context must stay the same as the
    // one given here, or the lookup would miss the translation.
    const auto text = [language](const char *source) {
        return translated(language, "PoleFigure", source);
    };
    // A source told apart from the same text elsewhere by a comment.
    struct Marked {
        // The order of the members matters: QT_TRANSLATE_NOOP3 expands to a braced pair, the
        // source first and the comment second, which initialises this struct.
        const char *source, *comment;
    };
    // The parameter has a named type because a braced pair has none of its own that a generic
    // lambda could deduce.
    const auto marked = [language](Marked m) {
        return translated(language, "PoleFigure", m.source, m.comment);
    };
    // The members start as empty strings, so one added to FigureTexts without an assignment below
    // would show as nothing in both languages.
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
    // The English is that of wulffNet; the comment "menu" makes it a separate entry for
    // translators, so that the menu and the legend can be worded differently.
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
    t.menuHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "Hemisphere"));
    t.menuBothHemispheres = text(QT_TRANSLATE_NOOP("PoleFigure", "Both hemispheres"));
    t.menuUpperHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "Upper hemisphere only"));
    t.menuLowerHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "Lower hemisphere only"));
    t.menuClear = text(QT_TRANSLATE_NOOP("PoleFigure", "Clear path and measurement"));
    t.menuCopy = text(QT_TRANSLATE_NOOP("PoleFigure", "Copy"));
    t.menuSave = text(QT_TRANSLATE_NOOP("PoleFigure", "Save as…"));
    t.menuClose = text(QT_TRANSLATE_NOOP("PoleFigure", "Close"));
    t.menuOpenCrystal = text(QT_TRANSLATE_NOOP("PoleFigure", "Open crystal…"));
    // The places are numbered, so a translation may put them in another order; it must keep each
    // number, since the values are matched by number.
    t.plane = text(QT_TRANSLATE_NOOP("PoleFigure", "Plane %1 no. %2: pole %3, %4"));
    t.familyPlane = text(QT_TRANSLATE_NOOP("PoleFigure", "Plane %1 of %2: %3"));
    t.familyDirection = text(QT_TRANSLATE_NOOP("PoleFigure", "Direction %1 of %2: %3"));
    t.companionAngle = text(QT_TRANSLATE_NOOP("PoleFigure", "Angle between %1 and %2: %3°"));
    // The same source and context as upperPole, without a comment to tell them apart, so both
    // share one translation.
    t.upperHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "upper hemisphere"));
    t.lowerHemisphere = text(QT_TRANSLATE_NOOP("PoleFigure", "lower hemisphere"));
    // θ has its degree sign here but the azimuth has not: azimuthText brings its own, or a dash
    // where there is no azimuth.
    t.pole =
        text(QT_TRANSLATE_NOOP("PoleFigure", "θ = %1°, azimuth = %2; projection X = %3, Y = %4"));
    t.noPole = text(QT_TRANSLATE_NOOP("PoleFigure", "No pole: the cell is degenerate."));
    t.noPoleNoCell = text(QT_TRANSLATE_NOOP("PoleFigure", "No pole: no cell is drawn."));
    t.noPoleFamilyHidden = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "No pole: the main window's family is hidden (Families and symmetry, F3)."));
    t.cell = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Cell as drawn: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°"));
    t.exactCell = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Exact cell: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°"));
    t.noExactCell = text(QT_TRANSLATE_NOOP("PoleFigure", "Exact cell: none is drawn."));
    t.crystalName = text(QT_TRANSLATE_NOOP("PoleFigure", "%1, %2"));
    // The first place takes the whole result of crystalTitle, which is either crystalName filled
    // in or the space group alone.
    t.crystalCell = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "%1: a = %2 Å, b = %3 Å, c = %4 Å; α = %5°, β = %6°, γ = %7°"));
    t.absentFamily = text(QT_TRANSLATE_NOOP("PoleFigure", "%1 absent"));
    t.orientation =
        text(QT_TRANSLATE_NOOP("PoleFigure", "Euler angles: φ1 = %1°, Φ = %2°, φ2 = %3°"));
    t.captionCell = text(
        QT_TRANSLATE_NOOP("PoleFigure", "Cell: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°"));
    t.captionExact = text(QT_TRANSLATE_NOOP("PoleFigure", "exact cell"));
    t.captionGroup = text(QT_TRANSLATE_NOOP("PoleFigure", "point group %1"));
    t.noRealCell = text(QT_TRANSLATE_NOOP("PoleFigure", "No real cell has these angles: %1."));
    t.measured = text(QT_TRANSLATE_NOOP("PoleFigure", "Angle %1 – %2: %3°; zone axis %4"));
    // A text of its own without a zone axis, because two parallel poles do not fix a single plane
    // through both, and so no axis.
    t.parallelPoles =
        text(QT_TRANSLATE_NOOP("PoleFigure", "Angle %1 – %2: %3°; the poles are parallel"));
    t.measureHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "Shift+click a second pole to measure the angle and draw the zone."));
    t.cursor = text(QT_TRANSLATE_NOOP("PoleFigure", "Cursor: θ = %1°, azimuth = %2"));
    t.cursorOnPoles = text(QT_TRANSLATE_NOOP("PoleFigure", "%1; pole %2"));
    t.lowerPoleName = text(QT_TRANSLATE_NOOP("PoleFigure", "%1 below"));
    t.presentationHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure", "F11: presentation, both views side by side on the whole screen"));
    t.cursorHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure",
        "Click a pole to select its plane; Esc clears the path and the measurement."));
    t.turnHint = text(QT_TRANSLATE_NOOP(
        "PoleFigure",
        "Ctrl+drag turns the crystal, Alt+drag (or Ctrl+Shift+drag) about the centre"));
    t.saveTitle = text(QT_TRANSLATE_NOOP("PoleFigure", "Save the pole figure"));
    // A Qt file dialog splits this at ";;" into its filters and reads the patterns from the
    // brackets, so a translation must keep both.
    t.fileTypes = text(QT_TRANSLATE_NOOP("PoleFigure", "PNG (*.png);;SVG (*.svg);;PDF (*.pdf)"));
    t.saveFailed = text(QT_TRANSLATE_NOOP("PoleFigure", "The figure was not saved"));
    t.fileName = text(QT_TRANSLATE_NOOP("PoleFigure", "pole-figure.png"));
    t.copied = text(QT_TRANSLATE_NOOP("PoleFigure", "Copied"));
    return t;
}

} // namespace

// Both sets are built at the first call, whichever language is asked for, and then kept until the
// program ends. Callers may hold the reference, but whatever the translation lookup depends on
// must be ready before that first call.
const FigureTexts &figureTexts(bool english)
{
    static const FigureTexts polish = sourceTexts(Language::Polish);
    static const FigureTexts inEnglish = sourceTexts(Language::English);
    return english ? inEnglish : polish;
}

// The brackets alone tell the kinds apart: round for a plane, square for a direction.
QString poleText(const FigurePole &pole)
{
    const bool plane = pole.kind == PoleKind::Plane;
    return indicesText(pole.indices, pole.four, plane ? '(' : '[', plane ? ')' : ']');
}

// Copies the text character by character, dropping each minus sign that a digit follows. "(1 0 −1
// 2)" gives "(1 0 1 2)" with the bar {5, 1}: one character, at index 5 of the new text.
BarredText barredText(const QString &text)
{
    BarredText barred;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool minus = c == QChar(0x2212) || c == QLatin1Char('-');
        // A minus sign at the end or before anything but a digit is kept as it stands. The length
        // is tested before text[i + 1] is read.
        if (!minus || i + 1 >= text.size() || !text[i + 1].isDigit()) {
            barred.text += c;
            continue;
        }
        // The bar's start is counted in the new text, which is shorter than the source by one for
        // each sign dropped. In "−1 −12" the second number starts at 4 in the source but at 2 in
        // "1 12", so its bar is {2, 2}.
        const qsizetype first = barred.text.size();
        // Takes the whole run of digits under one bar and leaves i on the last of them, so that
        // the outer loop's step goes on to the character after it.
        while (i + 1 < text.size() && text[i + 1].isDigit())
            barred.text += text[++i];
        // The count is at least 1, since the test above has already seen a digit.
        barred.bars.push_back({first, barred.text.size() - first});
    }
    return barred;
}

QString azimuthText(Vec3 v)
{
    // Vertical directions are sorted out before azimuth is called, and the dash goes without a
    // degree sign.
    return isVertical(v) ? QStringLiteral("—") : decimalText(azimuth(v)) + QStringLiteral("°");
}

QString crystalTitle(const Material &material, bool english)
{
    const QString group = utf8(material.spaceGroup.symbol);
    // Without a name the group stands alone, so that no stray comma is left in front of it.
    return material.name.empty() ? group
                                 : figureTexts(english).crystalName.arg(utf8(material.name), group);
}

QString crystalCellText(const Material &material, bool english)
{
    // Lengths with the digits a file gives them (up to 5 decimals), angles with up to 3.
    const auto number = [](double value, int decimals) {
        QString text = decimalText(value, decimals);
        // Zeros are cut only behind a decimal point; without this test "100" would shrink to "1".
        if (text.contains(QLatin1Char('.'))) {
            // "3.61500" becomes "3.615"; "90.000" becomes "90." and loses its point in the next
            // step.
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        return text;
    };
    const auto &l = material.lengths;
    const auto &a = material.angles;
    // All seven values go into one arg call, which replaces the places in a single pass, so a "%1"
    // inside a crystal's name is not taken for a place. Their order must follow the numbering in
    // crystalCell: title, three lengths, three angles.
    return figureTexts(english).crystalCell.arg(crystalTitle(material, english), number(l[0], 5),
                                                number(l[1], 5), number(l[2], 5), number(a[0], 3),
                                                number(a[1], 3), number(a[2], 3));
}
