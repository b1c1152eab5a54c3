// SPDX-License-Identifier: MIT
// Every text of the pole figure and its window, in Polish and in English, and
// how its numbers and indices are written.
#pragma once

#include "Stereogram.h"

#include <QString>

struct FigureTexts {
    const char *windowTitle; // also the main window's entry that opens the figure
    const char *wulffNet, *schmidtNet;
    // The legend.
    const char *upperPole, *lowerPole, *selectedPlane, *trail, *measurement;
    // The context menu.
    const char *menuWulff, *menuSchmidt, *menuOpposite, *menuClear, *menuCopy, *menuSave,
        *menuClose;
    // The readout; %n are filled in by the window.
    const char *plane; // family, number, indices, hemisphere
    const char *upperHemisphere, *lowerHemisphere;
    const char *pole; // theta, azimuth, X, Y
    const char *noPole;
    const char *cell;          // a, b, c, alpha, beta, gamma
    const char *measured;      // first indices, second indices, angle, zone axis
    const char *parallelPoles; // first indices, second indices, angle
    const char *measureHint;
    const char *cursor; // theta, azimuth
    const char *cursorHint;
    // Saving.
    const char *saveTitle, *fileTypes, *saveFailed;
    const char *fileName; // offered in the home folder
};

const FigureTexts &figureTexts(bool english);

// A text of the tables as a QString.
inline QString figureText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// "(1 −1 0)" or "[1 0 −1]": the indices with minus signs between `open` and `close`.
QString indicesText(Indices indices, char open = '(', char close = ')');
// The family as "{111}", "{110}" or "{100}".
QString familyText(int family);
// `value` with `decimals` decimals, a point and an ASCII minus, as files and the
// command line write numbers; a value that rounds to zero is written without a sign.
QString fixedText(double value, int decimals);
// The same with a typographic minus (U+2212), as the figure and its window show numbers.
QString decimalText(double value, int decimals = 1);
