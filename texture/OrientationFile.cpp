// SPDX-License-Identifier: MIT
#include "texture/OrientationFile.h"

#include "model/Material.h"
#include "model/Words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace
{

// Parses scan and list text in one pass, line by line, into a Reading shared by the three format
// readers. A reader cuts each row into views with fields, turns them into doubles with rowNumbers,
// and files the orientation under its phase number. Once a reader has succeeded, readOrientations
// picks one phase, moves its set out and returns it with the phase descriptions. A reader that
// fails fills `problem` and returns false, and what it had gathered is dropped. applyPhase works
// later and apart from this, on one of the returned phases.
constexpr double Degrees = 180 / std::numbers::pi;

bool startsWithNoCase(std::string_view text, std::string_view start)
{
    // The length test comes first, so a text shorter than `start` is refused without comparing.
    return text.size() >= start.size() && equalNoCase(text.substr(0, start.size()), start);
}

// The fields of `line` between any of `separators`, empty ones left out.
std::vector<std::string_view> fields(std::string_view line, std::string_view separators)
{
    // A table of the separators: a scan of millions of rows looks up each character once.
    std::array<bool, 256> separator{};
    // The cast keeps bytes above 127, which a signed char holds as negative numbers, inside the
    // 256 entries; the lookup below needs the same cast.
    for (const char c : separators)
        separator[static_cast<unsigned char>(c)] = true;
    const auto apart = [&separator](char c) { return separator[static_cast<unsigned char>(c)]; };
    std::vector<std::string_view> out;
    std::size_t at = 0;
    // Each pass skips a run of separators and then takes a run of other characters. "a,,b"
    // therefore gives two fields, a and b, and a separator at the end adds none. The fields are
    // views into `line` and live only as long as the text behind it.
    while (at < line.size()) {
        while (at < line.size() && apart(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !apart(line[at]))
            ++at;
        if (at > start)
            out.push_back(line.substr(start, at - start));
    }
    return out;
}

// The Laue group of TSL's symmetry code (the monoclinic 2, 20 and 21 differ
// only in the unique axis, which the cell gives).
std::optional<PointGroup> tslLaueGroup(int code)
{
    switch (code) {
    case 1:
        return PointGroup::Ci;
    case 2:
    case 20:
    case 21:
        return PointGroup::C2h;
    case 22:
        return PointGroup::D2h;
    case 4:
        return PointGroup::C4h;
    case 42:
        return PointGroup::D4h;
    case 3:
        return PointGroup::C3i;
    case 32:
        return PointGroup::D3d;
    case 6:
        return PointGroup::C6h;
    case 62:
        return PointGroup::D6h;
    case 23:
        return PointGroup::Th;
    case 43:
        return PointGroup::Oh;
    default:
        return std::nullopt;
    }
}

// The Laue group of Oxford's Laue group number, 1..11.
std::optional<PointGroup> oxfordLaueGroup(int number)
{
    constexpr PointGroup Groups[] = {PointGroup::Ci,  PointGroup::C2h, PointGroup::D2h,
                                     PointGroup::C4h, PointGroup::D4h, PointGroup::C3i,
                                     PointGroup::D3d, PointGroup::C6h, PointGroup::D6h,
                                     PointGroup::Th,  PointGroup::Oh};
    // The check guards the array: number 1 reads entry 0 and number 11 the last, entry 10. A 0,
    // which the caller also passes for a missing or unreadable number, gives nothing.
    if (number < 1 || number > 11)
        return std::nullopt;
    return Groups[number - 1];
}

// A number, the whole field; with `decimalComma`, a comma stands for the point.
std::optional<double> number(std::string_view field, bool decimalComma = false)
{
    char buffer[64];
    // The field is a view of the caller's text, so the comma is replaced in a copy on the stack. A
    // field of 64 characters or more is not copied; its comma then stops the parse early and the
    // field is refused.
    if (decimalComma && field.find(',') != std::string_view::npos && field.size() < sizeof buffer) {
        std::copy(field.begin(), field.end(), buffer);
        std::replace(buffer, buffer + field.size(), ',', '.');
        field = std::string_view(buffer, field.size());
    }
    // std::from_chars takes a leading minus but no plus, so the plus is removed here.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0;
    const auto [at, problem] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The parse must end exactly at the field's end, so "12abc" is refused. The finite test is
    // needed because from_chars also accepts the words inf and nan.
    if (field.empty() || problem != std::errc() || at != field.data() + field.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The lines of a text, with their numbers from 1, a '\r' before '\n' left out.
class Lines
{
public:
    explicit Lines(std::string_view text) : text(text) {}
    bool next(std::string_view &line)
    {
        // After a last line without '\n', `at` stands one past the text's size, hence >= here. A
        // text that ends in '\n' gives no extra empty line.
        if (at >= text.size())
            return false;
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        at = end + 1;
        ++count;
        return true;
    }
    std::size_t number() const { return count; }

private:
    std::string_view text;
    std::size_t at = 0, count = 0;
};

std::string quoted(std::string_view text)
{
    std::string shown(text.substr(0, 40));
    return "'" + shown + (text.size() > 40 ? "…'" : "'");
}

// What the rows of every phase hold while a file is read.
struct Reading {
    // In the order the phases were first met, until readOrientations sorts them. A phase can stand
    // here without an entry in `sets`, when the header lists it but no row names it.
    std::vector<ScanPhase> phases;
    std::map<int, OrientationSet> sets;
    std::size_t points = 0, gridPoints = 0;

    // Finds the phase or appends a new one with that number. The reference lasts only until
    // another phase is appended, since the vector may then move its elements.
    ScanPhase &phaseNumbered(int n)
    {
        auto found = std::find_if(phases.begin(), phases.end(),
                                  [n](const ScanPhase &p) { return p.number == n; });
        if (found != phases.end())
            return *found;
        phases.push_back({});
        phases.back().number = n;
        return phases.back();
    }
    // The angles are in degrees. The set and the phase's count grow together, and the phase is
    // created if no header named it, so a phase with orientations can be found in `phases`.
    void add(int phase, const EulerAngles &euler, double weight = 1)
    {
        sets[phase].add(quaternionFromEuler(euler), weight);
        ++phaseNumbered(phase).indexed;
    }
};

// A row's numbers, at least `least` of them; a problem for a word or too few.
std::optional<std::vector<double>> rowNumbers(const std::vector<std::string_view> &row,
                                              std::size_t least, std::size_t line,
                                              bool decimalComma, OrientationFileProblem &problem)
{
    if (row.size() < least) {
        problem = {line, "it has " + std::to_string(row.size()) + " columns, fewer than the " +
                             std::to_string(least) + " it needs"};
        return std::nullopt;
    }
    std::vector<double> values;
    values.reserve(row.size());
    // Every field of the row must be a number, also those past `least` that no reader uses. The
    // result thus has as many values as the row has fields, and the same indexes serve both.
    for (const std::string_view field : row) {
        const std::optional<double> value = number(field, decimalComma);
        if (!value) {
            problem = {line, quoted(field) + " stands where a number belongs"};
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// "# Key value" of an .ang header: the value after the key, or nothing.
std::optional<std::string_view> angValue(std::string_view line, std::string_view key)
{
    // The caller has seen that the line starts with '#', so there is a character to remove.
    line.remove_prefix(1);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    line.remove_prefix(start);
    if (!startsWithNoCase(line, key))
        return std::nullopt;
    line.remove_prefix(key.size());
    const std::size_t value = line.find_first_not_of(" \t:");
    // A key with nothing after it gives an empty view, which differs from the nothing returned for
    // another key. The readers turn such an empty value into 0 or an empty name.
    return value == std::string_view::npos ? std::string_view() : line.substr(value);
}

bool readAng(std::string_view text, Reading &r, OrientationFileProblem &problem)
{
    Lines lines(text);
    std::string_view line;
    long long odd = 0, even = 0, rows = 0;
    bool hexagonal = false;
    // The phase that the header lines now describe. While it is 0, the name, symmetry and cell
    // lines are passed over, as they have no phase to go to.
    int current = 0;
    std::size_t columns = 0;
    while (lines.next(line)) {
        if (line.empty() || line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (line.front() == '#') {
            if (const auto v = angValue(line, "Phase")) {
                const std::vector<std::string_view> f = fields(*v, " \t");
                current = f.empty() ? 0 : int(number(f[0]).value_or(0));
                r.phaseNumbered(current);
            } else if (const auto name = angValue(line, "MaterialName"); name && current) {
                r.phaseNumbered(current).name = std::string(*name);
            } else if (const auto code = angValue(line, "Symmetry"); code && current) {
                ScanPhase &phase = r.phaseNumbered(current);
                phase.symmetry = int(number(*code).value_or(0));
                phase.laue = tslLaueGroup(phase.symmetry);
            } else if (const auto cell = angValue(line, "LatticeConstants"); cell && current) {
                const std::vector<std::string_view> f = fields(*cell, " \t");
                std::array<double, 6> c{};
                // The cell is stored only if all six values parse; one bad value leaves the phase
                // without a cell rather than with a part of one.
                bool whole = f.size() >= 6;
                for (std::size_t k = 0; whole && k < 6; ++k) {
                    const std::optional<double> value = number(f[k]);
                    whole = bool(value);
                    c[k] = value.value_or(0);
                }
                if (whole)
                    r.phaseNumbered(current).cell = c;
            } else if (const auto v = angValue(line, "NCOLS_ODD")) {
                odd = (long long)number(*v).value_or(0);
            } else if (const auto v = angValue(line, "NCOLS_EVEN")) {
                even = (long long)number(*v).value_or(0);
            } else if (const auto v = angValue(line, "NROWS")) {
                rows = (long long)number(*v).value_or(0);
            } else if (const auto v = angValue(line, "GRID")) {
                hexagonal = startsWithNoCase(*v, "HexGrid");
            }
            continue;
        }
        const std::vector<std::string_view> row = fields(line, " \t");
        // The first data row sets the width, but never below 5, and later rows may be longer but
        // not shorter. With a first row of 10 fields, a later one of 9 is refused.
        if (!columns)
            columns = std::max<std::size_t>(row.size(), 5);
        const std::optional<std::vector<double>> v =
            rowNumbers(row, columns, lines.number(), false, problem);
        if (!v)
            return false;
        ++r.points;
        // The phase is the eighth column; rows too short to have it count as phase 1.
        int phase = v->size() > 7 ? int((*v)[7]) : 1;
        // With at most one phase known, a 0 means that phase: its number if the header named one,
        // else 1. Where several are listed, the 0 is kept as it is.
        if (phase == 0 && r.phases.size() <= 1)
            phase = r.phases.empty() ? 1 : r.phases.front().number;
        // The seventh column decides whether the point is indexed. The phase is still entered in
        // the list, so that it is known even if none of its points is indexed.
        if (v->size() > 6 && (*v)[6] < 0) {
            ++r.sets[phase].notIndexed;
            r.phaseNumbered(phase);
            continue;
        }
        // This format stores radians, while Reading::add takes degrees: 1.5708 becomes about 90.
        r.add(phase, {(*v)[0] * Degrees, (*v)[1] * Degrees, (*v)[2] * Degrees});
    }
    // In a hexagonal grid, rows alternate between the odd and the even length, starting with the
    // odd. Lengths 5 and 4 over 3 rows give 5 * 2 + 4 * 1 = 14 points; a square grid uses the odd
    // length alone, 5 * 3 = 15. The total stays 0 if the header lacks the odd length or the row
    // count.
    if (odd > 0 && rows > 0)
        r.gridPoints =
            std::size_t(hexagonal ? odd * ((rows + 1) / 2) + even * (rows / 2) : odd * rows);
    return true;
}

bool readCtf(std::string_view text, Reading &r, OrientationFileProblem &problem)
{
    Lines lines(text);
    std::string_view line;
    long long xCells = 0, yCells = 0;
    int phasesLeft = 0;
    // `phaseColumn` also marks the state: while it is empty the lines are header, and once set
    // every further line is a data row.
    std::optional<std::size_t> phaseColumn, eulerColumn;
    std::size_t columns = 0;
    while (lines.next(line)) {
        if (!phaseColumn) {
            // Header lines are cut at tabs only, so that a phase name with spaces stays one field.
            const std::vector<std::string_view> f = fields(line, "\t");
            if (f.empty())
                continue;
            if (phasesLeft > 0) {
                // Phase lines carry no number of their own, so they are numbered 1, 2, 3 by their
                // order. Each one uses up a place of `phasesLeft` even when its fields cannot be
                // read, which keeps the numbers of the later phases right.
                ScanPhase &p = r.phaseNumbered(int(r.phases.size()) + 1);
                --phasesLeft;
                if (f.size() >= 2) {
                    const std::vector<std::string_view> lengths = fields(f[0], ";"),
                                                        angles = fields(f[1], ";");
                    if (lengths.size() == 3 && angles.size() == 3) {
                        std::array<double, 6> c{};
                        bool whole = true;
                        for (std::size_t k = 0; k < 6 && whole; ++k) {
                            // Decimal commas are allowed here because the three lengths and the
                            // three angles are separated by semicolons.
                            const auto value = number(k < 3 ? lengths[k] : angles[k - 3], true);
                            whole = bool(value);
                            c[k] = value.value_or(0);
                        }
                        if (whole)
                            p.cell = c;
                    }
                }
                if (f.size() >= 3)
                    p.name = std::string(f[2]);
                if (f.size() >= 4)
                    p.symmetry = int(number(f[3]).value_or(0));
                p.laue = oxfordLaueGroup(p.symmetry);
                if (f.size() >= 5)
                    p.spaceGroup = int(number(f[4]).value_or(0));
                continue;
            }
            if (equalNoCase(f[0], "XCells") && f.size() > 1)
                xCells = (long long)number(f[1]).value_or(0);
            else if (equalNoCase(f[0], "YCells") && f.size() > 1)
                yCells = (long long)number(f[1]).value_or(0);
            else if (equalNoCase(f[0], "Phases") && f.size() > 1)
                phasesLeft = int(number(f[1]).value_or(0));
            else if (equalNoCase(f[0], "Phase") && f.size() > 1 && !number(f[1])) {
                // Cut at tabs and spaces, exactly as the data rows are below, so that a name's
                // index here is the index of its value there.
                const std::vector<std::string_view> names = fields(line, "\t ");
                for (std::size_t k = 0; k < names.size(); ++k) {
                    if (equalNoCase(names[k], "Phase"))
                        phaseColumn = k;
                    if (equalNoCase(names[k], "Euler1"))
                        eulerColumn = k;
                }
                if (!eulerColumn || !phaseColumn) {
                    problem = {lines.number(), "the column line names no Euler1 column"};
                    return false;
                }
                // The least width that reaches the third angle and the phase. For Phase X Y Bands
                // Error Euler1 Euler2 Euler3 the indexes are 0 and 5, so rows need max(5 + 3, 0 +
                // 1) = 8 columns.
                columns = std::max(*eulerColumn + 3, *phaseColumn + 1);
            }
            continue;
        }
        const std::vector<std::string_view> row = fields(line, "\t ");
        if (row.empty())
            continue;
        const std::optional<std::vector<double>> v =
            rowNumbers(row, columns, lines.number(), true, problem);
        if (!v)
            return false;
        ++r.points;
        const int phase = int((*v)[*phaseColumn]);
        if (phase == 0) {
            // Gathered under the key 0 for the time being, without a phase entry, so that no phase
            // 0 shows up in the list.
            ++r.sets[0].notIndexed;
            continue;
        }
        const std::size_t e = *eulerColumn;
        r.add(phase, {(*v)[e], (*v)[e + 1], (*v)[e + 2]});
    }
    if (!phaseColumn) {
        problem = {0, "no column line (Phase X Y Bands Error Euler1 Euler2 Euler3 ...) ends its "
                      "header"};
        return false;
    }
    // Points not indexed belong to no phase: counted with every phase's set.
    const std::size_t notIndexed = r.sets[0].notIndexed;
    r.sets.erase(0);
    for (auto &[number, set] : r.sets)
        set.notIndexed = notIndexed;
    // With no indexed point at all there is no set to carry the count, so the first phase gets
    // one.
    if (r.sets.empty() && !r.phases.empty())
        r.sets[r.phases.front().number].notIndexed = notIndexed;
    // A negative size counts as 0, and a missing one is 0 already, so either makes the product 0,
    // which stands for no grid given.
    r.gridPoints = std::size_t(std::max(0LL, xCells) * std::max(0LL, yCells));
    return true;
}

bool readPlain(std::string_view text, Reading &r, OrientationFileProblem &problem)
{
    Lines lines(text);
    std::string_view line;
    bool first = true;
    while (lines.next(line)) {
        // Without a '#', find gives npos and substr keeps the whole line. A line holding only a
        // comment becomes empty and is skipped below.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> row = fields(line, ",; \t");
        if (row.empty())
            continue;
        // Only the first line that holds any field may be the column header; a "phi1" further down
        // is refused as a word where a number belongs.
        if (first && equalNoCase(row[0], "phi1")) {
            first = false;
            continue;
        }
        first = false;
        if (row.size() > 4) {
            problem = {lines.number(), "it has " + std::to_string(row.size()) +
                                           " columns: it takes phi1, Phi, phi2 and a weight"};
            return false;
        }
        const std::optional<std::vector<double>> v =
            rowNumbers(row, 3, lines.number(), false, problem);
        if (!v)
            return false;
        if (v->size() == 4 && (*v)[3] <= 0) {
            problem = {lines.number(), "the weight " + quoted(row[3]) + " is not above 0"};
            return false;
        }
        ++r.points;
        r.add(1, {(*v)[0], (*v)[1], (*v)[2]}, v->size() == 4 ? (*v)[3] : 1.0);
    }
    // Makes phase 1 exist even for a text without rows, so that the caller reports a phase without
    // points instead of an unknown phase.
    r.phaseNumbered(1);
    return true;
}

} // namespace

std::optional<OrientationFormat> orientationFormatOf(std::string_view fileName)
{
    // The last dot counts: "map.1.CTF" gives ctf, while "scan.ang.gz" gives gz and so no format.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view extension = fileName.substr(dot + 1);
    if (equalNoCase(extension, "ang"))
        return OrientationFormat::Ang;
    if (equalNoCase(extension, "ctf"))
        return OrientationFormat::Ctf;
    if (equalNoCase(extension, "csv") || equalNoCase(extension, "txt"))
        return OrientationFormat::Plain;
    return std::nullopt;
}

std::optional<OrientationScan> readOrientations(std::string_view text, OrientationFormat format,
                                                std::optional<int> phase,
                                                OrientationFileProblem &problem)
{
    problem = {};
    Reading r;
    const bool read = format == OrientationFormat::Ang   ? readAng(text, r, problem)
                      : format == OrientationFormat::Ctf ? readCtf(text, r, problem)
                                                         : readPlain(text, r, problem);
    if (!read)
        return std::nullopt;
    // Sorted before the choice below, so that a tie goes to the lowest number.
    std::sort(r.phases.begin(), r.phases.end(),
              [](const ScanPhase &a, const ScanPhase &b) { return a.number < b.number; });
    int chosen = phase.value_or(0);
    if (!phase) {
        std::size_t most = 0;
        for (const ScanPhase &p : r.phases)
            if (!chosen || p.indexed > most) {
                chosen = p.number;
                most = p.indexed;
            }
    }
    // Looked up among the phases and not the sets, since a phase from the header may have no rows.
    // That case passes here and is refused further down with its own message.
    const bool known = std::any_of(r.phases.begin(), r.phases.end(),
                                   [chosen](const ScanPhase &p) { return p.number == chosen; });
    if (!known) {
        std::string numbers;
        for (const ScanPhase &p : r.phases)
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(p.number);
        problem = {0, "it has no phase " + std::to_string(chosen) +
                          (numbers.empty() ? "" : "; its phases are " + numbers)};
        return std::nullopt;
    }
    OrientationScan scan;
    // Indexing gives an empty set where the phase has none, which the size test below catches.
    scan.set = std::move(r.sets[chosen]);
    scan.phases = std::move(r.phases);
    scan.phase = chosen;
    scan.points = r.points;
    scan.gridPoints = r.gridPoints;
    if (scan.set.size() == 0) {
        problem = {0, "phase " + std::to_string(chosen) + " has no indexed point"};
        return std::nullopt;
    }
    return scan;
}

void applyPhase(const ScanPhase &phase, CrystalInputs &inputs)
{
    if (!phase.cell)
        return;
    const std::array<double, 6> &c = *phase.cell;
    dropMaterial(inputs);
    inputs.cell = drawingCell({c[0], c[1], c[2]}, {c[3], c[4], c[5]});
    inputs.construction = Construction::Exact;
    // The group is tested against the cell just assigned, so the cell must be set first. Where the
    // group is unknown or does not fit, this function assigns no point group.
    if (phase.laue && fits(*phase.laue, inputs.cell))
        inputs.pointGroup = phase.laue;
}
