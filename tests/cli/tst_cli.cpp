// SPDX-License-Identifier: MIT
// The command line, through the real program run as a process without a
// display: bad input ends with one line naming the option, exit code 2 and
// nothing written; the pole list agrees with the start cube's poles and
// projections and, for turned triclinic cells, with the model and with the
// stereographic formulas; the families added with --hkl and --uvw have the
// multiplicities of the International Tables' forms and the angles of the
// cell's metric; the export writes files that open; a window without a display
// ends with one line and exit code 1.
#include "ProgramRun.h"
#include "StereogramTestSupport.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <csignal>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace modeltest;

using Families = std::vector<FamilySpec>;
Q_DECLARE_METATYPE(Families)

namespace
{

const QString Header = QStringLiteral("family,plane,h,k,l,x,y,z,theta,azimuth,hemisphere,X,Y");

// The CSV rows after the header, split into fields.
QList<QStringList> rowsOf(const QByteArray &out)
{
    QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'));
    QList<QStringList> rows;
    for (const QString &line : lines.mid(1))
        if (!line.isEmpty())
            rows.append(line.split(QLatin1Char(',')));
    return rows;
}

// The names in `folder` as the system holds them, byte for byte.
QList<QByteArray> rawNames(const QString &folder)
{
    QList<QByteArray> names;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    while (dirent *entry = dir ? readdir(dir) : nullptr)
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    if (dir)
        closedir(dir);
    return names;
}

// Whether the angles make a real cell: each less than the sum of the other two
// and all three less than 360 degrees.
bool realCell(const CellParameters &p)
{
    return p.alfa + p.beta + p.gamma < 360 && p.alfa < p.beta + p.gamma &&
           p.beta < p.alfa + p.gamma && p.gamma < p.alfa + p.beta;
}

// Degrees between two azimuths, the short way round.
double azimuthDifference(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// Whether the row's numbers are written as the list promises: coordinates with 4
// decimals and angles with 2, no "-0.0000", an azimuth in [0, 360).
bool wellFormed(const QStringList &row)
{
    static const QRegularExpression four(QStringLiteral("\\A-?[0-9]+\\.[0-9]{4}\\z"));
    static const QRegularExpression two(QStringLiteral("\\A[0-9]+\\.[0-9]{2}\\z"));
    if (row.size() != 13)
        return false;
    for (int column : {5, 6, 7, 11, 12})
        if (!four.match(row[column]).hasMatch() || row[column] == QLatin1String("-0.0000"))
            return false;
    return two.match(row[8]).hasMatch() && two.match(row[9]).hasMatch() &&
           row[9].toDouble() < 360.0;
}

// Empty when the row's pole (x, y, z) and projection (X, Y) are `pole` and
// `projection` to within `tolerance`, else a message naming the column.
QString poleMismatch(const QStringList &row, Vec3 pole, Point2 projection, double tolerance)
{
    const double expected[] = {pole.x, pole.y, pole.z, projection.x, projection.y};
    const int columns[] = {5, 6, 7, 11, 12};
    for (int k = 0; k < 5; ++k) {
        const QString &field = row[columns[k]];
        if (!(std::abs(field.toDouble() - expected[k]) <= tolerance))
            return QStringLiteral("%1: column %2 is %3, expected %4")
                .arg(row.join(QLatin1Char(',')),
                     Header.section(QLatin1Char(','), columns[k], columns[k]), field)
                .arg(expected[k], 0, 'f', 6);
    }
    return {};
}

// Empty when the row's pole lies on the sphere of radius 100 and its theta,
// azimuth, hemisphere (away from the equator) and equal-angle projection are
// those of (x, y, z) by the formulas of the stereogram, else a message.
QString stereographicMismatch(const QStringList &row)
{
    const QString where = row.join(QLatin1Char(','));
    if (!wellFormed(row))
        return where + QStringLiteral(": not written with 4 and 2 decimals");
    const double x = row[5].toDouble(), y = row[6].toDouble(), z = row[7].toDouble();
    const double theta = degrees(std::acos(z / 100.0));
    const double scale = 100.0 / (100.0 + std::abs(z)); // equal-angle, from the nearer pole
    const auto off = [&](const char *what, double found, double expected) {
        return QStringLiteral("%1: %2 is %3, expected %4")
            .arg(where, QLatin1String(what))
            .arg(found, 0, 'f', 6)
            .arg(expected, 0, 'f', 6);
    };
    if (std::abs(length({x, y, z}) - 100.0) > 1e-3)
        return off("the pole's distance from the centre", length({x, y, z}), 100.0);
    if (std::abs(row[8].toDouble() - theta) > 0.01)
        return off("theta", row[8].toDouble(), theta);
    // Near the pole the printed x, y do not fix the azimuth.
    if (std::hypot(x, y) >= 1.0 && azimuthDifference(row[9].toDouble(), azimuthOf(x, y)) > 0.01)
        return off("the azimuth", row[9].toDouble(), azimuthOf(x, y));
    if (std::abs(z) >= 1e-4 && row[10] != QLatin1String(z > 0 ? "upper" : "lower"))
        return where + QStringLiteral(": the hemisphere is not that of z");
    if (std::abs(row[11].toDouble() - x * scale) > 1e-3)
        return off("X", row[11].toDouble(), x * scale);
    if (std::abs(row[12].toDouble() - y * scale) > 1e-3)
        return off("Y", row[12].toDouble(), y * scale);
    return {};
}

// The arguments that give the cell and its Euler angles.
QStringList cellArguments(const Cell &cell)
{
    const auto joined = [](std::initializer_list<double> values) {
        QStringList texts;
        for (double v : values)
            texts << QString::number(v);
        return texts.join(QLatin1Char(','));
    };
    const CellParameters &p = cell.parameters;
    return {QStringLiteral("--cell"), joined({p.edgeA, p.edgeB, p.edgeC, p.alfa, p.beta, p.gamma}),
            QStringLiteral("--euler"), joined({cell.euler.phi1, cell.euler.Phi, cell.euler.phi2})};
}

// The textbook cell of these parameters (a along x, b in the xy plane, c* along
// z) turned by the Bunge matrix of the Euler angles: its edges and its
// reciprocal vectors a* = (b x c) / V, b* = (c x a) / V, c* = (a x b) / V.
struct TextbookCell {
    Vec3 a, b, c, aStar, bStar, cStar;
};
TextbookCell textbookCell(const Cell &cell)
{
    const CellParameters &p = cell.parameters;
    const EulerAngles &e = cell.euler;
    const double ca = std::cos(radians(p.alfa)), cb = std::cos(radians(p.beta));
    const double cg = std::cos(radians(p.gamma)), sg = std::sin(radians(p.gamma));
    const double v = std::sqrt(1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg);
    // Crystal to sample: Rz(phi1) Rx(Phi) Rz(phi2), counter-clockwise turns.
    const auto turned = [&e](Vec3 u) {
        const auto rz = [](double t, Vec3 w) {
            return Vec3{std::cos(t) * w.x - std::sin(t) * w.y,
                        std::sin(t) * w.x + std::cos(t) * w.y, w.z};
        };
        const auto rx = [](double t, Vec3 w) {
            return Vec3{w.x, std::cos(t) * w.y - std::sin(t) * w.z,
                        std::sin(t) * w.y + std::cos(t) * w.z};
        };
        return rz(radians(e.phi1), rx(radians(e.Phi), rz(radians(e.phi2), u)));
    };
    const Vec3 a = turned({p.edgeA, 0, 0}), b = turned({p.edgeB * cg, p.edgeB * sg, 0}),
               c = turned({p.edgeC * cb, p.edgeC * (ca - cb * cg) / sg, p.edgeC * v / sg});
    const double volume = triple(a, b, c);
    return {a,
            b,
            c,
            (1 / volume) * cross(b, c),
            (1 / volume) * cross(c, a),
            (1 / volume) * cross(a, b)};
}

// Whether a row is of a family added with --hkl or --uvw.
bool isAdded(const QStringList &row)
{
    return row[0].startsWith(QLatin1Char('{')) || row[0].startsWith(QLatin1Char('<'));
}

// The rows of the added family listed as `family` ("{1 0 0}", "<2 -1 -1 0>").
QList<QStringList> rowsOfFamily(const QList<QStringList> &rows, const QString &family)
{
    QList<QStringList> found;
    for (const QStringList &row : rows)
        if (row[0] == family)
            found << row;
    return found;
}

Indices indicesOf(const QStringList &row)
{
    return {row[2].toInt(), row[3].toInt(), row[4].toInt()};
}

Vec3 poleOf(const QStringList &row)
{
    return {row[5].toDouble(), row[6].toDouble(), row[7].toDouble()};
}

// A family given with three indices, or with four that stand for the three.
FamilySpec planes(Indices indices, std::optional<FourIndices> four = std::nullopt)
{
    return {PoleKind::Plane, indices, four};
}
FamilySpec directions(Indices indices, std::optional<FourIndices> four = std::nullopt)
{
    return {PoleKind::Direction, indices, four};
}

// The options that add `families`, each with its indices as given.
QStringList familyArguments(const Families &families)
{
    QStringList arguments;
    for (const FamilySpec &family : families) {
        const Indices &i = family.indices;
        const std::vector<int> indices =
            family.four
                ? std::vector<int>{family.four->h, family.four->k, family.four->i, family.four->l}
                : std::vector<int>{i.h, i.k, i.l};
        QStringList texts;
        for (int index : indices)
            texts << QString::number(index);
        arguments << QLatin1String(family.kind == PoleKind::Plane ? "--hkl" : "--uvw")
                  << texts.join(QLatin1Char(','));
    }
    return arguments;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void badInput_data();
    void badInput();
    void acceptedForms_data();
    void acceptedForms();
    void helpAndVersion();

    void startCubePoles_data();
    void startCubePoles();
    void rowsPerFamily_data();
    void rowsPerFamily();
    void turnedCellPoles_data();
    void turnedCellPoles();
    void listIsStable();
    void schmidtNetListed();

    void familyMultiplicities_data();
    void familyMultiplicities();
    void poleAngles_data();
    void poleAngles();
    void addedFamilyRows_data();
    void addedFamilyRows();
    void addedPolesAsTheModelHasThem_data();
    void addedPolesAsTheModelHasThem();

    void eulerDecimalsHeldExactly();
    void exactCellPoles_data();
    void exactCellPoles();
    void exactCellFamilyPoles_data();
    void exactCellFamilyPoles();
    void hemispheresListed_data();
    void hemispheresListed();
    void equatorialPoles_data();
    void equatorialPoles();
    void impossibleCells_data();
    void impossibleCells();

    void exportFormats_data();
    void exportFormats();
    void exportFailingWhileWriting();
    void fileNameKeptByteForByte();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void onlyTheProgramsOwnLines_data();
    void onlyTheProgramsOwnLines();

    void windowWithoutDisplay_data();
    void windowWithoutDisplay();

    void centredPoles_data();
    void centredPoles();
    void orientationForms_data();
    void orientationForms();
    void roundedMatrices_data();
    void roundedMatrices();
    void statesReopened_data();
    void statesReopened();
    void stateChangedByLaterOptions();
    void badStateFiles_data();
    void badStateFiles();
};

void TestCli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments"); // %dir: an empty folder; %ro: a read-only one
    QTest::addColumn<QStringList>("words");     // what the one line must name

    const QString cell = QStringLiteral("--cell");
    const QStringList cellSyntax = {cell, QStringLiteral("A,B,C,ALPHA,BETA,GAMMA")};
    auto row = [](const char *name, const QStringList &arguments, const QStringList &words) {
        QTest::newRow(name) << arguments << words;
    };

    row("cell: five values", {cell, "50,50,50,90,90"}, cellSyntax);
    row("cell: seven values", {cell, "50,50,50,90,90,90,90"}, cellSyntax);
    row("cell: trailing comma", {cell, "50,50,50,90,90,90,"}, cellSyntax);
    row("cell: empty value", {cell, ""}, cellSyntax);
    row("cell: missing value", {cell}, cellSyntax + listed("needs"));
    row("cell: empty item", {cell, "50,,50,90,90,90"}, listed("--cell B whole"));
    row("cell: edge below", {cell, "19,50,50,90,90,90"}, listed("--cell A 19 20..60"));
    row("cell: edge above", {cell, "50,50,61,90,90,90"}, listed("--cell C 61 20..60"));
    row("cell: angle below", {cell, "50,50,50,19,90,90"}, listed("--cell ALPHA 19 20..160"));
    row("cell: angle above", {cell, "50,50,50,90,90,161"}, listed("--cell GAMMA 161 20..160"));
    row("cell: negative edge", {cell, "-50,50,50,90,90,90"}, listed("--cell A -50 20..60"));
    row("cell: huge edge", {cell, "50,99999999999999999999,50,90,90,90"},
        listed("--cell B 20..60"));
    row("cell: decimal", {cell, "50.5,50,50,90,90,90"}, listed("--cell A '50.5' whole"));
    row("cell: exponent", {cell, "5e1,50,50,90,90,90"}, listed("--cell A '5e1' whole"));
    row("cell: leading space", {cell, " 50,50,50,90,90,90"}, listed("--cell A whole"));
    row("cell: trailing letters", {cell, "50,50,50,90,90,90x"}, listed("--cell GAMMA whole"));
    row("cell: given twice", {cell, "50,50,50,90,90,90", cell, "40,50,50,90,90,90"},
        listed("--cell twice"));

    row("euler: 360", {"--euler", "0,360,0"}, listed("--euler PHI 360 360"));
    row("euler: a hair below 0", {"--euler", "-0.0001,0,0"}, listed("--euler PHI1 -0.0001 360"));
    row("euler: five decimals", {"--euler", "0,54.73561,45"},
        listed("--euler PHI 54.73561 4 decimals"));
    row("euler: two values", {"--euler", "0,0"}, listed("--euler PHI1,PHI,PHI2"));
    row("euler: semicolons", {"--euler", "0;0;0"}, listed("--euler PHI1,PHI,PHI2"));
    row("euler: comma for the point", {"--euler", "0,0,0,5"}, listed("--euler 4 values"));
    row("euler: exponent", {"--euler", "0,1e1,0"}, listed("--euler PHI '1e1' degrees"));

    // With the exact cell, angles that make no real cell are refused where
    // something would be written; the condition they break is named.
    row("exact cell: gamma too large",
        {"--exact-cell", "--cell", "40,40,40,20,20,160", "--list-poles"},
        {"--cell", "--exact-cell", "γ = 160°", "γ must be less than α + β"});
    row("exact cell: angles sum too large",
        {"--exact-cell", "--cell", "40,40,40,160,116,140", "--export", "%dir/figure.png"},
        {"--cell", "--exact-cell", "α + β + γ must be less than 360°"});

    // What a user typed comes back escaped and literally: one line, no format.
    row("newline in a value", {"--cell", "50\n,50,50,90,90,90", "--list-poles"},
        {"--cell", "'50\\n'", "whole"});
    row("tab in a family", {"--family", "1\t11"}, {"--family", "'1\\t11'"});
    row("format in a value", {"--cell", "%1,50,50,90,90,90"}, {"--cell", "'%1'", "whole"});
    row("format in a family", {"--family", "%2%1"}, {"--family", "'%2%1'", "111, 110"});
    row("newline in an unknown option", {"--col\nour"}, {"--col\\nour", "unknown"});

    row("family: 112", {"--family", "112"}, listed("--family 112 111, 110 100"));
    row("family: in braces", {"--family", "{111}"}, listed("--family 111, 110 100"));
    row("family: missing value", {"--family"}, listed("--family needs 111, 110 100"));

    row("plane: 0", {"--plane", "0"}, listed("--plane 0 {111} 1..8"));
    row("plane: 9", {"--plane", "9"}, listed("--plane 9 {111} 1..8"));
    row("plane: 7 of {110}", {"--plane", "7", "--family", "110"}, listed("--plane 7 {110} 1..6"));
    row("plane: 7 of {100}", {"--family", "100", "--plane", "7"}, listed("--plane 7 {100} 1..6"));
    row("plane: decimal", {"--plane", "1.0"}, listed("--plane '1.0' whole {111} 1..8"));

    row("net: unknown", {"--net", "polar"}, listed("--net polar wulff schmidt"));

    row("size: 99", {"--export", "%dir/figure.png", "--size", "99"}, listed("--size 99 100..8000"));
    row("size: 8001", {"--export", "%dir/figure.png", "--size", "8001"},
        listed("--size 8001 100..8000"));
    row("size: decimal", {"--export", "%dir/figure.png", "--size", "800.5"},
        listed("--size whole 100..8000"));
    row("size: given twice", {"--export", "%dir/figure.png", "--size", "100", "--size", "200"},
        listed("--size twice"));
    row("size: without export", {"--size", "800"}, listed("--size --export"));

    row("export: unknown extension", {"--export", "%dir/figure.bmp"},
        listed("--export figure.bmp .png .svg .pdf"));
    row("export: no extension", {"--export", "%dir/figure"}, listed("--export .png .svg .pdf"));
    row("export: empty path", {"--export", ""}, listed("--export .png .svg .pdf"));
    row("export: missing value", {"--export"}, listed("--export needs .png"));
    row("export: missing folder", {"--export", "%dir/missing/figure.png"},
        listed("--export missing exist"));
    row("export: missing folder passed through", {"--export", "nodir/../figure.png"},
        {"--export", "'nodir/..'", "exist"});
    row("export: a folder", {"--export", "%dir"}, listed("--export folder"));
    row("export: folder nobody may write", {"--export", "/proc/figure.png"},
        listed("--export /proc writable"));
    row("export: read-only folder", {"--export", "%ro/figure.png"}, listed("--export writable"));
    row("export with list-poles", {"--list-poles", "--export", "%dir/figure.png"},
        listed("--list-poles --export"));

    const QString hexagonal = QStringLiteral("30,30,50,90,90,120");
    row("hkl: 0,0,0", {"--hkl", "0,0,0"}, listed("--hkl '0,0,0' plane"));
    row("uvw: 0,0,0,0", {"--cell", hexagonal, "--uvw", "0,0,0,0"}, listed("--uvw direction"));
    row("hkl: I not -(H + K)", {"--cell", hexagonal, "--hkl", "1,1,1,1"},
        {"--hkl", "I = 1", "-(H + K) = -2"});
    row("uvw: T not -(U + V)", {"--cell", hexagonal, "--uvw", "2,-1,0,0"},
        {"--uvw", "T = 0", "-(U + V) = -1"});
    row("hkl: four indices on a cubic cell", {"--hkl", "1,0,-1,0"},
        {"--hkl", "hexagonal cell", "not a cubic one"});
    row("uvw: four indices on a tetragonal cell",
        {"--uvw", "2,-1,-1,0", "--cell", "30,30,50,90,90,90"},
        {"--uvw", "hexagonal cell", "not a tetragonal one"});
    row("hkl: 10", {"--hkl", "1,10,0"}, listed("--hkl K 10 -9..9"));
    row("uvw: -10", {"--uvw", "-10,0,0"}, listed("--uvw U -10 -9..9"));
    row("hkl: a decimal", {"--hkl", "1,0.5,0"}, listed("--hkl K '0.5' whole"));
    row("uvw: two values", {"--uvw", "1,1"}, listed("--uvw '1,1' U,V,W U,V,T,W"));
    row("hkl: five values", {"--hkl", "1,1,1,1,1"}, listed("--hkl 5 H,K,L H,K,I,L"));
    row("hkl: bad, export", {"--hkl", "1,x,0", "--export", "%dir/figure.png"},
        listed("--hkl K 'x'"));
    row("point group: unknown", {"--point-group", "m3m"}, listed("--point-group 'm3m' -43m, m-3m"));
    row("point group: another lattice",
        {"--cell", "50,50,60,90,90,90", "--point-group", "m-3m", "--list-poles"},
        {"--point-group", "m-3m needs a cubic cell (a = b = c, α = β = γ = 90°)",
         "not a tetragonal one"});
    row("point group: another lattice, cell after, export",
        {"--point-group", "6/mmm", "--export", "%dir/figure.svg", "--cell", "40,40,40,90,90,90"},
        {"--point-group", "6/mmm needs a hexagonal cell (a = b, α = β = 90°, γ = 120°)"});

    row("orientation: no form", {"--orientation", "90,90,0"},
        listed("--orientation '90,90,0' euler:PHI1,PHI,PHI2 quaternion:A,B,C,D"));
    row("orientation: unknown form", {"--orientation", "rodrigues:1,0,0"},
        listed("--orientation 'rodrigues:1,0,0' axis-angle:X,Y,Z,DEGREES"));
    row("orientation: eight entries", {"--orientation", "matrix:1,0,0,0,1,0,0,0"},
        listed("--orientation 8 values"));
    row("orientation: a mirror", {"--orientation", "matrix:1,0,0,0,1,0,0,0,-1"},
        listed("--orientation rotation det"));
    row("orientation: a matrix 0.02 off a rotation",
        {"--orientation", "matrix:1,0.02,0,0,1,0,0,0,1"},
        listed("--orientation rotation 0.02 0.005"));
    row("hemisphere unknown", {"--hemisphere", "south"},
        listed("--hemisphere 'south' upper lower both"));
    row("orientation: zero axis", {"--orientation", "axis-angle:0,0,0,30"},
        listed("--orientation axis zero"));
    row("orientation: zero quaternion", {"--orientation", "quaternion:0,0,0,0"},
        listed("--orientation quaternion zero"));
    row("orientation: not a number", {"--orientation", "euler:1,x,3"},
        listed("--orientation 'x' number"));
    row("orientation: infinite", {"--orientation", "euler:1,1e999,3"},
        listed("--orientation '1e999' number"));
    row("orientation with euler", {"--orientation", "euler:1,2,3", "--euler", "1,2,3"},
        listed("--euler --orientation one"));
    row("centre with euler", {"--euler", "1,2,3", "--centre", "1,1,1"},
        listed("--euler --centre one"));
    row("centre with centre-plane", {"--centre-plane", "1,1,1", "--centre", "1,1,1"},
        listed("--centre --centre-plane one"));
    row("centre: zero", {"--centre", "0,0,0"}, listed("--centre direction"));
    row("centre-plane: four indices on a cube", {"--centre-plane", "1,0,-1,0"},
        {"--centre-plane", "hexagonal cell", "not a cubic one"});
    row("right alone", {"--right", "0,0,1"}, listed("--right --centre --centre-plane"));
    row("right along the centre", {"--centre-plane", "1,1,0", "--right", "-2,-2,0"},
        listed("--right '-2,-2,0' along"));
    row("caption without export", {"--caption"}, listed("--caption --export"));
    row("export-view: svg", {"--export-view", "%dir/view.svg"},
        listed("--export-view view.svg .png"));
    row("export-view: size 4001", {"--export-view", "%dir/view.png", "--size", "4001"},
        listed("--size 4001 100..4000"));
    row("export-view with export", {"--export-view", "%dir/view.png", "--export", "%dir/f.png"},
        listed("--export --export-view one"));
    row("save-state with list-poles", {"--save-state", "%dir/s.json", "--list-poles"},
        listed("--list-poles --save-state one"));
    row("save-state: missing folder", {"--save-state", "%dir/missing/s.json"},
        listed("--save-state missing exist"));
    row("save-state: a folder", {"--save-state", "%dir"}, listed("--save-state folder"));
    row("state: missing file", {"--state", "%dir/none.json"}, listed("--state none.json"));

    row("unknown option", {"--colour", "red"}, listed("--colour --help"));
    row("unknown short option", {"-x"}, listed("-x --help"));
    row("stray argument", {"figure.png"}, listed("figure.png --help"));
    row("value to a flag", {"--english=yes"}, listed("--english value"));
}

void TestCli::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, words);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString readOnly = folder.filePath(QStringLiteral("ro"));
    if (arguments.join(QLatin1Char(' ')).contains(QLatin1String("%ro"))) {
        if (geteuid() == 0)
            QSKIP("root may write into a read-only folder");
        QVERIFY(QDir().mkdir(readOnly));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    }
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%dir"), folder.path())
            .replace(QLatin1String("%ro"), readOnly);

    const QStringList before = entries(folder.path());
    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2); // bad input
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QString why;
    QVERIFY2(oneLineNaming(run.err, words, why), qPrintable(why));
    QCOMPARE(entries(folder.path()), before);
    if (QFileInfo::exists(readOnly))
        QCOMPARE(entries(readOnly), QStringList());
}

