// SPDX-License-Identifier: MIT
#include "io/StateFile.h"

#include "base/Language.h"
#include "base/Texts.h"
#include "io/CrystalFile.h"
#include "io/WholeFile.h"
#include "texture/Sampling.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

// stateJson writes this text and readVersion requires it, so changing it would make files already
// saved unreadable.
constexpr char FormatName[] = "stereon-state";

// The names the file gives the values of a field.
template <typename T> struct Name {
    // One table serves both directions: nameOf looks up the text when writing and choiceOf the
    // value when reading. A changed text is therefore refused in files saved with the old one.
    const char *text;
    T value;
};

constexpr Name<Construction> Constructions[] = {{"designed", Construction::Designed},
                                                {"exact", Construction::Exact}};
// The texts are also the keys of the "kept" object, which readPlane and stateJson walk by this
// table, so an entry added here becomes a key that files must have.
constexpr Name<int> PlaneFamilies[] = {{"111", 1}, {"110", 2}, {"100", 3}};
constexpr Name<PoleKind> Kinds[] = {{"plane", PoleKind::Plane}, {"direction", PoleKind::Direction}};
constexpr Name<Net> Nets[] = {{"wulff", Net::EqualAngle}, {"schmidt", Net::EqualArea}};
constexpr Name<bool> Languages[] = {{"polish", false}, {"english", true}};
// The order of the entries is the order in which a refusal lists them.
constexpr Name<Hemisphere> Hemispheres[] = {
    {"both", Hemisphere::Both}, {"upper", Hemisphere::Upper}, {"lower", Hemisphere::Lower}};

// The name of `value`; empty for a value the field has no name for.
template <typename T, std::size_t N> const char *nameOf(const Name<T> (&names)[N], T value)
{
    // A value without an entry is written as an empty name. choiceOf does not take that back, so
    // writeState's trial reading stops it before it reaches a file.
    for (const Name<T> &name : names)
        if (name.value == value)
            return name.text;
    return "";
}

// ---------------------------------------------------------------- writing

QByteArray indent(int depth)
{
    // Four spaces a level: depth 2 gives 8.
    return QByteArray(4 * depth, ' ');
}

// The members of an object in the order written: each key with its value's text.
using Members = std::vector<std::pair<const char *, QByteArray>>;

// An object at nesting `depth`, one member a line.
QByteArray objectText(const Members &members, int depth)
{
    // The opening brace has no indent because it follows its key on the same line. Members go one
    // level deeper than depth and the closing brace stands at depth. Keys are written without
    // escaping, so they must be plain names.
    QByteArray text = "{\n";
    // The comma is left off after the last member, since JSON allows no trailing comma.
    for (std::size_t k = 0; k < members.size(); ++k)
        text += indent(depth + 1) + '"' + members[k].first + "\": " + members[k].second +
                (k + 1 < members.size() ? ",\n" : "\n");
    return text + indent(depth) + '}';
}

// An array at nesting `depth`, one item a line; "[]" when empty.
QByteArray listText(const std::vector<QByteArray> &items, int depth)
{
    if (items.empty())
        return "[]";
    // Items come in already laid out for the next level: stateJson passes depth 1 here and builds
    // the family objects at depth 2.
    QByteArray text = "[\n";
    for (std::size_t k = 0; k < items.size(); ++k)
        text += indent(depth + 1) + items[k] + (k + 1 < items.size() ? ",\n" : "\n");
    return text + indent(depth) + ']';
}

// A name of this format or a point group's symbol, which need no escapes.
QByteArray quoted(std::string_view text)
{
    // The length is passed along because a string_view need not end in a zero byte.
    return '"' + QByteArray(text.data(), qsizetype(text.size())) + '"';
}

