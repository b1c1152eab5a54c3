// SPDX-License-Identifier: MIT
// The file of a set of orientations (.ang, .ctf, .csv, .txt), read whole.
#pragma once

#include "base/Language.h"
#include "texture/OrientationFile.h"

#include <QString>

#include <optional>

// The orientations of `phase` (the most indexed one without it) in the file
// at `path` (named as fileNameFromNative reads names), its format by its
// extension. Nothing, with `error` set to one line naming the file, the line
// where known and what is wrong, in `language`.
std::optional<OrientationScan> loadOrientationsIn(Language language, const QString &path,
                                                  std::optional<int> phase, QString &error);
// The same with the line in English, as the command line says it.
std::optional<OrientationScan> loadOrientations(const QString &path, std::optional<int> phase,
                                                QString &error);

// One line when the file holds fewer points than its header's grid; nothing otherwise.
std::optional<QString> shortScanWarning(const QString &path, const OrientationScan &scan);
