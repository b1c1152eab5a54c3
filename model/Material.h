// SPDX-License-Identifier: MIT
// The crystal of a structure file: its name, its cell in ångströms and
// degrees, and its space group as the file declares it; what the space group
// gives (the point group and its operations in the file's axes, the Laue
// group, the crystal system, the planes that do not diffract), and the cell
// the program draws for it. Plain C++, no Qt.
#pragma once

#include "model/Cell.h"
#include "model/Indices.h"
#include "model/PointGroup.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Translations are held as whole multiples of 1/TranslationDenominator of an edge.
inline constexpr int TranslationDenominator = 24;

// x -> W x + t in the cell's own axes (fractional coordinates).
struct SpaceGroupOperation {
    SymmetryMatrix rotation;
    std::array<int, 3> translation{}; // t in 1/TranslationDenominator, each 0..23
    bool operator==(const SpaceGroupOperation &) const = default;
};

// A space group in the setting a file declares: its number (1..230), its
// Hermann-Mauguin symbol ("F m -3 m", "R -3 c:H", "P 1 21/c 1") and all its
// operations, the centring translations included.
struct SpaceGroup {
    int number = 1;
    std::string symbol;
    std::vector<SpaceGroupOperation> operations;
    bool operator==(const SpaceGroup &) const = default;
};

struct Material {
    std::string name;              // mineral, common name or formula; may be empty
    std::array<double, 3> lengths; // a, b, c in ångströms
    std::array<double, 3> angles;  // alpha, beta, gamma in degrees
    SpaceGroup spaceGroup;
    bool operator==(const Material &) const = default;
};

// The distinct rotation parts W of the group's operations, the identity first,
// then in the order of the operations: the point group in the file's axes.
std::vector<SymmetryMatrix> pointOperations(const SpaceGroup &group);

// Which of the 32 point groups a finite group of integer matrices is, by the
// number of its elements of each kind (1, 2, 3, 4, 6, -1, m, -3, -4, -6), which
// tells the 32 apart in any setting; nothing for a set that is none of them.
std::optional<PointGroup> pointGroupOf(const std::vector<SymmetryMatrix> &operations);

// The point group of the file's space group (m-3m for F m -3 m, 32 for P 31 1 2).
PointGroup materialPointGroup(const Material &material);

// The point group in the orientation the Hermann-Mauguin symbol gives its
// symmetry elements: screw axes written as rotations and glide planes as
// mirrors, the lattice letter and every "1" left out, except in the trigonal
// groups of three places, where 321 and 312, 3m1 and 31m, -3m1 and -31m differ
// ("F m -3 m" -> "m-3m", "P 1 21/c 1" -> "2/m", "P 31 1 2" -> "312",
// "P -4 21 m" -> "-42m").
std::string orientedPointGroup(std::string_view hermannMauguin);

// The Laue group: the point group with the inversion added.
PointGroup laueGroup(PointGroup group);

// "triclinic", "monoclinic", "orthorhombic", "tetragonal", "trigonal",
// "hexagonal" or "cubic": the crystal family of the point group, the
// trigonal groups apart from the six-fold ones.
std::string_view crystalSystemName(PointGroup group);

// Whether the planes (h k l) diffract no beam whatever the atoms: some
// operation (W, t) keeps them, (h k l) W = (h k l), while h.t is not whole, so
// that the structure factor F(h k l) = F(h k l) exp(2 pi i h.t) vanishes.
bool isAbsent(const SpaceGroup &group, Indices plane);

// The least n = 2, 3, ... for which n (h k l) is not absent, every index
// within MaxIndex; nothing when there is none.
std::optional<int> firstPresentMultiple(const SpaceGroup &group, Indices plane);

// The cell drawn for the material: its true axial ratios and angles, the
// longest edge StartEdge world units, made smaller where the longest body
// diagonal would reach beyond 95 (inside the sphere of radius 100).
CellParameters drawingCell(const Material &material);
// The same for a cell of these lengths (any unit) and angles (degrees).
CellParameters drawingCell(const std::array<double, 3> &lengths,
                           const std::array<double, 3> &angles);
