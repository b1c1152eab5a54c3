// SPDX-License-Identifier: MIT
// The saved state: the file's text for known states, states read back exactly,
// every invalid file refused with one line naming the field, and files written
// whole or not at all.
#include "FileSizeLimit.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "base/Texts.h"
#include "figure/FigureTexts.h"
#include "io/StateFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <sys/resource.h>
#include <utility>

// Checks the text form of a saved state in both directions: states are turned into JSON with
// stateJson and back with readState, then through real files with writeState and loadState. Most
// rows begin from StartJson, the file of a default SavedState, and change it either as a JSON tree
// with startEdited or as raw text where the exact characters matter. A _data slot fills a table
// and the slot of the same name runs once per row, so the tests share constants and helpers but no
// changing state. Accepted input is compared as a whole SavedState; refused input must give no
// state and a one-line message. The metatype declarations let the two state types travel as table
// columns.
Q_DECLARE_METATYPE(SavedState)
Q_DECLARE_METATYPE(TextureState)

namespace
{

// The file of the state every control starts with.
const QByteArray StartJson = R"({
    "format": "stereon-state",
    "version": 2,
    "cell": {
        "a": 50,
        "b": 50,
        "c": 50,
        "alpha": 90,
        "beta": 90,
        "gamma": 90
    },
    "construction": "designed",
    "crystal": null,
    "orientation": {
        "phi1": 0,
        "Phi": 0,
        "phi2": 0
    },
    "plane": {
        "shown": false,
        "family": "111",
        "familyShown": true,
        "kept": {
            "111": 1,
            "110": 1,
            "100": 1
        }
    },
    "families": [],
    "pointGroup": null,
    "chosen": null,
    "companion": false,
    "figure": {
        "net": "wulff",
        "oppositeEnds": true,
        "hemisphere": "both"
    },
    "poleFigure": false,
    "lightView": false,
    "texture": null,
    "language": "polish"
}
)";

// A turned triclinic cell built exactly, with two families, a point group and
// a chosen member, the other family and plane shown, every switch turned.
SavedState triclinicState()
{
    // Nearly every field differs from its default, so a key that is not written, or is written but
    // not read, shows up as a difference. A field added to SavedState should get a value other
    // than its default here and a line in TriclinicJson.
    SavedState state;
    CrystalInputs &in = state.inputs;
    in.cell = {40, 50, 60, 70, 80, 100};
    // The angles test the digits written. 0.1 + 0.2 is not the double 0.3 and needs
    // 0.30000000000000004 to come back the same. Doubles near 360 lie about 5.7e-14 apart, so
    // 359.99999999999994 is the last one below 360 and would become the refused 360 if it were
    // rounded.
    in.euler = {54.7356, 0.1 + 0.2, 359.99999999999994};
    in.construction = Construction::Exact;
    in.showPlane = true;
    in.family = 2;
    // The numbers stand in the order {111}, {110}, {100}, and the file names each under "kept": 8,
    // 6 and 3. The family 2 chosen above is therefore the one written as "110". Three different
    // numbers make a swapped pair visible.
    in.numbers = {8, 6, 3};
    // The last two values of a family are whether it is shown and whether it is labelled. The
    // first family leaves the label value to its default, which the file writes as true, while the
    // second turns both off.
    in.families = {{PoleKind::Plane, {1, -2, 3}, std::nullopt, true},
                   {PoleKind::Direction, {0, 1, -1}, std::nullopt, false, false}};
    in.pointGroup = PointGroup::Ci;
    // Both places count from 0. Under -1 the family of (1 -2 3) has two members, the plane's pole
    // and its opposite, so member 1 is the last that the reader would take here.
    in.chosen = PoleChoice{0, 1};
    in.companion = true;
    state.net = Net::EqualArea;
    state.oppositeEnds = false;
    state.hemisphere = Hemisphere::Lower;
    in.familyShown = false;
    state.english = true;
    state.poleFigure = true;
    state.lightView = true;
    return state;
}

// Compared byte for byte with what stateJson gives, so the order of keys, the indentation, the
// indices kept on one line and the final line break are all part of the test. A change of layout
// has to be made in StartJson and HexagonalJson as well.
const QByteArray TriclinicJson = R"({
    "format": "stereon-state",
    "version": 2,
    "cell": {
        "a": 40,
        "b": 50,
        "c": 60,
        "alpha": 70,
        "beta": 80,
        "gamma": 100
    },
    "construction": "exact",
    "crystal": null,
    "orientation": {
        "phi1": 54.7356,
        "Phi": 0.30000000000000004,
        "phi2": 359.99999999999994
    },
    "plane": {
        "shown": true,
        "family": "110",
        "familyShown": false,
        "kept": {
            "111": 8,
            "110": 6,
            "100": 3
        }
    },
    "families": [
        {
            "kind": "plane",
            "indices": [1, -2, 3],
            "shown": true,
            "labels": true
        },
        {
            "kind": "direction",
            "indices": [0, 1, -1],
            "shown": false,
            "labels": false
        }
    ],
    "pointGroup": "-1",
    "chosen": {
        "family": 0,
        "member": 1
    },
    "companion": true,
    "figure": {
        "net": "schmidt",
        "oppositeEnds": false,
        "hemisphere": "lower"
    },
    "poleFigure": true,
    "lightView": true,
    "texture": null,
    "language": "english"
}
)";

// A hexagonal cell with families given in four indices: (1 0 -1 2), which is
// (1 0 2), and [2 -1 -1 0], which is [3 0 0] reduced to [1 0 0].
SavedState hexagonalState()
{
    // A cell with a = b and angles 90, 90, 120 is what permits four indices; the reader refuses
    // them on the cubic start cell. The cell has to change together with the families and the
    // point group below.
    SavedState state;
    CrystalInputs &in = state.inputs;
    in.cell = {40, 40, 60, 90, 90, 120};
    in.euler = {0, 90, 30.25};
    in.family = 3;
    in.numbers = {1, 1, 6};
    // Each family holds the reduced three indices and the four as given. For a plane the third of
    // the four is dropped: (1 0 -1 2) gives (1 0 2). For a direction the third is subtracted from
    // the first two: [2 -1 -1 0] gives 2+1 = 3, -1+1 = 0 and 0, so [3 0 0], then [1 0 0]. Reading
    // must work out the same three again, or the states compare unequal.
    in.families = {{PoleKind::Plane, {1, 0, 2}, FourIndices{1, 0, -1, 2}, true},
                   {PoleKind::Direction, {1, 0, 0}, FourIndices{2, -1, -1, 0}, true}};
    in.pointGroup = PointGroup::D3h;
    // The second family's third member, counting from 0. The threefold axis of -6m2 alone turns [1
    // 0 0] into three different directions, so place 2 exists.
    in.chosen = PoleChoice{1, 2};
    return state;
}