void TestCli::acceptedForms_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("lowest values") << listed("--cell 20,20,20,20,20,20 --euler 0,0,0");
    QTest::newRow("highest edges, a real cell's highest angle")
        << listed("--cell 60,60,60,160,100,90 --euler 359,359,359");
    QTest::newRow("Euler angles with decimals") << listed("--euler 0.5,54.7356,359.9999");
    QTest::newRow("Euler angles, one with a point") << listed("--euler 10.0,20,30");
    QTest::newRow("exact cell") << listed("--exact-cell --cell 40,50,60,60,75,110");
    QTest::newRow("value after =") << listed("--cell=50,50,50,90,90,90 --family=110");
    QTest::newRow("one dash") << listed("-cell 50,50,50,90,90,90 -family 110");
    QTest::newRow("leading zeros") << listed("--cell 050,50,50,090,90,90 --plane 08");
    QTest::newRow("same value twice") << listed("--plane 3 --plane 3 --english --english");
    QTest::newRow("last plane of {111}") << listed("--plane 8");
    QTest::newRow("last plane of {110}, family after") << listed("--plane 6 --family 110");
    QTest::newRow("window options too")
        << listed("--show-plane --english --pole-figure --net schmidt");
    QTest::newRow("families and a point group")
        << listed("--hkl 1,2,3 --uvw=-1,0,0 -hkl -9,9,-9 --point-group m-3m");
    QTest::newRow("four indices, the hexagonal cell after them")
        << listed("--hkl 1,0,-1,2 --uvw 2,-1,-1,0 --point-group 6/mmm --cell 30,30,50,90,90,120");
}

