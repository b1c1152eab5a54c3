// SPDX-License-Identifier: MIT
// Reading the command line, as a function of the arguments alone: what each
// option sets, and the one line of bad input, which says literally and on one
// line whatever the user typed.
#include "TestMain.h"
#include "TestSupport.h"
#include "app/CommandLine.h"

#include <QtTest>

using Families = std::vector<FamilySpec>;
using OptionalGroup = std::optional<PointGroup>;

// These types are columns of the data tables below, so Qt's meta-type system has to know them. The
// macro must stand outside a namespace, which is why it comes before the anonymous one.
Q_DECLARE_METATYPE(StartOptions::Mode)
Q_DECLARE_METATYPE(Families)
Q_DECLARE_METATYPE(OptionalGroup)

namespace
{

// Puts a program name in front, since parseCommandLine takes the whole argument list with the
// program at index 0. No state reader is passed, so a row with --state cannot go through here;
// lightView() calls the parser itself for that reason.
std::optional<StartOptions> read(const QStringList &arguments, QString &error)
{
    return parseCommandLine(QStringList{QStringLiteral("stereon")} + arguments, error);
}

// A family given with three indices.
FamilySpec planes(int h, int k, int l)
{
    // An empty third field marks a family typed with three indices; withFour() fills it in.
    return {PoleKind::Plane, {h, k, l}, std::nullopt};
}
FamilySpec directions(int u, int v, int w)
{
    return {PoleKind::Direction, {u, v, w}, std::nullopt};
}
// A family given with four indices, which stands for the three `indices`.
FamilySpec withFour(FamilySpec family, FourIndices four)
{
    // Nothing is converted here: the three indices stay as the caller gave them. A row therefore
    // states both forms by hand, and the parser's conversion is tested against numbers it did not
    // produce.
    family.four = four;
    return family;
}

// "{1 0 2} (1 0 -1 2), <1 1 0>": families as the messages show them.
QString familiesText(const Families &families)
{
    QStringList texts;
    for (const FamilySpec &f : families) {
        const bool plane = f.kind == PoleKind::Plane;
        // Each arg() call fills the lowest numbered place still open. Chaining is sound here
        // because the inserted texts are single braces and numbers, which can bring in no new
        // place such as %1.
        QString text = QStringLiteral("%1%2 %3 %4%5")
                           .arg(QLatin1Char(plane ? '{' : '<'))
                           .arg(f.indices.h)
                           .arg(f.indices.k)
                           .arg(f.indices.l)
                           .arg(QLatin1Char(plane ? '}' : '>'));
        if (f.four)
            text += QStringLiteral(" (%1 %2 %3 %4)")
                        .arg(f.four->h)
                        .arg(f.four->k)
                        .arg(f.four->i)
                        .arg(f.four->l);
        // Hidden is written out so that two lists differing just in this flag do not read alike in
        // a failure message.
        if (!f.shown)
            text += QStringLiteral(" hidden");
        texts << text;
    }
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral(", "));
}

// Gives the group as the user would type it, "m-3m" for PointGroup::Oh, so a failure can be
// compared with the row's arguments.
QString groupText(OptionalGroup group)
{
    if (!group)
        return QStringLiteral("none");
    const std::string_view symbol = pointGroupSymbol(*group);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(symbol.data(), qsizetype(symbol.size()));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each test once for every row of
// the slot with the same name plus _data. Since the class is defined in a .cpp file, its moc
// output has to be included at the end of that file.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void noOptionsStartAsDesigned();
    void eulerAnglesHeldAsGiven_data();
    void eulerAnglesHeldAsGiven();
    void exactCell_data();
    void exactCell();
    void lightView_data();
    void lightView();
    void modes_data();
    void modes();
    void errorsSayWhatWasTyped_data();
    void errorsSayWhatWasTyped();
    void familiesAndGroup_data();
    void familiesAndGroup();
    void badFamiliesAndGroups_data();
    void badFamiliesAndGroups();
};

void TestCommandLine::noOptionsStartAsDesigned()
{
    QString error;
    const std::optional<StartOptions> options = read({}, error);
    // The parser's own message becomes the failure text. The macro also returns from the test, so
    // the dereferences below are not reached with an empty optional.
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->mode, StartOptions::Mode::Window);
    QVERIFY(options->inputs == CrystalInputs{});
    QVERIFY(!options->listFamily);
    QVERIFY(!options->english && !options->poleFigure && !options->net);
    // The comparison with CrystalInputs{} holds whatever the defaults are; these two checks pin
    // the defaults themselves, no extra families and no point group.
    QVERIFY(options->inputs.families.empty());
    QVERIFY(!options->inputs.pointGroup);
}

