// SPDX-License-Identifier: MIT
#include "model/Material.h"

#include "model/Families.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace
{

constexpr SymmetryMatrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The number of elements of each kind: 1, 2, 3, 4, 6 (det 1, traces 3, -1, 0,
// 1, 2) and -1, m, -3, -4, -6 (det -1, traces -3, 1, 0, -1, -2).
using Kinds = std::array<int, 10>;

// Trace and determinant do not change with the choice of axes, so these counts can compare groups
// written in different settings. Nothing is returned if a matrix is none of the ten kinds.
std::optional<Kinds> kindsOf(const std::vector<SymmetryMatrix> &operations)
{
    Kinds kinds{};
    for (const SymmetryMatrix &w : operations) {
        const int trace = w[0][0] + w[1][1] + w[2][2];
        const int det = w[0][0] * (w[1][1] * w[2][2] - w[1][2] * w[2][1]) -
                        w[0][1] * (w[1][0] * w[2][2] - w[1][2] * w[2][0]) +
                        w[0][2] * (w[1][0] * w[2][1] - w[1][1] * w[2][0]);
        static constexpr int Proper[] = {3, -1, 0, 1, 2}, Improper[] = {-3, 1, 0, -1, -2};
        // A determinant other than 1 or -1 also picks the improper row here, and the next test
        // rejects it whatever its trace.
        const int *traces = det == 1 ? Proper : Improper;
        const int *kind = std::find(traces, traces + 5, trace);
        if ((det != 1 && det != -1) || kind == traces + 5)
            return std::nullopt;
        // Proper kinds fill slots 0 to 4 and improper ones 5 to 9. A mirror with diagonal 1, 1, -1
        // has determinant -1 and trace 1, so it counts in slot 5 + 1 = 6.
        ++kinds[std::size_t((det == 1 ? 0 : 5) + (kind - traces))];
    }
    return kinds;
}

} // namespace

std::vector<SymmetryMatrix> pointOperations(const SpaceGroup &group)
{
    // The identity leads the list even if the group lists no operations. Operations that differ
    // only in translation, such as those of a centred lattice, add their rotation once.
    std::vector<SymmetryMatrix> rotations{Identity};
    for (const SpaceGroupOperation &op : group.operations)
        if (std::find(rotations.begin(), rotations.end(), op.rotation) == rotations.end())
            rotations.push_back(op.rotation);
    return rotations;
}

std::optional<PointGroup> pointGroupOf(const std::vector<SymmetryMatrix> &operations)
{
    const std::optional<Kinds> kinds = kindsOf(operations);
    if (!kinds)
        return std::nullopt;
    // Any setting would do for the comparison, since the counts are the same in each, so the first
    // is taken.
    for (PointGroup group : PointGroups)
        if (kindsOf(::operations(group, settings(group).front())) == kinds)
            return group;
    return std::nullopt;
}

PointGroup materialPointGroup(const Material &material)
{
    // A space group's rotations always form one of the 32 groups.
    return pointGroupOf(pointOperations(material.spaceGroup)).value_or(PointGroup::C1);
}

// Turns a spaced space-group symbol into its point-group symbol with the order of the axes kept:
// "P 1 21/c 1" gives "2/m", "P 63/m m c" gives "6/mmm" and "P 3 1 2" gives "312".
std::string orientedPointGroup(std::string_view hermannMauguin)
{
    // Anything from a colon on, such as a setting mark, is cut off; without a colon the whole
    // symbol is read.
    std::istringstream words{std::string(hermannMauguin.substr(0, hermannMauguin.find(':')))};
    std::vector<std::string> places;
    std::string word;
    words >> word; // the lattice letter
    while (words >> word) {
        std::string place;
        for (std::size_t k = 0; k < word.size(); ++k) {
            const char c = word[k];
            if (std::isdigit(static_cast<unsigned char>(c)) && k > 0 &&
                std::isdigit(static_cast<unsigned char>(word[k - 1])))
                continue; // the screw's translation: 21 -> 2, 63 -> 6
            // Mirror and glide letters alike become m, because a glide without its translation is
            // a mirror. Signs and slashes are kept.
            place += std::isalpha(static_cast<unsigned char>(c)) ? 'm' : c;
        }
        places.push_back(place);
    }
    // The places are compared after the screw digits are gone, so "31" counts as "3" too. In a
    // trigonal symbol of three places the 1 has to stay, as it tells 321 from 312.
    const bool trigonal = places.size() == 3 && (places[0] == "3" || places[0] == "-3");
    std::string symbol;
    for (const std::string &place : places)
        if (place != "1" || trigonal)
            symbol += place;
    // Symbols whose places are all 1, as in "P 1", would otherwise end up empty.
    return symbol.empty() ? "1" : symbol;
}

// The Laue group is the point group with the inversion added, so each block of cases ends at its
// centrosymmetric member, which maps to itself.
PointGroup laueGroup(PointGroup group)
{
    using enum PointGroup;
    switch (group) {
    case C1:
    case Ci:
        return Ci;
    case C2:
    case Cs:
    case C2h:
        return C2h;
    case D2:
    case C2v:
    case D2h:
        return D2h;
    case C4:
    case S4:
    case C4h:
        return C4h;
    case D4:
    case C4v:
    case D2d:
    case D4h:
        return D4h;
    case C3:
    case C3i:
        return C3i;
    case D3:
    case C3v:
    case D3d:
        return D3d;
    case C6:
    case C3h:
    case C6h:
        return C6h;
    case D6:
    case C6v:
    case D3h:
    case D6h:
        return D6h;
    case T:
    case Th:
        return Th;
    case O:
    case Td:
    case Oh:
        return Oh;
    }
    return group;
}

std::string_view crystalSystemName(PointGroup group)
{
    // Going through the Laue group leaves eleven cases. The default takes the two cubic ones, Th
    // and Oh, so a group laueGroup does not map would also be called cubic.
    switch (laueGroup(group)) {
    case PointGroup::Ci:
        return "triclinic";
    case PointGroup::C2h:
        return "monoclinic";
    case PointGroup::D2h:
        return "orthorhombic";
    case PointGroup::C4h:
    case PointGroup::D4h:
        return "tetragonal";
    case PointGroup::C3i:
    case PointGroup::D3d:
        return "trigonal";
    case PointGroup::C6h:
    case PointGroup::D6h:
        return "hexagonal";
    default:
        return "cubic";
    }
}

// A plane is absent if some operation leaves its indices unchanged but shifts the phase by a
// fraction of a turn. With a twofold screw along b, (0 1 0) gets half a turn and is absent; (0 2
// 0) gets a whole one, which this operation allows.
bool isAbsent(const SpaceGroup &group, Indices plane)
{
    const int h[3] = {plane.h, plane.k, plane.l};
    return std::any_of(group.operations.begin(), group.operations.end(),
                       [&](const SpaceGroupOperation &op) {
                           // The indices multiply the rotation from the left, as a row; an
                           // operation that changes them says nothing about absence.
                           for (int j = 0; j < 3; ++j)
                               if (h[0] * op.rotation[0][j] + h[1] * op.rotation[1][j] +
                                       h[2] * op.rotation[2][j] !=
                                   h[j])
                                   return false;
                           const int phase = h[0] * op.translation[0] + h[1] * op.translation[1] +
                                             h[2] * op.translation[2];
                           // Translations are whole numbers of 1 / TranslationDenominator, so the
                           // test is exact. A negative phase works too, as only a zero remainder
                           // matters.
                           return phase % TranslationDenominator != 0;
                       });
}

std::optional<int> firstPresentMultiple(const SpaceGroup &group, Indices plane)
{
    const int largest = std::max({std::abs(plane.h), std::abs(plane.k), std::abs(plane.l)});
    // The plane itself is not tested, so the answer is at least 2. For (5 0 0) the first multiple
    // already exceeds MaxIndex and nothing is returned; the test on largest keeps 0 0 0 from
    // looping without end.
    for (int n = 2; largest > 0 && n * largest <= MaxIndex; ++n)
        if (!isAbsent(group, {n * plane.h, n * plane.k, n * plane.l}))
            return n;
    return std::nullopt;
}

CellParameters drawingCell(const Material &material)
{
    return drawingCell(material.lengths, material.angles);
}

CellParameters drawingCell(const std::array<double, 3> &lengths,
                           const std::array<double, 3> &angles)
{
    const auto [a, b, c] = lengths;
    constexpr double Radians = std::numbers::pi / 180.0;
    const double ca = std::cos(angles[0] * Radians), cb = std::cos(angles[1] * Radians),
                 cg = std::cos(angles[2] * Radians);
    // |u a + v b + w c| for the four body diagonals (u, v, w = +-1).
    double diagonal = 0;
    // Four sign pairs with w = 1 are enough, because reversing all three signs gives the same
    // length.
    for (const auto &[u, v] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
        diagonal = std::max(diagonal, std::sqrt(a * a + b * b + c * c + 2 * u * v * a * b * cg +
                                                2 * u * a * c * cb + 2 * v * b * c * ca));
    // The longest edge becomes StartEdge unless the longest body diagonal would then exceed 95.
    // For a cube the diagonal limits the edge to 95 / sqrt(3), about 54.8. One factor for all
    // edges keeps their ratios.
    const double scale = std::min(double(StartEdge) / std::max({a, b, c}), 95.0 / diagonal);
    return {float(a * scale), float(b * scale), float(c * scale),
            float(angles[0]), float(angles[1]), float(angles[2])};
}