// Forms of good input that a too strict reading would refuse.
void TestCli::acceptedForms()
{
    QFETCH(QStringList, arguments);
    const Run run = runProgram(arguments + QStringList{QStringLiteral("--list-poles")});
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(Header.toUtf8() + '\n'));
}

void TestCli::helpAndVersion()
{
    const Run help = runProgram({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.err.isEmpty(), help.err.constData());
    const QString text = QString::fromUtf8(help.out);
    QVERIFY2(text.startsWith(QLatin1String("Usage: stereon ")), qPrintable(text));
    for (const char *option :
         {"--cell <A,B,C,ALPHA,BETA,GAMMA>", "--exact-cell", "--euler <PHI1,PHI,PHI2>",
          "--family <111|110|100>", "--plane <N>", "--show-plane", "--english", "--pole-figure",
          "--point-group <PG>", "--hkl <H,K,L|H,K,I,L>", "--uvw <U,V,W|U,V,T,W>",
          "--net <wulff|schmidt>", "--list-poles", "--export <FILE>", "--size <N>", "--help",
          "--version", "m-3m", "-6m2"})
        QVERIFY2(text.contains(QLatin1String(option)), option);
    const QString exitCodes = text.simplified();
    for (const char *code : {"Exit codes: 0 success 1 no display", " 2 bad input"})
        QVERIFY2(exitCodes.contains(QLatin1String(code)), code);

    const Run version = runProgram({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("stereon " STEREON_VERSION "\n"));
    QVERIFY(version.err.isEmpty());
}

void TestCli::startCubePoles_data()
{
    QTest::addColumn<int>("index"); // in the design's table, the order of the list

    for (int index = 0; index < int(std::size(StartCubePlanes)); ++index) {
        const StartCubePlane &plane = StartCubePlanes[index];
        QTest::addRow("%s", qPrintable(planeName(plane.family, plane.number))) << index;
    }
}

// Each row of the start state against the start cube's table: indices along
// the pole, the pole, its angles, its hemisphere and its projection.
void TestCli::startCubePoles()
{
    QFETCH(int, index);
    const StartCubePlane &plane = StartCubePlanes[index];

    // The same list for every row: the program runs once.
    static const Run run = runProgram({QStringLiteral("--list-poles")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QStringList> rows = rowsOf(run.out);
    QCOMPARE(rows.size(), 20);
    const QStringList &row = rows[index];
    QCOMPARE(row.size(), 13);
    QCOMPARE(row[0], familyDigits(plane.family));
    QCOMPARE(row[1].toInt(), plane.number);

    const Indices indices = startCubeIndices(plane.family, plane.number);
    QCOMPARE(row[2].toInt(), indices.h);
    QCOMPARE(row[3].toInt(), indices.k);
    QCOMPARE(row[4].toInt(), indices.l);

    QVERIFY2(wellFormed(row), qPrintable(row.join(QLatin1Char(','))));
    const Vec3 pole = plane.pole;
    MODEL_CHECK(poleMismatch(row, pole, plane.projection, ExactTolerance));
    const double theta = degrees(std::acos(pole.z / 100.0));
    const double azimuth =
        std::abs(pole.x) + std::abs(pole.y) < 1e-9 ? 0.0 : azimuthOf(pole.x, pole.y);
    QVERIFY2(std::abs(row[8].toDouble() - theta) <= 0.0051, qPrintable(row[8]));
    QVERIFY2(azimuthDifference(row[9].toDouble(), azimuth) <= 0.0051, qPrintable(row[9]));
    QCOMPARE(row[10], QString::fromLatin1(plane.projectionCentreZ < 0 ? "upper" : "lower"));
}

void TestCli::rowsPerFamily_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("families"); // the family of each row, in order

    const QStringList all = listed("111 111 111 111 111 111 111 111 110 110 110 110 110 110 "
                                   "100 100 100 100 100 100");
    QTest::newRow("no family") << QStringList() << all;
    QTest::newRow("no family, a plane") << listed("--plane 4") << all;
    QTest::newRow("{111}") << listed("--family 111") << all.mid(0, 8);
    QTest::newRow("{110}") << listed("--family 110") << all.mid(8, 6);
    QTest::newRow("{100}, turned")
        << listed("--family 100 --plane 6 --euler 10,20,30") << all.mid(14, 6);
}

void TestCli::rowsPerFamily()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, families);

    const Run run = runProgram(arguments + QStringList{QStringLiteral("--list-poles")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.endsWith('\n'));
    QCOMPARE(QString::fromUtf8(run.out).section(QLatin1Char('\n'), 0, 0), Header);
    const QList<QStringList> rows = rowsOf(run.out);
    QCOMPARE(rows.size(), families.size());
    int number = 0;
    for (int k = 0; k < rows.size(); ++k) {
        QCOMPARE(rows[k].size(), 13);
        QCOMPARE(rows[k][0], families[k]);
        number = k > 0 && families[k] == families[k - 1] ? number + 1 : 1;
        QCOMPARE(rows[k][1].toInt(), number);
    }
}

void TestCli::turnedCellPoles_data()
{
    QTest::addColumn<Cell>("cell");  // whole numbers, as the command line takes them
    QTest::addColumn<int>("family"); // 0: not given
    QTest::addColumn<int>("number");

    QTest::newRow("{111} 7") << Cell{30, 45, 60, 70, 100, 120, 30, 45, 60} << 1 << 7;
    QTest::newRow("{110} 5, left-handed cell")
        << Cell{20, 40, 60, 20, 20, 160, 10, 200, 300} << 2 << 5;
    QTest::newRow("{100} 2") << Cell{55, 25, 40, 130, 60, 95, 359, 90, 1} << 3 << 2;
    // Right-angle turns of the cube: components that come out as -0 or a hair
    // below 0, and azimuths a hair below 360.
    QTest::newRow("cube turned 90,90,90") << Cell{50, 50, 50, 90, 90, 90, 90, 90, 90} << 0 << 1;
    QTest::newRow("{111} 6 without --family")
        << Cell{60, 60, 60, 160, 160, 160, 123, 234, 345} << 0 << 6;
}

// For a turned cell: the selected plane's row is the model's Pole
// and PoleProjection to 4 decimals, and every row agrees with the formulas of
// the stereogram and with the planes' Miller indices, whatever the cell.
void TestCli::turnedCellPoles()
{
    QFETCH(Cell, cell);
    QFETCH(int, family);
    QFETCH(int, number);

    QStringList arguments =
        cellArguments(cell) + QStringList{QStringLiteral("--list-poles"), QStringLiteral("--plane"),
                                          QString::number(number)};
    if (family != 0)
        arguments << QStringLiteral("--family") << familyDigits(family);
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 0);
    // Angles of no real cell are listed for the cell the designed construction builds,
    // with one warning line.
    if (realCell(cell.parameters)) {
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    } else {
        QString why;
        QVERIFY2(oneLineNaming(run.err, listed("warning: no real cell"), why), qPrintable(why));
    }

    const Crystal model = computeCrystal(inputsOf(cell, family == 0 ? 1 : family, number));
    const Vec3 a = toVec3(model.corners[0]), b = toVec3(model.corners[2]),
               c = toVec3(model.corners[6]);

    const QString familyText = familyDigits(model.inputs.family);
    bool selectedSeen = false;
    for (const QStringList &row : rowsOf(run.out)) {
        const Vec3 pole = poleOf(row);
        const QString where = row.join(QLatin1Char(','));
        if (row[0] == familyText && row[1].toInt() == number) {
            selectedSeen = true;
            MODEL_CHECK(poleMismatch(row, toVec3(model.plane.pole),
                                     toPoint2(model.plane.projection), 0.5e-4 + 1e-9));
        }
        MODEL_CHECK(stereographicMismatch(row));

        // The plane's Miller indices, up to sign, with each index along the pole's
        // component on its edge.
        const int h = row[2].toInt(), k = row[3].toInt(), l = row[4].toInt();
        const int rowFamily = row[0] == familyDigits(1) ? 1 : row[0] == familyDigits(2) ? 2 : 3;
        const Indices found{h, k, l}, nominal = startCubeIndices(rowFamily, row[1].toInt());
        QVERIFY2(found == nominal || found == negated(nominal), qPrintable(where));
        const double along[] = {dot(pole, a), dot(pole, b), dot(pole, c)};
        const int indices[] = {h, k, l};
        for (int e = 0; e < 3; ++e)
            if (indices[e] != 0)
                QVERIFY2((indices[e] > 0) == (along[e] > 0), qPrintable(where));
    }
    QVERIFY(selectedSeen);
}

// With --net schmidt the X, Y columns are the equal-area ones, R (x, y) / sqrt(1 + |z|)
// of the unit pole, for the designed and the added families alike.
void TestCli::schmidtNetListed()
{
    const Run run = runProgram(listed("--list-poles --net schmidt --cell 30,45,60,70,100,120 "
                                      "--euler 30,45,60 --hkl 1,2,3"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QStringList> rows = rowsOf(run.out);
    QVERIFY(rows.size() > 20);
    for (const QStringList &row : rows) {
        const Vec3 pole{row[5].toDouble(), row[6].toDouble(), row[7].toDouble()};
        const Point2 expected = place(Net::EqualArea, pole);
        QVERIFY2(std::abs(row[11].toDouble() - expected.x) <= 2e-3 &&
                     std::abs(row[12].toDouble() - expected.y) <= 2e-3,
                 qPrintable(QStringLiteral("%1: expected X %2, Y %3")
                                .arg(row.join(QLatin1Char(',')))
                                .arg(expected.x)
                                .arg(expected.y)));
    }
}

void TestCli::listIsStable()
{
    const QStringList arguments =
        listed("--list-poles --cell 23,37,59,41,133,77 --euler 271,13,199");
    const Run first = runProgram(arguments);
    const Run second = runProgram(arguments);
    QCOMPARE(first.exitCode, 0);
    QVERIFY(!first.out.isEmpty());
    QCOMPARE(second.out, first.out);
}

void TestCli::familyMultiplicities_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("family"); // as listed
    QTest::addColumn<int>("multiplicity");

    // The multiplicities of the forms {hkl} in the International Tables (Vol. A,
    // the point groups' face forms), and of the directions <uvw> alike.
    const auto row = [](const char *name, const char *options, const char *family, int count) {
        QTest::newRow(name) << QString::fromUtf8(options) << QString::fromUtf8(family) << count;
    };
    row("{100} in m-3m", "--point-group m-3m --hkl 1,0,0", "{1 0 0}", 6);
    row("{110} in m-3m", "--point-group m-3m --hkl 1,1,0", "{1 1 0}", 12);
    row("{111} in m-3m", "--point-group m-3m --hkl 1,1,1", "{1 1 1}", 8);
    row("{123} in m-3m", "--point-group m-3m --hkl 1,2,3", "{1 2 3}", 48);
    row("{-3 2 1} in the cube's lattice group", "--hkl -3,2,1", "{-3 2 1}", 48);
    row("{111} in 23", "--point-group 23 --hkl 1,1,1", "{1 1 1}", 4);
    row("{111} in -43m", "--point-group -43m --hkl 1,1,1", "{1 1 1}", 4);
    row("{111} in m-3", "--point-group m-3 --hkl 1,1,1", "{1 1 1}", 8);
    row("{123} in 23", "--point-group 23 --hkl 1,2,3", "{1 2 3}", 12);
    row("{123} in 432", "--point-group 432 --hkl 1,2,3", "{1 2 3}", 24);
    row("{10-10} in 6/mmm", "--cell 30,30,50,90,90,120 --point-group 6/mmm --hkl 1,0,-1,0",
        "{1 0 -1 0}", 6);
    row("{10-12} in 6/mmm", "--cell 30,30,50,90,90,120 --point-group 6/mmm --hkl 1,0,-1,2",
        "{1 0 -1 2}", 12);
    row("{0001} in the hexagonal lattice's group", "--cell 30,30,50,90,90,120 --hkl 0,0,0,1",
        "{0 0 0 1}", 2);
    row("{12-31} in 6/mmm", "--cell 30,30,50,90,90,120 --hkl 1,2,-3,1", "{1 2 -3 1}", 24);
    row("{100} in 4/mmm", "--cell 40,40,60,90,90,90 --hkl 1,0,0", "{1 0 0}", 4);
    row("{001} in 4/mmm", "--cell 40,40,60,90,90,90 --hkl 0,0,1", "{0 0 1}", 2);
    row("{123} in mmm", "--cell 30,40,50,90,90,90 --point-group mmm --hkl 1,2,3", "{1 2 3}", 8);
    row("{100} in mmm", "--cell 30,40,50,90,90,90 --hkl 1,0,0", "{1 0 0}", 2);
    row("{123} in 2/m", "--cell 40,50,60,90,100,90 --hkl 1,2,3", "{1 2 3}", 4);
    row("{123} in -1", "--cell 40,50,60,80,100,110 --point-group -1 --hkl 1,2,3", "{1 2 3}", 2);
    row("{123} in 1", "--cell 40,50,60,80,100,110 --point-group 1 --hkl 1,2,3", "{1 2 3}", 1);
    row("<100> in m-3m", "--point-group m-3m --uvw 1,0,0", "<1 0 0>", 6);
    row("<111> in m-3m", "--uvw 1,1,1", "<1 1 1>", 8);
    row("<110> in m-3m, turned", "--uvw 1,1,0 --euler 30,45,60", "<1 1 0>", 12);
    row("<2-1-10> in 6/mmm", "--cell 30,30,50,90,90,120 --uvw 2,-1,-1,0", "<2 -1 -1 0>", 6);
}

// Each added family lists its members once each, numbered from 1, the given
// indices first, as many as the group's form has.
void TestCli::familyMultiplicities()
{
    QFETCH(QString, options);
    QFETCH(QString, family);
    QFETCH(int, multiplicity);
    const Run run = runProgram(listed(options) << QStringLiteral("--list-poles"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QStringList> rows = rowsOfFamily(rowsOf(run.out), family);
    QVERIFY2(rows.size() == multiplicity,
             qPrintable(QStringLiteral("expected %1 rows of %2, found %3")
                            .arg(multiplicity)
                            .arg(family)
                            .arg(rows.size())));
    QList<Vec3> poles;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QString where = rows[k].join(QLatin1Char(','));
        QVERIFY2(rows[k][1].toInt() == k + 1,
                 qPrintable(QStringLiteral("%1: expected number %2").arg(where).arg(k + 1)));
        MODEL_CHECK(stereographicMismatch(rows[k]));
        const Vec3 pole = poleOf(rows[k]);
        for (const Vec3 &other : poles)
            QVERIFY2(angleDeg(pole, other) > 0.01,
                     qPrintable(QStringLiteral("%1: a pole listed twice").arg(where)));
        poles << pole;
    }
}

void TestCli::poleAngles_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("first"); // a family as listed
    QTest::addColumn<Indices>("firstMember");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Indices>("secondMember");
    QTest::addColumn<double>("expected"); // degrees

    // Cubic: cos = (h1 h2 + k1 k2 + l1 l2) / (|h1 k1 l1| |h2 k2 l2|).
    QTest::newRow("(100)-(111) in a cube: 54.74")
        << "--hkl 1,0,0 --hkl 1,1,1"
        << "{1 0 0}" << Indices{1, 0, 0} << "{1 1 1}" << Indices{1, 1, 1}
        << degrees(std::acos(1 / Sqrt3));
    QTest::newRow("(110)-(111) in a turned cube: 35.26")
        << "--hkl 1,1,0 --hkl 1,1,1 --euler 30,45,60"
        << "{1 1 0}" << Indices{1, 1, 0} << "{1 1 1}" << Indices{1, 1, 1}
        << degrees(std::acos(2 / (Sqrt2 * Sqrt3)));
    // Hexagonal: the angle rho of (h k i l) from (0 0 0 1),
    // tan rho = (2 / sqrt3) (c / a) sqrt(h^2 + h k + k^2) / l; 62.06 for c/a = 1.633.
    QTest::newRow("(0001)-(10-11), c/a = 49/30")
        << "--cell 30,30,49,90,90,120 --hkl 0,0,0,1 --hkl 1,0,-1,1"
        << "{0 0 0 1}" << Indices{0, 0, 1} << "{1 0 -1 1}" << Indices{1, 0, 1}
        << degrees(std::atan(2 / Sqrt3 * (49.0 / 30.0) * std::sqrt(1.0 + 0 + 0) / 1));
    // In hexagonal axes [U V T W] is normal to (h k i l) of the same indices for
    // the prism planes; a* is normal to b, so 120 - 90 degrees from a.
    QTest::newRow("(2-1-10)-[2-1-10]: 0")
        << "--cell 30,30,50,90,90,120 --hkl 2,-1,-1,0 --uvw 2,-1,-1,0"
        << "{2 -1 -1 0}" << Indices{2, -1, 0} << "<2 -1 -1 0>" << Indices{1, 0, 0} << 0.0;
    QTest::newRow("(10-10)-[2-1-10]: 30")
        << "--cell 30,30,50,90,90,120 --hkl 1,0,-1,0 --uvw 2,-1,-1,0"
        << "{1 0 -1 0}" << Indices{1, 0, 0} << "<2 -1 -1 0>" << Indices{1, 0, 0} << 120.0 - 90.0;
    // A plane's normal h a* + k b* + l c* and the direction u a + v b + w c make
    // cos = (h u + k v + l w) / (|h a* + k b* + l c*| |u a + v b + w c|): parallel
    // for the same indices in orthogonal axes with a = b.
    QTest::newRow("(130)-[130], tetragonal: 0")
        << "--cell 40,40,60,90,90,90 --hkl 1,3,0 --uvw 1,3,0"
        << "{1 3 0}" << Indices{1, 3, 0} << "<1 3 0>" << Indices{1, 3, 0} << 0.0;
    // Monoclinic, b unique: |a*| = 1 / (a sin beta), |b*| = 1 / b, a* . b* = 0, a . b = 0.
    const double a = 40, b = 50, sinBeta = std::sin(radians(100));
    QTest::newRow("(130)-[130], monoclinic, beta 100")
        << "--cell 40,50,60,90,100,90 --hkl 1,3,0 --uvw 1,3,0"
        << "{1 3 0}" << Indices{1, 3, 0} << "<1 3 0>" << Indices{1, 3, 0}
        << degrees(std::acos(
               (1 * 1 + 3 * 3) /
               std::sqrt((1 / (a * a * sinBeta * sinBeta) + 9 / (b * b)) * (a * a + 9 * b * b))));
}

// The angle between two listed poles is the one the cell's metric gives.
void TestCli::poleAngles()
{
    QFETCH(QString, options);
    QFETCH(QString, first);
    QFETCH(Indices, firstMember);
    QFETCH(QString, second);
    QFETCH(Indices, secondMember);
    QFETCH(double, expected);
    const Run run = runProgram(listed(options) << QStringLiteral("--list-poles"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QStringList> rows = rowsOf(run.out);
    const auto poleOfMember = [&rows](const QString &family, Indices member) {
        for (const QStringList &row : rowsOfFamily(rows, family))
            if (indicesOf(row) == member)
                return std::optional(poleOf(row));
        return std::optional<Vec3>();
    };
    const std::optional<Vec3> p = poleOfMember(first, firstMember);
    const std::optional<Vec3> q = poleOfMember(second, secondMember);
    QVERIFY2(p, qPrintable(QStringLiteral("no row of %1 with %2")
                               .arg(first, modeltest::indicesText(firstMember))));
    QVERIFY2(q, qPrintable(QStringLiteral("no row of %1 with %2")
                               .arg(second, modeltest::indicesText(secondMember))));
    const double found = angleDeg(*p, *q);
    QVERIFY2(std::abs(found - expected) <= 0.01,
             qPrintable(QStringLiteral("expected %1 degrees, found %2").arg(expected).arg(found)));
}

void TestCli::addedFamilyRows_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("designed");         // rows of the designed families first
    QTest::addColumn<QStringList>("families"); // the added ones, in order
    QTest::addColumn<QStringList>("first");    // the h, k, l of each one's first row

    // (h k i l) lists as (h k l); [U V T W] as [2U + V, 2V + U, W] reduced.
    QTest::newRow("four indices")
        << "--cell 30,30,50,90,90,120 --hkl 1,0,-1,2 --uvw 2,-1,-1,0 --uvw 1,0,-1,0 "
           "--hkl 2,0,-2,4 --uvw 0,0,0,1"
        << 20 << QStringList{"{1 0 -1 2}", "<2 -1 -1 0>", "<1 0 -1 0>", "{2 0 -2 4}", "<0 0 0 1>"}
        << QStringList{"1,0,2", "1,0,0", "2,1,0", "2,0,4", "0,0,1"};
    QTest::newRow("directions first, one given twice")
        << "--uvw 1,-1,0 --hkl -1,2,-3 --uvw 1,-1,0" << 20 << QStringList{"<1 -1 0>", "{-1 2 -3}"}
        << QStringList{"1,-1,0", "-1,2,-3"};
    QTest::newRow("after one designed family")
        << "--hkl 0,0,1 --family 110" << 6 << QStringList{"{0 0 1}"} << QStringList{"0,0,1"};
}

// The designed rows come first; then each added family, named as given,
// its members numbered from 1 and the given indices (in three) first.
void TestCli::addedFamilyRows()
{
    QFETCH(QString, options);
    QFETCH(int, designed);
    QFETCH(QStringList, families);
    QFETCH(QStringList, first);
    const Run run = runProgram(listed(options) << QStringLiteral("--list-poles"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QStringList> rows = rowsOf(run.out);
    QVERIFY(rows.size() > designed);
    for (const QStringList &row : rows.mid(0, designed))
        QVERIFY2(!isAdded(row), qPrintable(row.join(QLatin1Char(','))));
    QStringList listedFamilies;
    for (qsizetype k = designed; k < rows.size(); ++k) {
        const QStringList &row = rows[k];
        const QString where = row.join(QLatin1Char(','));
        const bool starts = k == designed || rows[k - 1][0] != row[0];
        if (starts) {
            listedFamilies << row[0];
            const QString expected = first.value(listedFamilies.size() - 1);
            QVERIFY2(
                row.mid(2, 3).join(QLatin1Char(',')) == expected,
                qPrintable(QStringLiteral("%1: expected the indices %2").arg(where, expected)));
        }
        const int number = starts ? 1 : rows[k - 1][1].toInt() + 1;
        QVERIFY2(row[1].toInt() == number,
                 qPrintable(QStringLiteral("%1: expected number %2").arg(where).arg(number)));
    }
    QCOMPARE(listedFamilies, families);
}

void TestCli::addedPolesAsTheModelHasThem_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<Families>("families");

    // Poles on the equator, of z = 0 or -0 or a hair either side.
    QTest::newRow("start cube") << Cell{}
                                << Families{planes({1, 0, 0}), directions({1, 1, 0}),
                                            planes({1, 1, 0})};
    QTest::newRow("cube turned 90,90,90")
        << Cell{50, 50, 50, 90, 90, 90, 90, 90, 90}
        << Families{planes({1, 0, 0}), directions({1, 0, 0}), directions({1, 1, 1})};
    QTest::newRow("triclinic turned")
        << NamedCells[1].cell << Families{planes({1, 2, 3}), directions({2, -1, 1})};
    QTest::newRow("left-handed, no real cell")
        << NamedCells[3].cell << Families{planes({1, 1, 0}), directions({1, 0, 1})};
    QTest::newRow("hexagonal turned 200,10,80")
        << Cell{{30, 30, 50, 90, 90, 120}, {200, 10, 80}}
        << Families{planes({1, 0, 2}, FourIndices{1, 0, -1, 2}),
                    directions({1, 0, 0}, FourIndices{2, -1, -1, 0})};
}

// Every member of the model's families is listed in its order: its indices, its
// pole 100 times its unit vector, the hemisphere and projection that
// projectPole gives it (z >= 0, -0 included, upper), and the formulas agree.
void TestCli::addedPolesAsTheModelHasThem()
{
    QFETCH(Cell, cell);
    QFETCH(Families, families);
    const Run run = runProgram(cellArguments(cell) + familyArguments(families) +
                               listed("--family 100 --list-poles"));
    QCOMPARE(run.exitCode, 0);
    const QList<QStringList> rows = rowsOf(run.out);

    CrystalInputs inputs = inputsOf(cell);
    inputs.families = families;
    const Crystal model = computeCrystal(inputs);
    QCOMPARE(model.members.size(), families.size());
    qsizetype k = 6; // after the rows of {100}
    for (const std::vector<FamilyMember> &members : model.members) {
        for (const FamilyMember &member : members) {
            QVERIFY2(k < rows.size(), "fewer rows than members");
            const QStringList &row = rows[k++];
            const QString where = row.join(QLatin1Char(','));
            MODEL_CHECK(indicesMismatch(where, indicesOf(row), member.indices));
            const Vec3 pole = 100.0 * member.unit;
            float centreZ = 0;
            const TPlanePoint projection =
                projectPole({float(pole.x), float(pole.y), float(pole.z)}, centreZ);
            MODEL_CHECK(poleMismatch(row, pole, toPoint2(projection), 0.5e-4 + 1e-5));
            QVERIFY2(row[10] == QLatin1String(centreZ < 0 ? "upper" : "lower"),
                     qPrintable(QStringLiteral("%1: expected %2, z %3")
                                    .arg(where, QLatin1String(centreZ < 0 ? "upper" : "lower"))
                                    .arg(pole.z)));
            MODEL_CHECK(stereographicMismatch(row));
        }
    }
    QCOMPARE(k, rows.size());
}

// The standard projection on [111] needs Phi = 54.7356 degrees, which no whole
// degree gives: the (1 1 1) pole lies at the centre to 0.001.
void TestCli::eulerDecimalsHeldExactly()
{
    const Run run = runProgram(listed("--euler 0,54.7356,45 --family 111 --list-poles"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    bool seen = false;
    for (const QStringList &row : rowsOf(run.out)) {
        if (row.mid(2, 3) != QStringList{"1", "1", "1"})
            continue;
        seen = true;
        QVERIFY2(std::abs(row[11].toDouble()) <= 0.001 && std::abs(row[12].toDouble()) <= 0.001,
                 qPrintable(QStringLiteral("(1 1 1) at X %1, Y %2; expected the centre")
                                .arg(row[11], row[12])));
        QCOMPARE(row[10], QStringLiteral("upper"));
    }
    QVERIFY2(seen, "no (1 1 1) row");
}

void TestCli::exactCellPoles_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<int>("family");

    const Cell triclinic{40, 50, 60, 60, 75, 110};
    QTest::newRow("triclinic, {100}") << triclinic << 3;
    QTest::newRow("triclinic, {110}") << triclinic << 2;
    QTest::newRow("triclinic turned 30,45,60, {111}")
        << Cell{40, 50, 60, 60, 75, 110, 30, 45, 60} << 1;
    QTest::newRow("hexagonal, {100}") << Cell{30, 30, 50, 90, 90, 120} << 3;
    QTest::newRow("monoclinic turned 200,10,80, {110}")
        << Cell{40, 50, 60, 90, 100, 90, 200, 10, 80} << 2;
}

// With the exact cell every listed pole is, to 1e-3 degree, where the textbook
// cell (a along x, b in the xy plane) turned by the Bunge matrix puts the
// normal h a* + k b* + l c* of its indices; the indices are the family's.
void TestCli::exactCellPoles()
{
    QFETCH(Cell, cell);
    QFETCH(int, family);
    const Run run =
        runProgram(cellArguments(cell) +
                   QStringList{QStringLiteral("--exact-cell"), QStringLiteral("--list-poles"),
                               QStringLiteral("--family"), familyDigits(family)});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());

    const TextbookCell textbook = textbookCell(cell);
    const QList<QStringList> rows = rowsOf(run.out);
    QCOMPARE(rows.size(), ExpectedPlaneCount[family - 1]);
    for (const QStringList &row : rows) {
        const Indices i = indicesOf(row);
        const Indices nominal = startCubeIndices(family, row[1].toInt());
        QVERIFY2((i == nominal || i == negated(nominal)), qPrintable(row.join(QLatin1Char(','))));
        const Vec3 expected = i.h * textbook.aStar + i.k * textbook.bStar + i.l * textbook.cStar;
        const double off = angleDeg(poleOf(row), expected);
        QVERIFY2(off < 1e-3, qPrintable(QStringLiteral("%1: %2 degrees from the textbook pole")
                                            .arg(row.join(QLatin1Char(',')))
                                            .arg(off)));
    }
}

void TestCli::exactCellFamilyPoles_data()
{
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("families");
    QTest::addColumn<int>("rows"); // of the added families together

    // Cells where the designed construction draws other angles than the exact cell.
    QTest::newRow("triclinic turned 30,45,60, -1")
        << Cell{40, 50, 60, 60, 75, 110, 30, 45, 60} << "--hkl 1,2,3 --uvw 1,-1,2" << 2 + 2;
    QTest::newRow("triclinic 70,100,115, -1")
        << Cell{40, 50, 60, 70, 100, 115} << "--uvw 0,0,1 --hkl 0,0,1" << 2 + 2;
    QTest::newRow("hexagonal turned 200,10,80, 6/mmm")
        << Cell{30, 30, 50, 90, 90, 120, 200, 10, 80} << "--hkl 1,0,-1,2 --uvw 2,-1,-1,0" << 12 + 6;
    QTest::newRow("monoclinic turned 200,10,80, 2/m")
        << Cell{40, 50, 60, 90, 100, 90, 200, 10, 80} << "--hkl 1,3,1 --uvw 1,3,1" << 4 + 4;
}

// With the exact cell every member of an added family lies, to 1e-3 degree,
// where the textbook cell turned by the Bunge matrix puts it: a plane's pole
// along h a* + k b* + l c*, a direction along u a + v b + w c.
void TestCli::exactCellFamilyPoles()
{
    QFETCH(Cell, cell);
    QFETCH(QString, families);
    QFETCH(int, rows);
    const Run run = runProgram(cellArguments(cell) + listed(families) +
                               listed("--exact-cell --family 100 --list-poles"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());

    QList<QStringList> added = rowsOf(run.out);
    added.removeIf([](const QStringList &row) { return !isAdded(row); });
    QVERIFY2(added.size() == rows,
             qPrintable(QStringLiteral("expected %1 rows of the added families, found %2")
                            .arg(rows)
                            .arg(added.size())));
    const TextbookCell textbook = textbookCell(cell);
    for (const QStringList &row : added) {
        const Indices i = indicesOf(row);
        const Vec3 expected =
            row[0].startsWith(QLatin1Char('{'))
                ? i.h * textbook.aStar + i.k * textbook.bStar + i.l * textbook.cStar
                : i.h * textbook.a + i.k * textbook.b + i.l * textbook.c;
        const double off = angleDeg(poleOf(row), expected);
        QVERIFY2(off < 1e-3, qPrintable(QStringLiteral("%1: %2 degrees from the textbook pole")
                                            .arg(row.join(QLatin1Char(',')))
                                            .arg(off)));
    }
}

void TestCli::hemispheresListed_data()
{
    QTest::addColumn<QString>("options");
    QTest::newRow("triclinic turned 30, 45, 60") << "--cell 30,45,60,70,100,120 --euler 30,45,60";
    QTest::newRow("hexagonal, exact, equatorial poles")
        << "--exact-cell --cell 30,30,50,90,90,120 --hkl 1,0,-1,0";
}

// --hemisphere upper lists the rows of both hemispheres marked upper, lower the
// others, together all of them; --no-main-family leaves out the designed family's.
void TestCli::hemispheresListed()
{
    QFETCH(QString, options);
    const QStringList base = listed(options) << QStringLiteral("--hkl") << QStringLiteral("1,2,3")
                                             << QStringLiteral("--list-poles");
    const Run both = runProgram(base);
    QCOMPARE(both.exitCode, 0);
    const QList<QStringList> all = rowsOf(both.out);
    for (const char *hemisphere : {"upper", "lower"}) {
        const Run run = runProgram(
            base + QStringList{QStringLiteral("--hemisphere"), QLatin1String(hemisphere)});
        QCOMPARE(run.exitCode, 0);
        QList<QStringList> expected = all;
        expected.removeIf([hemisphere](const QStringList &row) { return row[10] != hemisphere; });
        QVERIFY(!expected.isEmpty());
        QCOMPARE(rowsOf(run.out), expected);
    }
    const Run hidden = runProgram(base + QStringList{QStringLiteral("--no-main-family")});
    QCOMPARE(hidden.exitCode, 0);
    QList<QStringList> added = all;
    added.removeIf([](const QStringList &row) { return !isAdded(row); });
    QVERIFY(!added.isEmpty() && added.size() < all.size());
    QCOMPARE(rowsOf(hidden.out), added);
}

void TestCli::equatorialPoles_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("rows");
    // Cells with alpha = beta = 90 degrees, not turned: c* lies along z, so a pole
    // with l = 0 lies on the equator and one with l < 0 below it.
    QTest::newRow("hexagonal, exact, {10-10}")
        << "--exact-cell --cell 30,30,50,90,90,120 --hkl 1,0,-1,0" << 6;
    QTest::newRow("hexagonal, exact, {11-20} and <2-1-10>")
        << "--exact-cell --cell 30,30,50,90,90,120 --hkl 1,1,-2,0 --uvw 2,-1,-1,0" << 12;
    QTest::newRow("cube, exact, {100} and {110}") << "--exact-cell --hkl 1,0,0 --hkl 1,1,0" << 18;
    QTest::newRow("cube, designed, {110}") << "--family 110" << 6;
    QTest::newRow("monoclinic, exact, {100} and {110}")
        << "--exact-cell --cell 40,50,60,90,90,100 --hkl 1,0,0 --hkl 1,1,0" << 2 + 2;
}

// A pole on the equator is listed with z = 0.0000 in the upper hemisphere, and
// so is the other end of its normal: the hemisphere follows the geometry, not
// the rounding of z.
void TestCli::equatorialPoles()
{
    QFETCH(QString, options);
    QFETCH(int, rows);
    QStringList arguments = listed(options) << QStringLiteral("--list-poles");
    if (!options.contains(QLatin1String("--family")))
        arguments << QStringLiteral("--family") << QStringLiteral("100");
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 0);
    QList<QStringList> listedRows = rowsOf(run.out);
    if (!options.contains(QLatin1String("--family")))
        listedRows.removeIf([](const QStringList &row) { return !isAdded(row); });
    QCOMPARE(listedRows.size(), rows);
    int onEquator = 0;
    for (const QStringList &row : listedRows) {
        const int l = indicesOf(row).l;
        const QString where = row.join(QLatin1Char(','));
        // A direction [u v w] of these cells lies on the equator when w = 0, as a plane when l = 0.
        QVERIFY2(row[10] == QLatin1String(l < 0 ? "lower" : "upper"), qPrintable(where));
        if (l == 0) {
            ++onEquator;
            QVERIFY2(row[7] == QLatin1String("0.0000"), qPrintable(where));
            QVERIFY2(row[8] == QLatin1String("90.00"), qPrintable(where));
        }
    }
    QVERIFY(onEquator > 0);
}

void TestCli::impossibleCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("exported");

    const struct {
        const char *cell, *condition;
    } cells[] = {{"40,40,40,20,20,160", "γ must be less than α + β"},
                 {"40,40,40,160,116,140", "α + β + γ must be less than 360°"}};
    for (const auto &c : cells)
        for (bool exact : {false, true})
            for (bool exported : {false, true})
                QTest::addRow("%s, %s, %s", c.cell, exact ? "exact" : "designed",
                              exported ? "export" : "list")
                    << QString::fromLatin1(c.cell) << QString::fromUtf8(c.condition) << exact
                    << exported;
}

// Angles that make no real cell are said so in one line: the designed
// construction warns and goes on, the exact cell refuses and writes nothing.
void TestCli::impossibleCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, condition);
    QFETCH(bool, exact);
    QFETCH(bool, exported);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList arguments = {QStringLiteral("--cell"), cell};
    if (exact)
        arguments << QStringLiteral("--exact-cell");
    arguments << (exported ? QStringList{QStringLiteral("--export"), QStringLiteral("f.png")}
                           : QStringList{QStringLiteral("--list-poles")});
    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, QProcess::NormalExit);
    QString why;
    QVERIFY2(oneLineNaming(run.err, {QStringLiteral("no real cell"), condition}, why),
             qPrintable(why));
    if (exact) {
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(entries(folder.path()), QStringList());
    } else {
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.startsWith("stereon: warning: "));
        if (exported)
            QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("f.png")});
        else
            QCOMPARE(rowsOf(run.out).size(), 20);
    }
}

