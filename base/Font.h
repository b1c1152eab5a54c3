// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The program's one typeface, a plain sans-serif with Arial's metrics
// (Liberation Sans), `pixels` high (rounded to a whole pixel, at least 1).
QFont programFont(double pixels, bool bold = false);
