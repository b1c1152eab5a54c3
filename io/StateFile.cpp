// SPDX-License-Identifier: MIT
#include "io/StateFile.h"

#include "base/Texts.h"
#include "io/WholeFile.h"

#include <QFile>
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
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

constexpr char FormatName[] = "stereon-state";

// The names the file gives the values of a field.
template <typename T> struct Name {
    const char *text;
    T value;
};

constexpr Name<Construction> Constructions[] = {{"designed", Construction::Designed},
                                                {"exact", Construction::Exact}};
constexpr Name<int> PlaneFamilies[] = {{"111", 1}, {"110", 2}, {"100", 3}};
constexpr Name<PoleKind> Kinds[] = {{"plane", PoleKind::Plane}, {"direction", PoleKind::Direction}};
constexpr Name<Net> Nets[] = {{"wulff", Net::EqualAngle}, {"schmidt", Net::EqualArea}};
constexpr Name<bool> Languages[] = {{"polish", false}, {"english", true}};
constexpr Name<Hemisphere> Hemispheres[] = {
    {"both", Hemisphere::Both}, {"upper", Hemisphere::Upper}, {"lower", Hemisphere::Lower}};

// The name of `value`; empty for a value the field has no name for.
template <typename T, std::size_t N> const char *nameOf(const Name<T> (&names)[N], T value)
{
    for (const Name<T> &name : names)
        if (name.value == value)
            return name.text;
    return "";
}

// ---------------------------------------------------------------- writing

QByteArray indent(int depth)
{
    return QByteArray(4 * depth, ' ');
}

// The members of an object in the order written: each key with its value's text.
using Members = std::vector<std::pair<const char *, QByteArray>>;

// An object at nesting `depth`, one member a line.
QByteArray objectText(const Members &members, int depth)
{
    QByteArray text = "{\n";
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
    QByteArray text = "[\n";
    for (std::size_t k = 0; k < items.size(); ++k)
        text += indent(depth + 1) + items[k] + (k + 1 < items.size() ? ",\n" : "\n");
    return text + indent(depth) + ']';
}

// A name of this format or a point group's symbol, which need no escapes.
QByteArray quoted(std::string_view text)
{
    return '"' + QByteArray(text.data(), qsizetype(text.size())) + '"';
}

