// SPDX-License-Identifier: MIT
#include "io/CrystalFile.h"

#include "base/Texts.h"
#include "io/WholeFile.h"
#include "model/Words.h"

#include <gemmi/cif.hpp>
#include <gemmi/numb.hpp>
#include <gemmi/symmetry.hpp>

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{

namespace cif = gemmi::cif;

// A refusal's line in the language it is shown in.
struct Refusal {
    Language language;
    // The lookup uses the context "CrystalFile", the one the QT_TRANSLATE_NOOP marks in this file
    // name. A text marked under another context would not be found here.
    QString say(const char *source) const { return translated(language, "CrystalFile", source); }
};

// The refusal of a problem found at `line` (0: none known).
struct Problem {
    // At 0, loadCrystalIn leaves the "line N:" part out of the message.
    int line = 0;
    QString text;
};

QString tagText(const std::string &tag)
{
    return QString::fromStdString(tag);
}

// The line of the first item of `block` that holds one of `tags` (0 where none does).
int lineOf(const cif::Block &block, std::initializer_list<const char *> tags)
{
    // The walk goes by items, so where several tags are present the earliest in the file wins, not
    // the first of `tags`. A loop gives the line of the loop itself: a bad value in its tenth row
    // is reported at the same line as one in its first.
    for (const cif::Item &item : block.items)
        for (const char *tag : tags) {
            if (item.type == cif::ItemType::Pair && equalNoCase(item.pair[0], tag))
                return item.line_number;
            if (item.type == cif::ItemType::Loop)
                for (const std::string &t : item.loop.tags)
                    if (equalNoCase(t, tag))
                        return item.line_number;
        }
    return 0;
}

// The first of `tags` with a value in `block`, and its value; nothing where
// none has one ("?" and "." are none).
std::optional<std::pair<const char *, std::string>>
valueOf(cif::Block &block, std::initializer_list<const char *> tags)
{
    // The order of `tags` is their priority, and a tag given as "?" does not stop the search. The
    // value comes back as raw CIF text, quotes included, so callers pass it through as_string or
    // as_number.
    for (const char *tag : tags)
        if (const std::string *value = block.find_value(tag); value && !cif::is_null(*value))
            return std::pair{tag, *value};
    return std::nullopt;
}

// The values of the first of `tags` that has a column in `block`, each with its tag.
std::vector<std::string> columnOf(cif::Block &block, std::initializer_list<const char *> tags,
                                  const char *&found)
{
    // A lone tag and value counts as a column of one. `found` is set only together with a result
    // that is not empty, so a caller must look at the values before it uses the tag. Values of "?"
    // are kept here, as empty strings.
    for (const char *tag : tags)
        if (cif::Column column = block.find_values(tag); column.length() > 0) {
            found = tag;
            std::vector<std::string> values;
            for (const std::string &value : column)
                values.push_back(cif::as_string(value));
            return values;
        }
    return {};
}

// The operations of `ops` as the model holds them.
std::vector<SpaceGroupOperation> operationsOf(const gemmi::GroupOps &ops)
{
    std::vector<SpaceGroupOperation> result;
    // all_ops_sorted combines the symmetry operations with the centring vectors, so a centred
    // group is held in full: F m -3 m has 48 times 4, 192 operations.
    for (const gemmi::Op &op : ops.all_ops_sorted()) {
        SpaceGroupOperation operation;
        for (int i = 0; i < 3; ++i) {
            // gemmi holds matrix entries as integer multiples of 1/DEN, with DEN 24: an entry of
            // -24 becomes -1.
            for (int j = 0; j < 3; ++j)
                operation.rotation[std::size_t(i)][std::size_t(j)] = op.rot[i][j] / gemmi::Op::DEN;
            // The product comes before the division because both are integer steps: one half is
            // 12, and 12 / 24 taken first would give 0.
            const int t = op.tran[i] * TranslationDenominator / gemmi::Op::DEN;
            // In C++ the remainder of a negative number is negative or 0, so the denominator is
            // added and the remainder taken again. A shift of -1/4 becomes 3/4, and the result
            // lies from 0 to TranslationDenominator - 1.
            operation.translation[std::size_t(i)] =
                ((t % TranslationDenominator) + TranslationDenominator) % TranslationDenominator;
        }
        result.push_back(operation);
    }
    return result;
}

// The symbol is gemmi's extended one, with the setting's suffix where it has one, as in "R -3
// c:H". spaceGroupFromSymbol compares with the same form, so a symbol stored from here is found
// again.
SpaceGroup spaceGroupOf(const gemmi::SpaceGroup &group)
{
    return {group.number, group.xhm(), operationsOf(group.operations())};
}

// The group the triplets make: a setting of the tables where they are one,
// else, where they are closed under multiplication, their own (an origin
// other than the tables', say), with `number` and `symbol` as declared.
std::optional<SpaceGroup> groupOfTriplets(const std::vector<std::string> &triplets, int number,
                                          const std::string &symbol)
{
    // parse_triplet throws on a text that is no triplet. Nothing is caught here, so callers need a
    // try block around this function.
    std::vector<gemmi::Op> ops;
    for (const std::string &triplet : triplets)
        ops.push_back(gemmi::parse_triplet(triplet));
    // Pure translations are split off as centring vectors, the form the table lookup compares.
    // Where the lookup succeeds, the table's number and symbol are taken and the declared ones are
    // ignored.
    const gemmi::GroupOps group = gemmi::split_centering_vectors(ops);
    if (const gemmi::SpaceGroup *table = gemmi::find_spacegroup_by_ops(group))
        return spaceGroupOf(*table);
    // A group: every product of two operations (translations taken modulo
    // whole cells) is one of them, and none is given twice.
    std::vector<gemmi::Op> all = group.all_ops_sorted();
    // Products of gemmi operations come out with translations reduced to one cell. The list must
    // be in the same form, or equal operations would compare as different.
    for (gemmi::Op &op : all)
        op.wrap();
    const auto listed = [&all](const gemmi::Op &op) {
        return std::find(all.begin(), all.end(), op) != all.end();
    };
    // Rebuilding the list from rotations and centring vectors must give as many operations as were
    // listed. With x,y,z once and -x+1/4,-y,-z twice it gives 2 against 3 triplets, so the list is
    // refused.
    if (all.size() != triplets.size() || !listed(gemmi::Op::identity()))
        return std::nullopt;
    // Inverses need no test of their own: in a finite set of invertible operations, closure brings
    // them along. Each product is searched for in the whole list, so the work grows with the cube
    // of its length, about 7 million comparisons at 192 operations.
    for (const gemmi::Op &a : all)
        for (const gemmi::Op &b : all)
            if (!listed(a * b))
                return std::nullopt;
    return SpaceGroup{number, symbol, operationsOf(group)};
}

// The number and the Hermann-Mauguin symbol `block` declares, where it does.
int declaredNumber(cif::Block &block)
{
    // 0 stands for no usable number as well as for none declared. Text that is no number is read
    // as NaN, which fails the comparisons, and 62.5 fails the test against its floor.
    if (const auto number =
            valueOf(block, {"_space_group_IT_number", "_symmetry_Int_Tables_number"})) {
        const double n = cif::as_number(number->second);
        if (n >= 1 && n <= 230 && n == std::floor(n))
            return int(n);
    }
    return 0;
}

// The space group `block` declares, on a cell of angles alpha and gamma.
std::optional<SpaceGroup> declaredGroup(cif::Block &block, double alpha, double gamma,
                                        const Refusal &t, Problem &problem)
{
    // The symbol is read before the operations because groupOfTriplets needs it as a label for a
    // group that is no setting of the tables.
    const auto name =
        valueOf(block, {"_space_group_name_H-M_alt", "_symmetry_space_group_name_H-M"});
    const std::string symbol = name ? cif::as_string(name->second) : std::string();
    const char *tag = nullptr;
    const std::vector<std::string> triplets =
        columnOf(block, {"_space_group_symop_operation_xyz", "_symmetry_equiv_pos_as_xyz"}, tag);
    // Operations, once listed, decide alone: if they are bad, the file is refused and the symbol,
    // Hall symbol and number are not tried.
    if (!triplets.empty()) {
        // This pass exists to name the triplet at fault. groupOfTriplets parses them all again,
        // and an exception from there could not be tied to one of them.
        for (const std::string &triplet : triplets) {
            try {
                gemmi::parse_triplet(triplet);
            } catch (const std::exception &) {
                problem = {lineOf(block, {tag}),
                           t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                                   "%1 holds %2, which is no symmetry operation "
                                                   "(such as -x+1/2,y,-z)"))
                               .arg(tagText(tag), shownText(QString::fromStdString(triplet)))};
                return std::nullopt;
            }
        }
        std::optional<SpaceGroup> group;
        // An exception here leaves `group` empty, so it ends in the same refusal as a list that is
        // not closed.
        try {
            group = groupOfTriplets(triplets, declaredNumber(block), symbol);
        } catch (const std::exception &) {
        }
        if (!group)
            problem = {lineOf(block, {tag}),
                       t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                               "the %1 operations of %2 make no space group"))
                           .arg(triplets.size())
                           .arg(tagText(tag))};
        return group;
    }
    // A symbol, a Hall symbol or a number the tables do not know gives way to
    // the next that is declared; the first is named where none is known.
    std::optional<Problem> unknown;
    if (name) {
        // A remark after the symbol, as in "R 3 c {rhombohedral axes}", is left out.
        static const QRegularExpression remark(QStringLiteral("\\s*[({].*\\z"));
        const std::string bare = QString::fromStdString(symbol).remove(remark).toStdString();
        // The angles choose between hexagonal and rhombohedral axes for an R symbol that does not
        // say which it means.
        if (const gemmi::SpaceGroup *group = gemmi::find_spacegroup_by_name(bare, alpha, gamma))
            return spaceGroupOf(*group);
        unknown = {lineOf(block, {name->first}),
                   t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                           "%1 is %2, which is no space group symbol (such as "
                                           "\"F m -3 m\" or \"P 63/m m c\")"))
                       .arg(tagText(name->first), shownText(QString::fromStdString(symbol)))};
    }
    if (const auto hall =
            valueOf(block, {"_space_group_name_Hall", "_symmetry_space_group_name_Hall"})) {
        const std::string hallSymbol = cif::as_string(hall->second);
        const gemmi::SpaceGroup *group = nullptr;
        // symops_from_hall throws on text it cannot read, while a readable symbol whose group is
        // not in the tables gives a null pointer. Both leave `group` null and pass on to the
        // number.
        try {
            group = gemmi::find_spacegroup_by_ops(gemmi::symops_from_hall(hallSymbol.c_str()));
        } catch (const std::exception &) {
        }
        if (group)
            return spaceGroupOf(*group);
        // An earlier refusal is kept, so the message names the declaration of highest priority:
        // with a bad symbol and a bad Hall symbol, the symbol is reported.
        if (!unknown)
            unknown = {
                lineOf(block, {hall->first}),
                t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                        "%1 is %2, which is no Hall symbol of a space "
                                        "group (such as \"-F 4 2 3\")"))
                    .arg(tagText(hall->first), shownText(QString::fromStdString(hallSymbol)))};
    }
    if (const auto number =
            valueOf(block, {"_space_group_IT_number", "_symmetry_Int_Tables_number"})) {
        if (const int n = declaredNumber(block)) {
            // The reference is to an entry of gemmi's table itself, not to a copy, which is what
            // lets the next entry be reached by `&group + 1`. On a hexagonal cell, gamma 120 is
            // not below 1.125 * 90 = 101.25, so the H setting stays. With alpha = gamma = 55, 55
            // is below 61.875 and the rhombohedral one is taken.
            const gemmi::SpaceGroup &group = gemmi::get_spacegroup_reference_setting(n);
            // The tables give each R group in hexagonal axes, then in rhombohedral ones.
            if (group.ext == 'H' && gamma < 1.125 * alpha)
                return spaceGroupOf(*(&group + 1));
            return spaceGroupOf(group);
        }
        if (!unknown)
            unknown = {lineOf(block, {number->first}),
                       t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                               "%1 is %2; it takes a space group number 1..230"))
                           .arg(tagText(number->first),
                                shownText(QString::fromStdString(cif::as_string(number->second))))};
    }
    if (unknown) {
        problem = *unknown;
        return std::nullopt;
    }
    problem = {
        0, t.say(QT_TRANSLATE_NOOP(
               "CrystalFile", "the data block with the cell declares no space group (its symmetry "
                              "operations, _space_group_name_H-M_alt, _space_group_name_Hall or "
                              "_space_group_IT_number)"))};
    return std::nullopt;
}

