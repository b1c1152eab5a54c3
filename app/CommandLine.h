// SPDX-License-Identifier: MIT
// The program's command line read into what it asks for: a window whose
// controls start as the options set them, the poles listed as CSV, the pole
// figure or the 3-D view exported, the state saved, the help or the version.
// Reading it is a pure function of the arguments and of the state file named
// with --state; it touches no other file and no display.
#pragma once

#include "io/CrystalFile.h"
#include "io/LectureFile.h"
#include "io/ScanFile.h"
#include "io/StateFile.h"
#include "model/Crystal.h"
#include "model/Stereogram.h"
#include "texture/Sampling.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The exit codes; --help tells what each means.
enum ExitCode : int { ExitSuccess = 0, ExitFailure = 1, ExitBadInput = 2 };

// How many orientations --texture generates without --count, and the most it takes.
inline constexpr std::size_t DefaultTextureCount = 10'000;

// The pole density's kernel half-width and --list-density's grid, degrees, by default.
inline constexpr double DefaultHalfWidth = 5, DefaultDensityGrid = 5;

// The exported figure's size in pixels when --size is not given (the 3-D
// picture's is DefaultViewSize).
inline constexpr int DefaultExportSize = 800;

// What the command line asks for.
struct StartOptions {
    enum class Mode {
        Window,
        ListPoles,
        Info,
        ListOrientations,
        ListDensity,
        Export,
        ExportView,
        SaveState,
        Help,
        Version
    };

    Mode mode = Mode::Window;
    CrystalInputs inputs;          // the crystal at start; the start values unless given
    std::optional<int> listFamily; // --family: --list-poles lists that family alone
    bool english = false;
    bool poleFigure = false;                  // the pole-figure window shown at start
    std::optional<Net> net;                   // the pole figure's net, when given
    bool oppositeEnds = true;                 // the figure also shows the other end of each pole
    Hemisphere hemisphere = Hemisphere::Both; // --hemisphere: the poles the figure shows
    // --export, --export-view or --save-state: the file, as fileNameFromNative reads it.
    QString exportPath;
    int exportSize = DefaultExportSize; // --export's or --export-view's size
    bool caption = false;               // --caption: the exported figure has one
    bool lightView = false;             // --light: the 3-D view on white, for print
    // --lecture: the lecture, and the slide (from 0) whose state `inputs` and
    // the rest start from; a window opens its presentation on that slide.
    std::optional<Lecture> lecture;
    int slide = 0;
    // --texture, --count and --seed: a generated set of orientations.
    std::optional<std::vector<TextureComponent>> texture;
    std::size_t textureCount = DefaultTextureCount;
    std::uint64_t seed = 1;
    // --orientations FILE (with --phase): the set read, and the file as named.
    std::optional<OrientationScan> scan;
    QString scanPath;
    // --pole-density, --halfwidth and --grid: the family whose density is
    // computed over the set, the kernel's half-width and the listing's grid, degrees.
    std::optional<FamilySpec> densityFamily;
    double halfWidth = DefaultHalfWidth;
    double grid = DefaultDensityGrid;
    std::vector<double> contours; // --contours: the levels, m.r.d.; none: the doubling ones
    bool scatter = false;         // --scatter: every pole drawn instead of the density
    // A state's texture window, kept through --state and --save-state.
    std::optional<TextureState> textureWindow;
};

// Reads the state file at a path, as loadState does.
using StateReader = std::function<std::optional<SavedState>(const QString &path, QString &error)>;
// Reads the lecture file at a path, as loadLecture does.
using LectureReader = std::function<std::optional<Lecture>(const QString &path, QString &error)>;

// Reads the orientations of a phase in the file at a path, as loadOrientations does.
using ScanReader = std::function<std::optional<OrientationScan>(
    const QString &path, std::optional<int> phase, QString &error)>;

// Reads the crystal of the CIF file at a path, as loadCrystal does.
using CrystalReader = std::function<std::optional<Material>(const QString &path, QString &error)>;

// Reads `arguments` (the program's name first; each argument as
// fileNameFromNative reads it). With --state, the state `readState` gives is
// the start and the other options change it; with --lecture, the state of the
// slide --slide names (the first without it) in the lecture `readLecture`
// gives; with --cif, the crystal `readCrystal` gives; with --orientations, the
// set `readScan` gives; no other file is read. On bad
// input returns nothing and sets `error` to one line naming the option and
// what it accepts, whatever the arguments hold (no control character, no
// format is taken from them).
std::optional<StartOptions> parseCommandLine(const QStringList &arguments, QString &error,
                                             const StateReader &readState = loadState,
                                             const LectureReader &readLecture = loadLecture,
                                             const CrystalReader &readCrystal = loadCrystal,
                                             const ScanReader &readScan = loadOrientations);

// The state the options give, as --save-state writes it.
SavedState savedState(const StartOptions &options);

// The one-line warning that --list-poles and --export give when the cell's
// angles make no real cell and the designed construction draws one anyway.
std::optional<QString> cellWarning(const StartOptions &options);

// The text of --help and of --version.
QString helpText();
QString versionText();

// Prints `line` on standard error after the program's name.
void reportError(const QString &line);
