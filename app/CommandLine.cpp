// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "CrystalModel.h"
#include "FigureExport.h"
#include "FigureTexts.h"
#include "PoleFigure.h"
#include "PoleFigureWindow.h"
#include "Unit1.h"
#include "Version.h"

#include <QCheckBox>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryFile>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{

constexpr char ProgramName[] = "stereon";

// What each exit code means: the one place that says it.
const QString ExitCodesText =
    QStringLiteral("Exit codes:\n"
                   "  %1  success\n"
                   "  %2  no display, or a failure while running (such as an export that\n"
                   "     could not be written)\n"
                   "  %3  bad input: an unknown option, a malformed or out-of-range value, an\n"
                   "     export path whose folder is missing or not writable or whose\n"
                   "     extension is unknown; nothing is written")
        .arg(ExitSuccess)
        .arg(ExitFailure)
        .arg(ExitBadInput);

QString range(int min, int max)
{
    return QStringLiteral("%1..%2").arg(min).arg(max);
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString familyName(int family)
{
    return QLatin1String(familyIndices(family));
}

QString planeRanges()
{
    return QStringLiteral("%1 in {%2}, %3 in {%4} and {%5}")
        .arg(range(1, planeCount(1)), familyName(1), range(1, planeCount(2)), familyName(2),
             familyName(3));
}

// What the value of the option `name` may be, as the messages say it; empty
// for an option that takes no value.
QString accepts(const QString &name)
{
    if (name == QLatin1String("cell"))
        return QStringLiteral("A,B,C,ALPHA,BETA,GAMMA: whole numbers, edges %1, angles %2")
            .arg(range(MinEdge, MaxEdge), range(MinAngle, MaxAngle));
    if (name == QLatin1String("euler"))
        return QStringLiteral("PHI1,PHI,PHI2: whole degrees %1").arg(range(MinEuler, MaxEuler));
    if (name == QLatin1String("family"))
        return QStringLiteral("%1, %2 or %3").arg(familyName(1), familyName(2), familyName(3));
    if (name == QLatin1String("plane"))
        return QStringLiteral("N: ") + planeRanges();
    if (name == QLatin1String("net"))
        return QStringLiteral("wulff or schmidt");
    if (name == QLatin1String("export"))
        return QStringLiteral("FILE: a file name ending .png, .svg or .pdf in a writable folder");
    if (name == QLatin1String("size"))
        return QStringLiteral("N: whole pixels %1").arg(range(MinExportSize, MaxExportSize));
    return {};
}

// The options, as --help lists them.
struct Options {
    QCommandLineOption cell{QStringLiteral("cell"),
                            QStringLiteral("The cell's edges %1 and angles %2 (alpha between b "
                                           "and c, beta between a and c, gamma between a and "
                                           "b). Start: 50,50,50,90,90,90.")
                                .arg(range(MinEdge, MaxEdge), range(MinAngle, MaxAngle)),
                            QStringLiteral("A,B,C,ALPHA,BETA,GAMMA")};
    QCommandLineOption euler{QStringLiteral("euler"),
                             QStringLiteral("The Euler angles (Bunge z-x-z), whole degrees %1. "
                                            "Start: 0,0,0.")
                                 .arg(range(MinEuler, MaxEuler)),
                             QStringLiteral("PHI1,PHI,PHI2")};
    QCommandLineOption family{QStringLiteral("family"),
                              QStringLiteral("The {hkl} family. Start: 111."),
                              QStringLiteral("111|110|100")};
    QCommandLineOption plane{QStringLiteral("plane"),
                             QStringLiteral("The plane of --family (of {111} without it): %1. "
                                            "The other families keep plane 1.")
                                 .arg(planeRanges()),
                             QStringLiteral("N")};
    QCommandLineOption showPlane{QStringLiteral("show-plane"),
                                 QStringLiteral("Show the plane with its normal, pole and "
                                                "projection.")};
    QCommandLineOption english{QStringLiteral("english"),
                               QStringLiteral("English texts (Polish at start).")};
    QCommandLineOption poleFigure{QStringLiteral("pole-figure"),
                                  QStringLiteral("Open the pole-figure window.")};
    QCommandLineOption net{QStringLiteral("net"),
                           QStringLiteral("The pole figure's net: wulff (equal-angle) or schmidt "
                                          "(equal-area)."),
                           QStringLiteral("wulff|schmidt")};
    QCommandLineOption listPoles{
        QStringLiteral("list-poles"),
        QStringLiteral("Print the poles of the state the other options give as CSV, one "
                       "row per plane of --family or of all three families, and exit. "
                       "Columns: family, plane, h, k, l, the pole x, y, z (on the sphere of "
                       "radius 100), theta and azimuth (degrees), hemisphere (upper or lower), "
                       "the projection X, Y (Wulff). Needs no display.")};
    QCommandLineOption exportFile{QStringLiteral("export"),
                                  QStringLiteral("Write the pole figure of the state the other "
                                                 "options give to FILE (.png, .svg or .pdf) "
                                                 "and exit. Needs no display."),
                                  QStringLiteral("FILE")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("The exported figure's size in pixels, %1 (default "
                                           "%2).")
                                .arg(range(MinExportSize, MaxExportSize))
                                .arg(DefaultExportSize),
                            QStringLiteral("N")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("Show the version and exit.")};

    QList<QCommandLineOption> withValues() const
    {
        return {cell, euler, family, plane, net, exportFile, size};
    }

    void addTo(QCommandLineParser &parser) const
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Stereon: how a pole figure arises. A unit cell turned by three\n"
                           "Euler angles sits in a reference sphere; one {hkl} plane shows its\n"
                           "pole and the pole's stereographic projection. The options set the\n"
                           "controls at start, as if the user had set them.\n\n") +
            ExitCodesText);
        parser.addOptions({cell, euler, family, plane, showPlane, english, poleFigure, net,
                           listPoles, exportFile, size, help, version});
    }
};