void TestCommandLine::eulerAnglesHeldAsGiven_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("phi1");
    QTest::addColumn<double>("Phi");
    QTest::addColumn<double>("phi2");
    QTest::newRow("whole") << "30,45,60" << 30.0 << 45.0 << 60.0;
    // 54.7356° is arccos(1/√3), the angle between a cube's diagonal and its edge, so Phi tilts the
    // diagonal upright once phi2 = 45° has brought it into the plane of the tilt.
    QTest::newRow("the [111] projection") << "0,54.7356,45" << 0.0 << 54.7356 << 45.0;
    QTest::newRow("just below 360") << "359.9999,0.0001,0.5" << 359.9999 << 0.0001 << 0.5;
}

// Decimals are held as typed, not rounded to whole degrees.
void TestCommandLine::eulerAnglesHeldAsGiven()
{
    QFETCH(QString, value);
    QFETCH(double, phi1);
    QFETCH(double, Phi);
    QFETCH(double, phi2);
    QString error;
    const std::optional<StartOptions> options = read({QStringLiteral("--euler"), value}, error);
    QVERIFY2(options, qPrintable(error));
    // For doubles QCOMPARE allows a relative difference of about 1e-12, far finer than the
    // decimals typed. Against an expected 0, as phi1 in the [111] row, that tolerance shrinks to
    // nothing.
    QCOMPARE(options->inputs.euler.phi1, phi1);
    QCOMPARE(options->inputs.euler.Phi, Phi);
    QCOMPARE(options->inputs.euler.phi2, phi2);
}

void TestCommandLine::exactCell_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    // Three angles can meet in a corner when each is smaller than the sum of the other two and
    // together they stay below 360°. Here 110 < 60 + 75 and the sum is 245, so the cell exists.
    QTest::newRow("a real cell, listed") << listed("--exact-cell --cell 40,50,60,60,75,110 "
                                                   "--list-poles")
                                         << true;
    // The window says itself why nothing is drawn; files would hold nothing.
    QTest::newRow("no real cell, window")
        << listed("--exact-cell --cell 40,40,40,20,20,160") << true;
    // With 20, 20 and 160 the largest angle exceeds the sum of the others, 160 > 40, so no such
    // corner can be built. The pairing with --list-poles makes this an error; the window row above
    // accepts the same cell.
    QTest::newRow("no real cell, listed")
        << listed("--exact-cell --cell 40,40,40,20,20,160 --list-poles") << false;
    // The same impossible angles pass without --exact-cell, which shows that the refusal belongs
    // to the exact construction and not to the range check on --cell.
    QTest::newRow("no real cell, designed, listed")
        << listed("--cell 40,40,40,20,20,160 --list-poles") << true;
}

void TestCommandLine::exactCell()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QString error;
    const std::optional<StartOptions> options = read(arguments, error);
    // The conversion is written out because an optional turns into bool only explicitly. It comes
    // first, so the branches below can rely on the row's verdict.
    QCOMPARE(bool(options), accepted);
    // The expected construction is read off the arguments, so the table needs no column for it. A
    // refused row has no options to look at and is checked by its message instead.
    if (options)
        QCOMPARE(options->inputs.construction, arguments.contains(QStringLiteral("--exact-cell"))
                                                   ? Construction::Exact
                                                   : Construction::Designed);
    else
        QVERIFY2(error.contains(QStringLiteral("no real cell")), qPrintable(error));
}

void TestCommandLine::lightView_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("savedLight"); // the state file's, with --state
    QTest::addColumn<bool>("light");
    // Over these rows the result is the saved flag or --light: false and absent gives false, and
    // either one alone gives true.
    QTest::newRow("export-view") << listed("--export-view v.png") << false << false;
    QTest::newRow("export-view --light") << listed("--export-view v.png --light") << false << true;
    QTest::newRow("window --light") << listed("--light") << false << true;
    // No s.json exists; the test's own reader answers for it with the savedLight value of the row.
    QTest::newRow("saved light, no --light")
        << listed("--state s.json --export-view v.png") << true << true;
    QTest::newRow("saved dark, --light") << listed("--state s.json --light") << false << true;
}

