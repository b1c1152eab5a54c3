// SPDX-License-Identifier: MIT
// The pole figure of the crystal's current family: what it shows, in figure
// units (the primitive circle of radius 100, world x to the right, world y up),
// built from a Crystal with the same corner tables and arithmetic as the
// model's plane, so the selected pole lies exactly where the model puts it.
// Plain C++, no Qt.
#pragma once

#include "Crystal.h"
#include "Stereogram.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

// The primitive circle's radius in figure units: the 3-D view's sphere radius.
inline constexpr double PrimitiveRadius = 100.0;

struct FigureOptions {
    Net net = Net::EqualAngle;
    bool oppositePoles = true; // also draw the other end of every plane's normal
};

// One end of a plane's normal: the plane's number in its family, and whether it
// is the end opposite to the plane's pole.
struct PoleRef {
    int number = 0;
    bool opposite = false;
    bool operator==(const PoleRef &) const = default;
};

struct FigurePole {
    PoleRef ref;
    TVertex pole{};    // on the sphere: 100 times the unit direction, as the model stores it
    Point2 place;      // on the figure
    Indices indices;   // Miller indices of this end of the normal in the drawn cell
    bool upper = true; // z >= 0 (-0 included), as the model counts it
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
    // The family's poles: its planes' poles in plane order, then the opposite
    // ends that do not coincide with a pole already listed. Planes whose normal
    // is not finite (a degenerate cell) are left out.
    std::vector<FigurePole> poles;
    int selected = -1; // index into poles of the selected plane's pole; -1 if none
    Polyline trace;    // the selected plane's great circle, upper half
    std::vector<TrailLine> trail;
    std::optional<FigureMeasurement> measurement;
    CellShape cell;    // the cell as drawn
    EulerAngles euler; // the orientation, as held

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

// The figure of `crystal`'s selected family with its selected plane; the
// trail, and the measurement from the selected pole to `measureTo`, when given.
FigureScene buildScene(const Crystal &crystal, const FigureOptions &options,
                       const PoleTrail &trail = PoleTrail(),
                       std::optional<PoleRef> measureTo = std::nullopt);

// ---------------------------------------------------------------- hit testing

// The poles within `tolerance` (figure units) of `at` that lie on one point with
// the nearest of them, in the order a click steps through them: planes' poles
// before opposite ends, upper before lower, then by number.
std::vector<PoleRef> polesAt(const FigureScene &scene, Point2 at, double tolerance);

// The plane a click at `at` selects: the first of polesAt, or, when the selected
// plane is among them, the next one after it (repeated clicks step through the
// poles that lie on one point); nothing away from every pole.
std::optional<int> planeAt(const FigureScene &scene, Point2 at, double tolerance);

// The pole a Shift+click at `at` measures to: as planeAt, but never the selected
// pole itself, and stepping past `current`, the pole measured to now.
std::optional<PoleRef> measureTargetAt(const FigureScene &scene, Point2 at, double tolerance,
                                       std::optional<PoleRef> current);
