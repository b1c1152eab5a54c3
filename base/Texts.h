// SPDX-License-Identifier: MIT
// The program's texts that are not one window's own: how numbers, indices,
// families and point groups are written, what the user gave shown back in a
// one-line message, and why a cell of no real angles is not drawn.
#pragma once

#include "model/Cell.h"
#include "model/Families.h"
#include "model/Indices.h"

#include <QString>

#include <optional>
#include <string_view>

// A text of the model (UTF-8), as a QString.
QString utf8(std::string_view text);

// "(1 −1 0)" or "[1 0 −1]": the indices with minus signs between `open` and `close`.
QString indicesText(Indices indices, char open = '(', char close = ')');
// The same with the four indices where they are given.
QString indicesText(Indices three, const std::optional<FourIndices> &four, char open, char close);
// The family as "{111}", "{110}" or "{100}".
QString familyText(int family);
// An added family as given: "{1 0 −1 2}" or "<1 1 0>", three or four indices.
QString familySpecText(const FamilySpec &family);
// The symbols of the point groups in the order the program lists them, a
// comma and a space apart: every group's, or only those that fit `cell`.
QString pointGroupSymbols(const std::optional<CellParameters> &cell = std::nullopt);

// The condition of a real cell that `condition` names, as the texts write it
// ("γ must be less than α + β"); empty for a real cell.
QString conditionText(CellCondition condition, bool english);
// What a view that draws nothing of the exact cell says over it: which
// condition its angles break; empty for a real cell.
QString noCellMessage(CellCondition condition, bool english);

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
// The same with a typographic minus (U+2212), as the windows and figures show numbers.
QString decimalText(double value, int decimals = 1);
