// SPDX-License-Identifier: MIT
// The pole figure written to a file, painted by the same routine as the screen.
#pragma once

#include "base/Language.h"
#include "figure/PoleFigure.h"
#include "figure/TextureFigure.h"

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
// with a one-line reason in *error (when given) in `messages` (the command
// line's lines are English; a window's follow its language), leaves no file
// behind, and an existing file at `path` keeps its contents.
bool exportFigure(const QString &path, int size, const FigureScene &scene, bool english,
                  QString *error, Language messages = Language::English);

// The texture figure of `scene` written as exportFigure writes the pole figure.
bool exportTextureFigure(const QString &path, int size, const TextureScene &scene, bool english,
                         QString *error, Language messages = Language::English);