// --light draws the 3-D view on white; like the other switches it only turns
// on, so a saved state's light view stays without it; --save-state keeps it.
void TestCommandLine::lightView()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, savedLight);
    QFETCH(bool, light);
    // Stands in for reading a file: it ignores the path and the error text and returns a state
    // that is default apart from the light view. A row without --state must get its result without
    // it.
    const StateReader saved = [savedLight](const QString &, QString &) {
        SavedState state;
        state.lightView = savedLight;
        return std::optional<SavedState>(state);
    };
    QString error;
    const std::optional<StartOptions> options =
        parseCommandLine(QStringList{QStringLiteral("stereon")} + arguments, error, saved);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->lightView, light);
    // Turning the options back into a state must not lose the flag, or a view saved with --light
    // would open dark.
    QCOMPARE(savedState(*options).lightView, light);
}

void TestCommandLine::modes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartOptions::Mode>("mode");
    // Options that merely change what the window shows leave the mode at Window.
    QTest::newRow("window") << listed("--english --pole-figure") << StartOptions::Mode::Window;
    QTest::newRow("list") << listed("--list-poles") << StartOptions::Mode::ListPoles;
    QTest::newRow("export") << listed("--export f.svg --size 300") << StartOptions::Mode::Export;
    // Help is asked for last here and still replaces the listing, so somebody who adds --help to a
    // full command gets the help and no output of poles.
    QTest::newRow("help wins") << listed("--list-poles --help") << StartOptions::Mode::Help;
    QTest::newRow("version") << listed("--version") << StartOptions::Mode::Version;
}

void TestCommandLine::modes()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions::Mode, mode);
    QString error;
    const std::optional<StartOptions> options = read(arguments, error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->mode, mode);
}

// In the expected texts a doubled backslash is one literal backslash: the argument holds a real
// newline, while the message must hold the two characters backslash and n.
void TestCommandLine::errorsSayWhatWasTyped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown"); // what the line must hold, literally

    // The value is split at its commas before it is judged, so the message quotes the first number
    // alone, not the whole cell.
    QTest::newRow("newline") << QStringList{"--cell", "5\n0,50,50,90,90,90"} << "'5\\n0'";
    QTest::newRow("carriage return and tab")
        << QStringList{"--net", "wulff\r\t"} << "'wulff\\r\\t'";
    // An escape character printed raw would let the typed text change the terminal's colour; it
    // has to appear as its code point in braces.
    QTest::newRow("escape character") << QStringList{"--family", "\x1b[31m"} << "'\\u{001b}[31m'";
    // U+2028 is no control character, yet it breaks a line in Unicode text, so it needs escaping
    // like a newline.
    QTest::newRow("line separator")
        << QStringList{"--net", QString(QChar(0x2028))} << "'\\u{2028}'";
    // A typed backslash is doubled. Otherwise the typed characters a, backslash, n would look the
    // same as an a followed by a real newline.
    QTest::newRow("a backslash") << QStringList{"--net", "a\\n"} << "'a\\\\n'";
    // Typed text that looks like a place of QString::arg must come through untouched; a message
    // built by chained arg() calls would put a later argument in its stead.
    QTest::newRow("format places") << QStringList{"--cell", "%1,%2,50,90,90,90"} << "'%1'";
    QTest::newRow("format places in a family") << QStringList{"--family", "%1"} << "'%1'";
    // A byte of a file name that is not UTF-8, as fileNameFromNative reads it.
    QTest::newRow("byte that is not UTF-8")
        << QStringList{"--export", QStringLiteral("a") + QChar(0xDCFF) + QStringLiteral(".bmp")}
        << "'a\\xff.bmp'";
    // An unknown option is shown by its name without quotes, and its newline is escaped just like
    // one in a value.
    QTest::newRow("unknown option with a newline") << QStringList{"--col\nour"} << "--col\\nour";
    QTest::newRow("stray argument with a tab") << QStringList{"a\tb"} << "'a\\tb'";
    QTest::newRow("value to a flag") << QStringList{"--english=%1\n"} << "'%1\\n'";
    QTest::newRow("newline in indices") << QStringList{"--hkl", "1,\n0,0"} << "'\\n0'";
    QTest::newRow("format places in indices") << QStringList{"--uvw", "1,%1,0"} << "'%1'";
    QTest::newRow("escape in a point group")
        << QStringList{"--point-group", "m\x1b-3m"} << "'m\\u{001b}-3m'";
    // Both places in reversed order: a substitution in either one, or a swap, would change the
    // quoted text.
    QTest::newRow("format places in a point group")
        << QStringList{"--point-group", "%2%1"} << "'%2%1'";
}

