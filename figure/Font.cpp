// SPDX-License-Identifier: MIT
#include "Font.h"

#include <algorithm>
#include <cmath>

QFont programFont(double pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Rounded to whole pixels and kept at 1 or more, as Qt rejects sizes of zero or less: 0.3
    // gives 1.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}