// Whether every rotation W of `group` keeps the metric G of the cell:
// W^T G W = G, each entry within 1e-3 sqrt(G_ii G_jj).
bool keepsMetric(const Material &material)
{
    constexpr double Radians = 3.14159265358979323846 / 180.0;
    const auto &l = material.lengths;
    double g[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Axes 1 and 2 give k = 0, alpha, and axes 0 and 1 give k = 2, gamma. On the diagonal
            // k can be 3 or -1, outside the angles, so the test for i == j must stay ahead of the
            // lookup.
            const int k = 3 - i - j; // the angle between axes i and j
            g[i][j] = l[std::size_t(i)] * l[std::size_t(j)] *
                      (i == j ? 1.0 : std::cos(material.angles[std::size_t(k)] * Radians));
        }
    for (const SymmetryMatrix &w : pointOperations(material.spaceGroup))
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Entry (i, j) of W^T G W: column i of W, times G, times column j of W.
                double sum = 0;
                for (int p = 0; p < 3; ++p)
                    for (int q = 0; q < 3; ++q)
                        sum += w[std::size_t(p)][std::size_t(i)] * g[p][q] *
                               w[std::size_t(q)][std::size_t(j)];
                // The tolerance scales with the cell, so its unit of length does not matter. For a
                // fourfold axis that swaps a = 4 and b, b = 4.001 changes 16 to 16.008, within
                // 0.016, and passes; b = 4.01 gives 16.080 and is refused.
                if (std::abs(sum - g[i][j]) > 1e-3 * std::sqrt(g[i][i] * g[j][j]))
                    return false;
            }
    return true;
}