void TestCommandLine::errorsSayWhatWasTyped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    QString error;
    QVERIFY(!read(arguments, error));
    // The two-argument arg() replaces both places in one pass, so a %1 inside the expected text is
    // not filled with the error. Two chained calls would garble exactly the rows about format
    // places.
    QVERIFY2(error.contains(shown),
             qPrintable(QStringLiteral("expected %1 in: %2").arg(shown, error)));
    // isPrint() already rejects control characters and lone surrogates but counts U+2028 as
    // printable, hence the separate test of the category. The error goes into the failure text
    // last, so places it contains are left alone.
    for (const QChar c : error)
        QVERIFY2(c.isPrint() && c.category() != QChar::Separator_Line,
                 qPrintable(QStringLiteral("a character U+%1 in: %2")
                                .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                .arg(error)));
}

void TestCommandLine::familiesAndGroup_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Families>("families");
    QTest::addColumn<OptionalGroup>("group");

    // The trailing space lets a row append its options directly.
    const QString hexagonal = QStringLiteral("--cell 30,30,50,90,90,120 ");
    QTest::newRow("none") << QStringList() << Families{} << OptionalGroup();
    QTest::newRow("one plane family")
        << listed("--hkl 1,1,1") << Families{planes(1, 1, 1)} << OptionalGroup();
    // Planes and directions share one list, so the mixed order of the options must survive and not
    // be sorted by kind.
    QTest::newRow("planes and directions, in the order given")
        << listed("--hkl 1,0,0 --uvw 1,1,0 --hkl 1,2,3 --uvw -1,0,2")
        << Families{planes(1, 0, 0), directions(1, 1, 0), planes(1, 2, 3), directions(-1, 0, 2)}
        << OptionalGroup();
    // A value starting with a minus sign must not be taken for an option. The row covers it after
    // a space, after =, and with the option itself written with a single dash.
    QTest::newRow("a minus sign first, value after =")
        << listed("--hkl -1,0,0 --uvw=-9,9,-9 -hkl 0,0,-1")
        << Families{planes(-1, 0, 0), directions(-9, 9, -9), planes(0, 0, -1)} << OptionalGroup();
    // Four options leave two families: 01,1,1 equals 1,1,1 as numbers, while the plane and the
    // direction with the same indices differ in kind and both stay.
    QTest::newRow("the same family twice, listed once")
        << listed("--hkl 1,1,1 --uvw 1,1,1 --hkl 1,1,1 --hkl 01,1,1")
        << Families{planes(1, 1, 1), directions(1, 1, 1)} << OptionalGroup();
    // (h k i l) stands for (h k l); [U V T W] for [2U + V, 2V + U, W] reduced.
    QTest::newRow("four indices on a hexagonal cell")
        << listed(hexagonal + "--hkl 1,0,-1,2 --uvw 2,-1,-1,0 --uvw 1,0,-1,0 --hkl 2,0,-2,4")
        << Families{withFour(planes(1, 0, 2), {1, 0, -1, 2}),
                    withFour(directions(1, 0, 0), {2, -1, -1, 0}),
                    withFour(directions(2, 1, 0), {1, 0, -1, 0}),
                    withFour(planes(2, 0, 4), {2, 0, -2, 4})}
        << OptionalGroup();
    // Whether four indices are allowed depends on the cell, which may come later on the line, so
    // the families cannot be judged until all options are read.
    QTest::newRow("four indices before the hexagonal cell")
        << listed("--uvw 0,0,0,1 --cell 30,30,50,90,90,120")
        << Families{withFour(directions(0, 0, 1), {0, 0, 0, 1})} << OptionalGroup();
    // The first spelling wins: both name the plane (1 0 2), and the entry stays without four
    // indices.
    QTest::newRow("a family given with three then four indices, listed once")
        << listed(hexagonal + "--hkl 1,0,2 --hkl 1,0,-1,2") << Families{planes(1, 0, 2)}
        << OptionalGroup();
    QTest::newRow("m-3m on the start cube")
        << listed("--point-group m-3m") << Families{} << OptionalGroup(PointGroup::Oh);
    QTest::newRow("6/mmm on a hexagonal cell")
        << listed(hexagonal + "--point-group 6/mmm --hkl 1,0,-1,0")
        << Families{withFour(planes(1, 0, 0), {1, 0, -1, 0})} << OptionalGroup(PointGroup::D6h);
    QTest::newRow("-3m on a rhombohedral cell")
        << listed("--cell 40,40,40,70,70,70 --point-group -3m") << Families{}
        << OptionalGroup(PointGroup::D3d);
    // As with four indices, the group is checked against the final cell; judged at once, 4/mmm
    // would meet the start cube.
    QTest::newRow("4/mmm before its tetragonal cell")
        << listed("--point-group 4/mmm --cell 40,40,60,90,90,90") << Families{}
        << OptionalGroup(PointGroup::D4h);
    QTest::newRow("2/m on a monoclinic cell")
        << listed("--cell 40,50,60,90,100,90 --point-group 2/m") << Families{}
        << OptionalGroup(PointGroup::C2h);
    QTest::newRow("-1 on a triclinic cell") << listed("--cell 40,50,60,80,100,110 --point-group -1")
                                            << Families{} << OptionalGroup(PointGroup::Ci);
    // Repeating the same group is no conflict, unlike two different groups, which are refused. Td
    // is accepted on a cube because its symmetry is part of the cube's.
    QTest::newRow("a subgroup of the cube's, given twice")
        << listed("--point-group -43m --point-group -43m") << Families{}
        << OptionalGroup(PointGroup::Td);
    // A cube also satisfies a = b = c with three equal angles, so it counts as a rhombohedral cell
    // with angles of 90° and may carry a trigonal group.
    QTest::newRow("3m on a cube, in rhombohedral axes")
        << listed("--point-group 3m") << Families{} << OptionalGroup(PointGroup::C3v);
}