// The families carry the four indices and not the reduced three, so the reader has to derive the
// three by itself. The number 6 for "100" is the top of that family's range.
const QByteArray HexagonalJson = R"({
    "format": "stereon-state",
    "version": 2,
    "cell": {
        "a": 40,
        "b": 40,
        "c": 60,
        "alpha": 90,
        "beta": 90,
        "gamma": 120
    },
    "construction": "designed",
    "crystal": null,
    "orientation": {
        "phi1": 0,
        "Phi": 90,
        "phi2": 30.25
    },
    "plane": {
        "shown": false,
        "family": "100",
        "familyShown": true,
        "kept": {
            "111": 1,
            "110": 1,
            "100": 6
        }
    },
    "families": [
        {
            "kind": "plane",
            "indices": [1, 0, -1, 2],
            "shown": true,
            "labels": true
        },
        {
            "kind": "direction",
            "indices": [2, -1, -1, 0],
            "shown": true,
            "labels": true
        }
    ],
    "pointGroup": "-6m2",
    "chosen": {
        "family": 1,
        "member": 2
    },
    "companion": false,
    "figure": {
        "net": "wulff",
        "oppositeEnds": true,
        "hemisphere": "both"
    },
    "poleFigure": false,
    "lightView": false,
    "texture": null,
    "language": "polish"
}
)";

// A value that removes a key in edited().
const QJsonValue Missing(QJsonValue::Undefined);

// Works by recursion on copies: each level changes its own copy of the object and returns it, and
// the caller stores the result back under its key. The path must hold at least one key, since the
// first is taken without a check.
QJsonObject edited(QJsonObject object, QStringList path, const QJsonValue &value)
{
    // Taking the key off shortens the path, which is what ends the recursion. For "cell.a" the
    // first call takes "cell" and passes on "a"; the second finds the path empty and sets the
    // value.
    const QString key = path.takeFirst();
    if (!path.isEmpty())
        object[key] = edited(object[key].toObject(), path, value);
    else if (value.isUndefined())
        object.remove(key);
    else
        object[key] = value;
    // The result has to be used: the caller's object is untouched, as it was passed by value. A
    // step on the path that is absent or not an object counts as an empty object, so an edit below
    // it creates the object.
    return object;
}

// The start file with each key at a path such as "cell.alpha" set to its
// value (or removed, for Missing).
QByteArray startEdited(std::initializer_list<std::pair<const char *, QJsonValue>> changes)
{
    // Parsed afresh on each call, so no row sees the changes of another.
    QJsonObject object = QJsonDocument::fromJson(StartJson).object();
    // Changes are made in the order given, and a later one may reach into what an earlier one put
    // there. The texture rows depend on this: they first replace the null "texture" with a whole
    // object and then spoil one value inside it. A dot always parts two keys, so a key that itself
    // holds a dot cannot be reached.
    for (const auto &[path, value] : changes)
        object = edited(object, QString::fromLatin1(path).split(QLatin1Char('.')), value);
    // QJsonDocument writes the keys in sorted order and with its own layout, so this text differs
    // from StartJson even with no changes. It serves as input to the reader and not for comparing
    // texts or counting lines.
    return QJsonDocument(object).toJson();
}

// A family as the file holds it.
QJsonObject family(const char *kind, const QJsonArray &indices)
{
    // There is no "labels" key here, so a family made this way also stands for files written
    // without it and is read as labelled. Tests of that key add it themselves.
    return {{QStringLiteral("kind"), QLatin1String(kind)},
            {QStringLiteral("indices"), indices},
            {QStringLiteral("shown"), true}};
}

QJsonObject choice(int family, int member)
{
    // Nothing is checked, so that rows can ask for places that do not exist, such as member -1 or
    // member 6 of 6.
    return {{QStringLiteral("family"), family}, {QStringLiteral("member"), member}};
}

// What a failure message shows of a state: its file's text, or "nothing".
QByteArray described(const std::optional<SavedState> &state)
{
    // The empty case is handled because the checks build their message from a result that may hold
    // no state.
    return state ? stateJson(*state) : QByteArray("nothing");
}

QByteArray mismatch(const SavedState &expected, const std::optional<SavedState> &found)
{
    // A state's text ends with a line break, so "found" starts on a line of its own. The message
    // shows states as their files, so a difference in something the file does not hold fails the
    // check without being visible here.
    return "expected\n" + described(expected) + "found\n" + described(found);
}

} // namespace

// Qt Test calls the slot ending in _data first and then its partner once for each row, pairing
// them by name alone, so renaming one means renaming the other. As the class is declared in a
// source file with Q_OBJECT, its generated code is included at the end, after the declaration.
class TestStateFile : public QObject
{
    Q_OBJECT

private slots:
    void textOfKnownStates_data();
    void textOfKnownStates();
    void version1StatesStillOpen_data();
    void version1StatesStillOpen();
    void statesReadBackExactly_data();
    void statesReadBackExactly();
    void acceptedAtTheLimits_data();
    void acceptedAtTheLimits();
    void familyLabelsMissingAreShown_data();
    void familyLabelsMissingAreShown();
    void lightViewMissingIsDark_data();
    void lightViewMissingIsDark();
    void textureKept_data();
    void textureKept();
    void invalidFilesRefused_data();
    void invalidFilesRefused();
    void writingIsWholeOrNothing_data();
    void writingIsWholeOrNothing();
    void unreadableFilesRefused_data();
    void unreadableFilesRefused();
};