// The shortest digits that read back as the same double.
QByteArray numberText(double value)
{
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray boolText(bool value)
{
    return value ? "true" : "false";
}

// The family's indices as given: four where it was given with four.
QByteArray indexList(const FamilySpec &family)
{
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

// An object of the file and its path: "" for the top level, "cell", "families[1]".
struct Node {
    QJsonObject object;
    QString path;
};

QString pathOf(const Node &node, const char *key)
{
    const QString name = QLatin1String(key);
    return node.path.isEmpty() ? name : node.path + QLatin1Char('.') + name;
}

// What the file holds where a value was read, as the messages say it.
QString foundText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
        return QStringLiteral("missing");
    case QJsonValue::Null:
        return QStringLiteral("got null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("got true") : QStringLiteral("got false");
    case QJsonValue::Double:
        return QStringLiteral("got ") +
               QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::String:
        return QStringLiteral("got the text ") + shownText(value.toString());
    case QJsonValue::Array:
        return QStringLiteral("got an array");
    case QJsonValue::Object:
        return QStringLiteral("got an object");
    }
    return {};
}

// The one line that refuses the value at `path`.
QString refusal(const QString &path, const QString &found, const QString &accepted)
{
    return path + QStringLiteral(": ") + found + QStringLiteral("; it takes ") + accepted;
}

// Sets `target` to the value read, if one was.
template <typename T, typename U> bool set(T &target, const std::optional<U> &value)
{
    if (value)
        target = T(*value);
    return bool(value);
}

bool isWhole(const QJsonValue &value)
{
    const double number = value.toDouble();
    return value.isDouble() && std::floor(number) == number;
}

std::optional<Node> objectOf(const Node &node, const char *key, const QString &accepted,
                             QString &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    if (value.isObject())
        return Node{value.toObject(), pathOf(node, key)};
    error = refusal(pathOf(node, key), foundText(value), accepted);
    return std::nullopt;
}

std::optional<bool> boolOf(const Node &node, const char *key, QString &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    if (value.isBool())
        return value.toBool();
    error = refusal(pathOf(node, key), foundText(value), QStringLiteral("true or false"));
    return std::nullopt;
}

std::optional<int> wholeOf(const Node &node, const char *key, int min, int max,
                           const QString &accepted, QString &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    const double number = value.toDouble();
    if (isWhole(value) && number >= min && number <= max)
        return int(number);
    error = refusal(pathOf(node, key), foundText(value), accepted);
    return std::nullopt;
}

// An Euler angle: degrees in [0, 360).
std::optional<double> angleOf(const Node &node, const char *key, QString &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    const double number = value.toDouble();
    if (value.isDouble() && number >= 0.0 && number < EulerPeriod)
        return number;
    error = refusal(pathOf(node, key), foundText(value),
                    QStringLiteral("a number of degrees from 0 to below %1").arg(EulerPeriod));
    return std::nullopt;
}

// "\"designed\" or \"exact\"": the names a field takes.
template <typename T, std::size_t N> QString namesText(const Name<T> (&names)[N])
{
    QString text;
    for (std::size_t k = 0; k < N; ++k)
        text += (k == 0      ? QString()
                 : k + 1 < N ? QStringLiteral(", ")
                             : QStringLiteral(" or ")) +
                QLatin1Char('"') + QLatin1String(names[k].text) + QLatin1Char('"');
    return text;
}

template <typename T, std::size_t N>
std::optional<T> choiceOf(const Node &node, const char *key, const Name<T> (&names)[N],
                          QString &error)
{
    const QJsonValue value = node.object.value(QLatin1String(key));
    for (const Name<T> &name : names)
        if (value == QJsonValue(QLatin1String(name.text)))
            return name.value;
    error = refusal(pathOf(node, key), foundText(value), namesText(names));
    return std::nullopt;
}

QString wholeRange(int min, int max)
{
    return QStringLiteral("a whole number %1..%2").arg(min).arg(max);
}

bool readCell(const Node &top, CellParameters &cell, QString &error)
{
    const std::optional<Node> node = objectOf(
        top, "cell",
        QStringLiteral("an object of the edges a, b, c and the angles alpha, beta, gamma"), error);
    const QString edge = wholeRange(MinEdge, MaxEdge);
    const QString angle =
        QStringLiteral("a whole number of degrees %1..%2").arg(MinAngle).arg(MaxAngle);
    return node && set(cell.edgeA, wholeOf(*node, "a", MinEdge, MaxEdge, edge, error)) &&
           set(cell.edgeB, wholeOf(*node, "b", MinEdge, MaxEdge, edge, error)) &&
           set(cell.edgeC, wholeOf(*node, "c", MinEdge, MaxEdge, edge, error)) &&
           set(cell.alfa, wholeOf(*node, "alpha", MinAngle, MaxAngle, angle, error)) &&
           set(cell.beta, wholeOf(*node, "beta", MinAngle, MaxAngle, angle, error)) &&
           set(cell.gamma, wholeOf(*node, "gamma", MinAngle, MaxAngle, angle, error));
}

bool readOrientation(const Node &top, EulerAngles &euler, QString &error)
{
    const std::optional<Node> node =
        objectOf(top, "orientation", QStringLiteral("an object of phi1, Phi and phi2"), error);
    return node && set(euler.phi1, angleOf(*node, "phi1", error)) &&
           set(euler.Phi, angleOf(*node, "Phi", error)) &&
           set(euler.phi2, angleOf(*node, "phi2", error));
}

bool readPlane(const Node &top, CrystalInputs &inputs, QString &error)
{
    const std::optional<Node> node =
        objectOf(top, "plane", QStringLiteral("an object of shown, family and kept"), error);
    if (!node || !set(inputs.showPlane, boolOf(*node, "shown", error)) ||
        !set(inputs.family, choiceOf(*node, "family", PlaneFamilies, error)))
        return false;
    // Files written before the family could be hidden show it.
    inputs.familyShown = true;
    if (node->object.contains(QLatin1String("familyShown")) &&
        !set(inputs.familyShown, boolOf(*node, "familyShown", error)))
        return false;
    const std::optional<Node> kept =
        objectOf(*node, "kept",
                 QStringLiteral("an object of the planes of \"111\", \"110\" and \"100\""), error);
    if (!kept)
        return false;
    for (const auto &[key, family] : PlaneFamilies) {
        const int count = planeCount(family);
        int number = 0;
        if (!set(number, wholeOf(*kept, key, 1, count, wholeRange(1, count), error)))
            return false;
        inputs.setPlaneOf(family, number);
    }
    return true;
}

QString indicesAccepted()
{
    return QStringLiteral("three whole numbers %1..%2, not all zero, or four on a hexagonal "
                          "cell (a = b, alpha = beta = 90, gamma = 120) whose third is minus "
                          "the sum of the first two")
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
                                          const CellParameters &cell, QString &error)
{
    const QString path = pathOf(node, "indices");
    const QJsonValue value = node.object.value(QLatin1String("indices"));
    if (!value.isArray()) {
        error = refusal(path, foundText(value), indicesAccepted());
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    std::vector<int> numbers;
    for (qsizetype k = 0; k < array.size(); ++k) {
        const QJsonValue item = array[k];
        if (!isWhole(item) || std::abs(item.toDouble()) > MaxIndex) {
            error = refusal(QStringLiteral("%1[%2]").arg(path).arg(k), foundText(item),
                            wholeRange(-MaxIndex, MaxIndex));
            return std::nullopt;
        }
        numbers.push_back(int(item.toDouble()));
    }
    FamilyProblem problem = FamilyProblem::None;
    const std::optional<FamilySpec> family = familyFromIndices(kind, numbers, cell, problem);
    if (family)
        return family;
    const QString given = numbersText(numbers);
    if (problem == FamilyProblem::Count)
        error =
            refusal(path, QStringLiteral("got %1 numbers").arg(numbers.size()), indicesAccepted());
    else if (problem == FamilyProblem::ThirdIndex)
        error = refusal(path,
                        QStringLiteral("got %1, whose third is not %2")
                            .arg(given)
                            .arg(-(numbers[0] + numbers[1])),
                        indicesAccepted());
    else if (problem == FamilyProblem::NotHexagonal)
        error = refusal(path,
                        QStringLiteral("got four, %1, on a %2 cell")
                            .arg(given, QLatin1String(latticeName(latticeSystem(cell)))),
                        indicesAccepted());
    else // all zero: each index is in range here
        error = refusal(path, QStringLiteral("got %1").arg(given), indicesAccepted());
    return std::nullopt;
}

bool readFamilies(const Node &top, const CellParameters &cell, std::vector<FamilySpec> &families,
                  QString &error)
{
    const QJsonValue value = top.object.value(QLatin1String("families"));
    if (!value.isArray()) {
        error = refusal(QStringLiteral("families"), foundText(value),
                        QStringLiteral("an array of families"));
        return false;
    }
    const QJsonArray array = value.toArray();
    families.clear();
    for (qsizetype k = 0; k < array.size(); ++k) {
        const QString path = QStringLiteral("families[%1]").arg(k);
        if (!array[k].isObject()) {
            error = refusal(path, foundText(array[k]),
                            QStringLiteral("an object of kind, indices and shown"));
            return false;
        }
        const Node node{array[k].toObject(), path};
        PoleKind kind = PoleKind::Plane;
        FamilySpec family;
        if (!set(kind, choiceOf(node, "kind", Kinds, error)) ||
            !set(family, familyIndicesOf(node, kind, cell, error)) ||
            !set(family.shown, boolOf(node, "shown", error)))
            return false;
        families.push_back(family);
    }
    return true;
}

bool readPointGroup(const Node &top, const CellParameters &cell,
                    std::optional<PointGroup> &pointGroup, QString &error)
{
    const QJsonValue value = top.object.value(QLatin1String("pointGroup"));
    if (value.isNull()) {
        pointGroup.reset();
        return true;
    }
    const QByteArray symbol = value.toString().toUtf8();
    const std::optional<PointGroup> group =
        value.isString()
            ? pointGroupFromSymbol(std::string_view(symbol.constData(), std::size_t(symbol.size())))
            : std::nullopt;
    if (group && fits(*group, cell)) {
        pointGroup = group;
        return true;
    }
    if (group)
        error = refusal(
            QStringLiteral("pointGroup"),
            QStringLiteral("got %1, which does not fit the %2 cell")
                .arg(shownText(value.toString()), utf8(latticeName(latticeSystem(cell)))),
            QStringLiteral("null or a group that fits the cell: ") + pointGroupSymbols(cell));
    else
        error = refusal(QStringLiteral("pointGroup"), foundText(value),
                        QStringLiteral("null or one of ") + pointGroupSymbols());
    return false;
}

// How many members `family` has under the group the families use on `cell`.
int memberCount(const FamilySpec &family, std::optional<PointGroup> pointGroup,
                const CellParameters &cell)
{
    const PointGroup group = familyGroup(pointGroup, cell);
    const std::vector<SymmetryMatrix> ops = operations(group, settingOn(group, cell));
    return int(family.kind == PoleKind::Plane ? planeFamily(family.indices, ops).size()
                                              : directionFamily(family.indices, ops).size());
}

bool readChosen(const Node &top, CrystalInputs &inputs, QString &error)
{
    const QJsonValue value = top.object.value(QLatin1String("chosen"));
    if (value.isNull()) {
        inputs.chosen.reset();
        return true;
    }
    if (inputs.families.empty() || !value.isObject()) {
        error = refusal(QStringLiteral("chosen"), foundText(value),
                        inputs.families.empty()
                            ? QStringLiteral("null, as families is empty")
                            : QStringLiteral("null or an object of family and member"));
        return false;
    }
    const Node node{value.toObject(), QStringLiteral("chosen")};
    const int last = int(inputs.families.size()) - 1;
    PoleChoice choice;
    if (!set(choice.family, wholeOf(node, "family", 0, last,
                                    QStringLiteral("a place in families, 0..%1").arg(last), error)))
        return false;
    const int count =
        memberCount(inputs.families[std::size_t(choice.family)], inputs.pointGroup, inputs.cell);
    if (!set(choice.member,
             wholeOf(node, "member", 0, count - 1,
                     QStringLiteral("a place among the %1 members of families[%2], 0..%3")
                         .arg(count)
                         .arg(choice.family)
                         .arg(count - 1),
                     error)))
        return false;
    inputs.chosen = choice;
    return true;
}

bool readFigure(const Node &top, SavedState &state, QString &error)
{
    const std::optional<Node> node = objectOf(
        top, "figure", QStringLiteral("an object of net, oppositeEnds and hemisphere"), error);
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

// The format's name and a version this program reads.
bool readVersion(const Node &top, QString &error)
{
    const QJsonValue format = top.object.value(QLatin1String("format"));
    if (format != QJsonValue(QLatin1String(FormatName))) {
        error = refusal(QStringLiteral("format"), foundText(format),
                        QLatin1Char('"') + QLatin1String(FormatName) + QLatin1Char('"'));
        return false;
    }
    const QJsonValue version = top.object.value(QLatin1String("version"));
    if (isWhole(version) && version.toDouble() > StateVersion) {
        error = QStringLiteral("version: %1 is written by a later version of Stereon; this one "
                               "reads version %2")
                    .arg(version.toDouble())
                    .arg(StateVersion);
        return false;
    }
    if (version != QJsonValue(StateVersion)) {
        error =
            refusal(QStringLiteral("version"), foundText(version), QString::number(StateVersion));
        return false;
    }
    return true;
}

} // namespace

QByteArray stateJson(const SavedState &state)
{
    const CrystalInputs &in = state.inputs;
    const CellParameters &cell = in.cell;
    std::vector<QByteArray> families;
    for (const FamilySpec &family : in.families)
        families.push_back(objectText({{"kind", quoted(nameOf(Kinds, family.kind))},
                                       {"indices", indexList(family)},
                                       {"shown", boolText(family.shown)}},
                                      2));
    Members kept;
    for (const auto &[key, family] : PlaneFamilies)
        kept.push_back({key, numberText(in.planeOf(family))});
    const QByteArray pointGroup = in.pointGroup ? quoted(pointGroupSymbol(*in.pointGroup)) : "null";
    const QByteArray chosen = in.chosen ? objectText({{"family", numberText(in.chosen->family)},
                                                      {"member", numberText(in.chosen->member)}},
                                                     1)
                                        : "null";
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
                       {"language", quoted(nameOf(Languages, state.english))}},
                      0) +
           '\n';
}