// What the families and the point group put into the inputs; the designed
// family stays as it was.
void TestCommandLine::familiesAndGroup()
{
    QFETCH(QStringList, arguments);
    QFETCH(Families, families);
    QFETCH(OptionalGroup, group);
    QString error;
    const std::optional<StartOptions> options = read(arguments, error);
    QVERIFY2(options, qPrintable(error));
    // Compared with == rather than QCOMPARE so that the failure can spell out both lists through
    // familiesText().
    QVERIFY2(options->inputs.families == families,
             qPrintable(QStringLiteral("expected families %1, found %2")
                            .arg(familiesText(families), familiesText(options->inputs.families))));
    QVERIFY2(options->inputs.pointGroup == group,
             qPrintable(QStringLiteral("expected point group %1, found %2")
                            .arg(groupText(group), groupText(options->inputs.pointGroup))));
    QCOMPARE(options->inputs.family, StartFamily);
    QVERIFY(!options->listFamily);
}

void TestCommandLine::badFamiliesAndGroups_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("words"); // what the line must hold, literally

    const QString hexagonal = QStringLiteral("--cell 30,30,50,90,90,120 ");
    const QString hexagonalCell = QStringLiteral("a hexagonal cell (a = b, α = β = 90°, γ = 120°)");
    const QString planeForms = QStringLiteral("H,K,L or H,K,I,L");
    const QString directionForms = QStringLiteral("U,V,W or U,V,T,W");
    // Each word is looked for separately as a piece of the one message, so a row fixes what must
    // be said but not the full sentence.
    auto row = [](const char *name, const QString &arguments, const QStringList &words) {
        QTest::newRow(name) << listed(arguments) << words;
    };

    row("planes 0,0,0", "--hkl 0,0,0", {"--hkl", "'0,0,0'", "no plane", planeForms});
    row("directions 0,0,0,0", hexagonal + "--uvw 0,0,0,0", {"--uvw", "'0,0,0,0'", "no direction"});
    // For H = 1 and K = 0 the third index must be -1; the message gives both the typed 0 and the
    // value expected.
    row("I not -(H + K)", hexagonal + "--hkl 1,0,0,2",
        {"--hkl", "'1,0,0,2'", "I = 0", "-(H + K) = -1"});
    // The same rule for directions: -(1 + 1) = -2, not the typed 1.
    row("T not -(U + V)", hexagonal + "--uvw 1,1,1,0",
        {"--uvw", "'1,1,1,0'", "T = 1", "-(U + V) = -2"});
    row("four indices, cubic cell", "--hkl 1,0,-1,0", {"--hkl", hexagonalCell, "not a cubic one"});
    // The lengths alone would fit a hexagonal cell, but gamma is 90°. The cell follows the indices
    // here, so the refusal too has to wait for the whole line.
    row("four indices, a = b and gamma 90", "--uvw 2,-1,-1,0 --cell 30,30,50,90,90,90",
        {"--uvw", hexagonalCell, "not a tetragonal one"});
    // The angles alone would fit, but a differs from b. One angle other than 90° makes the cell
    // monoclinic in the message, even though it is gamma and not beta.
    row("four indices, gamma 120 and a != b", "--cell 30,40,50,90,90,120 --hkl 0,0,0,1",
        {"--hkl", hexagonalCell, "not a monoclinic one"});
    row("index 10", "--hkl 1,10,0", {"--hkl", "K 10", "-9..9", planeForms});
    // T = 9 agrees with -(-10 + 1), so the range of U is the one thing wrong and the message must
    // name it.
    row("index -10 of four", hexagonal + "--uvw -10,1,9,0", {"--uvw", "U -10", "-9..9"});
    // Twenty digits overflow even a 64-bit integer. The failed conversion still has to end in the
    // message about the range.
    row("index beyond every number", "--hkl 1,0,99999999999999999999", {"--hkl", "L", "-9..9"});
    row("a decimal", "--hkl 1.5,0,0", {"--hkl", "H '1.5'", "whole"});
    row("a letter", "--uvw 1,x,0", {"--uvw", "V 'x'", "whole", directionForms});
    // Two commas in a row make an empty value that counts as K; skipping it would leave two
    // indices and a misleading message.
    row("an empty index", "--hkl 1,,0", {"--hkl", "K ''", "whole"});
    row("two values", "--hkl 1,0", {"--hkl", "'1,0'", "2 values", planeForms});
    row("five values", "--uvw 1,0,0,0,0", {"--uvw", "5 values", directionForms});
    row("semicolons", "--hkl 1;1;1", {"--hkl", "'1;1;1'", planeForms});
    row("no value", "--uvw", {"--uvw", "needs a value", directionForms});
    // The symbol without its minus sign is not corrected silently; the message lists the accepted
    // symbols from 1 to m-3m.
    row("an unknown point group", "--point-group m3m",
        {"--point-group", "'m3m'", "1, -1, 2, m, 2/m", "-43m, m-3m"});
    row("a point group in capitals", "--point-group 6/MMM", {"--point-group", "'6/MMM'"});
    row("a point group's Schoenflies name", "--point-group Oh", {"--point-group", "'Oh'"});
    row("m-3m on a tetragonal cell", "--point-group m-3m --cell 50,50,60,90,90,90",
        {"--point-group: m-3m needs a cubic cell (a = b = c, α = β = γ = 90°), not a "
         "tetragonal one"});
    row("6/mmm on the start cube", "--point-group 6/mmm",
        {"--point-group", "6/mmm needs " + hexagonalCell, "not a cubic one"});
    // In hexagonal or in rhombohedral axes a trigonal group fits, so the message has to offer both
    // cells.
    row("-3m on a tetragonal cell", "--cell 40,40,60,90,90,90 --point-group -3m",
        {"--point-group",
         "-3m needs " + hexagonalCell + " or a rhombohedral cell (a = b = c, α = β = γ)"});
    row("4/mmm on an orthorhombic cell", "--point-group 4/mmm --cell 40,50,60,90,90,90",
        {"--point-group", "4/mmm needs a tetragonal cell (a = b, α = β = γ = 90°)",
         "not an orthorhombic one"});
    row("mmm on a hexagonal cell", hexagonal + "--point-group mmm",
        {"--point-group", "mmm needs an orthorhombic cell (α = β = γ = 90°)"});
    row("2/m on a triclinic cell", "--cell 40,50,60,80,100,110 --point-group 2/m",
        {"--point-group", "2/m needs a monoclinic cell", "not a triclinic one"});
    // With two different groups neither wins by its position; both are quoted so the user can see
    // which one to drop.
    row("two point groups", "--point-group m-3m --point-group 432",
        {"--point-group", "twice", "'m-3m'", "'432'"});
}

void TestCommandLine::badFamiliesAndGroups()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, words);
    QString error;
    const std::optional<StartOptions> options = read(arguments, error);
    // An accepted row has no error to print, so the failure shows the arguments instead.
    QVERIFY2(!options, qPrintable(QStringLiteral("accepted: %1").arg(arguments.join(' '))));
    for (const QString &word : words)
        QVERIFY2(error.contains(word),
                 qPrintable(QStringLiteral("expected \"%1\" in: %2").arg(word, error)));
    QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));
}

STEREON_TEST(TestCommandLine, None);
#include "tst_command_line.moc"