void TestStateFile::textOfKnownStates_data()
{
    // The column's name and type must match the QFETCH in the test, and the values of a row must
    // follow the order of the columns. A mismatch is found only when the test runs, not by the
    // compiler.
    QTest::addColumn<SavedState>("state");
    QTest::addColumn<QByteArray>("json");
    // Ties the default values of SavedState to the start file: changing a default breaks this row
    // until StartJson is changed too.
    QTest::newRow("start") << SavedState{} << StartJson;
    QTest::newRow("triclinic") << triclinicState() << TriclinicJson;
    QTest::newRow("hexagonal, four indices") << hexagonalState() << HexagonalJson;
}

// The file holds every key in its place, the doubles with the digits that read
// back as the same double, the families' indices as they were given.
void TestStateFile::textOfKnownStates()
{
    QFETCH(SavedState, state);
    QFETCH(QByteArray, json);
    // The text is compared first, and the expected text rather than the produced one is then read
    // back. Writer and reader are thus each held to the same fixed text and cannot agree on a
    // shared mistake.
    QCOMPARE(stateJson(state), json);
    QString error;
    const std::optional<SavedState> read = readState(json, error);
    // This check returns from the test on failure, so the optional is not dereferenced below when
    // it is empty.
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(*read == state, mismatch(state, read).constData());
}

void TestStateFile::version1StatesStillOpen_data()
{
    // Borrows the rows of the other test, so a state added there is tried here too. Such a state
    // must have no crystal, since the conversion to version 1 removes only the exact line with
    // null.
    textOfKnownStates_data();
}

// A file of version 1, written before a crystal was kept, opens as the state it held.
void TestStateFile::version1StatesStillOpen()
{
    QFETCH(SavedState, state);
    QFETCH(QByteArray, json);
    QByteArray old = json;
    // Both replacements depend on the exact spacing of the constants, down to the four spaces
    // before "crystal" and its line break. Nothing is reported when a pattern is not found.
    old.replace("\"version\": 2,", "\"version\": 1,").replace("    \"crystal\": null,\n", "");
    // Makes sure that the replacements took effect. Without this a change of layout would leave a
    // version 2 file, which reads back equally well, and the test would pass without trying
    // version 1.
    QVERIFY(!old.contains("crystal") && old.contains("\"version\": 1,"));
    QString error;
    const std::optional<SavedState> read = readState(old, error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(*read == state, mismatch(state, read).constData());
}

void TestStateFile::statesReadBackExactly_data()
{
    QTest::addColumn<SavedState>("state");
    QTest::newRow("start") << SavedState{};
    QTest::newRow("triclinic, exact, turned") << triclinicState();
    QTest::newRow("hexagonal, four indices") << hexagonalState();
    SavedState awkward;
    // 1e-300 is lost if written with a fixed number of decimals, and 100/3 has no finite decimal
    // or binary form, so it comes back equal only when enough digits are written.
    awkward.inputs.euler = {1e-300, 359.99999999999994, 100.0 / 3.0};
    awkward.inputs.showPlane = true;
    QTest::newRow("awkward doubles") << awkward;
    SavedState last;
    // The first is the largest double below the excluded 360, the second the smallest positive
    // double, just above the included 0, and the third the next double above 180. Rounding any of
    // them changes the state, and rounding the first makes it invalid.
    last.inputs.euler = {std::nextafter(360.0, 0.0), 4.9e-324, 180.00000000000003};
    last.net = Net::EqualArea;
    last.poleFigure = true;
    QTest::newRow("the doubles next to the limits") << last;
}

// Written to a file over an old one and loaded again, a state comes back equal,
// every double bit for bit; the file holds its text and nothing else is left.
void TestStateFile::statesReadBackExactly()
{
    QFETCH(SavedState, state);
    QString error;
    // The trip through text alone comes first, so a failure here points at the format and one
    // further down at the handling of files.
    const std::optional<SavedState> read = readState(stateJson(state), error);
    QVERIFY2(read && *read == state, (mismatch(state, read) + error.toUtf8()).constData());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lecture.json"));
    // The old file is longer than any of the states' texts, so a write over it that did not cut it
    // would leave some x's at the end and fail the comparison of contents.
    writeFile(path, QByteArray(5000, 'x'));
    const QString failure = writeState(path, state);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(contentsOf(path), stateJson(state));
    // The folder holds just the target afterwards, so a helper file used while writing may not
    // stay behind.
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("lecture.json")});
    const std::optional<SavedState> loaded = loadState(path, error);
    QVERIFY2(loaded && *loaded == state, (mismatch(state, loaded) + error.toUtf8()).constData());
}