// The option's long name with its dashes.
QString dashed(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().constLast();
}

// An argument's option name: without its dashes and any "=value".
QString optionName(const QString &argument)
{
    QString name = argument.section(QLatin1Char('='), 0, 0);
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

// The parser's complaint as one line naming the option.
QString parseError(const QCommandLineParser &parser, const Options &o, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return QStringLiteral("%1%2: unknown option; %3 --help lists the options")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name,
                 QLatin1String(ProgramName));
    }
    // The parser takes the argument after an option as its value, whatever it
    // is, so only the last argument can lack one.
    const QString last = optionName(arguments.constLast());
    for (const QCommandLineOption &option : o.withValues())
        if (option.names().contains(last) && !arguments.constLast().contains(QLatin1Char('=')))
            return QStringLiteral("%1: needs a value; it takes %2")
                .arg(dashed(option), accepts(last));
    for (const QString &argument : arguments.mid(1))
        if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('=')) &&
            accepts(optionName(argument)).isEmpty())
            return QStringLiteral("--%1: takes no value, got %2")
                .arg(optionName(argument), quoted(argument.section(QLatin1Char('='), 1)));
    return parser.errorText().simplified();
}

// An option given twice with different values, as one line; nothing otherwise.
std::optional<QString> repeatedOption(const QCommandLineParser &parser, const Options &o)
{
    for (const QCommandLineOption &option : o.withValues()) {
        QStringList values = parser.values(option);
        values.removeDuplicates();
        if (values.size() > 1)
            return QStringLiteral("%1: given twice with different values (%2 and %3); give it "
                                  "once")
                .arg(dashed(option), quoted(values[0]), quoted(values[1]));
    }
    return std::nullopt;
}

// A whole number: an optional minus sign and digits, nothing else.
std::optional<long long> wholeNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("\\A-?[0-9]+\\z"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (ok)
        return value;
    return text.startsWith(QLatin1Char('-')) ? LLONG_MIN : LLONG_MAX; // beyond every range
}

struct Field {
    const char *name;
    int min, max;
};

