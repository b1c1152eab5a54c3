// SPDX-License-Identifier: MIT
// The pole figure of the crystal: what it shows, in figure units (the
// primitive circle of radius 100, world x to the right, world y up). The
// designed family's poles are built with the same corner tables and arithmetic
// as the model's plane, so the selected plane's pole lies exactly where the
// model puts it; then the poles of every family the user added and shows.
// Plain C++, no Qt.
#pragma once

#include "model/Crystal.h"
#include "model/Stereogram.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

// The primitive circle's radius in figure units: the 3-D view's sphere radius.
inline constexpr double PrimitiveRadius = 100.0;

// Which poles the figure shows: all, those that count as upper (isUpper: the
// equator's too) or the lower ones alone, each where it lies on the net.
enum class Hemisphere { Both, Upper, Lower };

// Whether a pole in the upper hemisphere (or not) is shown.
inline bool shownIn(Hemisphere hemisphere, bool upper)
{
    return hemisphere == Hemisphere::Both || upper == (hemisphere == Hemisphere::Upper);
}

struct FigureOptions {
    Net net = Net::EqualAngle;
    bool oppositePoles = true; // also draw the other end of every normal and direction
    Hemisphere hemisphere = Hemisphere::Both; // the poles shown; the selected one always is
    bool caption = false; // the cell, the point group and the orientation below the figure
    double scale = 1;     // lines, marks and texts this many times their size for the area
};

// One end of a pole: of the designed family (family -1), the plane's number
// in it; of an added family (its place among them from 0), the member's place
// from 0; and whether it is the end opposite to the member's own.
struct PoleRef {
    int number = 0;
    bool opposite = false;
    int family = -1;
    bool operator==(const PoleRef &) const = default;
};

struct FigurePole {
    PoleRef ref;
    TVertex pole{};    // on the sphere: 100 times the unit direction, as the model stores it
    Point2 place;      // on the figure
    Indices indices;   // Miller indices (or [u v w]) of this end in the drawn cell
    bool upper = true; // isUpper: z >= -1e-9 of its length, both ends of an equatorial pole
    PoleKind kind = PoleKind::Plane;
    std::optional<FourIndices> four; // shown with four indices, as its family was typed
};

// An added family as drawn.
struct FigureFamily {
    FamilySpec spec;
    int index = 0;       // among the added families: its colour and marker
    bool absent = false; // planes the crystal's space group makes absent
};

// The crystal's companion of the selected pole (the direction of a plane's
// indices, or the plane of a direction's), and the arc to it.
struct FigureCompanion {
    FigurePole pole;
    std::vector<Polyline> arc; // the shorter great-circle arc, by hemisphere
    double angle = 0;          // degrees between the two
};

// A run of the trail within one hemisphere.
struct TrailLine {
    Polyline points;
    bool upper = true;
};

// The angle between the selected pole and a second one, and their zone.
struct FigureMeasurement {
    int from = -1, to = -1; // indices into FigureScene::poles
    double angle = 0;       // degrees
    Indices zoneAxis;       // [u v w] in the drawn cell's edges; 0 0 0 for parallel poles
    Polyline zone;          // the great circle through both: its upper half, empty if parallel,
    Polyline zoneBelow;     // and its lower half, projected from the north pole as lower poles are
    Point2 axisPlace;       // the zone axis' upper end on the figure,
    Indices axisLabel;      // and its indices (zoneAxis or its negative), as the figure shows them
};

struct FigureScene {
    FigureOptions options;
    Construction construction = Construction::Designed;
    // Whether the cell's angles make a real cell; with the exact construction a
    // cell that is not real has no poles, no trace and no path.
    CellCondition condition = CellCondition::Real;
    int family = 0; // 1 = {111}, 2 = {110}, 3 = {100}
    int number = 0; // the selected plane
    // The designed family's poles: its planes' poles in plane order, then the
    // opposite ends that do not coincide with a pole already listed (planes
    // whose normal is not finite, in a degenerate cell, are left out); then
    // each shown added family's members and the opposite ends of those that
    // the family does not hold.
    std::vector<FigurePole> poles;
    std::vector<FigureFamily> families; // the added families shown
    // Index into poles of the selected pole: the designed plane's, or the chosen
    // member of an added family; -1 if none.
    int selected = -1;
    Polyline trace; // the selected plane's great circle (a direction's zone), upper half
    std::vector<Polyline> traces; // the upper halves of the traces of the marked planes
    std::optional<FigureCompanion> companion;
    std::vector<TrailLine> trail;
    std::optional<FigureMeasurement> measurement;
    CellShape cell;                    // the cell as drawn
    CellParameters parameters;         // the cell as set
    EulerAngles euler;                 // the orientation, as held
    PointGroup group = PointGroup::Oh; // the group of the added families
    std::optional<Material> material;  // the crystal of a structure file, if any

    bool hasCell() const { return drawsCell(construction, condition); }
    const FigurePole *selectedPole() const
    {
        return selected >= 0 ? &poles[std::size_t(selected)] : nullptr;
    }
};

// The selected pole's past positions (the model's Pole, length 100), oldest first.
class PoleTrail
{
public:
    static constexpr std::size_t MaxPoints = 4000;
    // How many of the oldest go at once when MaxPoints are exceeded (so that a
    // drawn path is drawn anew only that seldom).
    static constexpr std::size_t DroppedPoints = MaxPoints / 4;

    // Appends `pole` unless it repeats the last one; beyond MaxPoints drops
    // the DroppedPoints oldest.
    void add(TVertex pole);
    void clear() { positions.clear(); }
    const std::deque<TVertex> &points() const { return positions; }

private:
    std::deque<TVertex> positions;
};

// Where a pole (any length, as the model stores it) lies on the figure: for the
// equal-angle net exactly the model's projectPole, for the equal-area net
// projectDirection.
Point2 placeOf(Net net, TVertex pole);

// The figure of `crystal`: its designed family with its selected plane and
// its shown added families; the trail, the measurement from the selected pole
// to `measureTo` and the traces of the planes `marked`, when given.
FigureScene buildScene(const Crystal &crystal, const FigureOptions &options,
                       const PoleTrail &trail = PoleTrail(),
                       std::optional<PoleRef> measureTo = std::nullopt,
                       const std::vector<PoleRef> &marked = {});

// ---------------------------------------------------------------- hit testing

// The poles within `tolerance` (figure units) of `at` that lie on one point with
// the nearest of them, in the order a click steps through them: the designed
// family before the added ones, own ends before opposite ends, upper before
// lower, then by number.
std::vector<PoleRef> polesAt(const FigureScene &scene, Point2 at, double tolerance);

// What a click at `at` selects, as a pole's own end (opposite false): the
// plane or member of the first of polesAt, or, when the selected one is among
// them, the next other one after it (repeated clicks step through the poles
// that lie on one point); nothing away from every pole.
std::optional<PoleRef> choiceAt(const FigureScene &scene, Point2 at, double tolerance);

// The pole of the scene that `ref` names, or nothing.
const FigurePole *findPole(const FigureScene &scene, PoleRef ref);

// The pole a Shift+click at `at` measures to: as planeAt, but never the selected
// pole itself, and stepping past `current`, the pole measured to now.
std::optional<PoleRef> measureTargetAt(const FigureScene &scene, Point2 at, double tolerance,
                                       std::optional<PoleRef> current);