void TestCli::exportFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pixels");    // PNG: the picture's width and height
    QTest::addColumn<bool>("existing"); // a file is already there

    QTest::newRow("png, default size") << "figure.png" << QStringList() << 800 << false;
    QTest::newRow("png, smallest") << "figure.png" << listed("--size 100") << 100 << false;
    QTest::newRow("png, a state, over a file")
        << "figure.png"
        << listed("--size 1234 --cell 30,45,60,70,100,120 --euler 30,45,60 --family 110 "
                  "--plane 3 --net schmidt --english --show-plane")
        << 1234 << true;
    QTest::newRow("PNG in capitals") << "FIGURE.PNG" << QStringList() << 800 << false;
    QTest::newRow("svg") << "figure.svg" << QStringList() << 0 << false;
    QTest::newRow("svg, schmidt, english")
        << "figure.svg" << listed("--net schmidt --english --family 100") << 0 << false;
    QTest::newRow("svg, added families")
        << "figure.svg"
        << listed("--cell 30,30,50,90,90,120 --point-group 6/mmm --hkl 1,0,-1,2 --uvw 2,-1,-1,0")
        << 0 << false;
    QTest::newRow("pdf") << "figure.pdf" << QStringList() << 0 << false;
    QTest::newRow("pdf, a state") << "figure.pdf" << listed("--euler 30,45,60 --plane 8") << 0
                                  << true;
}

