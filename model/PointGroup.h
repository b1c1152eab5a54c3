// SPDX-License-Identifier: MIT
// The 32 crystallographic point groups as integer matrices in a cell's own
// axes, the lattice of a cell and the groups it admits, and the families of
// planes {h k l} and directions <u v w> a group makes. Plain C++, no Qt.
#pragma once

#include "model/Cell.h"
#include "model/Indices.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The point groups by their Schoenflies names; pointGroupSymbol() gives the
// Hermann-Mauguin symbol the program writes.
enum class PointGroup {
    C1,  // 1
    Ci,  // -1
    C2,  // 2
    Cs,  // m
    C2h, // 2/m
    D2,  // 222
    C2v, // mm2
    D2h, // mmm
    C4,  // 4
    S4,  // -4
    C4h, // 4/m
    D4,  // 422
    C4v, // 4mm
    D2d, // -42m
    D4h, // 4/mmm
    C3,  // 3
    C3i, // -3
    D3,  // 32
    C3v, // 3m
    D3d, // -3m
    C6,  // 6
    C3h, // -6
    C6h, // 6/m
    D6,  // 622
    C6v, // 6mm
    D3h, // -6m2
    D6h, // 6/mmm
    T,   // 23
    Th,  // m-3
    O,   // 432
    Td,  // -43m
    Oh,  // m-3m
};

// Every point group, in the order the program lists them (that of PointGroup).
inline constexpr std::array<PointGroup, 32> PointGroups{
    PointGroup::C1,  PointGroup::Ci,  PointGroup::C2,  PointGroup::Cs,  PointGroup::C2h,
    PointGroup::D2,  PointGroup::C2v, PointGroup::D2h, PointGroup::C4,  PointGroup::S4,
    PointGroup::C4h, PointGroup::D4,  PointGroup::C4v, PointGroup::D2d, PointGroup::D4h,
    PointGroup::C3,  PointGroup::C3i, PointGroup::D3,  PointGroup::C3v, PointGroup::D3d,
    PointGroup::C6,  PointGroup::C3h, PointGroup::C6h, PointGroup::D6,  PointGroup::C6v,
    PointGroup::D3h, PointGroup::D6h, PointGroup::T,   PointGroup::Th,  PointGroup::O,
    PointGroup::Td,  PointGroup::Oh};

// The Hermann-Mauguin symbol, written as after each name above.
std::string_view pointGroupSymbol(PointGroup group);
// The group with exactly this symbol; nothing for any other text.
std::optional<PointGroup> pointGroupFromSymbol(std::string_view symbol);

// The axes a group's matrices are written in. Monoclinic groups have their
// two-fold axis or mirror normal along a, b or c; trigonal groups are written in
// hexagonal axes (a = b, gamma = 120 degrees, the three-fold axis along c) or in
// rhombohedral axes (the three-fold axis along a + b + c); the six-fold groups in
// hexagonal axes; every other group in its standard setting.
enum class Setting {
    Standard,
    UniqueAxisA,
    UniqueAxisB,
    UniqueAxisC,
    HexagonalAxes,
    RhombohedralAxes,
};

// The settings a group has, the standard one first: unique axis b, a, c for the
// monoclinic groups; hexagonal, rhombohedral axes for the trigonal ones;
// hexagonal axes for the six-fold ones; Standard for the rest.
std::vector<Setting> settings(PointGroup group);

// Rows of an integer matrix W that maps direction indices [u v w] (a column)
// to W [u v w] and plane indices (h k l) (a row) to (h k l) W^-1.
using SymmetryMatrix = std::array<std::array<int, 3>, 3>;

// The group's operations in `setting`: its generators closed under
// multiplication, the identity first, each further one in the order it is first
// reached. Nothing for a setting the group does not have.
std::vector<SymmetryMatrix> operations(PointGroup group, Setting setting);

// ---------------------------------------------------------------- lattices

// The lattice systems, from the least symmetric.
enum class LatticeSystem {
    Triclinic,
    Monoclinic,
    Orthorhombic,
    Tetragonal,
    Rhombohedral,
    Hexagonal,
    Cubic,
};

// The lattice of a cell, lengths counting as equal within 1e-4 of the longer
// and angles within 1e-3 degrees: cubic (a = b = c, all 90), hexagonal (a = b,
// alpha = beta = 90, gamma = 120), rhombohedral (a = b = c, alpha = beta =
// gamma != 90), tetragonal (a = b != c, all 90), orthorhombic (all 90),
// monoclinic (exactly one angle not 90), otherwise triclinic.
LatticeSystem latticeSystem(const CellParameters &cell);

// The point group of the lattice (the default group): m-3m, 6/mmm, -3m, 4/mmm,
// mmm, 2/m, -1.
PointGroup holohedry(LatticeSystem lattice);

// "cubic", "hexagonal", ...
std::string_view latticeName(LatticeSystem lattice);
// What a cell needs for the groups that need this lattice, in UTF-8: "a = b = c,
// α = β = γ = 90°" for cubic, "a = b = c, α = β = γ" for rhombohedral, ...
std::string_view latticeCondition(LatticeSystem lattice);

// The setting of `group` on `cell`: hexagonal axes for a trigonal group on a
// cell with a = b, alpha = beta = 90 and gamma = 120 degrees (as latticeSystem
// compares them), rhombohedral axes on any other cell; for a monoclinic group
// the unique axis whose angle alone is not 90 degrees (alpha for a, beta for b,
// gamma for c), b when none or more than one is; the group's only setting for
// the rest.
Setting settingOn(PointGroup group, const CellParameters &cell);

// Whether every operation of `group` in its setting on `cell` keeps the cell's
// metric: W^T G W = G, G the dot products of a, b, c, each entry within
// 3e-4 sqrt(G_ii G_jj).
bool fits(PointGroup group, const CellParameters &cell);

// The lattices whose cells `group` fits in its setting, the least symmetric
// ones that do: cubic for the cubic groups, tetragonal for the four-fold ones,
// hexagonal for the six-fold ones, hexagonal or rhombohedral for the trigonal
// ones, orthorhombic, monoclinic and triclinic for the rest.
std::vector<LatticeSystem> neededLattices(PointGroup group);

// ---------------------------------------------------------------- families

// The distinct planes (h k l) W over the operations (over a whole group the
// same set as the images (h k l) W^-1), the given plane first, then in the
// order of the operations.
std::vector<Indices> planeFamily(Indices plane, const std::vector<SymmetryMatrix> &operations);
// The distinct directions W [u v w] over the operations, the given direction
// first, then in the order of the operations.
std::vector<Indices> directionFamily(Indices direction,
                                     const std::vector<SymmetryMatrix> &operations);