void TestStateFile::acceptedAtTheLimits_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<SavedState>("state");

    // Both ends of the edges' range 20..60 and of the angles' range 20..160 appear. Each value is
    // held against its own range only: beta 160 is more than alpha and gamma together, 20 + 20,
    // and the file is still to be taken.
    SavedState limits;
    limits.inputs.cell = {20, 60, 20, 20, 160, 20};
    limits.inputs.euler = {0, 359.999, 0.5};
    // The highest number differs by family: 8 for {111} but 6 for {110} and {100}. One above
    // these, 9 and 7, is refused in the rows for invalid files.
    limits.inputs.numbers = {8, 6, 6};
    QTest::newRow("ranges' ends") << startEdited({{"cell.a", 20},
                                                  {"cell.b", 60},
                                                  {"cell.c", 20},
                                                  {"cell.alpha", 20},
                                                  {"cell.beta", 160},
                                                  {"cell.gamma", 20},
                                                  {"orientation.phi1", 0},
                                                  {"orientation.Phi", 359.999},
                                                  {"orientation.phi2", 0.5},
                                                  {"plane.kept.111", 8},
                                                  {"plane.kept.110", 6},
                                                  {"plane.kept.100", 6}})
                                  << limits;

    // {100} under m-3m (the cubic cell's own group) has six members.
    SavedState lastMember;
    lastMember.inputs.families = {{PoleKind::Plane, {1, 0, 0}, std::nullopt, true}};
    // Places count from 0, so 5 is the last of six. The file's point group is null, and the count
    // then comes from the cell's own group; place 6 is refused for the same family further down.
    lastMember.inputs.chosen = PoleChoice{0, 5};
    QTest::newRow("the last member")
        << startEdited(
               {{"families", QJsonArray{family("plane", {1, 0, 0})}}, {"chosen", choice(0, 5)}})
        << lastMember;

    // The unknown key inside a family has to be added before the family goes into the array,
    // because a dotted path cannot reach an array's element.
    QJsonObject extraFamily = family("direction", {1, 1, 1});
    extraFamily[QStringLiteral("colour")] = QStringLiteral("red");
    SavedState extra;
    extra.inputs.families = {{PoleKind::Direction, {1, 1, 1}, std::nullopt, true}};
    // Numbers as JSON writes them, and number-like text inside strings.
    SavedState written;
    // 1.5e1 is 15 and 5E-1 is 0.5, so a small e, a capital E and a negative exponent are all
    // tried.
    written.inputs.euler = {15, 0.5, 0};
    // Edited as text, because a JSON tree would keep only the values and write the numbers again
    // in its own form.
    QByteArray json = StartJson;
    json.replace("\"phi1\": 0,", "\"phi1\": 1.5e1,").replace("\"Phi\": 0,", "\"Phi\": 5E-1,");
    // The check for malformed numbers must skip strings and know their escapes. If it took the
    // escaped quote for the end of the string, the 01 after it would look like a number with a
    // leading zero and a valid file would be refused.
    json.replace("\"a\": 50,", "\"a\": 50, \"note\": \"30. or .5 or \\\" 01\",");
    QTest::newRow("JSON's numbers, number-like text in strings") << json << written;
    // Files written before the family could be hidden and the hemisphere chosen.
    QTest::newRow("no familyShown, no hemisphere")
        << startEdited({{"plane.familyShown", Missing}, {"figure.hemisphere", Missing}})
        << SavedState{};
    // Together with the default "both" and the "lower" of the triclinic state, this covers the
    // three values the key takes.
    SavedState upper;
    upper.hemisphere = Hemisphere::Upper;
    QTest::newRow("the upper hemisphere")
        << startEdited({{"figure.hemisphere", QStringLiteral("upper")}}) << upper;
    // Unknown keys are put at the top, in the cell, among the kept numbers, in the figure and in a
    // family. The expected state differs from the default by the family alone, so "112" under
    // "kept" must not disturb the three known numbers.
    QTest::newRow("unknown keys ignored")
        << startEdited({{"note", QStringLiteral("the first lecture")},
                        {"cell.comment", 1},
                        {"plane.kept.112", 3},
                        {"figure.zoom", QJsonArray{1, 2}},
                        {"families", QJsonArray{extraFamily}}})
        << extra;
}

// Every value at the ends of its range is taken, and keys the format does not
// have are ignored.
void TestStateFile::acceptedAtTheLimits()
{
    QFETCH(QByteArray, json);
    QFETCH(SavedState, state);
    QString error;
    const std::optional<SavedState> read = readState(json, error);
    QVERIFY2(read, qPrintable(error));
    // Comparing the whole state, not just the edited fields, also shows that a value at its limit
    // was not clamped and did not spill into another field.
    QVERIFY2(*read == state, mismatch(state, read).constData());
}

void TestStateFile::familyLabelsMissingAreShown_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("labelled");
    QJsonObject withLabels = family("plane", {1, 0, 0});
    withLabels.remove(QStringLiteral("labels"));
    QTest::newRow("missing: a file written before the key")
        << startEdited({{"families", QJsonArray{withLabels}}}) << true;
    // The same object is changed again for each row. That is possible because startEdited turns it
    // into text at once, so earlier rows keep what they were given.
    withLabels.insert(QStringLiteral("labels"), false);
    QTest::newRow("false") << startEdited({{"families", QJsonArray{withLabels}}}) << false;
    withLabels.insert(QStringLiteral("labels"), true);
    QTest::newRow("true") << startEdited({{"families", QJsonArray{withLabels}}}) << true;
}

// A family's labels are kept under "labels"; a family without the key, in a
// file of the same version, has its labels.
void TestStateFile::familyLabelsMissingAreShown()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, labelled);
    QString error;
    const std::optional<SavedState> read = readState(json, error);
    QVERIFY2(read, qPrintable(error));
    // Checked before the element is read, as indexing an empty vector is undefined. The explicit
    // std::size_t is there because QCOMPARE wants the same type on both sides.
    QCOMPARE(read->inputs.families.size(), std::size_t(1));
    QCOMPARE(read->inputs.families[0].labelled, labelled);
}

void TestStateFile::lightViewMissingIsDark_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("light");
    QTest::newRow("missing: a file written before the key")
        << startEdited({{"lightView", Missing}}) << false;
    QTest::newRow("false") << startEdited({{"lightView", false}}) << false;
    QTest::newRow("true") << startEdited({{"lightView", true}}) << true;
}

// The view's light background is kept under "lightView"; a file without the
// key, of the same version, opens with the view on black.
void TestStateFile::lightViewMissingIsDark()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, light);
    QString error;
    const std::optional<SavedState> read = readState(json, error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->lightView, light);
    // A default state with this one field set: the comparison shows that leaving out or setting
    // "lightView" changes nothing else in what is read.
    SavedState expected;
    expected.lightView = light;
    QVERIFY2(*read == expected, mismatch(expected, read).constData());
}

void TestStateFile::textureKept_data()
{
    QTest::addColumn<TextureState>("texture");
    // A texture made from a spec, with a count and a seed. Each value differs from those beside it
    // and lies inside its range, such as a half-width of 7.5 within 1..30 and contours that rise,
    // because the reader would refuse it otherwise.
    TextureState generated;
    generated.source.spec = QStringLiteral("copper:2:8,s,random:0.5");
    generated.source.count = 250000;
    generated.source.seed = 7;
    generated.family = {1, 1, 0};
    generated.halfWidth = 7.5;
    generated.contours = {0.5, 1, 3};
    generated.net = Net::EqualAngle;
    generated.lower = true;
    generated.shown = true;
    QTest::newRow("generated") << generated;
    TextureState scan;
    // The space and the letter outside ASCII check that a path survives the JSON text and its
    // encoding. The file need not exist: reading a state does not open the scan.
    scan.source.path = QStringLiteral("scans/nickel ü.ang");
    scan.source.phase = 2;
    QTest::newRow("a scan's phase") << scan;
    // A phase that is not set must come back as not set, rather than as some number. The row above
    // keeps its phase 2, since a row stores a copy.
    scan.source.phase.reset();
    QTest::newRow("a scan's most indexed phase") << scan;
}