// The file is written whole and opens as its format says; nothing else is left.
void TestCli::exportFormats()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(int, pixels);
    QFETCH(bool, existing);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(file);
    if (existing)
        writeFile(path, "not a figure");
    const Run run =
        runProgram(QStringList{QStringLiteral("--export"), path} + options, folder.path());
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(entries(folder.path()), QStringList{file});

    const QByteArray bytes = contentsOf(path);
    QVERIFY(!bytes.isEmpty());
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(pixels, pixels));
    } else if (suffix == QLatin1String("svg")) {
        QXmlStreamReader xml(bytes);
        QString root;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && root.isEmpty())
                root = xml.name().toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(root, QStringLiteral("svg"));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
}

// A failure found only while writing (here the file-size limit of the process):
// exit code 1, a last line that names the file, and no file, not even a partial one.
void TestCli::exportFailingWhileWriting()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("figure.png"));
    const Run run =
        runProgram({QStringLiteral("--export"), path}, folder.path(), withoutDisplay(), [] {
            std::signal(SIGXFSZ, SIG_IGN); // a failed write instead
            const rlimit limit = {2048, 2048};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QString why;
    QVERIFY2(oneLineNaming(run.err, {QStringLiteral("--export"), path}, why), qPrintable(why));
    QCOMPARE(entries(folder.path()), QStringList());
}

// A name that is not UTF-8 names the file written, byte for byte.
void TestCli::fileNameKeptByteForByte()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run = runProgram({QStringLiteral("-c"),
                                QStringLiteral("exec \"$0\" --export \"$(printf 'a\\377b.png')\""),
                                QStringLiteral(STEREON_BINARY)},
                               folder.path(), withoutDisplay(), {}, QStringLiteral("/bin/sh"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QByteArray> names = rawNames(folder.path());
    for (const QByteArray &name : names) // a name Qt cannot spell is removed by its bytes
        ::unlink((QFile::encodeName(folder.path()) + '/' + name).constData());
    QCOMPARE(names, QList<QByteArray>{QByteArray("a\xff"
                                                 "b.png")});
}

void TestCli::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("what");
    QTest::newRow("help") << QStringLiteral("--help") << QStringLiteral("the help");
    QTest::newRow("version") << QStringLiteral("--version") << QStringLiteral("the version");
    QTest::newRow("poles") << QStringLiteral("--list-poles") << QStringLiteral("the poles");
}

// Text that a full device refuses is a failure, said in one line.
void TestCli::outputThatCannotBeWritten()
{
    QFETCH(QString, options);
    QFETCH(QString, what);
    const Run run =
        runProgram({QStringLiteral("-c"), QStringLiteral("exec \"$0\" %1 >/dev/full").arg(options),
                    QStringLiteral(STEREON_BINARY)},
                   QDir::tempPath(), withoutDisplay(), {}, QStringLiteral("/bin/sh"));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QString why;
    QVERIFY2(oneLineNaming(run.err, {what, QStringLiteral("standard output")}, why),
             qPrintable(why));
}

void TestCli::onlyTheProgramsOwnLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << listed("--list-poles");
    QTest::newRow("export") << listed("--export f.png --size 200");
    QTest::newRow("help") << listed("--help");
}