// The checks run from the cell to the group to both together, and the first failure fills
// `problem` and ends the work. Later steps rely on earlier ones: declaredGroup takes angles
// already known to be in range, and keepsMetric needs both the cell and the group in `material`.
std::optional<Material> materialOf(cif::Document &document, const Refusal &t, Problem &problem)
{
    static constexpr const char *Cell[6] = {"_cell_length_a",   "_cell_length_b",
                                            "_cell_length_c",   "_cell_angle_alpha",
                                            "_cell_angle_beta", "_cell_angle_gamma"};
    cif::Block *found = nullptr;
    // The presence of the tag selects the block, even where its value is "?". Later blocks are
    // then not tried, and the missing value is reported for this one.
    for (cif::Block &block : document.blocks)
        if (block.find_value(Cell[0])) {
            found = &block;
            break;
        }
    if (!found) {
        problem = {0, t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                              "no data block has a cell (_cell_length_a); a "
                                              "crystal's CIF file has one"))};
        return std::nullopt;
    }
    cif::Block &block = *found;
    double cell[6];
    for (int k = 0; k < 6; ++k) {
        const std::string *value = block.find_value(Cell[k]);
        if (!value || cif::is_null(*value)) {
            problem = {value ? lineOf(block, {Cell[k]}) : 0,
                       t.say(QT_TRANSLATE_NOOP("CrystalFile", "data_%1 has no value of %2"))
                           .arg(QString::fromStdString(block.name), tagText(Cell[k]))};
            return std::nullopt;
        }
        // An uncertainty in brackets is dropped, so "5.4307(2)" reads as 5.4307. Text that is no
        // number gives NaN, which the test for a finite value refuses.
        cell[k] = cif::as_number(*value);
        const bool angle = k >= 3;
        if (!std::isfinite(cell[k]) || cell[k] <= 0 || (angle && cell[k] >= 180)) {
            problem = {
                lineOf(block, {Cell[k]}),
                t.say(angle ? QT_TRANSLATE_NOOP("CrystalFile",
                                                "%1 is %2; it takes a number of degrees "
                                                "between 0 and 180")
                            : QT_TRANSLATE_NOOP("CrystalFile", "%1 is %2; it takes a length in "
                                                               "ångströms greater than 0"))
                    .arg(tagText(Cell[k]),
                         shownText(QString::fromStdString(cif::as_string(*value))))};
            return std::nullopt;
        }
    }
    Material material;
    material.lengths = {cell[0], cell[1], cell[2]};
    material.angles = {cell[3], cell[4], cell[5]};
    // Each angle has passed on its own; this tests them together. Angles of 30, 30 and 90 are each
    // in range, but 90 exceeds 30 + 30, so no cell has them.
    const CellParameters drawn = drawingCell(material);
    if (cellCondition(drawn) != CellCondition::Real) {
        problem = {lineOf(block, {Cell[3]}),
                   t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                           "no real cell has the angles %1°, %2°, %3° (each "
                                           "must be less than the sum of the other two, all "
                                           "three less than 360°)"))
                       .arg(cell[3])
                       .arg(cell[4])
                       .arg(cell[5])};
        return std::nullopt;
    }
    const std::optional<SpaceGroup> group = declaredGroup(block, cell[3], cell[5], t, problem);
    if (!group)
        return std::nullopt;
    material.spaceGroup = *group;
    if (!keepsMetric(material)) {
        problem = {lineOf(block, {Cell[0]}),
                   t.say(QT_TRANSLATE_NOOP("CrystalFile",
                                           "the cell %1 does not have the symmetry of the space "
                                           "group %2"))
                       .arg(QStringLiteral("%1, %2, %3 Å, %4°, %5°, %6°")
                                .arg(cell[0])
                                .arg(cell[1])
                                .arg(cell[2])
                                .arg(cell[3])
                                .arg(cell[4])
                                .arg(cell[5]),
                            QString::fromStdString(material.spaceGroup.symbol))};
        return std::nullopt;
    }
    // The name is optional: where none of the tags has a value it keeps its default and the
    // crystal still loads.
    if (const auto name = valueOf(
            block, {"_chemical_name_mineral", "_chemical_name_common", "_chemical_formula_sum"}))
        // One line, whatever the file's text field holds.
        material.name =
            QString::fromStdString(cif::as_string(name->second)).simplified().toStdString();
    return material;
}

} // namespace

