// SPDX-License-Identifier: MIT
// The saved state of a lecture: the crystal's inputs, the pole figure's net and
// options, the language and whether the pole-figure window is open, as a small
// versioned JSON file (docs/state-file.md describes every key). A file is
// written whole or not at all and reads back exactly; anything invalid in it
// is refused with one line naming the field and what it takes.
#pragma once

#include "base/Language.h"
#include "figure/PoleFigure.h"
#include "model/Crystal.h"
#include "model/Stereogram.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The version this program writes, and the latest it reads (version 2 keeps
// the crystal of a structure file; version 1 files read as before).
inline constexpr int StateVersion = 2;

// Where a set of orientations comes from: generated from a texture (--texture's
// SPEC, N and seed), or read from a file (its name as given, and its phase).
struct TextureSource {
    QString spec = QStringLiteral("cube:1:10,random:1");
    std::size_t count = 100000;
    std::uint64_t seed = 1;
    QString path;             // a scan or a list; empty: generated
    std::optional<int> phase; // the file's phase; none: the most indexed one
    bool operator==(const TextureSource &) const = default;
};

// The texture window's settings: its set's source and how its figure is drawn.
struct TextureState {
    TextureSource source;
    std::vector<int> family{1, 1, 1}; // the planes' three or four indices
    double halfWidth = 5;             // degrees, 1..30
    std::vector<double> contours;     // m.r.d., rising; none: 1, 2, 4, ...
    Net net = Net::EqualArea;
    bool lower = false; // the lower hemisphere
    bool shown = false; // the window is shown
    bool operator==(const TextureState &) const = default;
};

struct SavedState {
    CrystalInputs inputs;
    Net net = Net::EqualAngle;
    bool oppositeEnds = true; // the pole figure also shows the other end of each pole
    bool english = false;
    bool poleFigure = false;                  // the pole-figure window is shown
    bool lightView = false;                   // the 3-D view is drawn on white, for print
    Hemisphere hemisphere = Hemisphere::Both; // the poles the figure shows
    std::optional<TextureState> texture;      // where the texture window has been used
    bool operator==(const SavedState &) const = default;
};

// The state as the file's text: indented JSON, the keys always in the same
// order, a newline at the end; every double written with the digits that read
// back as the same double.
QByteArray stateJson(const SavedState &state);

// `text` (UTF-8) as a JSON string, quoted and escaped.
QByteArray jsonText(std::string_view text);

// The state the file's text holds. Nothing for text that is not a whole, valid
// state of a version this program reads, with `error` set to one line naming
// the field (as a path such as "cell.alpha" or "families[1].indices") and what
// it takes, in `language` (the command line's lines are English; a window's
// follow the program's language). Keys the format does not have are ignored.
std::optional<SavedState> readState(const QByteArray &bytes, QString &error,
                                    Language language = Language::English);

// The state a JSON object holds, read as readState reads a file's top level,
// the fields named in `error` after `path` (empty: as readState names them;
// "slides[2].state" gives "slides[2].state.cell.a").
std::optional<SavedState> readStateObject(const QJsonObject &object, const QString &path,
                                          QString &error, Language language = Language::English);

// Writes `state` to `path` whole or not at all (see writeWhole), and only a
// state that readState takes back. Returns an empty string, or one line saying
// why nothing was written (in `language`, apart from the system's own reasons);
// an existing file at `path` then keeps its contents.
QString writeState(const QString &path, const SavedState &state,
                   Language language = Language::English);

// The state in the file at `path` (named as fileNameFromNative reads names).
// Nothing, with `error` set to one line naming the file and what is wrong, for
// a file that cannot be read or does not hold a valid state, in `language`
// (apart from the system's own reasons).
std::optional<SavedState> loadStateIn(Language language, const QString &path, QString &error);
// The same with the line in English, as the command line says it.
std::optional<SavedState> loadState(const QString &path, QString &error);
