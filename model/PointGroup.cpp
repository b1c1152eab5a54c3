// SPDX-License-Identifier: MIT
#include "model/PointGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// ---------------------------------------------------------------- generators

// Rows; the columns are the images of a, b, c.
constexpr SymmetryMatrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix Inversion{{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
constexpr SymmetryMatrix TwoX{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
constexpr SymmetryMatrix TwoY{{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
constexpr SymmetryMatrix TwoZ{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix MirrorX{{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix MirrorY{{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix MirrorZ{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
// a -> b -> c -> a: the three-fold axis along [1 1 1].
constexpr SymmetryMatrix Three111{{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}};
constexpr SymmetryMatrix FourZ{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
// The four-fold rotation FourZ times the inversion: a -> -b, b -> a, c -> -c.
constexpr SymmetryMatrix BarFourZ{{{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}}};
// x <-> y: the mirror normal to [1 -1 0]; in rhombohedral axes a mirror too.
constexpr SymmetryMatrix SwapXY{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
// Hexagonal axes: a -> a + b, b -> -a; its square; the two-fold axis along a;
// the mirror normal to a.
constexpr SymmetryMatrix SixZ{{{1, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix ThreeZ{{{0, -1, 0}, {1, -1, 0}, {0, 0, 1}}};
constexpr SymmetryMatrix TwoAlongA{{{1, -1, 0}, {0, -1, 0}, {0, 0, -1}}};
constexpr SymmetryMatrix MirrorNormalA{{{-1, 1, 0}, {0, 1, 0}, {0, 0, 1}}};
// Rhombohedral axes: the two-fold axis along [1 0 -1].
constexpr SymmetryMatrix TwoRhombohedral{{{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}}};

// Kept apart from LatticeSystem because the two do not map one to one: a trigonal group can sit on
// a hexagonal or a rhombohedral lattice.
enum class CrystalSystem {
    Triclinic,
    Monoclinic,
    Orthorhombic,
    Tetragonal,
    Trigonal,
    Hexagonal,
    Cubic
};

// Settings, generators and needed lattices all branch on this grouping. C3h and D3h count as
// hexagonal although their generators start from a three-fold rotation, because together with
// MirrorZ it makes a six-fold rotoinversion, and they have hexagonal axes only.
CrystalSystem crystalSystem(PointGroup group)
{
    using enum PointGroup;
    switch (group) {
    case C1:
    case Ci:
        return CrystalSystem::Triclinic;
    case C2:
    case Cs:
    case C2h:
        return CrystalSystem::Monoclinic;
    case D2:
    case C2v:
    case D2h:
        return CrystalSystem::Orthorhombic;
    case C4:
    case S4:
    case C4h:
    case D4:
    case C4v:
    case D2d:
    case D4h:
        return CrystalSystem::Tetragonal;
    case C3:
    case C3i:
    case D3:
    case C3v:
    case D3d:
        return CrystalSystem::Trigonal;
    case C6:
    case C3h:
    case C6h:
    case D6:
    case C6v:
    case D3h:
    case D6h:
        return CrystalSystem::Hexagonal;
    case T:
    case Th:
    case O:
    case Td:
    case Oh:
        break;
    }
    return CrystalSystem::Cubic;
}

// The generators of a group in a setting it has: 32 as 321, 3m as 3m1, -3m as
// -3m1, -42m with the two-fold axis along a, -6m2 with the mirror normal to a.
std::vector<SymmetryMatrix> generators(PointGroup group, Setting setting)
{
    // Used by the monoclinic groups alone; UniqueAxisB takes the last branch, as does any setting
    // that is not monoclinic. The other groups below name their matrices directly or use the
    // trigonal choices.
    const SymmetryMatrix two = setting == Setting::UniqueAxisA   ? TwoX
                               : setting == Setting::UniqueAxisC ? TwoZ
                                                                 : TwoY;
    const SymmetryMatrix mirror = setting == Setting::UniqueAxisA   ? MirrorX
                                  : setting == Setting::UniqueAxisC ? MirrorZ
                                                                    : MirrorY;
    // The trigonal generators must be switched together: a three-fold axis in one kind of axes
    // combined with a two-fold axis or mirror written in the other would not close to the intended
    // group.
    const bool rhombohedral = setting == Setting::RhombohedralAxes;
    const SymmetryMatrix three = rhombohedral ? Three111 : ThreeZ;
    const SymmetryMatrix twoTrigonal = rhombohedral ? TwoRhombohedral : TwoAlongA;
    const SymmetryMatrix mirrorTrigonal = rhombohedral ? SwapXY : MirrorNormalA;

    using enum PointGroup;
    switch (group) {
    case C1:
        return {};
    case Ci:
        return {Inversion};
    case C2:
        return {two};
    case Cs:
        return {mirror};
    case C2h:
        return {two, Inversion};
    case D2:
        return {TwoZ, TwoY};
    case C2v:
        return {MirrorX, MirrorY};
    case D2h:
        return {TwoZ, TwoY, Inversion};
    case C4:
        return {FourZ};
    case S4:
        return {BarFourZ};
    case C4h:
        return {FourZ, Inversion};
    case D4:
        // One two-fold axis is enough, since the products supply the others: FourZ times TwoX maps
        // a -> b, b -> a, c -> -c, the two-fold axis along [1 1 0].
        return {FourZ, TwoX};
    case C4v:
        return {FourZ, MirrorX};
    case D2d:
        // BarFourZ times TwoX maps a -> -b and b -> -a and keeps c, so the diagonal mirrors of
        // -42m come out of the products.
        return {BarFourZ, TwoX};
    case D4h:
        return {FourZ, TwoX, Inversion};
    case C3:
        return {three};
    case C3i:
        return {three, Inversion};
    case D3:
        return {three, twoTrigonal};
    case C3v:
        return {three, mirrorTrigonal};
    case D3d:
        return {three, twoTrigonal, Inversion};
    case C6:
        return {SixZ};
    case C3h:
        return {ThreeZ, MirrorZ};
    case C6h:
        return {SixZ, Inversion};
    case D6:
        return {SixZ, TwoAlongA};
    case C6v:
        return {SixZ, MirrorNormalA};
    case D3h:
        return {ThreeZ, MirrorZ, MirrorNormalA};
    case D6h:
        return {SixZ, TwoAlongA, Inversion};
    case T:
        // The two two-fold rotations make the four operations of 222, and the three-fold axis
        // permutes their axes, which gives 12 operations in all.
        return {TwoZ, TwoY, Three111};
    case Th:
        return {TwoZ, TwoY, Three111, Inversion};
    case O:
        return {FourZ, Three111};
    case Td:
        return {BarFourZ, Three111, SwapXY};
    case Oh:
        break;
    }
    return {FourZ, Three111, Inversion};
}

// Applies q first, then p. The entries are whole numbers, so products are exact and operations()
// can look for duplicates with plain equality.
SymmetryMatrix product(const SymmetryMatrix &p, const SymmetryMatrix &q)
{
    SymmetryMatrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k)
                r[i][j] += p[i][k] * q[k][j];
        }
    }
    return r;
}

// ---------------------------------------------------------------- cells

constexpr double LengthTolerance = 1e-4; // relative to the longer length
constexpr double AngleTolerance = 1e-3;  // degrees
constexpr double MetricTolerance = 3e-4; // relative to sqrt(G_ii G_jj)

// The tolerance scales with the lengths, so the unit does not matter: 50 and 50.004 count as equal
// (limit about 0.005), 50 and 50.006 do not. Two zero lengths are equal.
bool sameLength(double x, double y)
{
    return std::fabs(x - y) <= LengthTolerance * std::fmax(std::fabs(x), std::fabs(y));
}

bool sameAngle(double x, double y)
{
    return std::fabs(x - y) <= AngleTolerance;
}

// 0, 1 or 2 for the one angle (alpha, beta, gamma) that is not 90 degrees;
// nothing when none or more than one is.
std::optional<int> uniqueAngle(const CellParameters &cell)
{
    const bool right[3]{sameAngle(cell.alfa, 90), sameAngle(cell.beta, 90),
                        sameAngle(cell.gamma, 90)};
    // Angles of 90, 103 and 90 give one false entry, at index 1, so the result is 1 (beta). With
    // two oblique angles no single axis stands out and nothing is returned.
    if (std::count(std::begin(right), std::end(right), false) != 1)
        return std::nullopt;
    return int(std::find(std::begin(right), std::end(right), false) - std::begin(right));
}

using Metric = std::array<std::array<double, 3>, 3>;

// G_ij = e_i . e_j for the edges e = a, b, c.
Metric metric(const CellParameters &cell)
{
    const double length[3]{cell.edgeA, cell.edgeB, cell.edgeC};
    const double toRadians = std::numbers::pi / 180.0;
    const double cosine[3]{std::cos(cell.alfa * toRadians), std::cos(cell.beta * toRadians),
                           std::cos(cell.gamma * toRadians)};
    Metric g{};
    for (int i = 0; i < 3; ++i) {
        // The angle between edges i and j carries the index of the third edge, 3 - i - j: a and b
        // (0, 1) give 2, gamma; b and c (1, 2) give 0, alpha. On the diagonal that index can fall
        // outside the array, so the i == j test has to come before the lookup.
        for (int j = 0; j < 3; ++j)
            g[i][j] = length[i] * length[j] * (i == j ? 1.0 : cosine[3 - i - j]);
    }
    return g;
}

// Column i of w is the image of edge i, so the sum is the dot product of the images of edges i and
// j, entry (i, j) of W^T G W. The operation fits the cell when lengths and angles among the images
// equal those among the edges.
bool keepsMetric(const SymmetryMatrix &w, const Metric &g)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double transformed = 0;
            for (int k = 0; k < 3; ++k) {
                for (int m = 0; m < 3; ++m)
                    transformed += w[k][i] * g[k][m] * w[m][j];
            }
            // Scaling by both edge lengths makes the limit independent of the unit. It leaves room
            // for edges that sameLength accepts: lengths 1e-4 apart differ by about 2e-4 in their
            // squares, below 3e-4.
            if (std::fabs(transformed - g[i][j]) > MetricTolerance * std::sqrt(g[i][i] * g[j][j]))
                return false;
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- groups

std::string_view pointGroupSymbol(PointGroup group)
{
    using enum PointGroup;
    // The returned views point to string literals, so they stay valid for the whole run. The last
    // case leaves the switch for the final return, as in the other switches of this kind here.
    switch (group) {
    case C1:
        return "1";
    case Ci:
        return "-1";
    case C2:
        return "2";
    case Cs:
        return "m";
    case C2h:
        return "2/m";
    case D2:
        return "222";
    case C2v:
        return "mm2";
    case D2h:
        return "mmm";
    case C4:
        return "4";
    case S4:
        return "-4";
    case C4h:
        return "4/m";
    case D4:
        return "422";
    case C4v:
        return "4mm";
    case D2d:
        return "-42m";
    case D4h:
        return "4/mmm";
    case C3:
        return "3";
    case C3i:
        return "-3";
    case D3:
        return "32";
    case C3v:
        return "3m";
    case D3d:
        return "-3m";
    case C6:
        return "6";
    case C3h:
        return "-6";
    case C6h:
        return "6/m";
    case D6:
        return "622";
    case C6v:
        return "6mm";
    case D3h:
        return "-6m2";
    case D6h:
        return "6/mmm";
    case T:
        return "23";
    case Th:
        return "m-3";
    case O:
        return "432";
    case Td:
        return "-43m";
    case Oh:
        break;
    }
    return "m-3m";
}

std::optional<PointGroup> pointGroupFromSymbol(std::string_view symbol)
{
    // Compares whole symbols without normalising them: "-42m" is found, while "-4 2 m" with spaces
    // or "321" for the group written "32" gives nothing.
    for (PointGroup group : PointGroups) {
        if (pointGroupSymbol(group) == symbol)
            return group;
    }
    return std::nullopt;
}

// The list is never empty and its first entry is the default, which settingOn relies on when it
// takes front().
std::vector<Setting> settings(PointGroup group)
{
    switch (crystalSystem(group)) {
    case CrystalSystem::Monoclinic:
        return {Setting::UniqueAxisB, Setting::UniqueAxisA, Setting::UniqueAxisC};
    case CrystalSystem::Trigonal:
        return {Setting::HexagonalAxes, Setting::RhombohedralAxes};
    case CrystalSystem::Hexagonal:
        return {Setting::HexagonalAxes};
    default:
        return {Setting::Standard};
    }
}

std::vector<SymmetryMatrix> operations(PointGroup group, Setting setting)
{
    const std::vector<Setting> own = settings(group);
    // generators() does not check the setting itself, so a mismatch is turned away here; otherwise
    // a cubic group asked for in hexagonal axes would still return its standard matrices.
    if (std::find(own.begin(), own.end(), setting) == own.end())
        return {};
    const std::vector<SymmetryMatrix> gens = generators(group, setting);
    std::vector<SymmetryMatrix> ops{Identity};
    // The list grows while it is walked, so size() is read afresh each time and elements are
    // reached by index, as push_back may move them. For C3 in hexagonal axes the identity yields
    // ThreeZ, ThreeZ yields its square, and the square yields the identity again, so the loop ends
    // with three operations. Inverses need no step of their own, being powers of the elements in a
    // finite group; generators of an infinite group would never let it end.
    for (std::size_t i = 0; i < ops.size(); ++i) {
        for (const SymmetryMatrix &g : gens) {
            const SymmetryMatrix p = product(g, ops[i]);
            if (std::find(ops.begin(), ops.end(), p) == ops.end())
                ops.push_back(p);
        }
    }
    return ops;
}

// ---------------------------------------------------------------- lattices

LatticeSystem latticeSystem(const CellParameters &cell)
{
    const bool ab = sameLength(cell.edgeA, cell.edgeB);
    const bool bc = sameLength(cell.edgeB, cell.edgeC);
    const bool alfaRight = sameAngle(cell.alfa, 90), betaRight = sameAngle(cell.beta, 90);
    const bool allRight = alfaRight && betaRight && sameAngle(cell.gamma, 90);
    // Only a = b makes a right-angled cell tetragonal, as the four-fold axis is taken along c:
    // edges 40, 60, 40 are reported as orthorhombic.
    if (allRight)
        return ab && bc ? LatticeSystem::Cubic
               : ab     ? LatticeSystem::Tetragonal
                        : LatticeSystem::Orthorhombic;
    if (ab && alfaRight && betaRight && sameAngle(cell.gamma, 120))
        return LatticeSystem::Hexagonal;
    // Right angles have been dealt with above, so a cell with three equal edges and angles that
    // gets here is not cubic.
    if (ab && bc && sameAngle(cell.alfa, cell.beta) && sameAngle(cell.beta, cell.gamma))
        return LatticeSystem::Rhombohedral;
    // Tests whether an index is present, not its value, so index 0 (alpha oblique) counts as
    // monoclinic too.
    return uniqueAngle(cell) ? LatticeSystem::Monoclinic : LatticeSystem::Triclinic;
}

PointGroup holohedry(LatticeSystem lattice)
{
    switch (lattice) {
    case LatticeSystem::Triclinic:
        return PointGroup::Ci;
    case LatticeSystem::Monoclinic:
        return PointGroup::C2h;
    case LatticeSystem::Orthorhombic:
        return PointGroup::D2h;
    case LatticeSystem::Tetragonal:
        return PointGroup::D4h;
    case LatticeSystem::Rhombohedral:
        return PointGroup::D3d;
    case LatticeSystem::Hexagonal:
        return PointGroup::D6h;
    case LatticeSystem::Cubic:
        break;
    }
    return PointGroup::Oh;
}

std::string_view latticeName(LatticeSystem lattice)
{
    switch (lattice) {
    case LatticeSystem::Triclinic:
        return "triclinic";
    case LatticeSystem::Monoclinic:
        return "monoclinic";
    case LatticeSystem::Orthorhombic:
        return "orthorhombic";
    case LatticeSystem::Tetragonal:
        return "tetragonal";
    case LatticeSystem::Rhombohedral:
        return "rhombohedral";
    case LatticeSystem::Hexagonal:
        return "hexagonal";
    case LatticeSystem::Cubic:
        break;
    }
    return "cubic";
}

// States what the groups demand, which is looser than the classes of latticeSystem: a cell with
// three right angles meets the monoclinic condition although it is classed as orthorhombic or
// higher.
std::string_view latticeCondition(LatticeSystem lattice)
{
    switch (lattice) {
    case LatticeSystem::Triclinic:
        return "any a, b, c, α, β, γ";
    case LatticeSystem::Monoclinic:
        return "at least two of α, β, γ = 90°";
    case LatticeSystem::Orthorhombic:
        return "α = β = γ = 90°";
    case LatticeSystem::Tetragonal:
        return "a = b, α = β = γ = 90°";
    case LatticeSystem::Rhombohedral:
        return "a = b = c, α = β = γ";
    case LatticeSystem::Hexagonal:
        return "a = b, α = β = 90°, γ = 120°";
    case LatticeSystem::Cubic:
        break;
    }
    return "a = b = c, α = β = γ = 90°";
}

Setting settingOn(PointGroup group, const CellParameters &cell)
{
    switch (crystalSystem(group)) {
    case CrystalSystem::Monoclinic: {
        const std::optional<int> unique = uniqueAngle(cell);
        // With three right angles any of the axes would do. With two or more oblique angles b is
        // only a default, and fits() then rejects the cell, since the two-fold axis or mirror
        // would reverse the sign of an oblique angle's cosine.
        if (!unique)
            return Setting::UniqueAxisB;
        return *unique == 0   ? Setting::UniqueAxisA
               : *unique == 1 ? Setting::UniqueAxisB
                              : Setting::UniqueAxisC;
    }
    case CrystalSystem::Trigonal:
        // A cubic cell takes this second branch as well, with the three-fold axis along its body
        // diagonal, so trigonal groups fit it.
        return latticeSystem(cell) == LatticeSystem::Hexagonal ? Setting::HexagonalAxes
                                                               : Setting::RhombohedralAxes;
    default:
        return settings(group).front();
    }
}

bool fits(PointGroup group, const CellParameters &cell)
{
    const Metric g = metric(cell);
    // settingOn returns a setting the group has, so the list holds at least the identity; all_of
    // over an empty list would accept every cell. For C4 a cell with edges 40, 40, 60 and right
    // angles passes, while 40, 50, 60 fails because FourZ carries a onto b and 2500 differs from
    // 1600.
    const std::vector<SymmetryMatrix> ops = operations(group, settingOn(group, cell));
    return std::all_of(ops.begin(), ops.end(),
                       [&](const SymmetryMatrix &w) { return keepsMetric(w, g); });
}

std::vector<LatticeSystem> neededLattices(PointGroup group)
{
    switch (crystalSystem(group)) {
    case CrystalSystem::Triclinic:
        return {LatticeSystem::Triclinic};
    case CrystalSystem::Monoclinic:
        return {LatticeSystem::Monoclinic};
    case CrystalSystem::Orthorhombic:
        return {LatticeSystem::Orthorhombic};
    case CrystalSystem::Tetragonal:
        return {LatticeSystem::Tetragonal};
    case CrystalSystem::Trigonal:
        // One lattice for each setting of a trigonal group, in the order settings() lists them; a
        // cell of either kind will do.
        return {LatticeSystem::Hexagonal, LatticeSystem::Rhombohedral};
    case CrystalSystem::Hexagonal:
        return {LatticeSystem::Hexagonal};
    case CrystalSystem::Cubic:
        break;
    }
    return {LatticeSystem::Cubic};
}

// ---------------------------------------------------------------- families

namespace
{

// Starting from the given member keeps it in front whatever the order of the operations, and
// leaves it as the sole member when there are none. Each image is searched for among those found
// so far, so one produced by several operations is stored once.
template <typename Transform>
std::vector<Indices> family(Indices given, const std::vector<SymmetryMatrix> &operations,
                            Transform transform)
{
    std::vector<Indices> members{given};
    for (const SymmetryMatrix &w : operations) {
        const Indices member = transform(w);
        if (std::find(members.begin(), members.end(), member) == members.end())
            members.push_back(member);
    }
    return members;
}

} // namespace

std::vector<Indices> planeFamily(Indices plane, const std::vector<SymmetryMatrix> &operations)
{
    return family(plane, operations, [&](const SymmetryMatrix &w) {
        // A plane is a row multiplied from the left, so it runs down the columns of w: SixZ takes
        // (1 0 0) to (1 -1 0), its first row. The operations should form a whole group, since for
        // a partial list W and its inverse can give different planes.
        return Indices{plane.h * w[0][0] + plane.k * w[1][0] + plane.l * w[2][0],
                       plane.h * w[0][1] + plane.k * w[1][1] + plane.l * w[2][1],
                       plane.h * w[0][2] + plane.k * w[1][2] + plane.l * w[2][2]};
    });
}

std::vector<Indices> directionFamily(Indices direction,
                                     const std::vector<SymmetryMatrix> &operations)
{
    return family(direction, operations, [&](const SymmetryMatrix &w) {
        // A direction is a column, so it runs along the rows of w, with h, k, l holding u, v, w:
        // SixZ takes [1 0 0] to [1 1 0], its first column. In hexagonal axes planes and directions
        // therefore transform differently and the two functions are not interchangeable.
        return Indices{w[0][0] * direction.h + w[0][1] * direction.k + w[0][2] * direction.l,
                       w[1][0] * direction.h + w[1][1] * direction.k + w[1][2] * direction.l,
                       w[2][0] * direction.h + w[2][1] * direction.k + w[2][2] * direction.l};
    });
}
