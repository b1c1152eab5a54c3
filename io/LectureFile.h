// SPDX-License-Identifier: MIT
// A lecture: slides that the presentation shows one after another, each a
// saved state with an optional title, as a small versioned JSON file
// (docs/lecture-file.md describes every key). A slide holds its state in the
// lecture itself or names a state file beside it. Anything invalid is refused
// with one line naming the field as a path from the lecture's top
// ("slides[2].state.cell.a", "slides[1].file") and what it takes.
#pragma once

#include "io/StateFile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The version this program reads, and the latest.
inline constexpr int LectureVersion = 1;

struct Slide {
    QString title; // empty: the slide has none
    SavedState state;
    bool operator==(const Slide &) const = default;
};

struct Lecture {
    std::vector<Slide> slides; // one at least
    bool operator==(const Lecture &) const = default;
};

// The lecture the file's text holds; a slide's "file" names a state file
// relative to `folder` (the lecture file's folder), read as loadState reads
// one. Nothing for text that is not a whole, valid lecture of a version this
// program reads, with `error` set to one line naming the field and what it
// takes. Keys the format does not have are ignored.
std::optional<Lecture> readLecture(const QByteArray &bytes, const QString &folder, QString &error);

// The lecture in the file at `path` (named as fileNameFromNative reads names).
// Nothing, with `error` set to one line naming the file and what is wrong, for
// a file that cannot be read or does not hold a valid lecture.
std::optional<Lecture> loadLecture(const QString &path, QString &error);