// The shortest digits that read back as the same double.
QByteArray numberText(double value)
{
    // Whole numbers pass through double as well, which holds 32-bit integers exactly. The digits
    // do not depend on the user's locale, so the decimal sign is a point, as JSON needs.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// A space group: its number and symbol, and its operations where they are no
// setting of the tables.
QByteArray spaceGroupText(const SpaceGroup &group)
{
    Members members{{"number", numberText(group.number)}, {"symbol", jsonText(group.symbol)}};
    // The symbol is enough when looking it up gives back an equal group. Otherwise the operations
    // are written too, and readCrystal takes the presence of that key as the sign to build the
    // group from them.
    if (spaceGroupFromSymbol(group.symbol) != group) {
        std::vector<QByteArray> triplets;
        for (const std::string &triplet : operationTriplets(group))
            triplets.push_back(jsonText(triplet));
        members.push_back(
            {"operations",
             '[' + QByteArrayList(triplets.begin(), triplets.end()).join(", ") + ']'});
    }
    // Depth 2, as the space group sits inside the crystal, which is itself a member of the top
    // object.
    return objectText(members, 2);
}

QByteArray boolText(bool value)
{
    return value ? "true" : "false";
}

// The family's indices as given: four where it was given with four.
QByteArray indexList(const FamilySpec &family)
{
    // Keeping the four-number form lets a family come back in the notation it was entered in, such
    // as [1, 0, -1, 2] rather than [1, 0, 2].
    const std::vector<int> indices =
        family.four
            ? std::vector<int>{family.four->h, family.four->k, family.four->i, family.four->l}
            : std::vector<int>{family.indices.h, family.indices.k, family.indices.l};
    QByteArrayList texts;
    for (const int index : indices)
        texts << QByteArray::number(index);
    return '[' + texts.join(", ") + ']';
}

// ---------------------------------------------------------------- reading

// The line that refuses a file, in the language it is shown in.
struct Refusal {
    // The language travels with the error, so a helper at whatever depth can phrase its own line.
    // The text stays empty until something is refused, and readers stop at the first refusal, so
    // it ends up holding a single line.
    Language language;
    QString text;

    // `source`, marked with QT_TRANSLATE_NOOP in the context "StateFile", in the language.
    QString say(const char *source) const { return translated(language, "StateFile", source); }
};

// An object of the file and its path: "" for the top level, "cell", "families[1]".
struct Node {
    // The object and its path are kept together so that a nested reader can name a field in full
    // without knowing where it was called from.
    QJsonObject object;
    QString path;
};

QString pathOf(const Node &node, const char *key)
{
    // Under "families[1]" the key "kind" gives "families[1].kind"; at the top level it gives
    // "kind". A state inside a lecture starts from a path such as "slides[2].state", which then
    // comes before the names of its fields.
    const QString name = QLatin1String(key);
    return node.path.isEmpty() ? name : node.path + QLatin1Char('.') + name;
}

// What the file holds where a value was read, as the messages say it.
QString foundText(const QJsonValue &value, const Refusal &error)
{
    // An absent key reads as Undefined, so "missing" and "got null" remain separate answers. Some
    // fields accept null but still have to be present.
    switch (value.type()) {
    case QJsonValue::Undefined:
        return error.say(QT_TRANSLATE_NOOP("StateFile", "missing"));
    case QJsonValue::Null:
        return error.say(QT_TRANSLATE_NOOP("StateFile", "got null"));
    case QJsonValue::Bool:
        return value.toBool() ? error.say(QT_TRANSLATE_NOOP("StateFile", "got true"))
                              : error.say(QT_TRANSLATE_NOOP("StateFile", "got false"));
    case QJsonValue::Double:
        // The shortest exact digits show why a value was refused: 360.0000001 would appear as 360
        // with the default six digits.
        return error.say(QT_TRANSLATE_NOOP("StateFile", "got %1"))
            .arg(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    case QJsonValue::String:
        return error.say(QT_TRANSLATE_NOOP("StateFile", "got the text %1"))
            .arg(shownText(value.toString()));
    case QJsonValue::Array:
        return error.say(QT_TRANSLATE_NOOP("StateFile", "got an array"));
    case QJsonValue::Object:
        return error.say(QT_TRANSLATE_NOOP("StateFile", "got an object"));
    }
    return {};
}

// The one line that refuses the value at `path`.
QString refusal(const QString &path, const QString &found, const QString &accepted,
                const Refusal &error)
{
    // The three texts go in through one arg call, which replaces the markers in a single pass.
    // With separate calls, a "%2" inside a text from the file would be taken for a marker.
    return error.say(QT_TRANSLATE_NOOP("StateFile", "%1: %2; it takes %3"))
        .arg(path, found, accepted);
}

// Sets `target` to the value read, if one was.
template <typename T, typename U> bool set(T &target, const std::optional<U> &value)
{
    // The result lets reads be chained with &&. On failure the target keeps its value, and the
    // helper that gave no value has already set the error.
    if (value)
        target = T(*value);
    return bool(value);
}

bool isWhole(const QJsonValue &value)
{
    const double number = value.toDouble();
    return value.isDouble() && std::floor(number) == number;
}

// The child carries its own path, so later refusals inside it are named in full. An absent key is
// refused here like a value of the wrong type, so callers with an optional object test for the key
// first.
std::optional<Node> objectOf(const Node &node, const char *key, const QString &accepted,
                             Refusal &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    if (value.isObject())
        return Node{value.toObject(), pathOf(node, key)};
    error.text = refusal(pathOf(node, key), foundText(value, error), accepted, error);
    return std::nullopt;
}

std::optional<bool> boolOf(const Node &node, const char *key, Refusal &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    if (value.isBool())
        return value.toBool();
    error.text = refusal(pathOf(node, key), foundText(value, error),
                         error.say(QT_TRANSLATE_NOOP("StateFile", "true or false")), error);
    return std::nullopt;
}

std::optional<int> wholeOf(const Node &node, const char *key, int min, int max,
                           const QString &accepted, Refusal &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    const double number = value.toDouble();
    // The range is compared as double before the cast, because converting a double that int cannot
    // hold is undefined. Both limits are accepted.
    if (isWhole(value) && number >= min && number <= max)
        return int(number);
    error.text = refusal(pathOf(node, key), foundText(value, error), accepted, error);
    return std::nullopt;
}

// An Euler angle: degrees in [0, 360).
std::optional<double> angleOf(const Node &node, const char *key, Refusal &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    const double number = value.toDouble();
    // Zero is accepted and the period itself is not, so a direction has one spelling: a full turn
    // has to be written as 0.
    if (value.isDouble() && number >= 0.0 && number < EulerPeriod)
        return number;
    error.text =
        refusal(pathOf(node, key), foundText(value, error),
                error.say(QT_TRANSLATE_NOOP("StateFile", "a number of degrees from 0 to below %1"))
                    .arg(EulerPeriod),
                error);
    return std::nullopt;
}

// "\"designed\" or \"exact\"": the names a field takes.
template <typename T, std::size_t N>
QString namesText(const Name<T> (&names)[N], const Refusal &error)
{
    QString text;
    // No separator comes before the first name, " or " comes before the last and a comma before
    // those between, giving for the hemispheres: "both", "upper" or "lower" with the quotes
    // included.
    for (std::size_t k = 0; k < N; ++k)
        text += (k == 0      ? QString()
                 : k + 1 < N ? error.say(QT_TRANSLATE_NOOP("StateFile", ", "))
                             : error.say(QT_TRANSLATE_NOOP("StateFile", " or "))) +
                QLatin1Char('"') + QLatin1String(names[k].text) + QLatin1Char('"');
    return text;
}

template <typename T, std::size_t N>
std::optional<T> choiceOf(const Node &node, const char *key, const Name<T> (&names)[N],
                          Refusal &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    // The match is exact: "Wulff" is refused where the table has "wulff", and so is a value that
    // is not a text, since JSON values of different types are unequal.
    for (const Name<T> &name : names)
        if (value == QJsonValue(QLatin1String(name.text)))
            return name.value;
    error.text =
        refusal(pathOf(node, key), foundText(value, error), namesText(names, error), error);
    return std::nullopt;
}

// The lattice's name as the messages write it ("hexagonal").
QString latticeText(LatticeSystem lattice, const Refusal &error)
{
    // The model's names, marked for translation.
    static constexpr const char *Names[] = {QT_TRANSLATE_NOOP("StateFile", "triclinic"),
                                            QT_TRANSLATE_NOOP("StateFile", "monoclinic"),
                                            QT_TRANSLATE_NOOP("StateFile", "orthorhombic"),
                                            QT_TRANSLATE_NOOP("StateFile", "tetragonal"),
                                            QT_TRANSLATE_NOOP("StateFile", "rhombohedral"),
                                            QT_TRANSLATE_NOOP("StateFile", "hexagonal"),
                                            QT_TRANSLATE_NOOP("StateFile", "cubic")};
    const std::string_view name = latticeName(lattice);
    // The model's name is matched by its text to a marked literal, because translation works from
    // the literals. A name that is not in the list is shown untranslated instead of being lost.
    for (const char *source : Names)
        if (name == source)
            return error.say(source);
    return utf8(name);
}

QString wholeRange(int min, int max, const Refusal &error)
{
    return error.say(QT_TRANSLATE_NOOP("StateFile", "a whole number %1..%2")).arg(min).arg(max);
}

bool readCell(const Node &top, CellParameters &cell, Refusal &error)
{
    const std::optional<Node> node = objectOf(
        top, "cell",
        error.say(QT_TRANSLATE_NOOP(
            "StateFile", "an object of the edges a, b, c and the angles alpha, beta, gamma")),
        error);
    // The accepted ranges are worded once here and shared by the three edges and the three angles
    // below.
    const QString edge = wholeRange(MinEdge, MaxEdge, error);
    const QString angle =
        error.say(QT_TRANSLATE_NOOP("StateFile", "a whole number of degrees %1..%2"))
            .arg(MinAngle)
            .arg(MaxAngle);
    // The chain runs from left to right and stops at the first refusal, so node is tested before
    // it is dereferenced and the error names the first faulty field. Fields set before that may
    // stay changed; the caller then gives up the whole state.
    return node && set(cell.edgeA, wholeOf(*node, "a", MinEdge, MaxEdge, edge, error)) &&
           set(cell.edgeB, wholeOf(*node, "b", MinEdge, MaxEdge, edge, error)) &&
           set(cell.edgeC, wholeOf(*node, "c", MinEdge, MaxEdge, edge, error)) &&
           set(cell.alfa, wholeOf(*node, "alpha", MinAngle, MaxAngle, angle, error)) &&
           set(cell.beta, wholeOf(*node, "beta", MinAngle, MaxAngle, angle, error)) &&
           set(cell.gamma, wholeOf(*node, "gamma", MinAngle, MaxAngle, angle, error));
}

bool readOrientation(const Node &top, EulerAngles &euler, Refusal &error)
{
    const std::optional<Node> node = objectOf(
        top, "orientation",
        error.say(QT_TRANSLATE_NOOP("StateFile", "an object of phi1, Phi and phi2")), error);
    // JSON keys are case-sensitive, so "Phi" with its capital is a key of its own and "phi" would
    // not be found.
    return node && set(euler.phi1, angleOf(*node, "phi1", error)) &&
           set(euler.Phi, angleOf(*node, "Phi", error)) &&
           set(euler.phi2, angleOf(*node, "phi2", error));
}

bool readPlane(const Node &top, CrystalInputs &inputs, Refusal &error)
{
    const std::optional<Node> node = objectOf(
        top, "plane",
        error.say(QT_TRANSLATE_NOOP("StateFile", "an object of shown, family and kept")), error);
    if (!node || !set(inputs.showPlane, boolOf(*node, "shown", error)) ||
        !set(inputs.family, choiceOf(*node, "family", PlaneFamilies, error)))
        return false;
    // Files written before the family could be hidden show it.
    inputs.familyShown = true;
    // The default is set before this test, so an absent key keeps it, while a key that is present
    // must hold true or false: null is refused.
    if (node->object.contains(QLatin1String("familyShown")) &&
        !set(inputs.familyShown, boolOf(*node, "familyShown", error)))
        return false;
    const std::optional<Node> kept =
        objectOf(*node, "kept",
                 error.say(QT_TRANSLATE_NOOP(
                     "StateFile", "an object of the planes of \"111\", \"110\" and \"100\"")),
                 error);
    if (!kept)
        return false;
    // Each family in the table needs its own entry, whichever one is selected: without "110" the
    // file is refused at plane.kept.110 as missing. Plane numbers count from 1 to the family's
    // planeCount.
    for (const auto &[key, family] : PlaneFamilies) {
        const int count = planeCount(family);
        int number = 0;
        if (!set(number, wholeOf(*kept, key, 1, count, wholeRange(1, count, error), error)))
            return false;
        // The number goes through the setter for its family, so the planes of the other families
        // stay as they are.
        inputs.setPlaneOf(family, number);
    }
    return true;
}

QString indicesAccepted(const Refusal &error)
{
    return error
        .say(QT_TRANSLATE_NOOP("StateFile",
                               "three whole numbers %1..%2, not all zero, or four on a hexagonal "
                               "cell (a = b, alpha = beta = 90, gamma = 120) whose third is minus "
                               "the sum of the first two"))
        .arg(-MaxIndex)
        .arg(MaxIndex);
}

// "[1, 0, -1, 2]"
QString numbersText(const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int n : numbers)
        texts << QString::number(n);
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The indices of a family on `cell`, as familyFromIndices takes them.
std::optional<FamilySpec> familyIndicesOf(const Node &node, PoleKind kind,
                                          const CellParameters &cell, Refusal &error)
{
    // readFamilies calls this for its families and readTexture for the family of its figure, so
    // the object passed in must hold the list under "indices".
    const QString path = pathOf(node, "indices");
    const QJsonValue value = node.object.value(QLatin1String("indices"));
    if (!value.isArray()) {
        error.text = refusal(path, foundText(value, error), indicesAccepted(error), error);
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    std::vector<int> numbers;
    // Items are checked one by one so that a refusal can name its place: the third index of the
    // first family is "families[0].indices[2]".
    for (qsizetype k = 0; k < array.size(); ++k) {
        const QJsonValue item = array[k];
        // The limit is tested on the double before the cast to int below, which also keeps the
        // sums of indices small enough for int.
        if (!isWhole(item) || std::abs(item.toDouble()) > MaxIndex) {
            error.text = refusal(QStringLiteral("%1[%2]").arg(path).arg(k), foundText(item, error),
                                 wholeRange(-MaxIndex, MaxIndex, error), error);
            return std::nullopt;
        }
        numbers.push_back(int(item.toDouble()));
    }
    FamilyProblem problem = FamilyProblem::None;
    // The number of indices, the all-zero case and the rules for four indices depend on the cell
    // and on one another, so they are left to familyFromIndices. It reports through problem which
    // of them failed.
    const std::optional<FamilySpec> family = familyFromIndices(kind, numbers, cell, problem);
    if (family)
        return family;
    const QString given = numbersText(numbers);
    // Each problem is shown with what the file gave. For [1, 0, 0, 2] the third index should be
    // -(1 + 0) = -1, so the line says that the third of [1, 0, 0, 2] is not -1.
    if (problem == FamilyProblem::Count)
        error.text = refusal(
            path, error.say(QT_TRANSLATE_NOOP("StateFile", "got %1 numbers")).arg(numbers.size()),
            indicesAccepted(error), error);
    else if (problem == FamilyProblem::ThirdIndex)
        error.text =
            refusal(path,
                    error.say(QT_TRANSLATE_NOOP("StateFile", "got %1, whose third is not %2"))
                        .arg(given)
                        .arg(-(numbers[0] + numbers[1])),
                    indicesAccepted(error), error);
    else if (problem == FamilyProblem::NotHexagonal)
        error.text = refusal(path,
                             error.say(QT_TRANSLATE_NOOP("StateFile", "got four, %1, on a %2 cell"))
                                 .arg(given, latticeText(latticeSystem(cell), error)),
                             indicesAccepted(error), error);
    else // all zero: each index is in range here
        error.text = refusal(path, error.say(QT_TRANSLATE_NOOP("StateFile", "got %1")).arg(given),
                             indicesAccepted(error), error);
    return std::nullopt;
}

bool readFamilies(const Node &top, const CellParameters &cell, std::vector<FamilySpec> &families,
                  Refusal &error)
{
    const QJsonValue value = top.object.value(QLatin1String("families"));
    if (!value.isArray()) {
        error.text =
            refusal(pathOf(top, "families"), foundText(value, error),
                    error.say(QT_TRANSLATE_NOOP("StateFile", "an array of families")), error);
        return false;
    }
    const QJsonArray array = value.toArray();
    // An empty array is valid and leaves no families; readChosen then accepts nothing but null.
    families.clear();
    for (qsizetype k = 0; k < array.size(); ++k) {
        // Places are counted from 0, in the same way as the "family" field of "chosen" counts
        // them.
        const QString path = QStringLiteral("%1[%2]").arg(pathOf(top, "families")).arg(k);
        if (!array[k].isObject()) {
            error.text = refusal(
                path, foundText(array[k], error),
                error.say(QT_TRANSLATE_NOOP("StateFile", "an object of kind, indices and shown")),
                error);
            return false;
        }
        const Node node{array[k].toObject(), path};
        PoleKind kind = PoleKind::Plane;
        FamilySpec family;
        // The kind comes first because the indices are interpreted by it. The indices replace the
        // whole FamilySpec, so shown and labelled must be read after them or they would be
        // overwritten.
        if (!set(kind, choiceOf(node, "kind", Kinds, error)) ||
            !set(family, familyIndicesOf(node, kind, cell, error)) ||
            !set(family.shown, boolOf(node, "shown", error)))
            return false;
        // Files written before labels could be switched off label every family.
        if (node.object.contains(QLatin1String("labels")) &&
            !set(family.labelled, boolOf(node, "labels", error)))
            return false;
        families.push_back(family);
    }
    return true;
}

bool readPointGroup(const Node &top, const CellParameters &cell,
                    std::optional<PointGroup> &pointGroup, Refusal &error)
{
    const QJsonValue value = top.object.value(QLatin1String("pointGroup"));
    // Null means that no group is chosen. An absent key is not null but Undefined, so it goes on
    // and is refused as missing.
    if (value.isNull()) {
        pointGroup.reset();
        return true;
    }
    // The bytes are held in a named variable because the view passed to the lookup points into
    // them.
    const QByteArray symbol = value.toString().toUtf8();
    const std::optional<PointGroup> group =
        value.isString()
            ? pointGroupFromSymbol(std::string_view(symbol.constData(), std::size_t(symbol.size())))
            : std::nullopt;
    // A known group must also fit the cell, so the cell has to be read before this function is
    // called.
    if (group && fits(*group, cell)) {
        pointGroup = group;
        return true;
    }
    // The two refusals list different choices: for a known symbol the groups that fit this cell,
    // for an unknown one the symbols without regard to the cell.
    if (group)
        error.text = refusal(
            pathOf(top, "pointGroup"),
            error.say(QT_TRANSLATE_NOOP("StateFile", "got %1, which does not fit the %2 cell"))
                .arg(shownText(value.toString()), latticeText(latticeSystem(cell), error)),
            error.say(QT_TRANSLATE_NOOP("StateFile", "null or a group that fits the cell: ")) +
                pointGroupSymbols(cell),
            error);
    else
        error.text = refusal(pathOf(top, "pointGroup"), foundText(value, error),
                             error.say(QT_TRANSLATE_NOOP("StateFile", "null or one of ")) +
                                 pointGroupSymbols(),
                             error);
    return false;
}

// How many members `family` has under the operations the families use.
int memberCount(const FamilySpec &family, const CrystalInputs &inputs)
{
    // The operations are worked out from the inputs as read so far, so the cell, the crystal and
    // the point group must be in place before the members are counted.
    const std::vector<SymmetryMatrix> ops = familyOperations(inputs);
    return int(family.kind == PoleKind::Plane ? planeFamily(family.indices, ops).size()
                                              : directionFamily(family.indices, ops).size());
}

bool readChosen(const Node &top, CrystalInputs &inputs, Refusal &error)
{
    const QJsonValue value = top.object.value(QLatin1String("chosen"));
    if (value.isNull()) {
        inputs.chosen.reset();
        return true;
    }
    // With no families there is nothing to choose, so an object is refused however well it is
    // formed, and the message then names null as the one accepted value.
    if (inputs.families.empty() || !value.isObject()) {
        error.text =
            refusal(pathOf(top, "chosen"), foundText(value, error),
                    inputs.families.empty()
                        ? error.say(QT_TRANSLATE_NOOP("StateFile", "null, as families is empty"))
                        : error.say(QT_TRANSLATE_NOOP("StateFile",
                                                      "null or an object of family and member")),
                    error);
        return false;
    }
    const Node node{value.toObject(), pathOf(top, "chosen")};
    // Three families give the range 0..2. The check above has made sure that there is at least
    // one, so the last place is not negative.
    const int last = int(inputs.families.size()) - 1;
    PoleChoice choice;
    if (!set(choice.family,
             wholeOf(
                 node, "family", 0, last,
                 error.say(QT_TRANSLATE_NOOP("StateFile", "a place in families, 0..%1")).arg(last),
                 error)))
        return false;
    // The family's place has been checked against the list by now, which makes this subscript
    // valid. A family of 12 members takes member numbers 0..11.
    const int count = memberCount(inputs.families[std::size_t(choice.family)], inputs);
    if (!set(choice.member,
             wholeOf(node, "member", 0, count - 1,
                     error
                         .say(QT_TRANSLATE_NOOP(
                             "StateFile", "a place among the %1 members of families[%2], 0..%3"))
                         .arg(count)
                         .arg(choice.family)
                         .arg(count - 1),
                     error)))
        return false;
    // Stored once both places are known to be valid, so a refused choice does not reach the
    // inputs.
    inputs.chosen = choice;
    return true;
}

bool readFigure(const Node &top, SavedState &state, Refusal &error)
{
    const std::optional<Node> node = objectOf(
        top, "figure",
        error.say(QT_TRANSLATE_NOOP("StateFile", "an object of net, oppositeEnds and hemisphere")),
        error);
    // The net and the opposite ends are required, unlike the hemisphere below, which has a default
    // when its key is absent.
    if (!node || !set(state.net, choiceOf(*node, "net", Nets, error)) ||
        !set(state.oppositeEnds, boolOf(*node, "oppositeEnds", error)))
        return false;
    // Files written before the hemisphere was kept show both.
    if (!node->object.contains(QLatin1String("hemisphere"))) {
        state.hemisphere = Hemisphere::Both;
        return true;
    }
    return set(state.hemisphere, choiceOf(*node, "hemisphere", Hemispheres, error));
}

// A file without the key (written before it was kept) has the view on black.
bool readLightView(const Node &top, bool &light, Refusal &error)
{
    // The default goes in first, and the key is read just when it is there. A key holding null
    // counts as present and is refused.
    light = false;
    return !top.object.contains(QLatin1String("lightView")) ||
           set(light, boolOf(top, "lightView", error));
}

// A number in [min, max] at `key`.
std::optional<double> rangeOf(const Node &node, const char *key, double min, double max,
                              const QString &accepted, Refusal &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    // Both limits are accepted and, unlike in wholeOf, so are fractions: 7.5 passes for a range of
    // 1..30.
    if (value.isDouble() && value.toDouble() >= min && value.toDouble() <= max)
        return value.toDouble();
    error.text = refusal(pathOf(node, key), foundText(value, error), accepted, error);
    return std::nullopt;
}

// The texture window's settings; a file without the key, or with null, has none.
bool readTexture(const Node &top, SavedState &state, Refusal &error)
{
    const QJsonValue value = top.object.value(QLatin1String("texture"));
    if (value.isUndefined() || value.isNull())
        return true;
    const std::optional<Node> node = objectOf(
        top, "texture",
        error.say(QT_TRANSLATE_NOOP("StateFile", "null or an object of source, family, halfWidth, "
                                                 "contours, net, hemisphere and shown")),
        error);
    if (!node)
        return false;
    // The settings are gathered in a local value and handed to the state at the end, so a refusal
    // halfway leaves the state without a texture.
    TextureState t;
    const std::optional<Node> source =
        objectOf(*node, "source",
                 error.say(QT_TRANSLATE_NOOP(
                     "StateFile", "an object of spec, count and seed, or of file and phase")),
                 error);
    if (!source)
        return false;
    // The presence of "file" decides which kind of source this is. With that key, "spec", "count"
    // and "seed" are ignored even if they are there.
    if (source->object.contains(QLatin1String("file"))) {
        const QJsonValue file = source->object.value(QLatin1String("file"));
        if (!file.isString() || file.toString().isEmpty()) {
            error.text = refusal(pathOf(*source, "file"), foundText(file, error),
                                 error.say(QT_TRANSLATE_NOOP("StateFile", "a file's name")), error);
            return false;
        }
        t.source.path = file.toString();
        // Null leaves the phase open, and textureText writes it that way. The key itself has to be
        // present: an absent one is not null, goes to wholeOf and is refused as missing.
        if (!source->object.value(QLatin1String("phase")).isNull() &&
            !set(t.source.phase,
                 wholeOf(*source, "phase", 1, 1000000, wholeRange(1, 1000000, error), error)))
            return false;
    } else {
        const QJsonValue spec = source->object.value(QLatin1String("spec"));
        std::string why;
        // The parse is done to check the text; its result is dropped and the text itself is kept,
        // so the specification is written back as it was given.
        if (!spec.isString() || !parseTexture(spec.toString().toStdString(), why)) {
            error.text = refusal(
                pathOf(*source, "spec"), foundText(spec, error),
                error.say(QT_TRANSLATE_NOOP("StateFile", "a texture as --texture takes it")),
                error);
            return false;
        }
        t.source.spec = spec.toString();
        // Both numbers are read as int, which is why the seed ends at 2147483647, the largest
        // 32-bit value. A seed of 0 is allowed, a count of 0 is not.
        if (!set(t.source.count, wholeOf(*source, "count", 1, int(MaxTextureCount),
                                         wholeRange(1, int(MaxTextureCount), error), error)) ||
            !set(t.source.seed,
                 wholeOf(*source, "seed", 0, 2147483647, wholeRange(0, 2147483647, error), error)))
            return false;
    }
    // familyIndicesOf looks for the key "indices", so the list found under "family" is wrapped in
    // an object with that key. It needs the cell, which readStateNode has read by this point, to
    // judge four-number indices.
    const std::optional<FamilySpec> family = familyIndicesOf(
        Node{QJsonObject{{QStringLiteral("indices"), node->object.value(QLatin1String("family"))}},
             pathOf(*node, "family")},
        PoleKind::Plane, state.inputs.cell, error);
    if (!family)
        return false;
    // Four numbers stay four, so textureText can write the list back in the form it was given.
    t.family =
        family->four
            ? std::vector<int>{family->four->h, family->four->k, family->four->i, family->four->l}
            : std::vector<int>{family->indices.h, family->indices.k, family->indices.l};
    if (!set(t.halfWidth,
             rangeOf(*node, "halfWidth", 1, 30,
                     error.say(QT_TRANSLATE_NOOP("StateFile", "a number of degrees 1..30")),
                     error)))
        return false;
    const QJsonValue contours = node->object.value(QLatin1String("contours"));
    const QString levels = error.say(
        QT_TRANSLATE_NOOP("StateFile", "an array of at most 20 rising numbers 0.01..1000"));
    // An empty array passes and leaves no contours, while an absent key is refused because it is
    // not an array.
    if (!contours.isArray() || contours.toArray().size() > 20) {
        error.text = refusal(pathOf(*node, "contours"), foundText(contours, error), levels, error);
        return false;
    }
    for (const QJsonValue level : contours.toArray()) {
        const double v = level.toDouble();
        // Each level must be above the one before it, which rules out duplicates too: 1, 2, 2 is
        // refused at its third number. The first level has nothing to be compared with.
        if (!level.isDouble() || v < 0.01 || v > 1000 ||
            (!t.contours.empty() && v <= t.contours.back())) {
            error.text = refusal(pathOf(*node, "contours"), foundText(level, error), levels, error);
            return false;
        }
        t.contours.push_back(v);
    }
    // There is no "both" here because the texture's setting is a bool. textureText writes the same
    // two words as literals, so the two places have to be changed together.
    constexpr Name<bool> Halves[] = {{"upper", false}, {"lower", true}};
    if (!set(t.net, choiceOf(*node, "net", Nets, error)) ||
        !set(t.lower, choiceOf(*node, "hemisphere", Halves, error)) ||
        !set(t.shown, boolOf(*node, "shown", error)))
        return false;
    state.texture = t;
    return true;
}

// The format's name and a version this program reads.
bool readVersion(const Node &top, Refusal &error)
{
    const QJsonValue format = top.object.value(QLatin1String("format"));
    if (format != QJsonValue(QLatin1String(FormatName))) {
        error.text =
            refusal(pathOf(top, "format"), foundText(format, error),
                    QLatin1Char('"') + QLatin1String(FormatName) + QLatin1Char('"'), error);
        return false;
    }
    const QJsonValue version = top.object.value(QLatin1String("version"));
    // Tested before the general check so that a newer file is told apart from a malformed version.
    // A fraction is not whole and goes on to the refusal below, whatever its size.
    if (isWhole(version) && version.toDouble() > StateVersion) {
        error.text =
            error
                .say(QT_TRANSLATE_NOOP("StateFile",
                                       "%1: %2 is written by a later version of Stereon; this one "
                                       "reads version %3"))
                .arg(pathOf(top, "version"))
                .arg(version.toDouble())
                .arg(StateVersion);
        return false;
    }
    // Earlier versions from 1 up are accepted, so the readers of later fields have to cope with
    // keys that older files lack.
    if (!isWhole(version) || version.toDouble() < 1) {
        error.text = refusal(
            pathOf(top, "version"), foundText(version, error),
            error.say(QT_TRANSLATE_NOOP("StateFile", "a version 1..%1")).arg(StateVersion), error);
        return false;
    }
    return true;
}

// A positive number (a length in ångströms or an angle in degrees below `below`).
std::optional<double> positiveOf(const Node &node, const char *key, double below,
                                 const QString &accepted, Refusal &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    // Both ends are excluded: an angle of 0 or 180 is refused, and so is a length of 0.
    if (value.isDouble() && value.toDouble() > 0 && value.toDouble() < below)
        return value.toDouble();
    error.text = refusal(pathOf(node, key), foundText(value, error), accepted, error);
    return std::nullopt;
}

// The crystal of a structure file: its name, its cell in ångströms and its
// space group (its number and its symbol in the tables). Files written before
// it was kept, and null, have none.
bool readCrystal(const Node &top, CrystalInputs &inputs, Refusal &error)
{
    inputs.material.reset();
    const QJsonValue value = top.object.value(QLatin1String("crystal"));
    // The key is looked for separately because an absent one gives Undefined, for which isNull is
    // false.
    if (!top.object.contains(QLatin1String("crystal")) || value.isNull())
        return true;
    const QString whole =
        error.say(QT_TRANSLATE_NOOP("StateFile", "null or an object of name, cell and spaceGroup"));
    const std::optional<Node> node = objectOf(top, "crystal", whole, error);
    if (!node)
        return false;
    // Filled step by step and copied into the inputs at the end, so the inputs hold no half-read
    // crystal after a refusal.
    Material material;
    const QJsonValue name = node->object.value(QLatin1String("name"));
    if (!name.isString()) {
        error.text = refusal(pathOf(*node, "name"), foundText(name, error),
                             error.say(QT_TRANSLATE_NOOP("StateFile", "a text")), error);
        return false;
    }
    material.name = name.toString().toStdString();
    const std::optional<Node> cell =
        objectOf(*node, "cell",
                 error.say(QT_TRANSLATE_NOOP(
                     "StateFile", "an object of the lengths a, b, c in ångströms and the "
                                  "angles alpha, beta, gamma")),
                 error);
    if (!cell)
        return false;
    const QString length =
        error.say(QT_TRANSLATE_NOOP("StateFile", "a length in ångströms greater than 0"));
    const QString angle =
        error.say(QT_TRANSLATE_NOOP("StateFile", "a number of degrees between 0 and 180"));
    // The largest double as the bound leaves lengths practically without an upper limit, while the
    // check that they are above 0 still applies.
    constexpr double Far = std::numeric_limits<double>::max();
    if (!set(material.lengths[0], positiveOf(*cell, "a", Far, length, error)) ||
        !set(material.lengths[1], positiveOf(*cell, "b", Far, length, error)) ||
        !set(material.lengths[2], positiveOf(*cell, "c", Far, length, error)) ||
        !set(material.angles[0], positiveOf(*cell, "alpha", 180, angle, error)) ||
        !set(material.angles[1], positiveOf(*cell, "beta", 180, angle, error)) ||
        !set(material.angles[2], positiveOf(*cell, "gamma", 180, angle, error)))
        return false;
    const std::optional<Node> group = objectOf(
        *node, "spaceGroup",
        error.say(QT_TRANSLATE_NOOP("StateFile", "an object of number and symbol")), error);
    if (!group)
        return false;
    const QJsonValue symbol = group->object.value(QLatin1String("symbol"));
    if (!symbol.isString()) {
        error.text = refusal(pathOf(*group, "symbol"), foundText(symbol, error),
                             error.say(QT_TRANSLATE_NOOP("StateFile", "a text")), error);
        return false;
    }
    const std::string symbolText = symbol.toString().toStdString();
    std::optional<SpaceGroup> spaceGroup;
    // Files carry "operations" when the symbol alone would not give the group back, as
    // spaceGroupText decides. The symbol is then just a label passed along, and the operations
    // define the group.
    if (group->object.contains(QLatin1String("operations"))) {
        // A group that is no setting of the tables: its number as declared, 0 where none was.
        int number = 0;
        if (!set(number, wholeOf(*group, "number", 0, 230,
                                 error.say(QT_TRANSLATE_NOOP("StateFile", "0..230")), error)))
            return false;
        const QJsonValue list = group->object.value(QLatin1String("operations"));
        std::vector<std::string> triplets;
        // An item that is not a text is passed on as an empty one, and a value that is no array
        // gives no items. The test below keeps the latter from being looked up at all.
        for (const QJsonValue &item : list.toArray())
            triplets.push_back(item.toString().toStdString());
        if (list.isArray())
            spaceGroup = spaceGroupFromTriplets(triplets, number, symbolText);
        if (!spaceGroup) {
            error.text =
                refusal(pathOf(*group, "operations"), foundText(list, error),
                        error.say(QT_TRANSLATE_NOOP(
                            "StateFile",
                            "an array of the operations of a space group such as \"-x,-y,z\"")),
                        error);
            return false;
        }
    } else {
        spaceGroup = spaceGroupFromSymbol(symbolText);
        if (!spaceGroup) {
            error.text = refusal(pathOf(*group, "symbol"), foundText(symbol, error),
                                 error.say(QT_TRANSLATE_NOOP(
                                     "StateFile", "a space group's symbol such as \"F m -3 m\"")),
                                 error);
            return false;
        }
        // The least and the greatest accepted value are the same, so the file's number must agree
        // with its symbol: "F m -3 m" is number 225, and a file that gives it 221 is refused. The
        // number stored here is replaced with the whole group just below.
        if (!set(material.spaceGroup.number,
                 wholeOf(*group, "number", spaceGroup->number, spaceGroup->number,
                         QString::number(spaceGroup->number), error)))
            return false;
    }
    material.spaceGroup = *spaceGroup;
    // Angles that pass one by one may still not close into a cell: with 30, 30 and 120 degrees the
    // third is larger than the sum of the other two. The test therefore needs the whole crystal.
    if (cellCondition(drawingCell(material)) != CellCondition::Real) {
        error.text =
            refusal(pathOf(*node, "cell"),
                    error.say(QT_TRANSLATE_NOOP("StateFile", "angles of no real cell")),
                    error.say(QT_TRANSLATE_NOOP("StateFile", "the angles of a real cell")), error);
        return false;
    }
    inputs.material = material;
    // This works on the inputs as a whole, so the crystal has to be stored first and the file's
    // own cell has to be read earlier.
    applyMaterial(inputs);
    return true;
}

// The line (from 1) that holds byte `offset` of `bytes`.
int lineAt(const QByteArray &bytes, qsizetype offset)
{
    return 1 + int(std::count(bytes.begin(), bytes.begin() + std::min(offset, bytes.size()), '\n'));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether `token` is a number as JSON writes it:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool jsonNumber(std::string_view token)
{
    // The index moves over the token part by part, and a part that is present but malformed ends
    // the test. The helper below reports whether it passed at least one digit.
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < token.size() && isDigit(token[i]))
            ++i;
        return i > from;
    };
    if (i < token.size() && token[i] == '-')
        ++i;
    // A leading zero stands alone: for "01" the index stops at the 1, no later part takes it, and
    // the final test fails. "0.5" goes on to its fraction.
    if (i < token.size() && token[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < token.size() && token[i] == '.') {
        ++i;
        // Digits are required after the point, which refuses "30."; ".5" has failed before this,
        // for want of digits in front of the point.
        if (!digits())
            return false;
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    // Anything left over makes the token invalid: in "1-2" the index stops at the second sign.
    return i == token.size();
}

// The first number outside the strings of `bytes` (a document the JSON reader took)
// that JSON does not allow ("30.", ".5", "01", "+1": the reader is lenient with
// them), as its text and its byte offset; nothing when every number is JSON's.
std::optional<std::pair<QByteArray, qsizetype>> nonJsonNumber(const QByteArray &bytes)
{
    // Wider than a valid number on purpose: a run of these characters is cut out whole and judged
    // as one token, so "1.2.3" is not split into pieces that would pass.
    const auto numberChar = [](char c) {
        return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. Otherwise the rest of the text would be read inside out, with digits of
            // names taken for numbers.
            if (c == '\\')
                ++i; // the escaped character
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (isDigit(c) || c == '-' || c == '+' || c == '.') {
            qsizetype end = i;
            while (end < bytes.size() && numberChar(bytes[end]))
                ++end;
            const QByteArray token = bytes.mid(i, end - i);
            if (!jsonNumber(std::string_view(token.constData(), std::size_t(token.size()))))
                return std::pair(token, i);
            // The loop adds one, so the scan goes on at the first character after the token.
            i = end - 1;
        }
    }
    return std::nullopt;
}

// The state an object of the file holds, its fields named after its path.
std::optional<SavedState> readStateNode(const Node &top, Refusal &error)
{
    SavedState state;
    CrystalInputs &in = state.inputs;
    // The order is part of the logic. The cell precedes the crystal, the families and the point
    // group, which are checked against it or applied to it; families, crystal and point group
    // precede the chosen pole, whose member range depends on them. With a crystal the "pointGroup"
    // key is not looked at. The first refusal ends the chain, and the partly filled state is
    // dropped.
    if (readVersion(top, error) && readCell(top, in.cell, error) &&
        set(in.construction, choiceOf(top, "construction", Constructions, error)) &&
        readCrystal(top, in, error) && readOrientation(top, in.euler, error) &&
        readPlane(top, in, error) && readFamilies(top, in.cell, in.families, error) &&
        (in.material || readPointGroup(top, in.cell, in.pointGroup, error)) &&
        readChosen(top, in, error) && set(in.companion, boolOf(top, "companion", error)) &&
        readFigure(top, state, error) && set(state.poleFigure, boolOf(top, "poleFigure", error)) &&
        readLightView(top, state.lightView, error) && readTexture(top, state, error) &&
        set(state.english, choiceOf(top, "language", Languages, error)))
        return state;
    return std::nullopt;
}

// The state the whole text holds; nothing, with the refusal's line set, for any other text.
std::optional<SavedState> readWholeState(const QByteArray &bytes, Refusal &error)
{
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        error.text = error
                         .say(QT_TRANSLATE_NOOP("StateFile", "not JSON (%1 on line %2, at byte "
                                                             "%3); a saved state is a JSON object"))
                         .arg(parsed.errorString())
                         .arg(lineAt(bytes, parsed.offset))
                         .arg(parsed.offset);
        return std::nullopt;
    }
    // Run after the parser has accepted the text, because the scan relies on strings being closed
    // and on stray characters having been refused.
    if (const auto number = nonJsonNumber(bytes)) {
        error.text =
            error
                .say(QT_TRANSLATE_NOOP("StateFile",
                                       "not JSON (the number %1 on line %2: JSON writes digits on "
                                       "both sides of a decimal point, no leading zero or plus); "
                                       "a saved state is a JSON object"))
                .arg(shownText(QString::fromLatin1(number->first)))
                .arg(lineAt(bytes, number->second));
        return std::nullopt;
    }
    if (!document.isObject()) {
        error.text = error.say(QT_TRANSLATE_NOOP(
            "StateFile", "a JSON array, not an object; a saved state is a JSON object"));
        return std::nullopt;
    }
    // The empty path makes this the top level, so fields are named without a prefix.
    return readStateNode(Node{document.object(), QString()}, error);
}

} // namespace

namespace
{

// The texture window's settings, its set's source first.
QByteArray textureText(const TextureState &t)
{
    const TextureSource &s = t.source;
    // An empty path marks a set made from a specification, which is saved with its count and seed;
    // otherwise the file and its phase are saved. readTexture tells the two apart by the "file"
    // key, so just one of the forms is written.
    const QByteArray source =
        s.path.isEmpty()
            ? objectText({{"spec", jsonText(s.spec.toStdString())},
                          {"count", numberText(double(s.count))},
                          {"seed", numberText(double(s.seed))}},
                         2)
            : objectText({{"file", jsonText(s.path.toStdString())},
                          {"phase", s.phase ? numberText(*s.phase) : QByteArray("null")}},
                         2);
    QByteArrayList family, contours;
    for (const int n : t.family)
        family << QByteArray::number(n);
    for (const double level : t.contours)
        contours << numberText(level);
    // Depth 1, as a member of the top object; the source above is laid out at depth 2 to sit
    // inside it.
    return objectText({{"source", source},
                       {"family", '[' + family.join(", ") + ']'},
                       {"halfWidth", numberText(t.halfWidth)},
                       {"contours", '[' + contours.join(", ") + ']'},
                       {"net", quoted(nameOf(Nets, t.net))},
                       {"hemisphere", quoted(t.lower ? "lower" : "upper")},
                       {"shown", boolText(t.shown)}},
                      1);
}

} // namespace

// The text is put together by hand from the helpers above, which keeps the keys in a fixed order
// with one member a line. QJsonObject would sort them by name. Nested texts are built first, each
// at the depth where it is placed.
QByteArray stateJson(const SavedState &state)
{
    const CrystalInputs &in = state.inputs;
    std::vector<QByteArray> families;
    for (const FamilySpec &family : in.families)
        families.push_back(objectText({{"kind", quoted(nameOf(Kinds, family.kind))},
                                       {"indices", indexList(family)},
                                       {"shown", boolText(family.shown)},
                                       {"labels", boolText(family.labelled)}},
                                      2));
    // The planes of the three families are saved, not just the selected one's, because readPlane
    // requires all three keys.
    Members kept;
    for (const auto &[key, family] : PlaneFamilies)
        kept.push_back({key, numberText(in.planeOf(family))});
    // A crystal's point group is its space group's.
    const QByteArray pointGroup =
        in.pointGroup && !in.material ? quoted(pointGroupSymbol(*in.pointGroup)) : "null";
    // Stays null when there is no crystal, which readCrystal takes like an absent key. The lengths
    // and angles are the crystal's own, so fractions survive even though the "cell" key holds
    // whole numbers.
    QByteArray crystal = "null";
    if (const std::optional<Material> &m = in.material)
        crystal = objectText({{"name", jsonText(m->name)},
                              {"cell", objectText({{"a", numberText(m->lengths[0])},
                                                   {"b", numberText(m->lengths[1])},
                                                   {"c", numberText(m->lengths[2])},
                                                   {"alpha", numberText(m->angles[0])},
                                                   {"beta", numberText(m->angles[1])},
                                                   {"gamma", numberText(m->angles[2])}},
                                                  2)},
                              {"spaceGroup", spaceGroupText(m->spaceGroup)}},
                             1);
    // With a crystal, the cell its scroll bars show: the nearest whole values in their range.
    const CellParameters cell = in.material ? typedCell(in.cell) : in.cell;
    // Null when no pole is chosen. The key itself is written either way, since readChosen refuses
    // a file without it.
    const QByteArray chosen = in.chosen ? objectText({{"family", numberText(in.chosen->family)},
                                                      {"member", numberText(in.chosen->member)}},
                                                     1)
                                        : "null";
    // These keys must match the ones that readStateNode and its helpers look up. A key added here
    // needs a default in its reader for an absent key, or files already saved would be refused as
    // missing it.
    return objectText({{"format", quoted(FormatName)},
                       {"version", numberText(StateVersion)},
                       {"cell", objectText({{"a", numberText(cell.edgeA)},
                                            {"b", numberText(cell.edgeB)},
                                            {"c", numberText(cell.edgeC)},
                                            {"alpha", numberText(cell.alfa)},
                                            {"beta", numberText(cell.beta)},
                                            {"gamma", numberText(cell.gamma)}},
                                           1)},
                       {"construction", quoted(nameOf(Constructions, in.construction))},
                       {"crystal", crystal},
                       {"orientation", objectText({{"phi1", numberText(in.euler.phi1)},
                                                   {"Phi", numberText(in.euler.Phi)},
                                                   {"phi2", numberText(in.euler.phi2)}},
                                                  1)},
                       {"plane", objectText({{"shown", boolText(in.showPlane)},
                                             {"family", quoted(nameOf(PlaneFamilies, in.family))},
                                             {"familyShown", boolText(in.familyShown)},
                                             {"kept", objectText(kept, 2)}},
                                            1)},
                       {"families", listText(families, 1)},
                       {"pointGroup", pointGroup},
                       {"chosen", chosen},
                       {"companion", boolText(in.companion)},
                       {"figure",
                        objectText({{"net", quoted(nameOf(Nets, state.net))},
                                    {"oppositeEnds", boolText(state.oppositeEnds)},
                                    {"hemisphere", quoted(nameOf(Hemispheres, state.hemisphere))}},
                                   1)},
                       {"poleFigure", boolText(state.poleFigure)},
                       {"lightView", boolText(state.lightView)},
                       {"texture", state.texture ? textureText(*state.texture) : "null"},
                       {"language", quoted(nameOf(Languages, state.english))}},
                      0) +
           '\n';
}

// The refusal's text is still empty after a full reading, so copying it over leaves error empty on
// success.
std::optional<SavedState> readState(const QByteArray &bytes, QString &error, Language language)
{
    error.clear();
    Refusal refusal{language, {}};
    std::optional<SavedState> state = readWholeState(bytes, refusal);
    error = refusal.text;
    return state;
}

// For a state that lies inside another document and has been parsed already. The path stands
// before the field names in refusals, and the rest of the checks are those of a top-level state,
// format and version included.
std::optional<SavedState> readStateObject(const QJsonObject &object, const QString &path,
                                          QString &error, Language language)
{
    Refusal refusal{language, {}};
    std::optional<SavedState> state = readStateNode(Node{object, path}, refusal);
    error = refusal.text;
    return state;
}

// An empty result means that the file was written; anything else is the line to show.
QString writeState(const QString &path, const SavedState &state, Language language)
{
    const Refusal t{language, {}};
    const QByteArray json = stateJson(state);
    QString why;
    QString invalid;
    // The text is read back before the disk is touched, so a state that the reader would refuse,
    // such as one with more than 20 contours, is reported now and not when it is next loaded. The
    // check of the path and the writing follow, and the first problem found is the one reported.
    if (!readState(json, invalid, language))
        why = t.say(QT_TRANSLATE_NOOP("StateFile", "the state would not read back (%1)"))
                  .arg(invalid);
    else if (const std::optional<QString> problem = fileProblem(path, language))
        why = *problem;
    else
        why = writeWhole(path, json, language);
    return why.isEmpty() ? why
                         : t.say(QT_TRANSLATE_NOOP("StateFile", "cannot write %1: %2"))
                               .arg(shownText(path), why);
}

// A failed read and a refused content both leave their reason in why, so one line with the file's
// name covers the two cases.
std::optional<SavedState> loadStateIn(Language language, const QString &path, QString &error)
{
    error.clear();
    QString why;
    const std::optional<QByteArray> bytes = readWhole(path, why);
    std::optional<SavedState> state;
    if (bytes)
        state = readState(*bytes, why, language);
    if (!state)
        error = Refusal{language, {}}
                    .say(QT_TRANSLATE_NOOP("StateFile", "cannot load %1: %2"))
                    .arg(shownText(path), why);
    return state;
}

std::optional<SavedState> loadState(const QString &path, QString &error)
{
    return loadStateIn(Language::English, path, error);
}

QByteArray jsonText(std::string_view text)
{
    // A JSON document takes an array or an object at its top, so the text is wrapped in an array
    // of one item to have Qt do the quoting and escaping.
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromUtf8(text.data(), qsizetype(text.size()))})
            .toJson(QJsonDocument::Compact);
    // Cuts off the brackets: ["ab"] has 6 bytes, and the 4 from position 1 are "ab" with its
    // quotes. This needs the compact form, as the indented one puts line breaks and spaces inside
    // the brackets.
    return array.mid(1, array.size() - 2);
}
