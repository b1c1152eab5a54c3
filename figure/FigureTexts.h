// SPDX-License-Identifier: MIT
// Every text of the pole figure and its window, in either language, and how
// its numbers and indices are written.
#pragma once

#include "Stereogram.h"

#include <QString>

struct FigureTexts {
    QString windowTitle; // also the main window's entry that opens the figure
    QString wulffNet, schmidtNet;
    // The legend.
    QString upperPole, lowerPole, selectedPlane, trail, measurement;
    // The context menu.
    QString menuWulff, menuSchmidt, menuOpposite, menuClear, menuCopy, menuSave, menuClose;
    // The readout; %n are filled in by the window.
    QString plane; // family, number, indices, hemisphere
    QString upperHemisphere, lowerHemisphere;
    QString pole; // theta, azimuth, X, Y
    QString noPole;
    QString cell;          // a, b, c, alpha, beta, gamma
    QString measured;      // first indices, second indices, angle, zone axis
    QString parallelPoles; // first indices, second indices, angle
    QString measureHint;
    QString cursor; // theta, azimuth
    QString cursorHint;
    // Saving.
    QString saveTitle, fileTypes, saveFailed;
    QString fileName; // offered in the home folder
};

// The texts in English or in Polish.
const FigureTexts &figureTexts(bool english);

// "(1 −1 0)" or "[1 0 −1]": the indices with minus signs between `open` and `close`.
QString indicesText(Indices indices, char open = '(', char close = ')');
// The family as "{111}", "{110}" or "{100}".
QString familyText(int family);
// `value` with `decimals` decimals, a point and an ASCII minus, as files and the
// command line write numbers; a value that rounds to zero is written without a sign.
QString fixedText(double value, int decimals);
// The same with a typographic minus (U+2212), as the figure and its window show numbers.
QString decimalText(double value, int decimals = 1);
