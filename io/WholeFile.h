// SPDX-License-Identifier: MIT
// Files written whole or not at all, and file names as the system takes them.
#pragma once

#include "base/Language.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <optional>

// Writes `bytes` to `path` whole or not at all: into a temporary file in the
// same folder that is renamed over `path` only when every byte is in it (a new
// file gets the permissions the user's umask gives, an existing one keeps its
// own). Returns an empty string, or one line saying why it failed (the
// program's own lines in `language`, the system's reasons as the system gives
// them); a failure leaves no file behind and an existing file at `path` untouched.
QString writeWhole(const QString &path, const QByteArray &bytes,
                   Language language = Language::English);

// `image` as PNG into `out`: an empty string, or why it could not be encoded.
QString encodePng(QIODevice &out, const QImage &image);
// `image` written to `path` as PNG, whole or not at all (as writeWhole).
QString writePng(const QString &path, const QImage &image, Language language = Language::English);

// The bytes of the file at `path` (named as fileNameFromNative reads names).
// Nothing, with `why` set to one line saying why, for a file that cannot be
// read; `missing`, where given, says whether that is because there is none.
std::optional<QByteArray> readWhole(const QString &path, QString &why, bool *missing = nullptr);

// Why no file could be written whole at `path`, as the system resolves it
// (through every folder named, "nodir/.." included), checked before anything
// is made: its folder is missing or not writable, or it names a folder, a file
// that is not a regular one or one that is not writable, in `language`.
// Nothing when it can.
std::optional<QString> fileProblem(const QString &path, Language language = Language::English);

// File names as the system takes them, byte for byte: UTF-8, where the
// characters U+DC80..U+DCFF stand for the bytes 0x80..0xFF that are not part
// of valid UTF-8, so that any name the system gives converts to a QString and
// back unchanged.
QString fileNameFromNative(const QByteArray &bytes);
QByteArray nativeFileName(const QString &name);