// The comma-separated whole numbers of `text`, one per field, each in its
// field's range; false with `error` set at the first that is not.
bool readList(const QString &option, const QString &text, const std::vector<Field> &fields,
              std::vector<int> &values, QString &error)
{
    const QStringList items = text.split(QLatin1Char(','));
    if (items.size() != qsizetype(fields.size())) {
        error = QStringLiteral("--%1: %2 has %3 values; it takes %4")
                    .arg(option, quoted(text))
                    .arg(text.isEmpty() ? 0 : items.size())
                    .arg(accepts(option));
        return false;
    }
    values.clear();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Field &field = fields[k];
        const QString &item = items[qsizetype(k)];
        const std::optional<long long> value = wholeNumber(item);
        if (!value) {
            error = QStringLiteral("--%1: %2 %3 is not a whole number; it takes %4")
                        .arg(option, QLatin1String(field.name), quoted(item), accepts(option));
            return false;
        }
        if (*value < field.min || *value > field.max) {
            error = QStringLiteral("--%1: %2 %3 is outside %4; it takes %5")
                        .arg(option, QLatin1String(field.name), item, range(field.min, field.max),
                             accepts(option));
            return false;
        }
        values.push_back(int(*value));
    }
    return true;
}

std::optional<int> familyOf(const QString &text)
{
    for (int family = 1; family <= 3; ++family)
        if (text == familyName(family))
            return family;
    return std::nullopt;
}

// Why `path` cannot take the figure, or nothing: checked before anything is drawn.
std::optional<QString> exportPathProblem(const QString &path)
{
    const QString accepted = accepts(QStringLiteral("export"));
    if (path.isEmpty())
        return QStringLiteral("--export: needs %1").arg(accepted);
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("--export: %1 is a folder; it takes %2").arg(quoted(path), accepted);
    if (!exportFormatOf(path))
        return QStringLiteral("--export: %1 has an unknown extension; it takes %2")
            .arg(quoted(path), accepted);
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("--export: the folder %1 does not exist; it takes %2")
            .arg(quoted(folder), accepted);
    QTemporaryFile probe(folder + QStringLiteral("/.stereon-XXXXXX"));
    if (!probe.open())
        return QStringLiteral("--export: the folder %1 is not writable; it takes %2")
            .arg(quoted(folder), accepted);
    if (target.exists() && !target.isFile())
        return QStringLiteral("--export: %1 is not a regular file; it takes %2")
            .arg(quoted(path), accepted);
    if (target.exists() && !target.isWritable())
        return QStringLiteral("--export: %1 is not writable; it takes %2")
            .arg(quoted(path), accepted);
    return std::nullopt;
}

