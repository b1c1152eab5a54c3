// SPDX-License-Identifier: MIT
// The program's command line read into what it asks for: a window whose
// controls start as the options set them, the poles listed as CSV, the pole
// figure exported, the help or the version. Reading it is a pure function of
// the arguments; it touches no file and no display.
#pragma once

#include "Crystal.h"
#include "Stereogram.h"

#include <QString>
#include <QStringList>

#include <optional>

// The exit codes; --help tells what each means.
enum ExitCode : int { ExitSuccess = 0, ExitFailure = 1, ExitBadInput = 2 };

// The exported PNG's size in pixels when --size is not given.
inline constexpr int DefaultExportSize = 800;

// What the command line asks for.
struct StartOptions {
    enum class Mode { Window, ListPoles, Export, Help, Version };

    Mode mode = Mode::Window;
    CrystalInputs inputs;          // the crystal at start; the start values unless given
    std::optional<int> listFamily; // --family: --list-poles lists that family alone
    bool english = false;
    bool poleFigure = false; // the pole-figure window shown at start
    std::optional<Net> net;  // the pole figure's net, when given
    QString exportPath;      // as fileNameFromNative reads the argument
    int exportSize = DefaultExportSize;
};

// Reads `arguments` (the program's name first; each argument as
// fileNameFromNative reads it). On bad input returns nothing and sets `error`
// to one line naming the option and what it accepts, whatever the arguments
// hold (no control character, no format is taken from them).
std::optional<StartOptions> parseCommandLine(const QStringList &arguments, QString &error);

// The one-line warning that --list-poles and --export give when the cell's
// angles make no real cell and the designed construction draws one anyway.
std::optional<QString> cellWarning(const StartOptions &options);

// The text of --help and of --version.
QString helpText();
QString versionText();

// Prints `line` on standard error after the program's name.
void reportError(const QString &line);
