// SPDX-License-Identifier: MIT
// Every text of the pole figure and its window, in either language, and how
// its numbers and indices are written.
#pragma once

#include "PoleFigure.h"
#include "Stereogram.h"

#include <QString>

struct FigureTexts {
    QString windowTitle; // also the main window's entry that opens the figure
    QString wulffNet, schmidtNet;
    // The legend.
    QString upperPole, lowerPole, selectedPlane, selectedDirection, trail, measurement;
    QString companionDirection, companionPlane; // the indices
    QString markedTraces;
    QString labelsLeftOut; // the count
    // The context menu (the exact cell is also the 3-D view's).
    QString menuWulff, menuSchmidt, menuOpposite, menuCompanion, menuExactCell, menuFamilies,
        menuClear, menuClearTraces, menuCopy, menuSave, menuClose;
    QString menuTrace; // the plane's indices
    QString menuOrientation, menuCentre;
    QString menuCentreOn; // the pole's indices
    QString menuTurn;
    QString menuTurnAnticlockwise, menuTurnClockwise; // the angle
    // The readout; %n are filled in by the window.
    QString plane;                        // family, number, indices, hemisphere
    QString familyPlane, familyDirection; // indices, family, hemisphere
    QString companionAngle;               // plane or direction, the other, angle
    QString upperHemisphere, lowerHemisphere;
    QString pole; // theta, azimuth, X, Y
    QString noPole, noPoleNoCell;
    QString cell;        // a, b, c, alpha, beta, gamma: the designed construction's cell
    QString exactCell;   // a, b, c, alpha, beta, gamma
    QString noExactCell; // the exact cell of angles that no real cell has
    QString orientation; // phi1, Phi, phi2
    QString captionCell; // a, b, c, alpha, beta, gamma: the cell as set
    QString captionExact, captionGroup; // the group's symbol
    QString noRealCell;                 // the condition broken
    QString nothingDrawn; // the condition broken: both views' message for the exact cell
    QString angleSum, alfaTooLarge, betaTooLarge, gammaTooLarge; // the conditions
    QString measured;      // first indices, second indices, angle, zone axis
    QString parallelPoles; // first indices, second indices, angle
    QString measureHint;
    QString cursor; // theta, azimuth
    QString cursorHint;
    QString turnHint; // the figure's tool tip: how to turn the crystal on it
    // Saving.
    QString saveTitle, fileTypes, saveFailed;
    QString fileName; // offered in the home folder
};

// The texts in English or in Polish.
const FigureTexts &figureTexts(bool english);

// The condition of a real cell that `condition` names, as the texts write it
// ("γ must be less than α + β"); empty for a real cell.
QString conditionText(CellCondition condition, bool english);

// "(1 −1 0)" or "[1 0 −1]": the indices with minus signs between `open` and `close`.
QString indicesText(Indices indices, char open = '(', char close = ')');
// The family as "{111}", "{110}" or "{100}".
QString familyText(int family);
// An added family as given: "{1 0 −1 2}" or "<1 1 0>", three or four indices.
QString familySpecText(const FamilySpec &family);
// A pole of the figure: "(1 0 −1 2)" of a plane or "[1 0 0]" of a direction,
// with four indices where its family was given with four.
QString poleText(const FigurePole &pole);
// `text` as a one-line message shows what a user gave: every character that is
// not printable (control characters, line and paragraph separators) written as
// an escape (\n, \t, \r, \u{2028}), each byte of a file name that is not UTF-8
// (U+DC80..U+DCFF, see fileNameFromNative) as \xNN, and a backslash as \\, so
// the line stays one line and says exactly what was given.
QString escapedText(const QString &text);
// The same in single quotes.
QString shownText(const QString &text);
// `value` with `decimals` decimals, a point and an ASCII minus, as files and the
// command line write numbers; a value that rounds to zero is written without a sign.
QString fixedText(double value, int decimals);
// The same with a typographic minus (U+2212), as the figure and its window show numbers.
QString decimalText(double value, int decimals = 1);
