// SPDX-License-Identifier: MIT
// Words of files compared as their formats compare them: ASCII letters in any case.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

inline bool equalNoCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