// The texture window's settings are kept under "texture" and read back as
// they were; a file without the key has none.
void TestStateFile::textureKept()
{
    QFETCH(TextureState, texture);
    SavedState state;
    state.texture = texture;
    QString error;
    const std::optional<SavedState> read = readState(stateJson(state), error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(*read == state, mismatch(state, read).constData());
    // An absent key is accepted and means the same as the null that the start file writes: no
    // texture.
    const std::optional<SavedState> without = readState(startEdited({{"texture", Missing}}), error);
    QVERIFY2(without && !without->texture, qPrintable(error));
}

// Except in the rows about JSON itself, each file is valid but for one fault, so the message can
// only be about the field meant. The rows follow the order of the file's keys roughly; the first
// text pins the start of the line, the second a part of what follows.
void TestStateFile::invalidFilesRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("says");  // how the line starts: the field and what it holds
    QTest::addColumn<QString>("takes"); // what the rest of the line holds

    const QString notJson = QStringLiteral("a saved state is a JSON object");
    // Cut just before "plane", the text ends after a comma with its outer object still open.
    QTest::newRow("truncated") << StartJson.left(StartJson.indexOf("\"plane\"")) << "not JSON ("
                               << notJson;
    QTest::newRow("empty") << QByteArray() << "not JSON (" << notJson;
    QTest::newRow("text") << QByteArray("stereon") << "not JSON (" << notJson;
    QTest::newRow("an array") << QByteArray("[1, 2]\n") << "a JSON array" << notJson;
    // Numbers JSON does not allow, though lenient readers take them: refused as not
    // JSON, naming the number and its line (counted here in the text).
    const auto edited = [](const char *from, const char *to) {
        // Returns the changed text with the line on which the change begins. For "a": 50 four line
        // breaks come before it, so the line is 5. Only the first occurrence is replaced, and the
        // pattern must be in StartJson, since a search that fails gives no usable position.
        QByteArray json = StartJson;
        const qsizetype at = json.indexOf(from);
        json.replace(at, qsizetype(std::strlen(from)), to);
        return std::pair(json, QString::number(json.left(at).count('\n') + 1));
    };
    const auto numberRow = [&](const char *name, const char *from, const char *to,
                               const char *number) {
        // The file and the expected line number come from the same edit, so these rows stay right
        // when lines are added to StartJson.
        const auto [json, line] = edited(from, to);
        QTest::newRow(name) << json
                            << QStringLiteral("not JSON (the number '%1' on line %2:")
                                   .arg(QLatin1String(number), line)
                            << notJson;
    };
    numberRow("a point with no digit after it", "\"a\": 50,", "\"a\": 30.,", "30.");
    numberRow("a point with no digit before it", "\"phi1\": 0,", "\"phi1\": .5,", ".5");
    numberRow("a minus and a point", "\"phi2\": 0\n", "\"phi2\": -.5\n", "-.5");
    numberRow("a point before the exponent", "\"Phi\": 0,", "\"Phi\": 1.e1,", "1.e1");
    // Numbers the reader refuses itself: still one line naming the line.
    const auto refusedRow = [&](const char *name, const char *from, const char *to) {
        // The line number is looked for in the rest of the message and not at its start, because
        // other words may stand between the opening bracket and the place.
        const auto [json, line] = edited(from, to);
        QTest::newRow(name) << json << QStringLiteral("not JSON (")
                            << QStringLiteral("on line %1, at byte").arg(line);
    };
    refusedRow("a leading zero", "\"gamma\": 90", "\"gamma\": 090");
    refusedRow("a leading plus", "\"version\": 2,", "\"version\": +2,");
    // Puts the bad number deep inside an array within an object, so the search for such numbers
    // has to cover the whole text and not just the values at known keys.
    numberRow("in a family's indices", "\"families\": []",
              "\"families\": [{\"kind\": \"plane\", "
              "\"indices\": [1, 0., 0], \"shown\": true}]",
              "0.");

    const QString format = QStringLiteral("\"stereon-state\"");
    QTest::newRow("format missing")
        << startEdited({{"format", Missing}}) << "format: missing" << format;
    QTest::newRow("format of another file")
        << startEdited({{"format", QStringLiteral("stereon-figure")}})
        << "format: got the text 'stereon-figure'" << format;
    // The name holds a real line break, which the message must show as a backslash and an n.
    // Printed as it is, it would split the message into two lines.
    QTest::newRow("format with a line break")
        << startEdited({{"format", QStringLiteral("stereon\nstate")}})
        << "format: got the text 'stereon\\nstate'" << format;
    QTest::newRow("lightView as text")
        << startEdited({{"lightView", QStringLiteral("yes")}}) << "lightView: got the text 'yes'"
        << "true or false";
    // A valid texture from which each row below spoils one value. It has to stay valid as a whole,
    // or those rows would report a different field.
    const QJsonObject texture{
        {QStringLiteral("source"), QJsonObject{{QStringLiteral("spec"), QStringLiteral("cube")},
                                               {QStringLiteral("count"), 1000},
                                               {QStringLiteral("seed"), 1}}},
        {QStringLiteral("family"), QJsonArray{1, 1, 1}},
        {QStringLiteral("halfWidth"), 5},
        {QStringLiteral("contours"), QJsonArray{}},
        {QStringLiteral("net"), QStringLiteral("schmidt")},
        {QStringLiteral("hemisphere"), QStringLiteral("upper")},
        {QStringLiteral("shown"), false}};
    QTest::newRow("texture, a spec of no component")
        << startEdited({{"texture", texture}, {"texture.source.spec", QStringLiteral("cubic")}})
        << "texture.source.spec: got the text 'cubic'"
        << "a texture as --texture takes it";
    QTest::newRow("texture, half-width 0")
        << startEdited({{"texture", texture}, {"texture.halfWidth", 0}})
        << "texture.halfWidth: got 0"
        << "degrees 1..30";
    // The message names the number that breaks the rise, here the 1 after the 2, and not the whole
    // array.
    QTest::newRow("texture, contours falling")
        << startEdited({{"texture", texture}, {"texture.contours", QJsonArray{2, 1}}})
        << "texture.contours: got 1"
        << "rising numbers";
    QTest::newRow("texture, count 0")
        << startEdited({{"texture", texture}, {"texture.source.count", 0}})
        << "texture.source.count: got 0"
        << "a whole number 1..10000000";
    QTest::newRow("texture, a hemisphere of neither")
        << startEdited({{"texture", texture}, {"texture.hemisphere", QStringLiteral("both")}})
        << "texture.hemisphere: got the text 'both'"
        << "\"upper\" or \"lower\"";
    // A higher version gets its own message, unlike 0, a missing version or a text, which are told
    // the range 1..2. The user can then tell a newer file from a damaged one.
    QTest::newRow("version 3") << startEdited({{"version", 3}})
                               << "version: 3 is written by a later version"
                               << "reads version 2";
    QTest::newRow("version missing") << startEdited({{"version", Missing}}) << "version: missing"
                                     << "it takes a version 1..2";
    QTest::newRow("version 0") << startEdited({{"version", 0}}) << "version: got 0"
                               << "it takes a version 1..2";
    QTest::newRow("version as text")
        << startEdited({{"version", QStringLiteral("1")}}) << "version: got the text '1'"
        << "it takes a version 1..2";

    const QString edge = QStringLiteral("it takes a whole number 20..60");
    const QString angle = QStringLiteral("it takes a whole number of degrees 20..160");
    QTest::newRow("cell missing") << startEdited({{"cell", Missing}}) << "cell: missing"
                                  << "alpha, beta, gamma";
    QTest::newRow("cell an array")
        << startEdited({{"cell", QJsonArray{50, 50, 50, 90, 90, 90}}}) << "cell: got an array"
        << "alpha, beta, gamma";
    // 61 and 19 are the first whole numbers outside 20..60, whose ends are accepted in the rows
    // for the limits. Together they fix the range exactly.
    QTest::newRow("a above 60") << startEdited({{"cell.a", 61}}) << "cell.a: got 61" << edge;
    QTest::newRow("b below 20") << startEdited({{"cell.b", 19}}) << "cell.b: got 19" << edge;
    QTest::newRow("c not whole") << startEdited({{"cell.c", 50.5}}) << "cell.c: got 50.5" << edge;
    QTest::newRow("alpha above 160")
        << startEdited({{"cell.alpha", 161}}) << "cell.alpha: got 161" << angle;
    QTest::newRow("beta as text") << startEdited({{"cell.beta", QStringLiteral("90")}})
                                  << "cell.beta: got the text '90'" << angle;
    QTest::newRow("gamma missing")
        << startEdited({{"cell.gamma", Missing}}) << "cell.gamma: missing" << angle;

    QTest::newRow("construction unknown")
        << startEdited({{"construction", QStringLiteral("Exact")}})
        << "construction: got the text 'Exact'"
        << "it takes \"designed\" or \"exact\"";

    const QString degrees = QStringLiteral("it takes a number of degrees from 0 to below 360");
    QTest::newRow("orientation missing")
        << startEdited({{"orientation", Missing}}) << "orientation: missing"
        << "phi1, Phi and phi2";
    // The range includes 0 but not 360, so the angle is not wrapped round to 0; it is refused.
    QTest::newRow("phi1 360") << startEdited({{"orientation.phi1", 360}})
                              << "orientation.phi1: got 360" << degrees;
    QTest::newRow("Phi negative") << startEdited({{"orientation.Phi", -0.5}})
                                  << "orientation.Phi: got -0.5" << degrees;
    QTest::newRow("phi2 null") << startEdited({{"orientation.phi2", QJsonValue::Null}})
                               << "orientation.phi2: got null" << degrees;

    QTest::newRow("plane missing") << startEdited({{"plane", Missing}}) << "plane: missing"
                                   << "shown, family and kept";
    // A number does not stand for a truth value: 1 is refused where true is wanted.
    QTest::newRow("plane shown a number")
        << startEdited({{"plane.shown", 1}}) << "plane.shown: got 1"
        << "it takes true or false";
    const QString families = QStringLiteral("it takes \"111\", \"110\" or \"100\"");
    QTest::newRow("plane family unknown") << startEdited({{"plane.family", QStringLiteral("112")}})
                                          << "plane.family: got the text '112'" << families;
    QTest::newRow("plane family a number")
        << startEdited({{"plane.family", 111}}) << "plane.family: got 111" << families;
    QTest::newRow("kept missing") << startEdited({{"plane.kept", Missing}}) << "plane.kept: missing"
                                  << "\"111\", \"110\" and \"100\"";
    QTest::newRow("plane 9 of {111}")
        << startEdited({{"plane.kept.111", 9}}) << "plane.kept.111: got 9"
        << "it takes a whole number 1..8";
    QTest::newRow("plane 7 of {110}")
        << startEdited({{"plane.kept.110", 7}}) << "plane.kept.110: got 7"
        << "it takes a whole number 1..6";
    QTest::newRow("plane 0 of {100}")
        << startEdited({{"plane.kept.100", 0}}) << "plane.kept.100: got 0"
        << "it takes a whole number 1..6";

    const QString indices = QStringLiteral("it takes three whole numbers -9..9, not all zero");
    QTest::newRow("families missing") << startEdited({{"families", Missing}}) << "families: missing"
                                      << "it takes an array of families";
    QTest::newRow("families an object")
        << startEdited({{"families", QJsonObject()}}) << "families: got an object"
        << "it takes an array of families";
    // The first family is valid, so the message must count to the second, which is place 1 when
    // counting from 0.
    QTest::newRow("a family a number")
        << startEdited({{"families", QJsonArray{family("plane", {1, 0, 0}), 3}}})
        << "families[1]: got 3"
        << "it takes an object of kind, indices and shown";
    QTest::newRow("kind unknown") << startEdited(
                                         {{"families", QJsonArray{family("zone", {1, 0, 0})}}})
                                  << "families[0].kind: got the text 'zone'"
                                  << "it takes \"plane\" or \"direction\"";
    QTest::newRow("index above 9")
        << startEdited({{"families", QJsonArray{family("plane", {1, 0, 10})}}})
        << "families[0].indices[2]: got 10"
        << "it takes a whole number -9..9";
    QTest::newRow("index not whole")
        << startEdited({{"families", QJsonArray{family("direction", {1, 0.5, 0})}}})
        << "families[0].indices[1]: got 0.5"
        << "it takes a whole number -9..9";
    QTest::newRow("two indices") << startEdited({{"families", QJsonArray{family("plane", {1, 0})}}})
                                 << "families[0].indices: got 2 numbers" << indices;
    QTest::newRow("indices all zero")
        << startEdited({{"families", QJsonArray{family("direction", {0, 0, 0})}}})
        << "families[0].indices: got [0, 0, 0]" << indices;
    // The third of four indices must be minus the sum of the first two: 1 and 0 call for -1, and
    // the file gives 0.
    QTest::newRow("four indices, wrong third")
        << startEdited({{"families", QJsonArray{family("plane", {1, 0, 0, 2})}}})
        << "families[0].indices: got [1, 0, 0, 2], whose third is not -1" << indices;
    // These four indices agree among themselves, -1 being -(1 + 0), and are refused only because
    // the start cell is cubic. The same indices are accepted in HexagonalJson.
    QTest::newRow("four indices on a cubic cell")
        << startEdited({{"families", QJsonArray{family("plane", {1, 0, -1, 2})}}})
        << "families[0].indices: got four, [1, 0, -1, 2], on a cubic cell" << indices;
    // Unlike "labels", which counts as true when absent, "shown" is required in each family.
    QJsonObject unshown = family("plane", {1, 0, 0});
    unshown.remove(QStringLiteral("shown"));
    QTest::newRow("shown missing")
        << startEdited({{"families", QJsonArray{unshown}}}) << "families[0].shown: missing"
        << "it takes true or false";

    // Names are compared as they are written, so m3m without its minus sign is unknown.
    QTest::newRow("point group unknown")
        << startEdited({{"pointGroup", QStringLiteral("m3m")}}) << "pointGroup: got the text 'm3m'"
        << "it takes null or one of 1, -1, 2, m, 2/m";
    // A known group gets a different message from an unknown one, and the list it offers is cut
    // down to the groups that fit the cell. The check therefore needs the cell to have been read.
    QTest::newRow("point group of another cell")
        << startEdited({{"pointGroup", QStringLiteral("6/mmm")}})
        << "pointGroup: got '6/mmm', which does not fit the cubic cell"
        << "it takes null or a group that fits the cell: 1, -1,";
    QTest::newRow("point group missing")
        << startEdited({{"pointGroup", Missing}}) << "pointGroup: missing"
        << "it takes null or one of";

    const QJsonArray oneFamily{family("plane", {1, 0, 0})};
    QTest::newRow("chosen missing")
        << startEdited({{"families", oneFamily}, {"chosen", Missing}}) << "chosen: missing"
        << "it takes null or an object of family and member";
    // With no families there is no place to offer, so the message asks for null instead of giving
    // a range.
    QTest::newRow("chosen with no families")
        << startEdited({{"chosen", choice(0, 0)}}) << "chosen: got an object"
        << "it takes null, as families is empty";
    QTest::newRow("chosen family past the last")
        << startEdited({{"families", oneFamily}, {"chosen", choice(1, 0)}})
        << "chosen.family: got 1"
        << "it takes a place in families, 0..0";
    // The count in the message depends on the families, the point group and the cell together:
    // {100} in the start file's cubic cell has 6 members, giving the places 0..5.
    QTest::newRow("chosen member past the last")
        << startEdited({{"families", oneFamily}, {"chosen", choice(0, 6)}})
        << "chosen.member: got 6"
        << "it takes a place among the 6 members of families[0], 0..5";
    QTest::newRow("chosen member negative")
        << startEdited({{"families", oneFamily}, {"chosen", choice(0, -1)}})
        << "chosen.member: got -1"
        << "0..5";

    QTest::newRow("companion as text")
        << startEdited({{"companion", QStringLiteral("yes")}}) << "companion: got the text 'yes'"
        << "it takes true or false";
    QTest::newRow("figure missing") << startEdited({{"figure", Missing}}) << "figure: missing"
                                    << "net, oppositeEnds and hemisphere";
    QTest::newRow("net unknown") << startEdited({{"figure.net", QStringLiteral("stereographic")}})
                                 << "figure.net: got the text 'stereographic'"
                                 << "it takes \"wulff\" or \"schmidt\"";
    QTest::newRow("opposite ends null") << startEdited({{"figure.oppositeEnds", QJsonValue::Null}})
                                        << "figure.oppositeEnds: got null"
                                        << "it takes true or false";
    QTest::newRow("hemisphere unknown")
        << startEdited({{"figure.hemisphere", QStringLiteral("south")}})
        << "figure.hemisphere: got the text 'south'"
        << "it takes \"both\", \"upper\" or \"lower\"";
    // The key may be left out, as the row without familyShown shows, but if it is there its value
    // must be of the right type and does not fall back to the default.
    QTest::newRow("family shown as text")
        << startEdited({{"plane.familyShown", QStringLiteral("yes")}})
        << "plane.familyShown: got the text 'yes'"
        << "it takes true or false";
    // Not every switch is optional: a missing "poleFigure" is refused, whereas a missing
    // "lightView" is read as false.
    QTest::newRow("pole figure missing")
        << startEdited({{"poleFigure", Missing}}) << "poleFigure: missing"
        << "it takes true or false";
    QTest::newRow("language unknown") << startEdited({{"language", QStringLiteral("german")}})
                                      << "language: got the text 'german'"
                                      << "it takes \"polish\" or \"english\"";
}