std::optional<Material> loadCrystalIn(Language language, const QString &path, QString &error)
{
    error.clear();
    const Refusal t{language};
    QString why;
    Problem problem;
    std::optional<Material> material;
    // If the file cannot be read, readWhole's own text in `why` is the reason, and `problem` is
    // not looked at.
    if (const std::optional<QByteArray> bytes = readWhole(path, why)) {
        try {
            // The name "cif" given here is what gemmi puts at the head of its messages, and the
            // pattern below looks for it. The two must change together, or line numbers are lost
            // from the refusals.
            cif::Document document =
                cif::read_memory(bytes->constData(), std::size_t(bytes->size()), "cif");
            material = materialOf(document, t, problem);
        } catch (const std::exception &failure) {
            // gemmi says "cif:LINE:COLUMN: what" (or "cif:LINE: what").
            static const QRegularExpression place(QStringLiteral("\\Acif:(\\d+):(?:\\d+:)? ?"));
            QString text = QString::fromLocal8Bit(failure.what());
            const QRegularExpressionMatch match = place.match(text);
            if (match.hasMatch())
                problem.line = match.captured(1).toInt();
            text.remove(place);
            problem.text = t.say(QT_TRANSLATE_NOOP("CrystalFile", "not CIF: %1"))
                               .arg(shownText(text.left(200)));
        }
        // This also runs after a successful load, when the problem is empty; `why` goes no further
        // then, since `error` is written only without a material.
        why = problem.line > 0 ? t.say(QT_TRANSLATE_NOOP("CrystalFile", "line %1: %2"))
                                     .arg(problem.line)
                                     .arg(problem.text)
                               : problem.text;
    }
    // Both arguments go into one call of arg, which replaces them in a single pass. Chained calls
    // would also replace a "%2" that happened to stand in the path.
    if (!material)
        error =
            t.say(QT_TRANSLATE_NOOP("CrystalFile", "cannot load %1: %2")).arg(shownText(path), why);
    return material;
}