// The options' values, checked; false with `error` set at the first bad one.
bool readValues(const QCommandLineParser &parser, const Options &o, StartOptions &options,
                QString &error)
{
    CrystalInputs &inputs = options.inputs;
    std::vector<int> values;
    if (parser.isSet(o.cell)) {
        const std::vector<Field> fields = {
            {"A", MinEdge, MaxEdge},      {"B", MinEdge, MaxEdge},
            {"C", MinEdge, MaxEdge},      {"ALPHA", MinAngle, MaxAngle},
            {"BETA", MinAngle, MaxAngle}, {"GAMMA", MinAngle, MaxAngle}};
        if (!readList(QStringLiteral("cell"), parser.value(o.cell), fields, values, error))
            return false;
        inputs.cell = {float(values[0]), float(values[1]), float(values[2]),
                       float(values[3]), float(values[4]), float(values[5])};
    }
    if (parser.isSet(o.euler)) {
        const std::vector<Field> fields = {{"PHI1", MinEuler, MaxEuler},
                                           {"PHI", MinEuler, MaxEuler},
                                           {"PHI2", MinEuler, MaxEuler}};
        if (!readList(QStringLiteral("euler"), parser.value(o.euler), fields, values, error))
            return false;
        inputs.euler = {float(values[0]), float(values[1]), float(values[2])};
    }
    if (parser.isSet(o.family)) {
        const QString text = parser.value(o.family);
        const std::optional<int> family = familyOf(text);
        if (!family) {
            error = QStringLiteral("--family: %1 is not a family; it takes %2")
                        .arg(quoted(text), accepts(QStringLiteral("family")));
            return false;
        }
        inputs.family = *family;
        options.familyGiven = true;
    }
    if (parser.isSet(o.plane)) {
        const QString text = parser.value(o.plane);
        const int count = planeCount(inputs.family);
        const QString family = familyText(inputs.family);
        const std::optional<long long> number = wholeNumber(text);
        if (!number) {
            error = QStringLiteral("--plane: %1 is not a whole number; %2 has planes %3")
                        .arg(quoted(text), family, range(1, count));
            return false;
        }
        if (*number < 1 || *number > count) {
            error = QStringLiteral("--plane: %1 is outside %2, which has planes %3")
                        .arg(text, family, range(1, count));
            return false;
        }
        inputs.setPlaneOf(inputs.family, int(*number));
    }
    if (parser.isSet(o.net)) {
        const QString text = parser.value(o.net);
        if (text == QLatin1String("wulff")) {
            options.net = Net::EqualAngle;
        } else if (text == QLatin1String("schmidt")) {
            options.net = Net::EqualArea;
        } else {
            error = QStringLiteral("--net: %1 is not a net; it takes %2")
                        .arg(quoted(text), accepts(QStringLiteral("net")));
            return false;
        }
    }
    if (parser.isSet(o.size)) {
        const QString text = parser.value(o.size);
        if (!parser.isSet(o.exportFile)) {
            error = QStringLiteral("--size: goes only with --export FILE");
            return false;
        }
        const std::optional<long long> size = wholeNumber(text);
        if (!size) {
            error = QStringLiteral("--size: %1 is not a whole number; it takes %2")
                        .arg(quoted(text), accepts(QStringLiteral("size")));
            return false;
        }
        if (*size < MinExportSize || *size > MaxExportSize) {
            error = QStringLiteral("--size: %1 is outside %2 pixels")
                        .arg(text, range(MinExportSize, MaxExportSize));
            return false;
        }
        options.exportSize = int(*size);
    }
    if (parser.isSet(o.exportFile)) {
        options.exportPath = parser.value(o.exportFile);
        if (const std::optional<QString> problem = exportPathProblem(options.exportPath)) {
            error = *problem;
            return false;
        }
    }
    inputs.showPlane = parser.isSet(o.showPlane);
    options.english = parser.isSet(o.english);
    options.poleFigure = parser.isSet(o.poleFigure);
    return true;
}

// The held messages of the platform while the display opens, and the handler
// they go to once it is open.
struct HeldMessage {
    QtMsgType type;
    const char *file, *function, *category; // static strings, as Qt's contexts hold
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerAfterOpening = nullptr;

// The display that could not be opened, as a message names it.
QString displayName()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith(QLatin1String("xcb")))
        return QStringLiteral("the display %1 (DISPLAY)")
            .arg(quoted(qEnvironmentVariable("DISPLAY")));
    return QStringLiteral("the display platform %1 (QT_QPA_PLATFORM)").arg(quoted(platform));
}

void holdUntilDisplayOpens(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) { // the platform plugin could not start
        reportError(QStringLiteral("no display: cannot open %1; use --list-poles or --export, "
                                   "which need none")
                        .arg(displayName()));
        std::_Exit(ExitFailure);
    }
    heldMessages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::optional<StartOptions> parseCommandLine(const QStringList &arguments, QString &error)
{
    error.clear();
    QCommandLineParser parser;
    const Options o;
    o.addTo(parser);
    if (!parser.parse(arguments)) {
        error = parseError(parser, o, arguments);
        return std::nullopt;
    }
    StartOptions options;
    if (parser.isSet(o.help)) {
        options.mode = StartOptions::Mode::Help;
        return options;
    }
    if (parser.isSet(o.version)) {
        options.mode = StartOptions::Mode::Version;
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("%1: unexpected argument; %2 takes options only (see --help)")
                .arg(quoted(parser.positionalArguments().constFirst()), QLatin1String(ProgramName));
        return std::nullopt;
    }
    if (const std::optional<QString> repeated = repeatedOption(parser, o)) {
        error = *repeated;
        return std::nullopt;
    }
    if (parser.isSet(o.listPoles) && parser.isSet(o.exportFile)) {
        error = QStringLiteral("--list-poles, --export: give one of the two");
        return std::nullopt;
    }
    if (!readValues(parser, o, options, error))
        return std::nullopt;
    if (parser.isSet(o.listPoles))
        options.mode = StartOptions::Mode::ListPoles;
    else if (parser.isSet(o.exportFile))
        options.mode = StartOptions::Mode::Export;
    return options;
}

