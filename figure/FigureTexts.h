// SPDX-License-Identifier: MIT
// Every text of the pole figure and its window, in either language, and how
// its numbers and indices are written.
#pragma once

#include "figure/PoleFigure.h"
#include "model/Stereogram.h"

#include <QString>

#include <utility>
#include <vector>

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
    QString menuOpenCrystal;
    QString menuTrace; // the plane's indices
    QString menuOrientation, menuCentre;
    QString menuHemisphere, menuBothHemispheres, menuUpperHemisphere, menuLowerHemisphere;
    QString menuCentreOn; // the pole's indices
    QString menuTurn;
    QString menuTurnAnticlockwise, menuTurnClockwise; // the angle
    // The readout; %n are filled in by the window.
    QString plane;                        // family, number, indices, hemisphere
    QString familyPlane, familyDirection; // indices, family, hemisphere
    QString companionAngle;               // plane or direction, the other, angle
    QString upperHemisphere, lowerHemisphere;
    QString pole; // theta, azimuth (azimuthText), X, Y
    QString noPole, noPoleNoCell, noPoleFamilyHidden;
    QString cell;        // a, b, c, alpha, beta, gamma: the designed construction's cell
    QString exactCell;   // a, b, c, alpha, beta, gamma
    QString noExactCell; // the exact cell of angles that no real cell has
    // A file's crystal: its name and space group; the readout's and the
    // caption's cell (crystal, a, b, c in ångströms, alpha, beta, gamma).
    QString crystalName; // name, space group
    QString
        crystalCell; // the crystal (crystalName or the group alone), a, b, c, alpha, beta, gamma
    QString absentFamily;               // a family's indices: its planes are systematically absent
    QString orientation;                // phi1, Phi, phi2
    QString captionCell;                // a, b, c, alpha, beta, gamma: the cell as set
    QString captionExact, captionGroup; // the group's symbol
    QString noRealCell;                 // the condition broken
    QString measured;                   // first indices, second indices, angle, zone axis
    QString parallelPoles;              // first indices, second indices, angle
    QString measureHint;
    QString cursor;        // theta, azimuth (azimuthText)
    QString cursorOnPoles; // the cursor's text, the names of the poles under it
    QString lowerPoleName; // a pole's indices: it lies below the equator
    QString cursorHint;
    QString turnHint;         // the figure's tool tip: how to turn the crystal on it
    QString presentationHint; // where the windows do not fit side by side
    // Saving.
    QString saveTitle, fileTypes, saveFailed;
    QString fileName; // offered in the home folder
    QString copied;   // shown a moment after the figure is copied
};

// The texts in English or in Polish.
const FigureTexts &figureTexts(bool english);

// A file's crystal as the title names it: "Copper, F m -3 m", or the space
// group alone for a crystal without a name.
QString crystalTitle(const Material &material, bool english);
// Its cell as the readout and the caption write it, the lengths in ångströms.
QString crystalCellText(const Material &material, bool english);

// A pole of the figure: "(1 0 −1 2)" of a plane or "[1 0 0]" of a direction,
// with four indices where its family was given with four.
QString poleText(const FigurePole &pole);

// A text whose negative indices are written as the pole labels write them:
// the digits with a bar over them, no minus sign.
struct BarredText {
    QString text;
    // The characters under each bar: [first, first + count) of `text`.
    std::vector<std::pair<qsizetype, qsizetype>> bars;
    bool operator==(const BarredText &) const = default;
};

// `text` with every minus sign (U+2212 or '-') before a digit left out and a
// bar over the digits it stood before: "{1 0 −1 0}" is "{1 0 1 0}" with a bar
// over the third digit.
BarredText barredText(const QString &text);

// The azimuth of direction v as the readout writes it: degrees with one decimal
// and the degree sign, or "—" for a direction along z (isVertical), which has none.
QString azimuthText(Vec3 v);
