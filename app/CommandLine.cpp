// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "base/Texts.h"
#include "base/Version.h"
#include "io/FigureFile.h"
#include "model/Centring.h"
#include "model/Rotation.h"
#include "render/ViewPicture.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace
{

// Turns the program's arguments into one StartOptions, or into a one-line error. parseCommandLine
// drives it: it declares the options on a QCommandLineParser, refuses repeats and clashes, loads a
// saved state or a lecture slide as the starting point, and lets readValues lay the typed values
// over it. The order matters, since the point group, the families and the centring are judged
// against the cell already read. The helpers that read a value return nothing or false with the
// error set, and their callers stop there. The remaining functions give the help, the version, a
// warning and the state to save.
constexpr char ProgramName[] = "stereon";
// The decimals --euler takes.
constexpr int EulerDecimals = 4;

// `pattern` with %1..%9 replaced, in one pass, by `values`: what a value holds is
// never read as a place of another.
QString say(const char *pattern, std::initializer_list<QString> values)
{
    // The patterns are UTF-8 source text with signs such as ≤, φ and °, so they are decoded as
    // UTF-8 and not as Latin-1.
    const QString text = QString::fromUtf8(pattern);
    const std::vector<QString> args(values);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Past the end a null QChar stands in, whose digitValue() is -1, so a percent sign that
        // ends the pattern is copied as plain text.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const int place = next.digitValue();
        // A place is one digit only, so "%10" is value 1 followed by a 0. A percent sign before
        // anything else, or before a number with no value given for it, stays in the text: with
        // two values, "%3" is printed as it stands.
        if (text[i] == QLatin1Char('%') && place >= 1 && place <= int(args.size())) {
            out += args[std::size_t(place - 1)];
            // Steps over the digit; the loop's own increment steps on from there.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Takes long long so that int limits and the results of wholeNumber go through the same function.
// QString::number ignores the locale, so no group separators get into the messages.
QString number(long long value)
{
    return QString::number(value);
}

// Both ends belong to the range: range(1, 4) gives "1..4". The checks that quote it compare
// inclusively as well.
QString range(int min, int max)
{
    return number(min) + QStringLiteral("..") + number(max);
}

// What each exit code means: the one place that says it.
QString exitCodesText()
{
    return say("Exit codes:\n"
               "  %1  success\n"
               "  %2  no display, or a failure while running (such as an export that\n"
               "     could not be written, or standard output that cannot take the text)\n"
               "  %3  bad input: an unknown option, a malformed or out-of-range value, an\n"
               "     export path whose folder is missing or not writable or whose\n"
               "     extension is unknown, a state or lecture file that cannot be read or\n"
               "     is not valid, a --slide the lecture has not, or with --exact-cell\n"
               "     angles of no real cell; nothing is written",
               {number(ExitSuccess), number(ExitFailure), number(ExitBadInput)});
}

// The same text is printed in the messages and compared with the value of --family in familyOf, so
// what is advertised is what is accepted.
QString familyName(int family)
{
    return QLatin1String(familyIndices(family));
}

// "a cubic", "an orthorhombic": the lattice's name after its article.
QString latticeWithArticle(LatticeSystem lattice)
{
    const QString name = utf8(latticeName(lattice));
    // Looks at the first letter only and knows lower-case vowels only. front() needs a non-empty
    // string, so latticeName has to give a name for every lattice that reaches this point.
    const bool vowel = QStringLiteral("aeiou").contains(name.front());
    return (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + name;
}

// "a cubic cell (a = b = c, α = β = γ = 90°)": a cell of the lattice with its condition.
QString cellOf(LatticeSystem lattice)
{
    return say("%1 cell (%2)", {latticeWithArticle(lattice), utf8(latticeCondition(lattice))});
}

// What --hkl (planes) or --uvw (directions) takes.
QString indicesAccepted(PoleKind kind)
{
    const bool plane = kind == PoleKind::Plane;
    // The two kinds share one sentence and differ in their letters and in the rule for the
    // redundant third index. The condition of the hexagonal cell is spelled out by cellOf, so the
    // reader sees which cells may take four indices.
    return say("%1 or %2: whole numbers %3, not all zero; four only on %4, with %5",
               {QLatin1String(plane ? "H,K,L" : "U,V,W"),
                QLatin1String(plane ? "H,K,I,L" : "U,V,T,W"), range(-MaxIndex, MaxIndex),
                cellOf(LatticeSystem::Hexagonal),
                QLatin1String(plane ? "I = -(H + K)" : "T = -(U + V)")});
}

QString planeRanges()
{
    // The second range is printed for families 2 and 3 together but is taken from planeCount(2).
    // It holds for both only while planeCount(3) is the same; if the counts came to differ, the
    // sentence would need a third range.
    return say("%1 in {%2}, %3 in {%4} and {%5}",
               {range(1, planeCount(1)), familyName(1), range(1, planeCount(2)), familyName(2),
                familyName(3)});
}

// What the value of the option `name` may be, as the messages say it; empty
// for an option that takes no value.
QString accepts(const QString &name)
{
    // The names compared here are the long names given in Options, without dashes. An option that
    // takes a value needs a branch in this chain: parseError reads an empty answer as "takes no
    // value" and would word its message wrongly for an option left out.
    if (name == QLatin1String("cell"))
        return say("A,B,C,ALPHA,BETA,GAMMA: whole numbers, edges %1, angles %2",
                   {range(MinEdge, MaxEdge), range(MinAngle, MaxAngle)});
    // The period is held as a floating-point number; the cast prints it without decimals, as 360.
    if (name == QLatin1String("euler"))
        return say("PHI1,PHI,PHI2: degrees from 0 to below %1, up to %2 decimals",
                   {number(int(EulerPeriod)), number(EulerDecimals)});
    if (name == QLatin1String("family"))
        return say("%1, %2 or %3", {familyName(1), familyName(2), familyName(3)});
    if (name == QLatin1String("plane"))
        return QStringLiteral("N: ") + planeRanges();
    if (name == QLatin1String("point-group"))
        return QStringLiteral("PG: one of ") + pointGroupSymbols();
    if (name == QLatin1String("hkl"))
        return indicesAccepted(PoleKind::Plane);
    if (name == QLatin1String("uvw"))
        return indicesAccepted(PoleKind::Direction);
    if (name == QLatin1String("net"))
        return QStringLiteral("wulff or schmidt");
    if (name == QLatin1String("hemisphere"))
        return QStringLiteral("upper, lower or both");
    // The centre and the right-hand direction are both given as directions, so they share one
    // text; --centre-plane below takes the indices of a plane instead.
    if (name == QLatin1String("centre") || name == QLatin1String("right"))
        return indicesAccepted(PoleKind::Direction);
    if (name == QLatin1String("centre-plane"))
        return indicesAccepted(PoleKind::Plane);
    if (name == QLatin1String("orientation"))
        return QStringLiteral("euler:PHI1,PHI,PHI2, matrix:G11,G12,G13,G21,G22,G23,G31,G32,G33, "
                              "axis-angle:X,Y,Z,DEGREES or quaternion:A,B,C,D, decimal numbers");
    if (name == QLatin1String("export"))
        return QStringLiteral("FILE: a file name ending .png, .svg or .pdf in a writable folder");
    if (name == QLatin1String("export-view"))
        return QStringLiteral("FILE: a file name ending .png in a writable folder");
    if (name == QLatin1String("state"))
        return QStringLiteral("FILE: a state file that --save-state or \"Save state\" wrote");
    if (name == QLatin1String("save-state"))
        return QStringLiteral("FILE: a file name in a writable folder");
    // Only the outline of the grammar: parseTexture does the checking and gives its own reason, to
    // which readTexture adds this text.
    if (name == QLatin1String("texture"))
        return QStringLiteral("SPEC: NAME[:WEIGHT[:HALFWIDTH]],...; NAME random, cube, goss, "
                              "brass, copper, s or P1/P/P2 (degrees), WEIGHT above 0, HALFWIDTH "
                              "0..90 degrees");
    if (name == QLatin1String("orientations"))
        return QStringLiteral("FILE: a file ending .ang, .ctf, .csv or .txt");
    if (name == QLatin1String("phase"))
        return QStringLiteral("N: a phase the file has, a whole number from 1");
    if (name == QLatin1String("pole-density"))
        return indicesAccepted(PoleKind::Plane);
    // These limits are written out as text, as are those of --grid and --contours below. The
    // checks in readDensity carry the same numbers, so the two places change together.
    if (name == QLatin1String("halfwidth"))
        return QStringLiteral("DEG: degrees 1..30");
    if (name == QLatin1String("grid"))
        return QStringLiteral("DEG: degrees 0.5..30");
    if (name == QLatin1String("contours"))
        return QStringLiteral("L1,L2,...: at most 20 rising numbers of m.r.d. from 0.01 to 1000");
    // The upper limit is spelled out here and in the help of --count, whereas readTexture compares
    // with MaxTextureCount. A change of that constant has to be carried into both texts.
    if (name == QLatin1String("count"))
        return QStringLiteral("N: a whole number 1..10000000");
    if (name == QLatin1String("seed"))
        return QStringLiteral("S: a whole number from 0");
    if (name == QLatin1String("cif"))
        return QStringLiteral("FILE: a CIF file with a cell and a space group");
    if (name == QLatin1String("lecture"))
        return QStringLiteral("FILE: a lecture file (see docs/lecture-file.md)");
    if (name == QLatin1String("slide"))
        return QStringLiteral("N: the number of a slide of the --lecture, 1 for the first");
    // The lower limit is common to both exports and only the upper one differs; readValues makes
    // the same choice when it checks the value.
    if (name == QLatin1String("size"))
        return say("N: whole pixels %1 (%2 with --export-view)",
                   {range(MinExportSize, MaxExportSize), range(MinExportSize, MaxViewSize)});
    // Empty for the flags, and also for a name that is no option at all; parseError deals with
    // unknown names before it relies on this.
    return {};
}

// The options, as --help lists them.
struct Options {
    // An option with a value name as its last argument takes a value; one without is a flag. To
    // add an option with a value, declare it here and put it into withValues(), addTo() and
    // accepts(); a flag needs only the declaration and addTo().
    QCommandLineOption cell{
        QStringLiteral("cell"),
        say("The cell's edges %1 and angles %2 (alpha between b and c, beta between a and c, "
            "gamma between a and b). Start: 50,50,50,90,90,90.",
            {range(MinEdge, MaxEdge), range(MinAngle, MaxAngle)}),
        QStringLiteral("A,B,C,ALPHA,BETA,GAMMA")};
    QCommandLineOption cif{
        QStringLiteral("cif"),
        QStringLiteral("The crystal of a CIF file: its cell in ångströms (drawn exactly, with its "
                       "true axial ratios), its space group (which gives the point group and "
                       "the planes that are absent) and its name. Instead of --cell and "
                       "--point-group."),
        QStringLiteral("FILE")};
    QCommandLineOption info{
        QStringLiteral("info"),
        QStringLiteral("Print the crystal of the state the other options give as one JSON "
                       "object (cell, spaceGroup, pointGroup, laueGroup, crystalSystem, name, "
                       "and each --hkl and --uvw family with its members and, for planes of a "
                       "space group, whether it is absent) and exit. Needs no display.")};
    QCommandLineOption texture{
        QStringLiteral("texture"),
        QStringLiteral("Generate a set of orientations: a comma-separated list of "
                       "NAME[:WEIGHT[:HALFWIDTH]], NAME random, cube, goss, brass, copper, s or "
                       "P1/P/P2 (Bunge degrees), WEIGHT its relative volume fraction (default "
                       "1), HALFWIDTH the half-width in degrees of its spread, 0..90 (default "
                       "10). The same SPEC, --count and --seed give the same set."),
        QStringLiteral("SPEC")};
    QCommandLineOption count{
        QStringLiteral("count"),
        QStringLiteral("With --texture: how many orientations, 1..10000000 (default 10000)."),
        QStringLiteral("N")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        QStringLiteral("With --texture: the seed of its random numbers, a whole number from 0 "
                       "(default 1)."),
        QStringLiteral("S")};
    QCommandLineOption orientations{
        QStringLiteral("orientations"),
        QStringLiteral("Read a set of orientations: an EBSD scan (TSL .ang, Oxford .ctf) or a "
                       "list of Bunge angles in degrees with an optional weight (.csv, .txt). "
                       "The angles are taken as stored. Not indexed points are left out."),
        QStringLiteral("FILE")};
    QCommandLineOption phase{
        QStringLiteral("phase"),
        QStringLiteral("With --orientations: the phase to read, as the file numbers its phases "
                       "(default: the one with the most indexed points)."),
        QStringLiteral("N")};
    QCommandLineOption poleDensity{
        QStringLiteral("pole-density"),
        QStringLiteral("The family of planes whose poles' density over the set of --texture or "
                       "--orientations is computed, in multiples of a random distribution "
                       "(m.r.d.), under the Laue group of the crystal's point group."),
        QStringLiteral("H,K,L|H,K,I,L")};
    QCommandLineOption halfWidth{
        QStringLiteral("halfwidth"),
        QStringLiteral("With --pole-density: the half-width of the smoothing kernel, degrees "
                       "1..30 (default 5)."),
        QStringLiteral("DEG")};
    QCommandLineOption grid{
        QStringLiteral("grid"),
        QStringLiteral("With --list-density: the grid's step in theta and azimuth, degrees "
                       "0.5..30 (default 5)."),
        QStringLiteral("DEG")};
    QCommandLineOption scatter{
        QStringLiteral("scatter"),
        QStringLiteral("With --pole-density and --export: draw every pole instead of the "
                       "density, as dots, or where there are more than 20000 as a raster shaded "
                       "by the poles in each cell.")};
    QCommandLineOption contours{
        QStringLiteral("contours"),
        QStringLiteral("With --pole-density and --export: the contour levels, m.r.d., rising "
                       "(default 1, 2, 4, 8, ... up to the maximum)."),
        QStringLiteral("L1,L2,...")};
    QCommandLineOption listDensity{
        QStringLiteral("list-density"),
        QStringLiteral("Print the density of --pole-density as CSV (theta,azimuth,X,Y,mrd) "
                       "on the grid of --grid over the hemisphere of --hemisphere (upper "
                       "without it or with both), X and Y on the net of --net (Schmidt, the "
                       "custom for textures, without it), and exit. Needs no display.")};
    QCommandLineOption listOrientations{
        QStringLiteral("list-orientations"),
        QStringLiteral("Print the set of --texture as CSV (phi1,Phi,phi2,weight: Bunge degrees "
                       "and the weight, 4 decimals) and exit. Needs no display.")};
    // Only switches to the exact construction. No option leads back to the designed one, so a
    // saved state that was built exactly stays exact.
    QCommandLineOption exactCell{
        QStringLiteral("exact-cell"),
        QStringLiteral("Build the cell exactly, by the textbook formulas, in the frame of the "
                       "crystallographic libraries (a along x, c* along z), instead of by the "
                       "designed construction's half-tilts.")};
    QCommandLineOption euler{
        QStringLiteral("euler"),
        say("The Euler angles (Bunge z-x-z), degrees from 0 to below %1 with up to %2 "
            "decimals. Start: 0,0,0.",
            {number(int(EulerPeriod)), number(EulerDecimals)}),
        QStringLiteral("PHI1,PHI,PHI2")};
    QCommandLineOption orientation{
        QStringLiteral("orientation"),
        QStringLiteral("The orientation in one of four forms: euler:PHI1,PHI,PHI2 (Bunge, "
                       "degrees), matrix:G11,...,G33 (g row by row: it takes sample "
                       "coordinates to crystal coordinates), axis-angle:X,Y,Z,DEGREES or "
                       "quaternion:A,B,C,D (scalar first), the last two describing g with "
                       "P = -1. Instead of --euler, --centre and --centre-plane."),
        QStringLiteral("FORM:VALUES")};
    QCommandLineOption centre{
        QStringLiteral("centre"),
        QStringLiteral("Turn the crystal so that the direction [uvw] lies at the figure's "
                       "centre (a standard projection). Instead of --euler."),
        QStringLiteral("U,V,W|U,V,T,W")};
    QCommandLineOption centrePlane{
        QStringLiteral("centre-plane"),
        QStringLiteral("Turn the crystal so that the pole of the plane (hkl) lies at the "
                       "figure's centre. Instead of --euler."),
        QStringLiteral("H,K,L|H,K,I,L")};
    QCommandLineOption right{
        QStringLiteral("right"),
        QStringLiteral("With --centre or --centre-plane: the direction that goes to the "
                       "figure's right (+x). Without it, the shortest lattice direction "
                       "perpendicular to the centre does (least u²+v²+w², then greatest u, v, "
                       "w), else any direction."),
        QStringLiteral("U,V,W|U,V,T,W")};
    QCommandLineOption family{QStringLiteral("family"),
                              QStringLiteral("The {hkl} family. Start: 111."),
                              QStringLiteral("111|110|100")};
    QCommandLineOption plane{
        QStringLiteral("plane"),
        say("The plane of --family (of {111} without it): %1. The other families keep plane 1.",
            {planeRanges()}),
        QStringLiteral("N")};
    QCommandLineOption pointGroup{
        QStringLiteral("point-group"),
        say("The point group that makes the members of the --hkl and --uvw families, one of "
            "%1; it must fit the cell (m-3m a cubic one). Start: the point group of the cell's "
            "lattice.",
            {pointGroupSymbols()}),
        QStringLiteral("PG")};
    // The help names the limits of the indices through MaxIndex, the constant that indexFields
    // hands to the range check.
    QCommandLineOption hkl{
        QStringLiteral("hkl"),
        say("Add the family of planes {hkl}: indices %1, or four H,K,I,L with I = -(H + K) on "
            "a hexagonal cell. Repeat it for more families.",
            {range(-MaxIndex, MaxIndex)}),
        QStringLiteral("H,K,L|H,K,I,L")};
    QCommandLineOption uvw{
        QStringLiteral("uvw"),
        say("Add the family of directions <uvw>: indices %1, or four U,V,T,W with T = -(U + V) "
            "on a hexagonal cell. Repeat it for more families.",
            {range(-MaxIndex, MaxIndex)}),
        QStringLiteral("U,V,W|U,V,T,W")};
    QCommandLineOption showPlane{
        QStringLiteral("show-plane"),
        QStringLiteral("Show the plane with its normal, pole and projection.")};
    QCommandLineOption noMainFamily{
        QStringLiteral("no-main-family"),
        QStringLiteral("Hide the main window's family (--family) from the pole figure, its "
                       "exports and --list-poles; the added families stay.")};
    QCommandLineOption english{QStringLiteral("english"),
                               QStringLiteral("English texts (Polish at start).")};
    QCommandLineOption poleFigure{QStringLiteral("pole-figure"),
                                  QStringLiteral("Open the pole-figure window.")};
    QCommandLineOption hemisphere{
        QStringLiteral("hemisphere"),
        QStringLiteral("The poles the pole figure (its window, --export and --list-poles) "
                       "shows: upper (the equator's too), lower or both. Start: both."),
        QStringLiteral("upper|lower|both")};
    QCommandLineOption net{
        QStringLiteral("net"),
        QStringLiteral("The pole figure's net: wulff (equal-angle) or schmidt (equal-area)."),
        QStringLiteral("wulff|schmidt")};
    QCommandLineOption listPoles{
        QStringLiteral("list-poles"),
        QStringLiteral("Print the poles of the state the other options give as CSV, one row "
                       "per plane of --family or of all three families, then one per member of "
                       "each --hkl and --uvw family, and exit. Columns: family ({h k l} or "
                       "<u v w> as given), plane (the number in the family), h, k, l, the pole "
                       "x, y, z (on the sphere of radius 100), theta and azimuth (degrees), "
                       "hemisphere (upper or lower), the projection X, Y (Wulff). Needs no "
                       "display.")};
    QCommandLineOption exportFile{
        QStringLiteral("export"),
        QStringLiteral("Write the pole figure of the state the other options give to FILE "
                       "(.png, .svg or .pdf) and exit. Needs no display."),
        QStringLiteral("FILE")};
    QCommandLineOption caption{
        QStringLiteral("caption"),
        QStringLiteral("With --export: a caption below the figure (the cell, the point group "
                       "and the orientation).")};
    QCommandLineOption exportView{
        QStringLiteral("export-view"),
        QStringLiteral("Write the 3-D view of the state the other options give, from the start "
                       "camera, to FILE (.png) on an opaque background and exit. Needs OpenGL, "
                       "offscreen where the platform allows."),
        QStringLiteral("FILE")};
    QCommandLineOption light{
        QStringLiteral("light"),
        QStringLiteral("The 3-D view on a white background with dark lines, for print: in "
                       "--export-view's picture, and in the window's view (\"Light "
                       "background\" in its menu).")};
    QCommandLineOption size{
        QStringLiteral("size"),
        say("The size in pixels of --export's figure, %1 (default %2), or of --export-view's "
            "picture, %3 (default %4).",
            {range(MinExportSize, MaxExportSize), number(DefaultExportSize),
             range(MinExportSize, MaxViewSize), number(DefaultViewSize)}),
        QStringLiteral("N")};
    QCommandLineOption state{
        QStringLiteral("state"),
        QStringLiteral("Start from the state saved in FILE; the other options change it."),
        QStringLiteral("FILE")};
    QCommandLineOption lecture{
        QStringLiteral("lecture"),
        QStringLiteral("Open the presentation of the lecture in FILE (see docs/lecture-file.md) "
                       "on its first slide, or on the one --slide names; PgDn and PgUp step "
                       "through its slides. With --list-poles, --info, --export, --export-view "
                       "or --save-state: the state of that slide, the other options changing "
                       "it."),
        QStringLiteral("FILE")};
    QCommandLineOption slide{
        QStringLiteral("slide"),
        QStringLiteral("With --lecture: the slide to start from or to work on, counted from 1 "
                       "(1 is the first slide). Start: 1."),
        QStringLiteral("N")};
    QCommandLineOption saveState{
        QStringLiteral("save-state"),
        QStringLiteral("Write the state the other options give to FILE and exit. Needs no "
                       "display."),
        QStringLiteral("FILE")};
    // The one option here with two names. The long name stands last because dashed() takes the
    // last name, which makes it "--help" and not "--h".
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    // Declared by hand as a plain option, so parseCommandLine sees it as a flag and decides itself
    // what to do. Qt's addVersionOption would claim -v too.
    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("Show the version and exit.")};

    // The options that need a value. parseError uses the list to recognise an option whose value
    // is lacking, and repeatedOption uses it to find values that contradict each other; an option
    // left out would slip past both.
    QList<QCommandLineOption> withValues() const
    {
        return {cell,         euler,      orientation, centre,    centrePlane, right,
                family,       plane,      pointGroup,  hkl,       uvw,         net,
                hemisphere,   exportFile, exportView,  size,      state,       saveState,
                lecture,      slide,      cif,         texture,   count,       seed,
                orientations, phase,      poleDensity, halfWidth, grid,        contours};
    }

    // The options that each time they are given add a value.
    QList<QCommandLineOption> repeatable() const { return {hkl, uvw}; }

    void addTo(QCommandLineParser &parser) const
    {
        // Makes "-cell" mean the same as "--cell". In Qt's default mode a single dash starts a row
        // of one-letter options, and "-cell" would be read as -c, -e, -l and -l.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // The exit codes go into the description, so --help prints them above the list of options.
        parser.setApplicationDescription(
            QStringLiteral("Stereon: how a pole figure arises. A unit cell turned by three\n"
                           "Euler angles sits in a reference sphere; one {hkl} plane shows its\n"
                           "pole and the pole's stereographic projection. The options set the\n"
                           "controls at start, as if the user had set them.\n\n") +
            exitCodesText());
        // The order here is the order in which --help lists the options. An option that is
        // declared but not added here is unknown to the parser, which then refuses it on the
        // command line.
        parser.addOptions({cif,         cell,         exactCell,    euler,
                           orientation, centre,       centrePlane,  right,
                           family,      plane,        pointGroup,   hkl,
                           uvw,         showPlane,    noMainFamily, english,
                           poleFigure,  net,          hemisphere,   state,
                           listPoles,   info,         texture,      count,
                           seed,        orientations, phase,        listOrientations,
                           poleDensity, halfWidth,    grid,         contours,
                           scatter,     listDensity,  exportFile,   caption,
                           exportView,  light,        size,         saveState,
                           lecture,     slide,        help,         version});
    }
};

// The option's long name with its dashes.
QString dashed(const QCommandLineOption &option)
{
    // The last name is the long one: "h" and "help" give "--help", and an option with a single
    // name gives that name.
    return QStringLiteral("--") + option.names().constLast();
}

// An argument's option name: without its dashes and any "=value".
QString optionName(const QString &argument)
{
    // Cuts at the first equals sign before the dashes go: "--size=800" and "-size" both give
    // "size". An argument made of dashes only ends as an empty string, which stops the loop.
    QString name = argument.section(QLatin1Char('='), 0, 0);
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

// The parser's complaint as one line naming the option.
QString parseError(const QCommandLineParser &parser, const Options &o, const QStringList &arguments)
{
    // Unknown names come first, because the tests below look names up among the known options.
    // Only the first unknown name is reported, which keeps the error to one line.
    if (!parser.unknownOptionNames().isEmpty()) {
        // The parser gives the name without its dashes, so they are put back: one before a single
        // letter, two before a longer name. "-x" is reported as "-x", and "--sizes" as "--sizes".
        const QString name = parser.unknownOptionNames().constFirst();
        return say(
            "%1: unknown option; %2 --help lists the options",
            {escapedText((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name),
             QLatin1String(ProgramName)});
    }
    // The parser takes the argument after an option as its value, whatever it
    // is, so only the last argument can lack one.
    const QString last = optionName(arguments.constLast());
    for (const QCommandLineOption &option : o.withValues())
        if (option.names().contains(last) && !arguments.constLast().contains(QLatin1Char('=')))
            return say("%1: needs a value; it takes %2", {dashed(option), accepts(last)});
    // Finds a flag written with a value: for "--english=1" accepts() is empty and the message says
    // it got 1. mid(1) leaves out the program's name, which might hold an equals sign itself. The
    // value shown is everything after the first equals sign, so "--light=a=b" shows a=b.
    for (const QString &argument : arguments.mid(1))
        if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('=')) &&
            accepts(optionName(argument)).isEmpty())
            return say("--%1: takes no value, got %2",
                       {escapedText(optionName(argument)),
                        shownText(argument.section(QLatin1Char('='), 1))});
    // What the tests above did not recognise is left in the parser's own words. simplified() turns
    // line breaks into spaces, so the error still fits on one line.
    return escapedText(parser.errorText().simplified());
}

// An option not repeatable given twice with different values, as one line;
// nothing otherwise.
std::optional<QString> repeatedOption(const QCommandLineParser &parser, const Options &o)
{
    // --hkl and --uvw collect families, so different values there are what the user wants;
    // readFamilies goes through all of them.
    const QList<QCommandLineOption> repeatable = o.repeatable();
    for (const QCommandLineOption &option : o.withValues()) {
        // Two options count as the same when their lists of names are equal; the loop steps over
        // those that may be repeated.
        if (std::any_of(repeatable.begin(), repeatable.end(),
                        [&](const QCommandLineOption &r) { return r.names() == option.names(); }))
            continue;
        // Values are compared as typed. "--net wulff --net wulff" leaves one value and passes,
        // while "--size 800 --size 0800" leaves two and is refused although the numbers agree.
        // After this check parser.value() is unambiguous for these options. An option not given
        // has an empty list here.
        QStringList values = parser.values(option);
        values.removeDuplicates();
        if (values.size() > 1)
            return say("%1: given twice with different values (%2 and %3); give it once",
                       {dashed(option), shownText(values[0]), shownText(values[1])});
    }
    return std::nullopt;
}

// A whole number: an optional minus sign and digits, nothing else.
std::optional<long long> wholeNumber(const QString &text)
{
    // The pattern is stricter than toLongLong, which also takes a plus sign and spaces around the
    // number. "+5", " 5", "5.0" and the empty string are all refused here. \z, unlike $, does not
    // let a line break at the end pass.
    static const QRegularExpression digits(QStringLiteral("\\A-?[0-9]+\\z"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // After the match the conversion can fail for one reason only: the number does not fit into
    // long long.
    const long long value = text.toLongLong(&ok);
    if (ok)
        return value;
    // The sign picks the end, so 99999999999999999999 becomes LLONG_MAX. The caller then says that
    // the value is out of range, which is true, and not that it is no whole number. A caller whose
    // range reaches that far must refuse the end value itself, as readTexture does for the seed.
    return text.startsWith(QLatin1Char('-')) ? LLONG_MIN : LLONG_MAX; // beyond every range
}

// The comma-separated items of the option's value, `count` of them; nothing
// with `error` set when there are more or fewer.
std::optional<QStringList> items(const QString &option, const QString &text, int count,
                                 QString &error)
{
    // Empty items are kept: "1,,2" is three items with an empty one in the middle. The count
    // passes, and the caller's test of each number then refuses the empty item by its place.
    const QStringList list = text.split(QLatin1Char(','));
    if (list.size() == count)
        return list;
    // split() gives one empty item for an empty text, so that case is reported as 0 values and not
    // as 1. For --cell with 50,50,50 the message says 3 values and then lists what the option
    // takes.
    error =
        say("--%1: %2 has %3 values; it takes %4",
            {option, shownText(text), number(text.isEmpty() ? 0 : list.size()), accepts(option)});
    return std::nullopt;
}

// One place in a list of whole numbers: the name that messages use for it, and its least and
// greatest value, both allowed.
struct Field {
    const char *name;
    int min, max;
};

// The comma-separated whole numbers of `text`, one per field, each in its
// field's range; nothing with `error` set at the first that is not.
std::optional<std::vector<int>> wholeNumbers(const QString &option, const QString &text,
                                             const std::vector<Field> &fields, QString &error)
{
    // The number of fields is also the number of items asked for, so list and fields can be walked
    // with one index below.
    const std::optional<QStringList> list = items(option, text, int(fields.size()), error);
    if (!list)
        return std::nullopt;
    std::vector<int> values;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Field &field = fields[k];
        const QString &item = (*list)[qsizetype(k)];
        const std::optional<long long> value = wholeNumber(item);
        // A text that is no number and a number out of range get different messages; a number too
        // long for long long belongs to the second kind, because wholeNumber returns an end value
        // for it.
        if (!value) {
            error = say("--%1: %2 %3 is not a whole number; it takes %4",
                        {option, QLatin1String(field.name), shownText(item), accepts(option)});
            return std::nullopt;
        }
        // The limits are ints, so what passes this test fits into an int and the cast below keeps
        // its value.
        if (*value < field.min || *value > field.max) {
            error = say("--%1: %2 %3 is outside %4; it takes %5",
                        {option, QLatin1String(field.name), escapedText(item),
                         range(field.min, field.max), accepts(option)});
            return std::nullopt;
        }
        values.push_back(int(*value));
    }
    // As many values as there are fields, in the order of the fields; callers index the result
    // without looking at its size.
    return values;
}

// The three Euler angles of --euler: decimals with up to EulerDecimals places,
// each in [0, 360).
std::optional<EulerAngles> eulerAngles(const QString &text, QString &error)
{
    const QString option = QStringLiteral("euler");
    const std::optional<QStringList> list = items(option, text, 3, error);
    if (!list)
        return std::nullopt;
    // A minus sign is let through on purpose of the message: "-5" is then told to be outside the
    // range and not to be no number. Exponents, a plus sign and a bare point such as "5." or ".5"
    // are refused. Group 2 holds the digits after the point.
    static const QRegularExpression decimal(QStringLiteral("\\A-?[0-9]+(\\.([0-9]+))?\\z"));
    const char *const names[] = {"PHI1", "PHI", "PHI2"};
    double angles[3] = {};
    for (int k = 0; k < 3; ++k) {
        const QString &item = (*list)[k];
        const QRegularExpressionMatch match = decimal.match(item);
        if (!match.hasMatch()) {
            error = say("--euler: %1 %2 is not a number of degrees; it takes %3",
                        {QLatin1String(names[k]), shownText(item), accepts(option)});
            return std::nullopt;
        }
        // Counts the digits as typed, so 12.3456 passes and 12.34567 does not, nor does 1.00000
        // with its five zeros. Without a point the group did not take part and its length is 0.
        if (match.capturedLength(2) > EulerDecimals) {
            error = say("--euler: %1 %2 has more than %3 decimals; it takes %4",
                        {QLatin1String(names[k]), escapedText(item), number(EulerDecimals),
                         accepts(option)});
            return std::nullopt;
        }
        angles[k] = item.toDouble();
        // The range is half open: 0 passes, 359.9999 passes and 360 is refused, so that a full
        // turn has one spelling only. The negated form also refuses a value that compares false
        // with everything.
        if (!(angles[k] >= 0.0 && angles[k] < EulerPeriod)) {
            error = say("--euler: %1 %2 is outside 0 ≤ φ < %3; it takes %4",
                        {QLatin1String(names[k]), escapedText(item), number(int(EulerPeriod)),
                         accepts(option)});
            return std::nullopt;
        }
    }
    // The order is that of the Bunge angles as typed: PHI1, PHI, PHI2.
    return EulerAngles{angles[0], angles[1], angles[2]};
}

std::optional<int> familyOf(const QString &text)
{
    // Families are numbered from 1 to 3. The text has to match exactly, so "{111}" with its braces
    // is no family.
    for (int family = 1; family <= 3; ++family)
        if (text == familyName(family))
            return family;
    return std::nullopt;
}

// The cell's angles as the messages name them.
QString anglesText(const CellParameters &cell)
{
    // Rounded to whole degrees for the message only: 119.5 is shown as 120. The test of the cell
    // that leads to the message works on the unrounded values.
    return say("α = %1°, β = %2°, γ = %3°",
               {number(std::lround(cell.alfa)), number(std::lround(cell.beta)),
                number(std::lround(cell.gamma))});
}

// The point group of --point-group: its symbol exactly as the program writes it,
// and a group that fits `cell`.
std::optional<PointGroup> pointGroupOption(const QString &text, const CellParameters &cell,
                                           QString &error)
{
    // The bytes get a name because the string_view below only points at them; a temporary array
    // would have to live as long as the view is read.
    const QByteArray symbol = text.toUtf8();
    const std::optional<PointGroup> group =
        pointGroupFromSymbol(std::string_view(symbol.constData(), std::size_t(symbol.size())));
    // Two failures are told apart: a symbol that names no group, answered with the list of
    // symbols, and a real group that the cell cannot have, answered with the lattices it needs.
    if (!group) {
        error = say("--point-group: %1 is not a point group; it takes %2",
                    {shownText(text), accepts(QStringLiteral("point-group"))});
        return std::nullopt;
    }
    // The test is against the cell as it stands now, so --cell has to be read before this function
    // is called.
    if (fits(*group, cell))
        return group;
    // Each lattice the group may have is named with its condition, and the alternatives are joined
    // with "or". The message ends with the lattice of the present cell, so the user sees both
    // sides of the conflict.
    QStringList cells;
    for (const LatticeSystem lattice : neededLattices(*group))
        cells << cellOf(lattice);
    error = say("--point-group: %1 needs %2, not %3 one",
                {utf8(pointGroupSymbol(*group)), cells.join(QStringLiteral(" or ")),
                 latticeWithArticle(latticeSystem(cell))});
    return std::nullopt;
}

// The fields of the indices of --hkl (H,K,L or H,K,I,L) or --uvw (U,V,W or U,V,T,W).
std::vector<Field> indexFields(PoleKind kind, bool four)
{
    // The arrays are static, and the fields keep pointers to the literals in them, so the names
    // stay valid after the function has returned.
    static const char *const planeNames[] = {"H", "K", "I", "L"};
    static const char *const directionNames[] = {"U", "V", "T", "W"};
    const char *const *names = kind == PoleKind::Plane ? planeNames : directionNames;
    std::vector<Field> fields;
    for (int k = 0; k < 4; ++k)
        if (four || k != 2)
            fields.push_back({names[k], -MaxIndex, MaxIndex});
    return fields;
}

// The family of planes or directions that `option` (--hkl, --uvw, --centre, …)
// gives on `cell`; nothing with `error` set for indices it cannot take.
std::optional<FamilySpec> familyOption(const QString &option, PoleKind kind, const QString &text,
                                       const CellParameters &cell, QString &error)
{
    const bool plane = kind == PoleKind::Plane;
    // The number of commas decides the form: three commas mean four indices, and everything else
    // is read as three. "1,1" therefore fails in items() with 2 values, and a list of five fails
    // there too, with 5.
    const bool four = text.count(QLatin1Char(',')) == 3;
    // Three or four whole numbers in -MaxIndex..MaxIndex, each named by its field.
    const std::optional<std::vector<int>> indices =
        wholeNumbers(option, text, indexFields(kind, four), error);
    if (!indices)
        return std::nullopt;
    // Starts as None and is set by familyFromIndices where the indices name no family; the
    // branches below turn it into words.
    FamilyProblem problem = FamilyProblem::None;
    const std::optional<FamilySpec> family = familyFromIndices(kind, *indices, cell, problem);
    const std::vector<int> &i = *indices;
    // Each problem has its own sentence. For 1,1,1,0 as a plane the third index is 1, while -(H +
    // K) is -2, and the message shows both numbers. A new value of FamilyProblem needs a branch
    // here, or the caller stops with an empty error.
    if (problem == FamilyProblem::Zero)
        error = say("--%1: %2 names no %3; it takes %4",
                    {option, shownText(text), QLatin1String(plane ? "plane" : "direction"),
                     accepts(option)});
    else if (problem == FamilyProblem::ThirdIndex)
        error = say("--%1: %2 has %3 = %4, not %5 = %6; it takes %7",
                    {option, shownText(text), QLatin1String(plane ? "I" : "T"), number(i[2]),
                     QLatin1String(plane ? "-(H + K)" : "-(U + V)"), number(-(i[0] + i[1])),
                     accepts(option)});
    else if (problem == FamilyProblem::NotHexagonal)
        error = say("--%1: four indices %2 need %3, not %4 one",
                    {option, shownText(text), cellOf(LatticeSystem::Hexagonal),
                     latticeWithArticle(latticeSystem(cell))});
    // Passed on as familyFromIndices gave it, so callers test the optional and not the error text.
    return family;
}

// The orientation of --orientation FORM:VALUES as the model holds it.
std::optional<EulerAngles> orientationOption(const QString &text, QString &error)
{
    const QString option = QStringLiteral("orientation");
    // A form of writing an orientation: the word before the colon, the model's name for it and the
    // number of values it needs.
    struct Form {
        const char *name;
        OrientationForm form;
        int count;
    };
    static const Form forms[] = {{"euler", OrientationForm::Euler, 3},
                                 {"matrix", OrientationForm::Matrix, 9},
                                 {"axis-angle", OrientationForm::AxisAngle, 4},
                                 {"quaternion", OrientationForm::Quaternion, 4}};
    // The text before the first colon, or the whole text if it has none. The search below is
    // exact, so "Euler" with a capital is not found.
    const QString name = text.section(QLatin1Char(':'), 0, 0);
    const auto form = std::find_if(std::begin(forms), std::end(forms),
                                   [&](const Form &f) { return name == QLatin1String(f.name); });
    // The colon is tested separately because "euler" alone would be found in the table too, and
    // the complaint would then be about the number of values and not about the form.
    if (!text.contains(QLatin1Char(':')) || form == std::end(forms)) {
        error =
            say("--orientation: %1 names no form; it takes %2", {shownText(text), accepts(option)});
        return std::nullopt;
    }
    // Everything after the first colon. A second colon stays in the values, where the number
    // pattern refuses it.
    const QString values = text.section(QLatin1Char(':'), 1);
    const std::optional<QStringList> list = items(option, values, form->count, error);
    if (!list)
        return std::nullopt;
    // Wider than the pattern of --euler: a sign, ".5", "5." and an exponent are allowed, since
    // components of matrices and quaternions are often copied from other programs.
    static const QRegularExpression decimal(
        QStringLiteral("\\A[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][-+]?[0-9]+)?\\z"));
    std::vector<double> numbers;
    for (const QString &item : *list) {
        const double value = item.toDouble();
        if (!decimal.match(item).hasMatch() || !std::isfinite(value)) {
            error = say("--orientation: %1 in %2 is not a number; it takes %3",
                        {shownText(item), QLatin1String(form->name), accepts(option)});
            return std::nullopt;
        }
        numbers.push_back(value);
    }
    OrientationProblem problem = OrientationProblem::None;
    double defect = 0;
    // Hands the numbers over in the order typed. The function reports a failure through problem
    // and, for a matrix, how far it is from a rotation through defect, which only the first
    // message below uses.
    const std::optional<EulerAngles> euler = typedOrientation(form->form, numbers, problem, defect);
    // The message gives the measured deviation to three significant digits beside the tolerance,
    // so a matrix that was rounded too coarsely can be told from one that is simply wrong.
    if (problem == OrientationProblem::NotRotation)
        error = say("--orientation: the matrix %1 is not a rotation (g^T g differs from I, or "
                    "det g from 1, by %2; at most %3 is taken)",
                    {shownText(values), QString::number(defect, 'g', 3),
                     QString::number(RotationTolerance)});
    else if (problem == OrientationProblem::ZeroAxis)
        error = say("--orientation: the axis of %1 is zero; it takes a non-zero axis",
                    {shownText(values)});
    else if (problem == OrientationProblem::ZeroQuaternion)
        error = say("--orientation: the quaternion %1 is zero; it takes a non-zero one",
                    {shownText(values)});
    return euler;
}

// The orientation that --centre or --centre-plane, with --right, asks for on
// the cell the other options give; false with `error` set where there is none.
bool readCentring(const QCommandLineParser &parser, const Options &o, CrystalInputs &inputs,
                  QString &error)
{
    // exclusiveOptions has already refused the two together, and the caller comes here only if one
    // is set, so not having the plane means having the direction.
    const bool plane = parser.isSet(o.centrePlane);
    const QCommandLineOption &given = plane ? o.centrePlane : o.centre;
    const QString option = given.names().constFirst();
    // The indices are checked against the cell in inputs, so four indices pass only where that
    // cell is hexagonal.
    const std::optional<FamilySpec> centre =
        familyOption(option, plane ? PoleKind::Plane : PoleKind::Direction, parser.value(given),
                     inputs.cell, error);
    if (!centre)
        return false;
    // Stays empty without --right, and centredOrientation then chooses the direction itself.
    std::optional<FamilySpec> right;
    if (parser.isSet(o.right)) {
        right = familyOption(QStringLiteral("right"), PoleKind::Direction, parser.value(o.right),
                             inputs.cell, error);
        if (!right)
            return false;
    }
    CentringProblem problem = CentringProblem::None;
    // Depends on the cell, on the way it is constructed and on the group, so all three must have
    // their final values before this call. That is why readValues does the centring last.
    const std::optional<EulerAngles> euler =
        centredOrientation(inputs.cell, inputs.construction,
                           familyGroup(inputs.pointGroup, inputs.cell), *centre, right, problem);
    // A right-hand direction along the centre pole leaves the turn about that pole undetermined,
    // for instance --centre 0,0,1 with --right 0,0,1.
    if (problem == CentringProblem::RightParallel)
        error = say("--right: %1 lies along the centre pole %2; it takes a direction that does "
                    "not",
                    {shownText(parser.value(o.right)), shownText(parser.value(given))});
    else if (problem == CentringProblem::NoCell)
        error = say("--%1: the cell has no pole %2 to centre",
                    {option, shownText(parser.value(given))});
    if (!euler)
        return false;
    // Written only once everything has succeeded; on a failure the angles in inputs stay as they
    // were.
    inputs.euler = *euler;
    return true;
}

// The families of --hkl and --uvw in the order given, the same one once; false
// with `error` set at the first bad one.
bool readFamilies(const QCommandLineParser &parser, const Options &o, CrystalInputs &inputs,
                  QString &error)
{
    // Two queues, each in the order of its own option. The parser keeps the values of one option
    // together but does not interleave those of different options, so the common order is rebuilt
    // below.
    QStringList planes = parser.values(o.hkl), directions = parser.values(o.uvw);
    // optionNames() has one entry for each time an option was given, in the order typed. For --hkl
    // 1,0,0 --uvw 1,1,1 --hkl 1,1,0 the names are hkl, uvw, hkl, and the loop takes from planes,
    // directions and planes again.
    for (const QString &name : parser.optionNames()) {
        const bool plane = o.hkl.names().contains(name);
        if (!plane && !o.uvw.names().contains(name))
            continue;
        // takeFirst() keeps queue and names in step: one value is used up for each name, also when
        // the family turns out to be a repeat. Skipping it for a repeat would shift the later
        // values.
        const std::optional<FamilySpec> family =
            familyOption(plane ? QStringLiteral("hkl") : QStringLiteral("uvw"),
                         plane ? PoleKind::Plane : PoleKind::Direction,
                         (plane ? planes : directions).takeFirst(), inputs.cell, error);
        if (!family)
            return false;
        // The list may already hold the families of a saved state or a slide. New ones go behind
        // them, and one that is already there is not added again. The kind is compared too, so the
        // plane 1,0,0 and the direction 1,0,0 are two entries.
        if (std::none_of(inputs.families.begin(), inputs.families.end(),
                         [&](const FamilySpec &given) {
                             return given.kind == family->kind && given.indices == family->indices;
                         }))
            inputs.families.push_back(*family);
    }
    return true;
}

// A number of degrees in [least, most] for `option`; nothing, with `error` set, otherwise.
std::optional<double> degreesOption(const QCommandLineParser &parser,
                                    const QCommandLineOption &option, double least, double most,
                                    QString &error)
{
    const QString text = parser.value(option);
    // No exponent is allowed here, unlike in --orientation, and words such as "nan" do not fit the
    // pattern.
    static const QRegularExpression decimal(
        QStringLiteral("\\A[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\z"));
    const double value = text.toDouble();
    // Both limits belong to the range. A text that is no number converts to 0, which might lie
    // within some range, so the pattern is tested and not the value alone.
    if (!decimal.match(text).hasMatch() || value < least || value > most) {
        error =
            say("%1: %2 is not a number of degrees %3..%4",
                {dashed(option), shownText(text), QString::number(least), QString::number(most)});
        return std::nullopt;
    }
    return value;
}

// The family, half-width and grid of the density; false with `error` set where one is wrong.
bool readDensity(const QCommandLineParser &parser, const Options &o, StartOptions &options,
                 QString &error)
{
    // The first block checks only which options were given together and reads no value, so a wrong
    // combination is reported before a wrong number.
    for (const QCommandLineOption *alone : {&o.halfWidth, &o.listDensity})
        if (parser.isSet(*alone) && !parser.isSet(o.poleDensity)) {
            error = say("%1: goes only with --pole-density H,K,L", {dashed(*alone)});
            return false;
        }
    // --list-density was itself tied to --pole-density just above, so a grid that passes here has
    // a family of planes to go with it.
    if (parser.isSet(o.grid) && !parser.isSet(o.listDensity)) {
        error = QStringLiteral("--grid: goes only with --list-density");
        return false;
    }
    // A density has to go somewhere: as a list to standard output or as a figure to a file. On its
    // own the option is refused, as it would have no effect on the window.
    if (parser.isSet(o.poleDensity) && !parser.isSet(o.listDensity) &&
        !parser.isSet(o.exportFile)) {
        error = QStringLiteral("--pole-density: goes only with --list-density or --export FILE");
        return false;
    }
    if (parser.isSet(o.contours) && (!parser.isSet(o.poleDensity) || !parser.isSet(o.exportFile))) {
        error = QStringLiteral("--contours: goes only with --pole-density H,K,L and --export FILE");
        return false;
    }
    if (parser.isSet(o.scatter) && (!parser.isSet(o.poleDensity) || !parser.isSet(o.exportFile))) {
        error = QStringLiteral("--scatter: goes only with --pole-density H,K,L and --export FILE");
        return false;
    }
    // Contour levels are drawn from the density, which --scatter replaces by the poles themselves.
    if (parser.isSet(o.scatter) && parser.isSet(o.contours)) {
        error = QStringLiteral("--contours: goes only with the density, not with --scatter");
        return false;
    }
    options.scatter = parser.isSet(o.scatter);
    if (parser.isSet(o.caption) && parser.isSet(o.poleDensity)) {
        error = QStringLiteral("--caption: goes only with the pole figure's --export, not with "
                               "--pole-density");
        return false;
    }
    // What follows reads values that belong to the density. Without the option the starting values
    // in options are left as they are.
    if (!parser.isSet(o.poleDensity))
        return true;
    options.densityFamily = familyOption(QStringLiteral("pole-density"), PoleKind::Plane,
                                         parser.value(o.poleDensity), options.inputs.cell, error);
    if (!options.densityFamily)
        return false;
    if (parser.isSet(o.halfWidth)) {
        // The limits are those printed by accepts() and by the help of --halfwidth.
        const std::optional<double> value = degreesOption(parser, o.halfWidth, 1, 30, error);
        if (!value)
            return false;
        options.halfWidth = *value;
    }
    if (parser.isSet(o.grid)) {
        const std::optional<double> value = degreesOption(parser, o.grid, 0.5, 30, error);
        if (!value)
            return false;
        options.grid = *value;
    }
    if (parser.isSet(o.contours)) {
        const QString text = parser.value(o.contours);
        const QStringList items = text.split(QLatin1Char(','));
        // There is no sign in this pattern, since a level is positive; "-1" and "+1" are both
        // refused as malformed.
        static const QRegularExpression decimal(
            QStringLiteral("\\A([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\z"));
        for (const QString &item : items) {
            const double value = item.toDouble();
            // The levels must rise strictly, as each is compared with the last one stored: 1,2,4
            // passes and 1,2,2 fails at its third item. The limit of 20 is tested with each item,
            // so a longer list is refused at its first one. An empty text is one empty item and
            // fails the pattern.
            if (!decimal.match(item).hasMatch() || value < 0.01 || value > 1000 ||
                items.size() > 20 ||
                (!options.contours.empty() && value <= options.contours.back())) {
                error = say("--contours: %1 is not a list of levels; it takes %2",
                            {shownText(text), accepts(QStringLiteral("contours"))});
                // Takes back the levels stored before the bad one, so a failure leaves no
                // half-read list behind.
                options.contours.clear();
                return false;
            }
            options.contours.push_back(value);
        }
    }
    return true;
}

// The set of orientations --texture, --count and --seed ask for; false with
// `error` set where one is wrong.
bool readTexture(const QCommandLineParser &parser, const Options &o, StartOptions &options,
                 const ScanReader &readScan, QString &error)
{
    // The number and the seed belong to a generated set; orientations read from a file have
    // neither.
    for (const QCommandLineOption *alone : {&o.count, &o.seed})
        if (parser.isSet(*alone) && !parser.isSet(o.texture)) {
            error = say("%1: goes only with --texture SPEC", {dashed(*alone)});
            return false;
        }
    if (parser.isSet(o.phase) && !parser.isSet(o.orientations)) {
        error = QStringLiteral("--phase: goes only with --orientations FILE");
        return false;
    }
    // A set of orientations has two possible sources, and exclusiveOptions has already refused
    // both at once.
    const bool set = parser.isSet(o.texture) || parser.isSet(o.orientations);
    // The three uses of a set: listing it, listing its density and exporting its density.
    // --pole-density alone is not counted, so that readDensity can refuse it with a better
    // message.
    const bool listed = parser.isSet(o.listOrientations) || parser.isSet(o.listDensity) ||
                        (parser.isSet(o.poleDensity) && parser.isSet(o.exportFile));
    // Source and use are needed together or not at all. --texture cube alone has no use and
    // --list-density alone has no source; both are refused here. An ordinary start has neither and
    // passes.
    if (listed != set) {
        // The message names an option the user really typed. When the source is lacking, the last
        // case can only be --pole-density with --export, because the two listing options were
        // tested before it.
        error = set ? say("%1: goes only with --list-orientations, --list-density or "
                          "--pole-density with --export",
                          {parser.isSet(o.texture) ? dashed(o.texture) : dashed(o.orientations)})
                    : say("%1: goes only with --texture SPEC or --orientations FILE",
                          {parser.isSet(o.listOrientations) ? dashed(o.listOrientations)
                           : parser.isSet(o.listDensity)    ? dashed(o.listDensity)
                                                            : dashed(o.poleDensity)});
        return false;
    }
    if (!readDensity(parser, o, options, error))
        return false;
    if (parser.isSet(o.orientations)) {
        // Left empty without --phase, which leaves the choice of the phase to readScan.
        std::optional<int> phase;
        if (parser.isSet(o.phase)) {
            const QString text = parser.value(o.phase);
            const std::optional<long long> n = wholeNumber(text);
            // The upper limit lets the number fit into an int and catches the end value that
            // wholeNumber returns for a number that is too long.
            if (!n || *n < 1 || *n > 1000000) {
                error = say("--phase: %1 is not a whole number from 1", {shownText(text)});
                return false;
            }
            phase = int(*n);
        }
        QString why;
        // Kept beside the scan, so the path is still at hand when only the options are passed on.
        options.scanPath = parser.value(o.orientations);
        options.scan = readScan(options.scanPath, phase, why);
        // The reader gives its reason without the option's name, which is put in front here as for
        // the other files.
        if (!options.scan) {
            error = QStringLiteral("--orientations: ") + why;
            return false;
        }
        // The phase sets the crystal, unless the options set it.
        if (!parser.isSet(o.cell) && !parser.isSet(o.pointGroup) && !parser.isSet(o.cif))
            for (const ScanPhase &p : options.scan->phases)
                if (p.number == options.scan->phase)
                    applyPhase(p, options.inputs);
        // The rest of the function is about a generated set, which cannot have been asked for
        // together with a file.
        return true;
    }
    if (!parser.isSet(o.texture))
        return true;
    const QString spec = parser.value(o.texture);
    std::string why;
    // The parser of the specification works on std::string; toStdString() and fromStdString() both
    // use UTF-8, so a name with accents comes back unharmed in the message.
    options.texture = parseTexture(spec.toStdString(), why);
    if (!options.texture) {
        error = say("--texture: %1 in %2; it takes %3",
                    {escapedText(QString::fromStdString(why)), shownText(spec),
                     accepts(QStringLiteral("texture"))});
        return false;
    }
    if (parser.isSet(o.count)) {
        const QString text = parser.value(o.count);
        const std::optional<long long> n = wholeNumber(text);
        // 0 is refused, since a set needs at least one orientation. A number too long for long
        // long arrives as its greatest value and fails the upper limit.
        if (!n || *n < 1 || *n > (long long)MaxTextureCount) {
            error = say("--count: %1 is not a whole number 1..%2",
                        {shownText(text), number((long long)MaxTextureCount)});
            return false;
        }
        options.textureCount = std::size_t(*n);
    }
    if (parser.isSet(o.seed)) {
        const QString text = parser.value(o.seed);
        const std::optional<long long> n = wholeNumber(text);
        // LLONG_MAX is what wholeNumber returns for every number that is too large. If it were
        // accepted, all such seeds would quietly become one and the same seed, so the greatest
        // seed is one less.
        if (!n || *n < 0 || *n == LLONG_MAX) {
            error = say("--seed: %1 is not a whole number from 0 below %2",
                        {shownText(text), QString::number(LLONG_MAX)});
            return false;
        }
        options.seed = std::uint64_t(*n);
    }
    return true;
}

// The options' values, checked; false with `error` set at the first bad one.
bool readValues(const QCommandLineParser &parser, const Options &o, StartOptions &options,
                const CrystalReader &readCrystal, const ScanReader &readScan, QString &error)
{
    // A reference into options: what is written here is already part of the result. On a failure
    // it may be half changed, which does no harm because parseCommandLine then returns nothing.
    CrystalInputs &inputs = options.inputs;
    // A typed cell or point group leaves a saved state's crystal.
    if (parser.isSet(o.cell) || parser.isSet(o.pointGroup))
        dropMaterial(inputs);
    if (parser.isSet(o.cif)) {
        QString why;
        // --cif cannot come with --cell or --point-group, so nothing read further down replaces
        // the cell or the group that the file gives.
        const std::optional<Material> material = readCrystal(parser.value(o.cif), why);
        if (!material) {
            error = QStringLiteral("--cif: ") + why;
            return false;
        }
        // applyMaterial receives nothing but inputs, so the material has to be stored there before
        // the call.
        inputs.material = *material;
        applyMaterial(inputs);
    }
    if (parser.isSet(o.cell)) {
        // The order of the fields is the order of the value and also of the cell's members filled
        // below; the three lists have to be changed together.
        const std::optional<std::vector<int>> v =
            wholeNumbers(QStringLiteral("cell"), parser.value(o.cell),
                         {{"A", MinEdge, MaxEdge},
                          {"B", MinEdge, MaxEdge},
                          {"C", MinEdge, MaxEdge},
                          {"ALPHA", MinAngle, MaxAngle},
                          {"BETA", MinAngle, MaxAngle},
                          {"GAMMA", MinAngle, MaxAngle}},
                         error);
        if (!v)
            return false;
        inputs.cell = {float((*v)[0]), float((*v)[1]), float((*v)[2]),
                       float((*v)[3]), float((*v)[4]), float((*v)[5])};
    }
    if (parser.isSet(o.exactCell))
        inputs.construction = Construction::Exact;
    // --euler, --orientation and the two ways of centring exclude each other, so at most one of
    // them sets the angles in this function.
    if (parser.isSet(o.euler)) {
        const std::optional<EulerAngles> euler = eulerAngles(parser.value(o.euler), error);
        if (!euler)
            return false;
        inputs.euler = *euler;
    }
    if (parser.isSet(o.orientation)) {
        const std::optional<EulerAngles> euler =
            orientationOption(parser.value(o.orientation), error);
        if (!euler)
            return false;
        inputs.euler = *euler;
    }
    if (parser.isSet(o.family)) {
        // The family is read before --plane because the number of planes depends on it.
        const QString text = parser.value(o.family);
        const std::optional<int> family = familyOf(text);
        if (!family) {
            error = say("--family: %1 is not a family; it takes %2",
                        {shownText(text), accepts(QStringLiteral("family"))});
            return false;
        }
        inputs.family = *family;
        // Set only when the user typed a family. inputs.family always has some value and cannot
        // tell a choice from the start value, and --list-poles lists all three families if none
        // was chosen.
        options.listFamily = *family;
    }
    if (parser.isSet(o.plane)) {
        const QString text = parser.value(o.plane);
        // The count is that of the family now in inputs: the one just typed, the one of a saved
        // state or the one set at start.
        const int count = planeCount(inputs.family);
        const QString family = familyText(inputs.family);
        const std::optional<long long> n = wholeNumber(text);
        if (!n) {
            error = say("--plane: %1 is not a whole number; %2 has planes %3",
                        {shownText(text), family, range(1, count)});
            return false;
        }
        // Planes are numbered from 1 to the count, both allowed; the message names the family,
        // since the same number may be right in another one.
        if (*n < 1 || *n > count) {
            error = say("--plane: %1 is outside %2, which has planes %3",
                        {escapedText(text), family, range(1, count)});
            return false;
        }
        inputs.setPlaneOf(inputs.family, int(*n));
    }
    // Comes after --cell, because a group is accepted only if it fits the cell; --point-group may
    // stand before --cell on the command line all the same.
    if (parser.isSet(o.pointGroup)) {
        const std::optional<PointGroup> group =
            pointGroupOption(parser.value(o.pointGroup), inputs.cell, error);
        if (!group)
            return false;
        inputs.pointGroup = *group;
    }
    // Four indices need a hexagonal cell, so the families too are read after the cell.
    if (!readFamilies(parser, o, inputs, error))
        return false;
    // Without the option the net keeps what it had, which may be nothing. The difference matters:
    // savedState falls back to the equal-angle net, while the help promises the Schmidt net for
    // --list-density.
    if (parser.isSet(o.net)) {
        const QString text = parser.value(o.net);
        if (text == QLatin1String("wulff")) {
            options.net = Net::EqualAngle;
        } else if (text == QLatin1String("schmidt")) {
            options.net = Net::EqualArea;
        } else {
            error = say("--net: %1 is not a net; it takes %2",
                        {shownText(text), accepts(QStringLiteral("net"))});
            return false;
        }
    }
    if (parser.isSet(o.hemisphere)) {
        const QString text = parser.value(o.hemisphere);
        if (text == QLatin1String("both")) {
            options.hemisphere = Hemisphere::Both;
        } else if (text == QLatin1String("upper")) {
            options.hemisphere = Hemisphere::Upper;
        } else if (text == QLatin1String("lower")) {
            options.hemisphere = Hemisphere::Lower;
        } else {
            error = say("--hemisphere: %1 is not a hemisphere; it takes %2",
                        {shownText(text), accepts(QStringLiteral("hemisphere"))});
            return false;
        }
    }
    if (parser.isSet(o.caption) && !parser.isSet(o.exportFile)) {
        error = QStringLiteral("--caption: goes only with --export FILE");
        return false;
    }
    // --right only fixes the turn about the centred pole, so without a pole to centre it has
    // nothing to act on.
    if (parser.isSet(o.right) && !parser.isSet(o.centre) && !parser.isSet(o.centrePlane)) {
        error = QStringLiteral("--right: goes only with --centre or --centre-plane");
        return false;
    }
    if (parser.isSet(o.exportView)) {
        options.exportPath = parser.value(o.exportView);
        // The default size of a view goes in first, and --size, which is read further down,
        // replaces it.
        options.exportSize = DefaultViewSize;
        // An optional without a value is unequal to every format, so an unknown extension is
        // refused here together with .svg and .pdf.
        if (exportFormatOf(options.exportPath) != ExportFormat::Png) {
            error = say("--export-view: %1 does not end .png; it takes %2",
                        {shownText(options.exportPath), accepts(QStringLiteral("export-view"))});
            return false;
        }
    }
    // The exports and --save-state share one path. They exclude each other, so the mode tells what
    // is to be written there.
    if (parser.isSet(o.saveState))
        options.exportPath = parser.value(o.saveState);
    if (parser.isSet(o.size)) {
        const QString text = parser.value(o.size);
        if (!parser.isSet(o.exportFile) && !parser.isSet(o.exportView)) {
            error = QStringLiteral("--size: goes only with --export FILE or --export-view FILE");
            return false;
        }
        const std::optional<long long> size = wholeNumber(text);
        if (!size) {
            error = say("--size: %1 is not a whole number; it takes %2",
                        {shownText(text), accepts(QStringLiteral("size"))});
            return false;
        }
        // A view may have a different greatest size than a figure. --export and --export-view
        // cannot both be set, so one test decides which limit applies.
        const int largest = parser.isSet(o.exportView) ? MaxViewSize : MaxExportSize;
        if (*size < MinExportSize || *size > largest) {
            error = say("--size: %1 is outside %2 pixels",
                        {escapedText(text), range(MinExportSize, largest)});
            return false;
        }
        options.exportSize = int(*size);
    }
    if (parser.isSet(o.exportFile)) {
        options.exportPath = parser.value(o.exportFile);
        // Only the extension is looked at here, since it also decides the format in which the
        // figure is written.
        if (!exportFormatOf(options.exportPath)) {
            error = say("--export: %1 has an unknown extension; it takes %2",
                        {shownText(options.exportPath), accepts(QStringLiteral("export"))});
            return false;
        }
    }
    // Comes after the path has been settled and the cell read: the family of --pole-density is
    // checked against the cell in inputs.
    if (!readTexture(parser, o, options, readScan, error))
        return false;
    options.caption = parser.isSet(o.caption);
    // Joined by "or" with the value already there, so the light background of a saved state stays
    // on without the option.
    options.lightView = options.lightView || parser.isSet(o.light);
    // Flags only switch on: a saved state's stay as saved without them.
    inputs.showPlane = inputs.showPlane || parser.isSet(o.showPlane);
    // Works in the other direction from the flags around it: it can only hide the family, and a
    // saved state that hides it stays that way.
    if (parser.isSet(o.noMainFamily))
        inputs.familyShown = false;
    options.english = options.english || parser.isSet(o.english);
    options.poleFigure = options.poleFigure || parser.isSet(o.poleFigure);
    // Last, because the angles follow from the cell, its construction and the point group, and a
    // scan read by readTexture may still have changed the crystal.
    if (parser.isSet(o.centre) || parser.isSet(o.centrePlane))
        return readCentring(parser, o, inputs, error);
    return true;
}

// Two options of which one may be given, as one line; nothing otherwise.
std::optional<QString> exclusiveOptions(const QCommandLineParser &parser, const Options &o)
{
    // The first group holds the options that do one job and exit, each with its own mode. --cif
    // has two groups of its own so that --cell and --point-group, which go well together, are not
    // set against each other.
    const QList<QList<QCommandLineOption>> groups{{o.listPoles, o.info, o.listOrientations,
                                                   o.listDensity, o.exportFile, o.exportView,
                                                   o.saveState},
                                                  {o.cif, o.cell},
                                                  {o.texture, o.orientations},
                                                  {o.cif, o.pointGroup},
                                                  {o.orientation, o.euler, o.centre, o.centrePlane},
                                                  {o.state, o.lecture}};
    for (const QList<QCommandLineOption> &group : groups) {
        QStringList given;
        for (const QCommandLineOption &option : group)
            if (parser.isSet(option))
                given << dashed(option);
        // Names the first two in the order of the group and not in the order typed; a third one
        // shows up only after these are settled.
        if (given.size() > 1)
            return say("%1, %2: give one of them", {given[0], given[1]});
    }
    return std::nullopt;
}

// The options a saved state starts from.
StartOptions startOptionsOf(const SavedState &state)
{
    // The counterpart of savedState(): a field added to SavedState has to be copied in both, or it
    // is lost when a state is loaded and saved again. Everything not copied keeps its start value,
    // the mode among it.
    StartOptions options;
    options.inputs = state.inputs;
    options.net = state.net;
    options.oppositeEnds = state.oppositeEnds;
    options.hemisphere = state.hemisphere;
    options.english = state.english;
    options.poleFigure = state.poleFigure;
    options.lightView = state.lightView;
    // The state of the texture window, which is apart from options.texture, the set that --texture
    // asks for.
    options.textureWindow = state.texture;
    return options;
}

// With --exact-cell, --list-poles and --export need a real cell: nothing of any other is drawn.
std::optional<QString> exactCellProblem(const StartOptions &options)
{
    const CellCondition condition = cellCondition(options.inputs.cell);
    // A window opens even with an impossible cell, so that the user can go on changing the angles.
    // Every other mode is stopped, --info and --save-state included. The mode must therefore be
    // set before this function is called.
    if (options.mode == StartOptions::Mode::Window ||
        options.inputs.construction != Construction::Exact || condition == CellCondition::Real)
        return std::nullopt;
    return say("--cell: no real cell has the angles %1 (%2); --exact-cell builds only real "
               "cells",
               {anglesText(options.inputs.cell), conditionText(condition, true)});
}

} // namespace

std::optional<StartOptions> parseCommandLine(const QStringList &arguments, QString &error,
                                             const StateReader &readState,
                                             const LectureReader &readLecture,
                                             const CrystalReader &readCrystal,
                                             const ScanReader &readScan)
{
    // Clears what an earlier call may have left, so after a success the text is empty.
    error.clear();
    QCommandLineParser parser;
    const Options o;
    o.addTo(parser);
    // parse() only reports a failure. process() would print the message and end the program
    // itself, and the exit code and the wording would then be out of this function's hands.
    if (!parser.parse(arguments)) {
        error = parseError(parser, o, arguments);
        return std::nullopt;
    }
    StartOptions options;
    // Help and version are answered before the values are looked at, so --help works beside a
    // malformed value too. An unknown option still fails, because parse() has refused it already.
    if (parser.isSet(o.help)) {
        options.mode = StartOptions::Mode::Help;
        return options;
    }
    if (parser.isSet(o.version)) {
        options.mode = StartOptions::Mode::Version;
        return options;
    }
    // File names are passed only as values of options. A list with a space in it, such as "1, 0,
    // 0" without quotes, leaves loose arguments that end up here.
    if (!parser.positionalArguments().isEmpty()) {
        error =
            say("%1: unexpected argument; %2 takes options only (see --help)",
                {shownText(parser.positionalArguments().constFirst()), QLatin1String(ProgramName)});
        return std::nullopt;
    }
    // Repeats and clashes are settled before a file is opened, so a wrong combination is reported
    // whether or not the files can be read.
    if (const std::optional<QString> repeated = repeatedOption(parser, o)) {
        error = *repeated;
        return std::nullopt;
    }
    if (const std::optional<QString> exclusive = exclusiveOptions(parser, o)) {
        error = *exclusive;
        return std::nullopt;
    }
    if (parser.isSet(o.state)) {
        QString why;
        const std::optional<SavedState> saved = readState(parser.value(o.state), why);
        if (!saved) {
            error = QStringLiteral("--state: ") + why;
            return std::nullopt;
        }
        // Replaces all the options at once, so it has to come before readValues, which lays the
        // typed values over the saved ones.
        options = startOptionsOf(*saved);
    }
    if (parser.isSet(o.slide) && !parser.isSet(o.lecture)) {
        error = QStringLiteral("--slide: goes only with --lecture FILE");
        return std::nullopt;
    }
    if (parser.isSet(o.lecture)) {
        QString why;
        const QString path = parser.value(o.lecture);
        // Not const, unlike the saved state above, because the lecture is moved into the options
        // below.
        std::optional<Lecture> lecture = readLecture(path, why);
        if (!lecture) {
            error = QStringLiteral("--lecture: ") + why;
            return std::nullopt;
        }
        const int count = int(lecture->slides.size());
        // Without --slide the first slide is taken, with no look at the count, so a lecture that
        // readLecture returns has to have at least one slide.
        long long number = 1;
        if (parser.isSet(o.slide)) {
            const QString text = parser.value(o.slide);
            const std::optional<long long> n = wholeNumber(text);
            if (!n) {
                error = say("--slide: %1 is not a whole number; %2 has slides %3",
                            {shownText(text), shownText(path), range(1, count)});
                return std::nullopt;
            }
            // The user counts from 1, and both ends are allowed: a lecture of 5 slides takes 1 to
            // 5.
            if (*n < 1 || *n > count) {
                error = say("--slide: %1 is outside %2, the slides of %3",
                            {escapedText(text), range(1, count), shownText(path)});
                return std::nullopt;
            }
            number = *n;
        }
        // The order of these steps matters. The slide's state is read while the lecture is still
        // in place, and this assignment replaces the whole of options, so the lecture and the
        // slide can be stored only after it.
        options = startOptionsOf(lecture->slides[std::size_t(number - 1)].state);
        options.lecture = std::move(lecture);
        // Kept counting from 0, as CreateForms expects it: --slide 3 is stored as 2.
        options.slide = int(number - 1);
    }
    if (!readValues(parser, o, options, readCrystal, readScan, error))
        return std::nullopt;
    // At most one of these is set, as exclusiveOptions has made sure, so the order of the chain
    // gives none of them priority. If none is set the mode stays as it started.
    if (parser.isSet(o.listPoles))
        options.mode = StartOptions::Mode::ListPoles;
    else if (parser.isSet(o.info))
        options.mode = StartOptions::Mode::Info;
    else if (parser.isSet(o.listOrientations))
        options.mode = StartOptions::Mode::ListOrientations;
    else if (parser.isSet(o.listDensity))
        options.mode = StartOptions::Mode::ListDensity;
    else if (parser.isSet(o.exportFile))
        options.mode = StartOptions::Mode::Export;
    else if (parser.isSet(o.exportView))
        options.mode = StartOptions::Mode::ExportView;
    else if (parser.isSet(o.saveState))
        options.mode = StartOptions::Mode::SaveState;
    // Needs both the final cell and the mode, so it is the last check. It applies to the typed
    // cell as well as to one from a state, a slide or a file.
    if (const std::optional<QString> problem = exactCellProblem(options)) {
        error = *problem;
        return std::nullopt;
    }
    return options;
}

std::optional<QString> cellWarning(const StartOptions &options)
{
    const CellCondition condition = cellCondition(options.inputs.cell);
    // Speaks only for the designed construction, which builds something for such angles too.
    // exactCellProblem covers the exact one, where the same cell is an error outside the window.
    if (condition == CellCondition::Real || options.inputs.construction != Construction::Designed)
        return std::nullopt;
    return say("warning: no real cell has the angles %1 (%2); the poles are those of the "
               "cell the designed construction builds",
               {anglesText(options.inputs.cell), conditionText(condition, true)});
}

SavedState savedState(const StartOptions &options)
{
    // The values are given by position, in the order of the fields of SavedState. Several
    // neighbours are of the same kind, so a swapped pair might still compile. A net that was never
    // chosen is saved as the equal-angle one.
    return {options.inputs,       options.net.value_or(Net::EqualAngle),
            options.oppositeEnds, options.english,
            options.poleFigure,   options.lightView,
            options.hemisphere,   options.textureWindow};
}

QString helpText()
{
    QCommandLineParser parser;
    // The temporary may go at the end of the line, because the parser keeps its own copies of the
    // options.
    Options().addTo(parser);
    // Without an application object the parser does not know the program's name.
    return parser.helpText().replace(QStringLiteral("<executable_name>"),
                                     QLatin1String(ProgramName));
}

QString versionText()
{
    // Ends with a line break of its own, so it can be printed as it is.
    return say("%1 %2\n", {QLatin1String(ProgramName), QLatin1String(StereonVersion)});
}

void reportError(const QString &line)
{
    // The line goes in as an argument and not as the format, so a percent sign in a file name is
    // printed as it stands. The temporary byte array lives until the call has returned.
    std::fprintf(stderr, "%s: %s\n", ProgramName, line.toUtf8().constData());
}
