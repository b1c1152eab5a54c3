// SPDX-License-Identifier: MIT
#include "base/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

QFont programFont(double pixels, bool bold)
{
    // Each size is made once: a font reused is found again at no cost, where a
    // new one is looked up in the font database.
    static std::map<std::pair<int, bool>, QFont> made;
    const int size = std::max(1, int(std::lround(pixels)));
    const auto [at, added] = made.try_emplace({size, bold});
    if (added) {
        QFont &font = at->second;
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(size);
        font.setBold(bold);
    }
    return at->second;
}
