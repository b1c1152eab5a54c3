// SPDX-License-Identifier: MIT
// Stereon: how one point of a pole figure arises.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/CrystalInfo.h"
#include "app/DisplayGuard.h"
#include "base/Texts.h"
#include "figure/PoleFigure.h"
#include "figure/PoleList.h"
#include "io/FigureFile.h"
#include "io/WholeFile.h"
#include "render/ViewPicture.h"
#include "texture/DensityGrid.h"
#include "texture/OrientationList.h"
#include "texture/PoleDensity.h"
#include "ui/CrystalModel.h"

#include <QGuiApplication>
#include <QIcon>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace
{

// Prints `text` on standard output; on failure says so in one line (`what` is
// the text's name) and returns false.
bool print(const QString &text, const char *what)
{
    const QByteArray bytes = text.toUtf8();
    // A short write need not set errno, so it is cleared first; otherwise the message could give
    // the reason of some earlier, unrelated failure.
    errno = 0;
    // fwrite may merely fill the buffer, and an error such as a full disk can appear first when it
    // is flushed. The flush therefore counts as part of the write.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
            std::size_t(bytes.size()) &&
        std::fflush(stdout) == 0)
        return true;
    reportError(QStringLiteral("cannot write %1 to standard output: %2")
                    .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))));
    return false;
}

// The crystal the options give, through the model's owner, as the windows have it.
Crystal crystalOf(const StartOptions &options)
{
    CrystalModel model;
    model.setInputs(options.inputs);
    return model.crystal();
}

// Whether the file `option` names can be written; where it cannot, says why
// in one line naming the option and what it takes (`accepted`).
bool writable(const StartOptions &options, const char *option, const char *accepted)
{
    const std::optional<QString> problem = fileProblem(options.exportPath);
    if (problem)
        reportError(QStringLiteral("%1: %2: %3; it takes %4")
                        .arg(QLatin1String(option), shownText(options.exportPath), *problem,
                             QLatin1String(accepted)));
    return !problem;
}

// Warnings and notes about the cell do not stop the list or change the exit code; that depends on
// the printing alone.
int listPoles(const StartOptions &options)
{
    if (const std::optional<QString> warning = cellWarning(options))
        reportError(*warning);
    for (const QString &note : absenceNotes(crystalOf(options)))
        reportError(note);
    // Without a chosen net the poles are listed in equal angle, whereas the density and texture
    // modes fall back on equal area.
    const QString list = poleList(crystalOf(options), options.listFamily,
                                  options.net.value_or(Net::EqualAngle), options.hemisphere);
    return print(list, "the poles") ? ExitSuccess : ExitFailure;
}

// The set of --orientations or --texture: the scan's, or `generated` made
// from the texture; a scan cut short warns in one line.
const OrientationSet &orientationSet(const StartOptions &options, OrientationSet &generated)
{
    // The result refers either into `options` or to the caller's `generated`, so a large scan is
    // not copied and both objects must outlive the reference. Without a scan, options.texture must
    // hold a value.
    if (options.scan) {
        if (const std::optional<QString> warning =
                shortScanWarning(options.scanPath, *options.scan))
            reportError(*warning);
        return options.scan->set;
    }
    generated = generateTexture(*options.texture, options.textureCount, options.seed);
    return generated;
}