QString helpText()
{
    QCommandLineParser parser;
    Options().addTo(parser);
    // Without an application object the parser does not know the program's name.
    return parser.helpText().replace(QStringLiteral("<executable_name>"),
                                     QLatin1String(ProgramName));
}

QString versionText()
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QLatin1String(StereonVersion));
}

void reportError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName, message.toLocal8Bit().constData());
}

QString poleList(const StartOptions &options)
{
    const CrystalInputs &in = options.inputs;
    const CellCorners cell = constructCell(in.cell, in.euler.phi1, in.euler.Phi, in.euler.phi2);
    const EdgeVectors edges = edgeVectors(cell);
    QString csv = QStringLiteral("family,plane,h,k,l,x,y,z,theta,azimuth,hemisphere,X,Y\n");
    const int first = options.familyGiven ? in.family : 1;
    const int last = options.familyGiven ? in.family : 3;
    for (int family = first; family <= last; ++family) {
        const std::vector<PlaneGeometry> planes = familyPlanes(cell, family);
        for (std::size_t k = 0; k < planes.size(); ++k) {
            const TVertex pole = planes[k].pole;
            const TPlanePoint projection = planes[k].projection;
            const Vec3 v = toVec3(pole);
            const Indices hkl = millerIndices(v, edges);
            QString azimuthText = fixedText(azimuth(v), 2);
            if (azimuthText == QLatin1String("360.00")) // [0, 360) after the rounding too
                azimuthText = QStringLiteral("0.00");
            const QStringList row = {familyName(family),
                                     QString::number(k + 1),
                                     QString::number(hkl.h),
                                     QString::number(hkl.k),
                                     QString::number(hkl.l),
                                     fixedText(pole.x, 4),
                                     fixedText(pole.y, 4),
                                     fixedText(pole.z, 4),
                                     fixedText(polarAngle(v), 2),
                                     azimuthText,
                                     pole.z >= 0 ? QStringLiteral("upper")
                                                 : QStringLiteral("lower"),
                                     fixedText(projection.x, 4),
                                     fixedText(projection.y, 4)};
            csv += row.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
    }
    return csv;
}

bool writeFigure(const StartOptions &options, QString &error)
{
    FigureOptions figure;
    if (options.net)
        figure.net = *options.net;
    const FigureScene scene = buildScene(computeCrystal(options.inputs), figure);
    if (exportFigure(options.exportPath, options.exportSize, scene, options.english, &error))
        return true;
    error.prepend(QStringLiteral("--export: "));
    return false;
}

std::optional<QString> missingDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return std::nullopt;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return QStringLiteral("no display: DISPLAY is not set (nor WAYLAND_DISPLAY); use --list-poles "
                          "or --export, which need none");
}

void catchDisplayFailure()
{
    handlerAfterOpening = qInstallMessageHandler(holdUntilDisplayOpens);
}

void displayOpened()
{
    qInstallMessageHandler(handlerAfterOpening);
    for (const HeldMessage &m : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        handlerAfterOpening(m.type, context, m.text);
    }
}

void applyToWindow(const StartOptions &options, TForm1 &form)
{
    form.crystalModel()->setInputs(options.inputs);
    if (EnglishShown != options.english)
        form.Button1->click();
    if (options.net)
        form.poleFigure->setNet(*options.net);
    if (options.poleFigure)
        form.setPoleFigureShown(true);
}