// Where the platform would warn (no XDG_RUNTIME_DIR), the modes that need no
// display say nothing of their own accord.
void TestCli::onlyTheProgramsOwnLines()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = withoutDisplay();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const Run run = runProgram(arguments, folder.path(), environment);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
}

void TestCli::windowWithoutDisplay_data()
{
    QTest::addColumn<QString>("display"); // empty: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("DISPLAY not set")
        << QString() << QStringList() << listed("display DISPLAY --list-poles --export");
    QTest::newRow("DISPLAY not set, options")
        << QString() << listed("--cell 40,40,40,90,90,90 --english --show-plane")
        << listed("display DISPLAY");
    QTest::newRow("DISPLAY that does not exist")
        << QStringLiteral(":987") << QStringList() << listed("display :987 --list-poles --export");
}

// One line and exit code 1, instead of the toolkit's abort with a core dump.
void TestCli::windowWithoutDisplay()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, words);

    QProcessEnvironment environment = withoutDisplay();
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    const Run run = runProgram(arguments, QDir::tempPath(), environment);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QString why;
    QVERIFY2(oneLineNaming(run.err, words, why), qPrintable(why));
}

// The centred pole lies at the figure's centre; the direction asked for, on
// the positive X axis (Y = 0, X > 0), to the listing's four decimals.
void TestCli::centredPoles_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("centreFamily"); // as listed
    QTest::addColumn<Indices>("centre");
    QTest::addColumn<QString>("rightFamily"); // empty: none checked
    QTest::addColumn<Indices>("right");

    QTest::newRow("[111] of a cube") << "--centre 1,1,1 --uvw 1,1,1"
                                     << "<1 1 1>" << Indices{1, 1, 1} << QString() << Indices{};
    // Nothing asked for: the shortest lattice direction perpendicular to [111], of
    // u^2 + v^2 + w^2 = 2, the greatest u, then v, then w.
    QTest::newRow("[111] of a cube, nothing asked for: [1 0 -1] right")
        << "--centre 1,1,1 --uvw 1,1,1 --uvw 1,1,0"
        << "<1 1 1>" << Indices{1, 1, 1} << "<1 1 0>" << Indices{1, 0, -1};
    QTest::newRow("[0001] of a hexagonal cell, [2 -1 -1 0] right")
        << "--cell 30,30,50,90,90,120 --centre 0,0,0,1 --right 2,-1,-1,0 --uvw 0,0,0,1 "
           "--uvw 2,-1,-1,0"
        << "<0 0 0 1>" << Indices{0, 0, 1} << "<2 -1 -1 0>" << Indices{1, 0, 0};
    QTest::newRow("(110) of a cube, [001] right")
        << "--centre-plane 1,1,0 --right 0,0,1 --hkl 1,1,0 --uvw 0,0,1"
        << "{1 1 0}" << Indices{1, 1, 0} << "<0 0 1>" << Indices{0, 0, 1};
    QTest::newRow("(1 3 0) of a triclinic exact cell, [001] right")
        << "--exact-cell --cell 30,45,60,70,100,115 --centre-plane 1,3,0 --right 0,0,1 "
           "--hkl 1,3,0 --uvw 0,0,1"
        << "{1 3 0}" << Indices{1, 3, 0} << "<0 0 1>" << Indices{0, 0, 1};
}