// An invalid file gives no state and one line that starts with the field and
// what it holds and says what the field takes.
void TestStateFile::invalidFilesRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, says);
    QFETCH(QString, takes);
    QString error;
    const std::optional<SavedState> read = readState(json, error);
    // The state that was wrongly taken is printed, which shows what the reader made of the bad
    // value.
    QVERIFY2(!read, ("taken: " + described(read)).constData());
    // The three texts go into the message in one call to arg, so a percent sign with a digit
    // inside one of them is not taken for a place to fill.
    QVERIFY2(error.startsWith(says) && error.contains(takes),
             qPrintable(QStringLiteral("expected a line starting \"%1\" and holding \"%2\", "
                                       "found \"%3\"")
                            .arg(says, takes, error)));
    QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));
}

void TestStateFile::writingIsWholeOrNothing_data()
{
    // Written into a folder that holds "old.json" and "locked.json" (read-only)
    // and the folders "folder" and "readonly" (read-only).
    QTest::addColumn<QString>("place");
    // The limit stands in for a disk that fills up: the write begins and then fails part of the
    // way through.
    QTest::addColumn<int>("sizeLimit"); // the bytes any file may grow to while writing; 0: none
    QTest::addColumn<bool>("valid");    // the state is one that reads back
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing/state.json" << 0 << true << "does not exist";
    QTest::newRow("a folder") << "folder" << 0 << true << "is a folder";
    QTest::newRow("a read-only file") << "locked.json" << 0 << true << "not writable";
    QTest::newRow("a read-only folder") << "readonly/state.json" << 0 << true << "not writable";
    // The triclinic state's text is well over 200 bytes, so it cannot be written whole, and the
    // old contents have to survive the attempt.
    QTest::newRow("file size limit") << "old.json" << 200 << true << "";
    // The target is writable here and the refusal comes from the state itself: an edge of 70 is
    // outside 20..60. The reason in brackets is the reader's own message for that field.
    QTest::newRow("a state that does not read back")
        << "old.json" << 0 << false << "the state would not read back (cell.a: got 70;";
}