std::optional<Material> loadCrystal(const QString &path, QString &error)
{
    return loadCrystalIn(Language::English, path, error);
}

std::optional<SpaceGroup> spaceGroupFromSymbol(std::string_view symbol)
{
    // The comparison is exact, spaces and suffix included. Unlike the lookup by name in
    // declaredGroup, it accepts no other spellings.
    for (const gemmi::SpaceGroup &group : gemmi::spacegroup_tables::main)
        if (group.xhm() == symbol)
            return spaceGroupOf(group);
    return std::nullopt;
}

// The inverse of operationsOf: entries are scaled back to gemmi's units, again multiplying before
// dividing, and written by gemmi, so that spaceGroupFromTriplets can read them.
std::vector<std::string> operationTriplets(const SpaceGroup &group)
{
    std::vector<std::string> triplets;
    for (const SpaceGroupOperation &operation : group.operations) {
        gemmi::Op op;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                op.rot[i][j] = operation.rotation[std::size_t(i)][std::size_t(j)] * gemmi::Op::DEN;
            op.tran[i] =
                operation.translation[std::size_t(i)] * gemmi::Op::DEN / TranslationDenominator;
        }
        triplets.push_back(op.triplet());
    }
    return triplets;
}

std::optional<SpaceGroup> spaceGroupFromTriplets(const std::vector<std::string> &triplets,
                                                 int number, const std::string &symbol)
{
    try {
        // groupOfTriplets may answer with a setting of the tables under the table's own symbol.
        // Where that differs from `symbol`, the given number and symbol are put back over the same
        // operations; where the symbols agree, the group stays as found, with the table's number.
        std::optional<SpaceGroup> group = groupOfTriplets(triplets, number, symbol);
        // As they were kept: in the file's own setting, whatever the tables hold.
        if (group && group->symbol != symbol)
            group = SpaceGroup{number, symbol, group->operations};
        return group;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