void TestCli::centredPoles()
{
    QFETCH(QString, options);
    QFETCH(QString, centreFamily);
    QFETCH(Indices, centre);
    QFETCH(QString, rightFamily);
    QFETCH(Indices, right);
    const Run run = runProgram(listed(options) << QStringLiteral("--list-poles"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QStringList> rows = rowsOf(run.out);
    const auto rowOf = [&rows](const QString &family, Indices member) {
        for (const QStringList &row : rowsOfFamily(rows, family))
            if (indicesOf(row) == member)
                return row;
        return QStringList();
    };
    const QStringList middle = rowOf(centreFamily, centre);
    QVERIFY2(!middle.isEmpty(), qPrintable(QStringLiteral("no row of %1").arg(centreFamily)));
    const double X = middle[11].toDouble(), Y = middle[12].toDouble();
    QVERIFY2(std::abs(X) <= 1e-4 && std::abs(Y) <= 1e-4,
             qPrintable(QStringLiteral("expected %1 at X = Y = 0, found X = %2, Y = %3")
                            .arg(modeltest::indicesText(centre))
                            .arg(X)
                            .arg(Y)));
    if (rightFamily.isEmpty())
        return;
    const QStringList side = rowOf(rightFamily, right);
    QVERIFY2(!side.isEmpty(), qPrintable(QStringLiteral("no row of %1").arg(rightFamily)));
    QVERIFY2(std::abs(side[12].toDouble()) <= 1e-4 && side[11].toDouble() > 0,
             qPrintable(QStringLiteral("expected %1 on the positive X axis, found X = %2, Y = %3")
                            .arg(modeltest::indicesText(right), side[11], side[12])));
}

// The one orientation written in every form gives the poles of Euler (90, 90, 0):
// g with rows (0 1 0; 0 0 1; 1 0 0), 120 degrees about [1 1 1], q = (1/2, 1/2, 1/2, 1/2).
void TestCli::orientationForms_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::newRow("Euler angles") << "euler:90,90,0";
    QTest::newRow("Euler angles past a turn") << "euler:450,90,-360";
    QTest::newRow("matrix") << "matrix:0,1,0,0,0,1,1,0,0";
    QTest::newRow("axis and angle") << "axis-angle:1,1,1,120";
    QTest::newRow("axis and angle, the other way") << "axis-angle:-2,-2,-2,-120";
    QTest::newRow("quaternion") << "quaternion:0.5,0.5,0.5,0.5";
    QTest::newRow("quaternion, negated and not unit") << "quaternion:-1,-1,-1,-1";
}

void TestCli::roundedMatrices_data()
{
    QTest::addColumn<QString>("matrix");
    // Rows of g: the crystal's axes in sample coordinates, typed with three decimals
    // (within 0.005 of a rotation, though not within 0.001).
    QTest::newRow("[001] along [111], [100] along [1-10]")
        << "0.707,-0.707,0,0.408,0.408,-0.816,0.577,0.577,0.577";
    QTest::newRow("Euler 30, 40, 50 to three decimals")
        << "0.263,0.830,0.492,-0.910,0.043,0.413,0.321,-0.557,0.766";
}

// A matrix typed with a few decimals is taken as the nearest rotation: the
// cube's (1 0 0) and (0 0 1) poles lie along g's first and third rows.
void TestCli::roundedMatrices()
{
    QFETCH(QString, matrix);
    const Run run = runProgram(
        QStringList{QStringLiteral("--orientation"), QStringLiteral("matrix:") + matrix} +
        listed("--hkl 1,0,0 --family 100 --list-poles"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    std::vector<double> g;
    for (const QString &entry : matrix.split(QLatin1Char(',')))
        g.push_back(entry.toDouble());
    const QList<QStringList> rows = rowsOf(run.out);
    for (const auto &[indices, row] :
         {std::pair{Indices{1, 0, 0}, 0}, std::pair{Indices{0, 0, 1}, 2}}) {
        const auto found = std::find_if(rows.begin(), rows.end(), [indices](const QStringList &r) {
            return isAdded(r) && indicesOf(r) == indices;
        });
        QVERIFY(found != rows.end());
        const Vec3 expected{g[3 * row], g[3 * row + 1], g[3 * row + 2]};
        const double off = angleDeg(poleOf(*found), expected);
        QVERIFY2(off < 0.1, qPrintable(QStringLiteral("%1: %2 degrees from g's row %3")
                                           .arg(found->join(QLatin1Char(',')))
                                           .arg(off)
                                           .arg(row + 1)));
    }
}

void TestCli::orientationForms()
{
    QFETCH(QString, orientation);
    const QStringList family{QStringLiteral("--hkl"), QStringLiteral("1,2,3")};
    const Run expected = runProgram(listed("--euler 90,90,0 --list-poles") + family);
    const Run run = runProgram(
        QStringList{QStringLiteral("--orientation"), orientation, QStringLiteral("--list-poles")} +
        family);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // The same poles to the last decimal printed; a pole on the equator may
    // fall on either side by rounding.
    const QList<QStringList> found = rowsOf(run.out), wanted = rowsOf(expected.out);
    QCOMPARE(found.size(), wanted.size());
    for (qsizetype r = 0; r < found.size(); ++r)
        for (qsizetype k = 0; k < found[r].size(); ++k) {
            const bool equator = std::abs(wanted[r][7].toDouble()) < 1e-3;
            bool number = false;
            const double value = wanted[r][k].toDouble(&number);
            const bool same = (k == 10 && equator) ||
                              (number ? std::abs(found[r][k].toDouble() - value) <= 1e-4 + 1e-9
                                      : found[r][k] == wanted[r][k]);
            QVERIFY2(same, qPrintable(QStringLiteral("row %1: expected %2, found %3")
                                          .arg(r + 1)
                                          .arg(wanted[r].join(QLatin1Char(',')),
                                               found[r].join(QLatin1Char(',')))));
        }
}

// A state saved with --save-state lists, reopened with --state, exactly what
// the options that made it list.
void TestCli::statesReopened_data()
{
    QTest::addColumn<QString>("options");
    QTest::newRow("the start") << "";
    QTest::newRow("a hexagonal crystal with families, held angles and the Schmidt net")
        << "--cell 30,30,50,90,90,120 --hkl 1,0,-1,2 --uvw 2,-1,-1,0 --point-group 6/m "
           "--euler 10.1234,20.5,300.25 --net schmidt --show-plane --plane 5";
    QTest::newRow("an exact triclinic cell turned by a quaternion")
        << "--exact-cell --cell 30,45,60,70,100,115 --hkl 1,3,0 --uvw 1,3,0 "
           "--orientation quaternion:0.9,0.1,-0.3,0.2";
    QTest::newRow("a standard projection") << "--centre 1,1,1 --hkl 1,1,2 --english";
}

void TestCli::statesReopened()
{
    QFETCH(QString, options);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("lecture.json"));
    const Run save = runProgram(listed(options) << QStringLiteral("--save-state") << saved);
    QCOMPARE(save.exitCode, 0);
    QVERIFY2(save.out.isEmpty() && save.err.isEmpty(), save.err.constData());

    const Run expected = runProgram(listed(options) << QStringLiteral("--list-poles"));
    const Run reopened =
        runProgram({QStringLiteral("--state"), saved, QStringLiteral("--list-poles")});
    QCOMPARE(reopened.exitCode, 0);
    QCOMPARE(reopened.out, expected.out);

    // Saved again, the state is the same file.
    const QString again = folder.filePath(QStringLiteral("again.json"));
    QCOMPARE(runProgram({QStringLiteral("--state"), saved, QStringLiteral("--save-state"), again})
                 .exitCode,
             0);
    QFile first(saved), second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), first.readAll());
}

