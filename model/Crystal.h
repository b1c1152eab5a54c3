// SPDX-License-Identifier: MIT
// The crystal: its inputs (the cell, its construction and orientation, the
// selected {hkl} plane, the added families) and everything derived from them
// (the cell's eight corners, the plane's centre, normal, pole and stereographic
// projection, the families' members), computed by plain functions. Plain C++, no Qt.
#pragma once

#include "model/Cell.h"
#include "model/Families.h"
#include "model/Material.h"

#include <array>
#include <cstdint>
#include <vector>

// A family's indices as written: "111", "110" or "100" (families 1, 2, 3); "" otherwise.
const char *familyIndices(int family);
// Planes of a family: 8 for {111} (family 1), 6 for {110} (2) and {100} (3), 0 otherwise.
int planeCount(int family);
// Corners of a family's planes: 3 for {111}, 4 for {110} and {100}.
int planeCornerCount(int family);
// The corners of plane `number` of `family` in outline order (the first three
// orient the normal), or nullptr outside the tables.
const std::int8_t *planeCorners(int family, int number);

// ---------------------------------------------------------------- plain functions

// The plane's derived values, as UpdateHklPlane stores them.
struct PlaneGeometry {
    TVertex centre;
    TVertex normalTip;
    TVertex pole;
    TPlanePoint projection;
    float projectionCentreZ;
};

// Every input of the model.
struct CrystalInputs {
    CellParameters cell;
    EulerAngles euler;
    Construction construction = Construction::Designed;
    bool showPlane = false;
    int family = StartFamily;
    std::array<int, 3> numbers = {StartPlane, StartPlane, StartPlane}; // kept by each family
    // The families added beside the designed one, the point group that makes
    // their members (none: the holohedry of the cell's lattice), and the pole
    // of one of them shown in 3-D instead of the designed plane.
    std::vector<FamilySpec> families;
    std::optional<PointGroup> pointGroup;
    std::optional<PoleChoice> chosen;
    // With the selected plane also the direction of its indices (and with a
    // selected direction the plane of its indices).
    bool companion = false;
    // The designed family drawn on the pole figure (and listed by --list-poles);
    // hidden, the 3-D view still shows its selected plane.
    bool familyShown = true;
    // The crystal of a structure file: where there is one, it sets the cell
    // (drawingCell), the exact construction and the point group, and its own
    // operations make the families' members.
    std::optional<Material> material;

    // The plane number `family` keeps (0 outside 1..3), and the selected family's.
    int planeOf(int family) const;
    int plane() const { return planeOf(family); }
    // Keeps `number` as the plane of `family` (nothing outside 1..3).
    void setPlaneOf(int family, int number);
    bool operator==(const CrystalInputs &) const = default;
};

// The inputs with everything derived from them.
struct Crystal {
    CrystalInputs inputs;
    CellCondition condition = CellCondition::Real;
    CellCorners corners{};
    PlaneGeometry plane{};                          // the selected plane
    PointGroup group = PointGroup::Oh;              // the group the families use
    std::vector<std::vector<FamilyMember>> members; // of each added family, in order
    std::optional<ChosenPole> chosen;               // the chosen pole, where it exists
    std::optional<ChosenPole> companion;            // of the selected plane or direction

    bool hasCell() const { return drawsCell(inputs.construction, condition); }
};

// With a material, sets the cell, construction and point group it gives
// (drawingCell, exact, materialPointGroup); nothing otherwise.
void applyMaterial(CrystalInputs &inputs);
// Leaves the material, if any, for the typed cell nearest its drawn one.
void dropMaterial(CrystalInputs &inputs);
// The operations that make the families' members: the material's point
// operations, else those of the group the families use on the cell.
std::vector<SymmetryMatrix> familyOperations(const CrystalInputs &inputs);

// Whether the planes of `family` are absent in the material's space group;
// nothing for directions or without a material.
std::optional<bool> familyAbsent(const CrystalInputs &inputs, const FamilySpec &family);

// The corners BuildCell builds for these parameters and Euler angles (degrees).
CellCorners constructCell(const CellParameters &cell, double phi1, double Phi, double phi2);
// The textbook cell in the frame of the crystallographic libraries, turned by the
// Euler angles (degrees) as BuildCell turns its own: before the turn
// a = (a, 0, 0), b = (b cos g, b sin g, 0), c = (c cos b, c (cos a - cos b cos g) / sin g,
// c v / sin g), v = sqrt(1 - cos^2 a - cos^2 b - cos^2 g + 2 cos a cos b cos g), so c*
// lies along z; the corners numbered as BuildCell numbers them. For parameters
// that are no real cell (v^2 <= 0) every corner is the origin.
CellCorners constructExactCell(const CellParameters &cell, double phi1, double Phi, double phi2);
// The geometry UpdateHklPlane computes for the plane through `corners` (indices
// into `cell`, three used for family 1, four otherwise).
PlaneGeometry computePlane(const CellCorners &cell, int family, const std::int8_t *corners);
// Every plane of `family`, numbered from 1: element k - 1 is what
// computePlane gives for plane k.
std::vector<PlaneGeometry> familyPlanes(const CellCorners &cell, int family);
// The projection of a pole onto z = 0 from the opposite pole of the sphere, as
// UpdateHklPlane computes it; `centreZ` receives -100 or +100.
TPlanePoint projectPole(TVertex pole, float &centreZ);
// The whole model for these inputs, bit for bit what the handlers compute;
// with a material, its inputs hold the cell, construction and point group the
// material sets.
Crystal computeCrystal(const CrystalInputs &inputs);

// The point turned by `angle` degrees about the line through `centre` parallel
// to the axis 'X', 'Y' or 'Z' (either case); clockwise seen from the axis' positive
// end. Any other axis letter returns the point unchanged.
TVertex RotateAbout(TVertex centre, TVertex point, char axis, double angle);