// The density of --pole-density on the grid of --grid, as CSV.
int listDensity(const StartOptions &options)
{
    // Declared here because `set` may refer to it for the rest of the function; it stays empty
    // when a scan was read.
    OrientationSet generated;
    const OrientationSet &set = orientationSet(options, generated);
    const PoleDensity density(set,
                              laueFamilyNormals(crystalOf(options).inputs, *options.densityFamily),
                              options.halfWidth);
    const Net net = options.net.value_or(Net::EqualArea);
    // The sign that turns the directions into the chosen hemisphere: theta is measured from +Z for
    // the upper one and from -Z for the lower.
    const double z = options.hemisphere == Hemisphere::Lower ? -1 : 1;
    constexpr double Radians = 3.14159265358979323846 / 180;
    // The small tolerance keeps a quotient that rounding left just below a whole number, which
    // would otherwise lose the ring at 90°. A step of 5 gives 18, so rings 0 to 18; a step of 7
    // gives 12, and the last ring lies at 84°.
    const int thetas = int(std::floor(90 / options.grid + 1e-9));
    // Rounded up, so that a step that does not divide 360 still covers the whole circle: a step of
    // 7 gives 52 azimuths, the last at 357°. The tolerance prevents an extra azimuth at 360°,
    // which would repeat the one at 0°.
    const int azimuths = int(std::ceil(360 / options.grid - 1e-9));
    // The grid's directions, ring by ring, then their densities on all cores.
    std::vector<Vec3> directions;
    std::vector<std::pair<int, int>> steps; // theta's and the azimuth's
    // At theta 0 all azimuths give the same direction, so the centre gets a single row. A step of
    // 5 makes 1 + 18 * 72 = 1297 rows.
    for (int i = 0; i <= thetas; ++i)
        for (int j = 0; j < (i == 0 ? 1 : azimuths); ++j) {
            const double theta = i * options.grid * Radians, psi = j * options.grid * Radians;
            directions.push_back({std::sin(theta) * std::cos(psi), std::sin(theta) * std::sin(psi),
                                  z * std::cos(theta)});
            // Pushed together with its direction, so that one index k finds the direction, its
            // steps and its density below. The angles are written from these whole steps, not
            // recovered from the vector.
            steps.push_back({i, j});
        }
    // The densities are evaluated in one call for the whole grid; just the text is made piece by
    // piece.
    const std::vector<double> values = density.mrd(directions);
    // Written in pieces, so that a fine grid needs no text of all its rows.
    constexpr std::size_t Rows = 16384;
    QString text = QStringLiteral("theta,azimuth,X,Y,mrd\n");
    for (std::size_t k = 0; k < directions.size(); ++k) {
        const Point2 at = projectDirection(net, directions[k], PrimitiveRadius);
        // fixedText drops the minus sign of a value that rounds to zero, so a coordinate of
        // -0.00001 is written as 0.0000.
        text += QStringList{fixedText(steps[k].first * options.grid, 2),
                            fixedText(steps[k].second * options.grid, 2), fixedText(at.x, 4),
                            fixedText(at.y, 4), fixedText(values[k], 4)}
                    .join(QLatin1Char(',')) +
                QLatin1Char('\n');
        // The second condition writes the remainder after the last full piece. The centre is
        // always in the grid, so this is reached at least once and the header, which waits in
        // `text`, goes out with the first piece.
        if ((k + 1) % Rows == 0 || k + 1 == directions.size()) {
            if (!print(text, "the density"))
                return ExitFailure;
            text.clear();
        }
    }
    return ExitSuccess;
}

// The set read or generated as CSV, written in pieces so that ten million rows need no
// more memory than the set itself.
int listOrientations(const StartOptions &options)
{
    if (options.scan)
        if (const std::optional<QString> warning =
                shortScanWarning(options.scanPath, *options.scan))
            reportError(*warning);
    // Stays empty when there is a scan; `set` then refers to the scan inside `options`, which
    // avoids a second copy of it in memory.
    const OrientationSet generated =
        options.scan ? OrientationSet{}
                     : generateTexture(*options.texture, options.textureCount, options.seed);
    const OrientationSet &set = options.scan ? options.scan->set : generated;
    constexpr std::size_t Rows = 65536;
    std::string text = std::string(OrientationListHeader) + '\n';
    // The end passed for the last piece may lie beyond the set: 100000 orientations are asked for
    // as 0 to 65536 and 65536 to 131072. appendOrientationRows must therefore stop at the set's
    // size.
    for (std::size_t from = 0; from < set.size(); from += Rows) {
        appendOrientationRows(set, from, from + Rows, text);
        // Each byte becomes one character here, so the rows must stay within Latin-1.
        if (!print(QString::fromLatin1(text.data(), qsizetype(text.size())), "the orientations"))
            return ExitFailure;
        text.clear();
    }
    // After the loop the text is empty unless the set had no orientations; then it still holds the
    // header, which is printed alone.
    return text.empty() || print(QString::fromLatin1(text.data()), "the orientations")
               ? ExitSuccess
               : ExitFailure;
}