namespace
{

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
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < token.size() && isDigit(token[i]))
            ++i;
        return i > from;
    };
    if (i < token.size() && token[i] == '-')
        ++i;
    if (i < token.size() && token[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < token.size() && token[i] == '.') {
        ++i;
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
    return i == token.size();
}

// The first number outside the strings of `bytes` (a document the JSON reader took)
// that JSON does not allow ("30.", ".5", "01", "+1": the reader is lenient with
// them), as its text and its byte offset; nothing when every number is JSON's.
std::optional<std::pair<QByteArray, qsizetype>> nonJsonNumber(const QByteArray &bytes)
{
    const auto numberChar = [](char c) {
        return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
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
            i = end - 1;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SavedState> readState(const QByteArray &bytes, QString &error)
{
    error.clear();
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        error = QStringLiteral("not JSON (%1 on line %2, at byte %3); a saved state is a JSON "
                               "object")
                    .arg(parsed.errorString())
                    .arg(lineAt(bytes, parsed.offset))
                    .arg(parsed.offset);
        return std::nullopt;
    }
    if (const auto number = nonJsonNumber(bytes)) {
        error = QStringLiteral("not JSON (the number %1 on line %2: JSON writes digits on both "
                               "sides of a decimal point, no leading zero or plus); a saved "
                               "state is a JSON object")
                    .arg(shownText(QString::fromLatin1(number->first)))
                    .arg(lineAt(bytes, number->second));
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = QStringLiteral("a JSON array, not an object; a saved state is a JSON object");
        return std::nullopt;
    }
    const Node top{document.object(), QString()};
    SavedState state;
    CrystalInputs &in = state.inputs;
    if (readVersion(top, error) && readCell(top, in.cell, error) &&
        set(in.construction, choiceOf(top, "construction", Constructions, error)) &&
        readOrientation(top, in.euler, error) && readPlane(top, in, error) &&
        readFamilies(top, in.cell, in.families, error) &&
        readPointGroup(top, in.cell, in.pointGroup, error) && readChosen(top, in, error) &&
        set(in.companion, boolOf(top, "companion", error)) && readFigure(top, state, error) &&
        set(state.poleFigure, boolOf(top, "poleFigure", error)) &&
        set(state.english, choiceOf(top, "language", Languages, error)))
        return state;
    return std::nullopt;
}

QString writeState(const QString &path, const SavedState &state)
{
    const QByteArray json = stateJson(state);
    QString why;
    QString invalid;
    if (!readState(json, invalid))
        why = QStringLiteral("the state would not read back (%1)").arg(invalid);
    else if (const std::optional<QString> problem = fileProblem(path))
        why = *problem;
    else
        why = writeWhole(path, json);
    return why.isEmpty() ? why : QStringLiteral("cannot write %1: %2").arg(shownText(path), why);
}

std::optional<SavedState> loadState(const QString &path, QString &error)
{
    error.clear();
    const int fd = ::open(nativeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    QString why;
    QByteArray bytes;
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        QFile file;
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            why = file.errorString();
    }
    std::optional<SavedState> state;
    if (why.isEmpty())
        state = readState(bytes, why);
    if (!state)
        error = QStringLiteral("cannot load %1: %2").arg(shownText(path), why);
    return state;
}
