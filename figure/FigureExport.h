// SPDX-License-Identifier: MIT
// Writing pictures to files whole or not at all: the pole figure, painted by the
// same routine as the screen, and any image as PNG (the 3-D view's frame).
#pragma once

#include "PoleFigure.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

enum class ExportFormat { Png, Svg, Pdf };

// The sizes exportFigure accepts, in pixels.
inline constexpr int MinExportSize = 100;
inline constexpr int MaxExportSize = 8000;

// The format a path names by its extension (.png, .svg, .pdf, any case); nothing otherwise.
std::optional<ExportFormat> exportFormatOf(const QString &path);

// Writes the figure of `scene` to `path` in the format of its extension, `size`
// x `size` pixels for PNG (MinExportSize..MaxExportSize), the same nominal size
// for SVG and PDF (at 96 pixels to the inch), with the texts in English or
// Polish. The file is written whole or not at all: on failure it returns false
// with a one-line reason in *error (when given), leaves no file behind, and an
// existing file at `path` keeps its contents.
bool exportFigure(const QString &path, int size, const FigureScene &scene, bool english,
                  QString *error);

// Writes `bytes` to `path` whole or not at all: into a temporary file in the
// same folder that is renamed over `path` only when every byte is in it (a new
// file gets the permissions the user's umask gives, an existing one keeps its
// own). Returns an empty string, or one line saying why it failed; a failure
// leaves no file behind and an existing file at `path` untouched.
QString writeWhole(const QString &path, const QByteArray &bytes);

// Why no file could be written whole at `path`, as the system resolves it
// (through every folder named, "nodir/.." included), checked before anything
// is made: its folder is missing or not writable, or it names a folder, a file
// that is not a regular one or one that is not writable. Nothing when it can.
std::optional<QString> fileProblem(const QString &path);

// File names as the system takes them, byte for byte: UTF-8, where the
// characters U+DC80..U+DCFF stand for the bytes 0x80..0xFF that are not part
// of valid UTF-8, so that any name the system gives converts to a QString and
// back unchanged.
QString fileNameFromNative(const QByteArray &bytes);
QByteArray nativeFileName(const QString &name);

// `image` written to `path` as PNG, whole or not at all (as writeWhole).
QString writePng(const QString &path, const QImage &image);