// The texture figure of --pole-density written to --export's file.
int exportTexture(const StartOptions &options, char *program)
{
    OrientationSet generated;
    const OrientationSet &set = orientationSet(options, generated);
    const CrystalInputs crystal = crystalOf(options).inputs;
    const std::vector<Vec3> normals = laueFamilyNormals(crystal, *options.densityFamily);
    const Net net = options.net.value_or(Net::EqualArea);
    const bool lower = options.hemisphere == Hemisphere::Lower;
    TextureScene scene;
    // One of the two is filled: the scatter shows the poles themselves, and the grid their density
    // smoothed with the half width. The density is not computed for a scatter.
    if (options.scatter)
        scene.scatter = std::make_shared<const PoleScatter>(
            poleScatter(set, normals, net, lower, PrimitiveRadius));
    else
        scene.grid = std::make_shared<const DensityGrid>(
            densityGrid(PoleDensity(set, normals, options.halfWidth), net, lower, PrimitiveRadius));
    scene.levels = options.contours;
    scene.family = familySpecText(*options.densityFamily);
    scene.count = set.size();
    scene.halfWidth = options.halfWidth;
    // Qt reads this variable while the application object is constructed, so it must be set before
    // that. The figure can then be drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc, so the variable has to live as long as the
    // application does.
    int argc = 1;
    QGuiApplication application(argc, &program);
    QString error;
    if (exportTextureFigure(options.exportPath, options.exportSize, scene, options.english, &error))
        return ExitSuccess;
    reportError(QStringLiteral("--export: ") + error);
    return ExitFailure;
}

// The file is checked before any computing, so an unusable name ends at once with ExitBadInput,
// while a failure in drawing or writing gives ExitFailure. A density family leads to the texture
// figure instead of the crystal's own poles.
int exportFile(const StartOptions &options, char *program)
{
    if (!writable(options, "--export",
                  "a file name ending .png, .svg or .pdf in a writable folder"))
        return ExitBadInput;
    if (options.densityFamily)
        return exportTexture(options, program);
    if (const std::optional<QString> warning = cellWarning(options))
        reportError(*warning);
    // Must precede the application object, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    QGuiApplication application(argc, &program);
    FigureOptions figure;
    // Without a chosen net the default of FigureOptions itself stays in force.
    figure.net = options.net.value_or(figure.net);
    figure.oppositePoles = options.oppositeEnds;
    figure.hemisphere = options.hemisphere;
    figure.caption = options.caption;
    const FigureScene scene = buildScene(crystalOf(options), figure);
    QString error;
    if (exportFigure(options.exportPath, options.exportSize, scene, options.english, &error))
        return ExitSuccess;
    reportError(QStringLiteral("--export: ") + error);
    return ExitFailure;
}

// Writes the state these options would open the window with, as runWindow passes the same
// savedState(options) to CreateForms. No application object is made for it. An empty text from
// writeState means success.
int saveStateFile(const StartOptions &options)
{
    if (!writable(options, "--save-state", "a file name in a writable folder"))
        return ExitBadInput;
    const QString failure = writeState(options.exportPath, savedState(options));
    if (failure.isEmpty())
        return ExitSuccess;
    reportError(QStringLiteral("--save-state: ") + failure);
    return ExitFailure;
}

