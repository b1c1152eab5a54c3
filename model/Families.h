// SPDX-License-Identifier: MIT
// The families of planes {h k l} and directions <u v w> a user adds beside the
// designed family, the poles their point group makes of them in the drawn
// cell, and the geometry of the one chosen for the 3-D view. Plain C++, no Qt.
#pragma once

#include "model/Cell.h"
#include "model/Indices.h"
#include "model/PointGroup.h"
#include "model/Vector.h"

#include <optional>
#include <vector>

enum class PoleKind { Plane, Direction };

// A family as the user gives it. Its three indices are used; where it was
// typed with four (hexagonal axes), those are kept to show it as typed.
struct FamilySpec {
    PoleKind kind = PoleKind::Plane;
    Indices indices;                 // (h k l), or [u v w] reduced from [U V T W]
    std::optional<FourIndices> four; // as typed, with four indices
    bool shown = true;
    bool labelled = true; // its poles carry their indices in the figure
    bool operator==(const FamilySpec &) const = default;
};

// The indices allowed in each place: -9..9.
inline constexpr int MaxIndex = 9;

// The family of n times the indices (four as well as three), shown and labelled as `family`.
FamilySpec multipleOf(const FamilySpec &family, int n);

// What is wrong with indices given for a family, if anything.
enum class FamilyProblem {
    None,
    Count,        // neither three nor four indices
    Range,        // an index outside -MaxIndex..MaxIndex
    Zero,         // all three (or four) zero
    ThirdIndex,   // four indices whose third is not minus the sum of the first two
    NotHexagonal, // four indices for a cell not in hexagonal axes
};

// The family of `kind` with the given three or four indices on `cell`; with
// four indices, (h k i l) stands for (h k l) and [U V T W] for [2U + V, 2V + U, W]
// reduced, and the cell must be in hexagonal axes (a = b, alpha = beta = 90,
// gamma = 120 degrees). Nothing, with `problem` set, for indices it cannot take.
std::optional<FamilySpec> familyFromIndices(PoleKind kind, const std::vector<int> &indices,
                                            const CellParameters &cell, FamilyProblem &problem);

// A pole of an added family: the family's place among the added ones and the
// member's place in the family, both from 0.
struct PoleChoice {
    int family = 0;
    int member = 0;
    bool operator==(const PoleChoice &) const = default;
};

// One member of a family in the drawn cell.
struct FamilyMember {
    Indices indices; // three-index (h k l) or [u v w]
    Vec3 unit;       // the plane's normal or the direction, of unit length, in the view's frame
};

// The families of the standard projection of `cell`'s lattice: for a cubic
// cell the planes {100}, {110}, {111}; for a hexagonal one {0001}, {10-10},
// {11-20}, {10-11} in four indices; for any other the planes and directions
// of the three axes.
std::vector<FamilySpec> standardFamilies(const CellParameters &cell);

// The group the families use on `cell`: `chosen` where it fits the cell's
// metric, else the holohedry of the cell's lattice.
PointGroup familyGroup(std::optional<PointGroup> chosen, const CellParameters &cell);

// The members of `family` under `group` (in its setting on `cell`): its
// distinct indices, the given ones first, each with its unit vector from the
// edges a, b, c of the drawn cell (plane normals h a* + k b* + l c*,
// directions u a + v b + w c). Nothing for indices 0 0 0 or a flat cell.
std::vector<FamilyMember> familyMembers(const FamilySpec &family, PointGroup group,
                                        const CellParameters &cell, Vec3 a, Vec3 b, Vec3 c);
// The same under the given operations, in the axes of a, b, c.
std::vector<FamilyMember> familyMembers(const FamilySpec &family,
                                        const std::vector<SymmetryMatrix> &operations, Vec3 a,
                                        Vec3 b, Vec3 c);
// The operations of `group` in its setting on `cell`.
std::vector<SymmetryMatrix> familyOperations(PointGroup group, const CellParameters &cell);

// The chosen pole drawn in the 3-D view: a plane's section of the cell
// through its Miller intercepts (shifted by whole cells to pass through it),
// with the normal on its centre; or a direction's arrow from the centre of
// the sphere. The pole on the sphere and its projection as the designed
// plane's are computed.
struct ChosenPole {
    PoleKind kind = PoleKind::Plane;
    Indices indices;
    std::vector<TVertex> outline; // the plane's section, in outline order; none for a direction
    TVertex centre{};             // of the section; the origin for a direction
    TVertex normalTip{};          // 20 along the unit normal from the centre
    TVertex pole{};               // 100 times the unit normal or direction
    TPlanePoint projection{};     // the pole projected onto z = 0 from the opposite pole
    float projectionCentreZ = 0;
};

// The geometry of `member` of `family`, in the cell of corners 0 (a), 2 (b), 6 (c).
ChosenPole chosenPole(const FamilySpec &family, const FamilyMember &member, Vec3 a, Vec3 b, Vec3 c);