// Options given with --state change what it holds and keep the rest.
void TestCli::stateChangedByLaterOptions()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("lecture.json"));
    QCOMPARE(runProgram(listed("--cell 40,45,50,80,90,100 --hkl 1,2,3 --euler 10,20,30 "
                               "--save-state")
                        << saved)
                 .exitCode,
             0);
    const Run changed = runProgram({QStringLiteral("--state"), saved, QStringLiteral("--cell"),
                                    QStringLiteral("50,50,50,90,90,90"), QStringLiteral("--euler"),
                                    QStringLiteral("0,45,0"), QStringLiteral("--list-poles")});
    const Run expected =
        runProgram(listed("--cell 50,50,50,90,90,90 --hkl 1,2,3 --euler 0,45,0 --list-poles"));
    QCOMPARE(changed.exitCode, 0);
    QCOMPARE(changed.out, expected.out);
}

// A state file that is not one, of a later version or with a value out of
// range is refused in one line naming what is wrong, nothing printed or written.
void TestCli::badStateFiles_data()
{
    QTest::addColumn<QByteArray>("edit"); // what replaces `from` in the saved text
    QTest::addColumn<QByteArray>("from"); // empty: `edit` is the whole text
    QTest::addColumn<QStringList>("words");

    QTest::newRow("not JSON") << QByteArray("not a state") << QByteArray()
                              << listed("--state lecture.json JSON");
    QTest::newRow("truncated") << QByteArray("{\n    \"format\": \"stereon-state\",\n    \"vers")
                               << QByteArray() << listed("--state lecture.json JSON");
    QTest::newRow("an array") << QByteArray("[]") << QByteArray()
                              << listed("--state lecture.json object");
    QTest::newRow("a later version") << QByteArray("\"version\": 3") << QByteArray("\"version\": 2")
                                     << listed("--state version 3");
    QTest::newRow("an edge out of range")
        << QByteArray("\"a\": 61") << QByteArray("\"a\": 50") << listed("--state cell.a 61 20..60");
    QTest::newRow("an angle not a number")
        << QByteArray("\"Phi\": \"x\"") << QByteArray("\"Phi\": 0")
        << listed("--state orientation.Phi");
}

void TestCli::badStateFiles()
{
    QFETCH(QByteArray, edit);
    QFETCH(QByteArray, from);
    QFETCH(QStringList, words);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lecture.json"));
    QCOMPARE(runProgram({QStringLiteral("--save-state"), path}).exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY2(from.isEmpty() || text.contains(from),
             qPrintable(QStringLiteral("the saved state has no %1").arg(QLatin1String(from))));
    text = from.isEmpty() ? edit : text.replace(from, edit);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    file.close();

    const QString written = folder.filePath(QStringLiteral("written.json"));
    for (const QString &then : {QStringLiteral("--list-poles"), QStringLiteral("--save-state")}) {
        QStringList arguments{QStringLiteral("--state"), path, then};
        if (then == QLatin1String("--save-state"))
            arguments << written;
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QString why;
        QVERIFY2(oneLineNaming(run.err, words, why), qPrintable(why));
    }
    QVERIFY2(!QFileInfo::exists(written), "a state was written from a refused one");
}

STEREON_TEST(TestCli, Core);
#include "tst_cli.moc"