// The 3-D view from the start camera as a PNG picture, drawn with the display
// where there is one, else on the offscreen platform (where OpenGL may be missing).
int exportView(const StartOptions &options, char *program)
{
    if (!writable(options, "--export-view", "a file name ending .png in a writable folder"))
        return ExitBadInput;
    // Asked before the application object exists, because the answer decides which platform Qt is
    // told to use.
    const bool display = !missingDisplay();
    // The display is opened inside the application's constructor, so catchDisplayFailure has to
    // come before it and displayOpened directly after it. On the offscreen platform neither is
    // called.
    if (display)
        catchDisplayFailure();
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    QGuiApplication application(argc, &program);
    if (display)
        displayOpened();
    const Crystal crystal = crystalOf(options);
    QString error;
    const std::optional<QImage> picture =
        viewPicture(crystal, CameraState{}, SceneStyle{.light = options.lightView},
                    viewMessage(crystal, options.english), viewFont(), options.exportSize, error);
    // No picture means that the drawing failed, and `error` holds the reason; a failure to write
    // the file is reported separately below.
    if (!picture) {
        reportError(QStringLiteral("--export-view: ") + error);
        return ExitFailure;
    }
    const QString failure = writePng(options.exportPath, *picture);
    if (failure.isEmpty())
        return ExitSuccess;
    reportError(QStringLiteral("--export-view: cannot write %1: %2")
                    .arg(shownText(options.exportPath), failure));
    return ExitFailure;
}

// Unlike the export of the view, the window has no offscreen fallback: without a display it
// reports why and fails before Qt starts.
int runWindow(const StartOptions &options, char *program)
{
    if (const std::optional<QString> missing = missingDisplay()) {
        reportError(*missing);
        return ExitFailure;
    }
    catchDisplayFailure();
    int argc = 1; // Qt sees the program's name alone: every option is the program's own
    TApplication application(argc, &program);
    displayOpened();
    application.setApplicationName(QStringLiteral("Stereon"));
    application.setDesktopFileName(QStringLiteral(STEREON_APP_ID));
    application.setWindowIcon(QIcon(QStringLiteral(":/" STEREON_APP_ID ".svg")));
    // An exception while the forms are made is shown in a message, which needs the application,
    // and then whatever was created is taken down. The event loop is not entered.
    try {
        CreateForms(savedState(options), options.lecture, options.slide);
    } catch (const std::exception &error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
        DestroyForms();
        return ExitFailure; // a failed start is not a success
    }
    application.exec();
    // The forms go while `application` still exists, since Qt's widgets must not outlive the
    // application object.
    DestroyForms();
    return ExitSuccess;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    // The arguments are converted here because the command line is parsed before any Qt
    // application exists. The program's name stays at index 0, so parseCommandLine receives it
    // too.
    for (int k = 0; k < argc; ++k)
        arguments << fileNameFromNative(QByteArray(argv[k]));
    QString error;
    const std::optional<StartOptions> options = parseCommandLine(arguments, error);
    if (!options) {
        reportError(error);
        return ExitBadInput;
    }
    // Done before the switch, and so before any of these modes constructs an application object
    // that could print messages of its own.
    if (options->mode != StartOptions::Mode::Window)
        silenceQtMessages();
    // Each case but Window returns its exit code. Window leaves the switch and reaches runWindow,
    // as would a mode added without a case here.
    switch (options->mode) {
    case StartOptions::Mode::Help:
        return print(helpText(), "the help") ? ExitSuccess : ExitFailure;
    case StartOptions::Mode::Version:
        return print(versionText(), "the version") ? ExitSuccess : ExitFailure;
    case StartOptions::Mode::ListPoles:
        return listPoles(*options);
    case StartOptions::Mode::ListOrientations:
        return listOrientations(*options);
    case StartOptions::Mode::ListDensity:
        return listDensity(*options);
    case StartOptions::Mode::Info:
        return print(crystalInfo(crystalOf(*options)), "the crystal") ? ExitSuccess : ExitFailure;
    case StartOptions::Mode::Export:
        return exportFile(*options, argv[0]);
    case StartOptions::Mode::ExportView:
        return exportView(*options, argv[0]);
    case StartOptions::Mode::SaveState:
        return saveStateFile(*options);
    case StartOptions::Mode::Window:
        break;
    }
    return runWindow(*options, argv[0]);
}