// A write that cannot be done whole says why in one line naming the file, and
// leaves every file as it was and nothing new behind.
void TestStateFile::writingIsWholeOrNothing()
{
    QFETCH(QString, place);
    QFETCH(int, sizeLimit);
    QFETCH(bool, valid);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.json"));
    const QString locked = dir.filePath(QStringLiteral("locked.json"));
    const QString readOnly = dir.filePath(QStringLiteral("readonly"));
    writeFile(old, "old contents");
    writeFile(locked, "locked contents");
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    // The folder can still be listed and entered, which the checks at the end need, but nothing
    // can be created in it.
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Permission bits do not hold back a superuser, for whom these writes would succeed. Only the
    // rows that rely on them are skipped; the others run for any user.
    if ((place == QLatin1String("locked.json") && QFileInfo(locked).isWritable()) ||
        (place.startsWith(QLatin1String("readonly")) && QFileInfo(readOnly).isWritable()))
        QSKIP("this user may write where others may not");
    // Taken after the set-up is complete and before the write, so any later difference comes from
    // writeState.
    const QStringList before = entries(dir.path());

    SavedState state = triclinicState();
    if (!valid)
        state.inputs.cell.edgeA = 70;
    const QString path = dir.filePath(place);
    QString failure;
    if (sizeLimit > 0) {
        // The limit object lives in this block, around the single write, so that the checks and
        // messages that follow are not written under it.
        const FileSizeLimit limit{rlim_t(sizeLimit)};
        failure = writeState(path, state);
    } else {
        failure = writeState(path, state);
    }
    // The path goes through shownText, as the message is expected to show it, so the comparison
    // also holds for a path with characters that are not shown as they are.
    const QString start = QStringLiteral("cannot write ") + shownText(path) + QStringLiteral(": ");
    QVERIFY2(failure.startsWith(start) && failure.contains(reason),
             qPrintable(QStringLiteral("expected a line starting \"%1\" and holding \"%2\", "
                                       "found \"%3\"")
                            .arg(start, reason, failure)));
    QVERIFY2(!failure.contains(QLatin1Char('\n')), qPrintable(failure));
    // The contents are compared apart from the list of entries, which would look the same if a
    // file had been emptied or overwritten.
    QCOMPARE(contentsOf(old), QByteArray("old contents"));
    QCOMPARE(contentsOf(locked), QByteArray("locked contents"));
    QCOMPARE(entries(dir.path()), before);
    // The two folders are looked into as well, since a helper file left inside them would not
    // appear among the entries of the outer folder.
    QCOMPARE(entries(dir.filePath(QStringLiteral("folder"))), QStringList());
    QCOMPARE(entries(readOnly), QStringList());
    // Makes the folder writable again before the temporary directory is removed at the end of the
    // test.
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestStateFile::unreadableFilesRefused_data()
{
    // In a folder that holds "folder", "bad.json" (a cell edge of 70) and "empty.json".
    QTest::addColumn<QString>("place");
    // The whole beginning of what follows the file's name. Where the file cannot be opened or
    // read, these are the system's own words.
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "lecture.json"
                                  << "No such file or directory";
    // The name itself holds a line break, so the message must show it in another form to stay on
    // one line.
    QTest::newRow("missing file, a line break in its name") << "lecture\n.json"
                                                            << "No such file or directory";
    QTest::newRow("missing folder") << "missing/lecture.json"
                                    << "No such file or directory";
    QTest::newRow("a folder") << "folder"
                              << "Is a directory";
    // The reader's message for the field follows the file's name unchanged, so loading a file
    // tells as much as reading its text.
    QTest::newRow("invalid state") << "bad.json"
                                   << "cell.a: got 70; it takes a whole number 20..60";
    QTest::newRow("empty file") << "empty.json"
                                << "not JSON (";
}

// A file that cannot be read or holds no valid state gives nothing and one
// line naming the file and why.
void TestStateFile::unreadableFilesRefused()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    writeFile(dir.filePath(QStringLiteral("bad.json")), startEdited({{"cell.a", 70}}));
    // An empty file exists and can be read, so it has to fail as JSON and not as a missing file.
    writeFile(dir.filePath(QStringLiteral("empty.json")), QByteArray());
    const QString path = dir.filePath(place);
    QString error;
    const std::optional<SavedState> loaded = loadState(path, error);
    QVERIFY2(!loaded, ("loaded: " + described(loaded)).constData());
    // The reason must follow the file's name directly. This is stricter than the test of writing,
    // where it may stand anywhere after the start.
    const QString expected =
        QStringLiteral("cannot load ") + shownText(path) + QStringLiteral(": ") + reason;
    QVERIFY2(
        error.startsWith(expected),
        qPrintable(
            QStringLiteral("expected a line starting \"%1\", found \"%2\"").arg(expected, error)));
    QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));
}

STEREON_TEST(TestStateFile, None);
#include "tst_state_file.moc"
