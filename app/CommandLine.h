// SPDX-License-Identifier: MIT
// The program's command line: options that set the start state of the
// controls, the listing of the poles as CSV, the export of the pole figure,
// and the start of the window where there may be no display.
#pragma once

#include "Crystal.h"
#include "Stereogram.h"

#include <QString>
#include <QStringList>

#include <optional>

class TForm1;

// The exit codes; --help tells what each means (ExitCodesText in CommandLine.cpp).
enum ExitCode : int { ExitSuccess = 0, ExitFailure = 1, ExitBadInput = 2 };

// The exported PNG's size in pixels when --size is not given.
inline constexpr int DefaultExportSize = 800;

// What the command line asks for.
struct StartOptions {
    enum class Mode { Window, ListPoles, Export, Help, Version };

    Mode mode = Mode::Window;
    CrystalInputs inputs;     // the controls' values; the start values unless given
    bool familyGiven = false; // --family: --list-poles lists that family alone
    bool english = false;
    bool poleFigure = false; // the pole-figure window shown at start
    std::optional<Net> net;  // the pole figure's net, when given
    QString exportPath;
    int exportSize = DefaultExportSize;
};

// Parses and checks `arguments` (the program's name first). On bad input
// returns nothing and sets `error` to one line naming the option and what it
// accepts; nothing is written.
std::optional<StartOptions> parseCommandLine(const QStringList &arguments, QString &error);

// Prints `message` on standard error as one line after the program's name.
void reportError(const QString &message);

// The text of --help and of --version.
QString helpText();
QString versionText();

// The CSV of --list-poles: a header and one row per plane of the chosen family
// (of all three families when none is given), for the options' cell and turn.
QString poleList(const StartOptions &options);

// Writes the pole figure of the options' state to options.exportPath. Needs a
// QGuiApplication; on failure returns false and sets `error` to one line.
bool writeFigure(const StartOptions &options, QString &error);

// One line saying why no window can open here (no DISPLAY nor WAYLAND_DISPLAY
// for the X11 platform), or nothing.
std::optional<QString> missingDisplay();

// Between these two calls (around the application object's construction) a
// display that cannot be opened ends the program with one line and
// ExitFailure; the platform's own complaints are held back, and passed on
// once the display is open.
void catchDisplayFailure();
void displayOpened();

// Sets the window's controls to the options' values as the user would, each
// through its handler: scroll bars, family and plane, check box, language,
// pole figure. On a window at its start state, the default options change nothing.
void applyToWindow(const StartOptions &options, TForm1 &form);
