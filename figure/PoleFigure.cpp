// SPDX-License-Identifier: MIT
#include "figure/PoleFigure.h"

#include "model/Lattice.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace
{

// Two directions closer than this (as unit vectors) are one pole: a plane's
// parallel twin differs from its opposite end only by single-precision rounding.
constexpr double SameDirection = 1e-5;
// A step of the trail longer than this (degrees) is a jump, not a movement.
constexpr double TrailJump = 10.0;
// Poles within this fraction of the hit tolerance of each other lie on one point.
constexpr double OnePointFraction = 0.25;

// One NaN or infinite coordinate is enough to reject a pole. addPoles and trailLines test this
// before they take an angle or a place from it.
bool isFinite(TVertex v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TVertex negated(TVertex v)
{
    return {-v.x, -v.y, -v.z};
}

// v of unit length (NaN for a zero v).
Vec3 unitOf(Vec3 v)
{
    return (1.0 / norm(v)) * v;
}

// In figure units, like the hit tolerance it is compared with.
double distance(Point2 a, Point2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Both vectors are brought to unit length first, so the bound is a chord on the unit sphere, about
// 0.0006 degrees, whatever lengths the poles have. A zero vector gives NaN, the comparison is then
// false, and the two count as different.
bool sameDirection(TVertex a, TVertex b)
{
    const Vec3 u = unitOf(toVec3(a)), v = unitOf(toVec3(b));
    return std::hypot(u.x - v.x, u.y - v.y, u.z - v.z) < SameDirection;
}

Indices negated(Indices i)
{
    return {-i.h, -i.k, -i.l};
}

// The pole of length 100 along the direction v.
TVertex poleAlong(Vec3 v)
{
    const Vec3 u = unitOf(v);
    return {float(PrimitiveRadius * u.x), float(PrimitiveRadius * u.y),
            float(PrimitiveRadius * u.z)};
}

FigurePole figurePole(Net net, PoleRef ref, TVertex pole, Indices indices)
{
    FigurePole p;
    p.ref = ref;
    p.pole = pole;
    p.place = placeOf(net, pole);
    p.indices = indices;
    // Taken from the pole itself, so it can be tested later without the sphere position; the
    // hemisphere filter in buildScene relies on it.
    p.upper = isUpper(toVec3(pole));
    return p;
}

// Four indices of a family member, as a family typed with four shows them.
FourIndices fourIndicesOf(PoleKind kind, Indices indices)
{
    return kind == PoleKind::Plane ? fourIndexPlane(indices) : fourIndexDirection(indices);
}

// Declared ahead because addPoles calls it before its definition.
void addOppositeEnds(FigureScene &scene, std::size_t first);

void addPoles(FigureScene &scene, const Crystal &crystal, const EdgeVectors &edges)
{
    const std::vector<PlaneGeometry> planes = familyPlanes(crystal.corners, scene.family);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const TVertex pole = planes[i].pole;
        // Skipping leaves a gap in the numbers, not a shift: with the second plane left out, the
        // list holds planes 1, 3, 4 and so on. A plane's number is therefore its identity and not
        // its index in scene.poles.
        if (!isFinite(pole))
            continue;
        const int number = int(i) + 1;
        // The reference leaves its family at the default -1, which marks the designed family.
        scene.poles.push_back(figurePole(scene.options.net, {number, false}, pole,
                                         millerIndices(toVec3(pole), edges)));
    }
    // Starting from 0 is right only while the scene holds no other family's poles, so addPoles has
    // to run before addFamilyPoles.
    addOppositeEnds(scene, 0);
}

// The opposite ends of the poles from `first` on, where no pole from `first`
// on already lies there, when the options ask for them.
void addOppositeEnds(FigureScene &scene, std::size_t first)
{
    if (!scene.options.oppositePoles)
        return;
    // Fixed before the loop, because the loop appends to the same vector. Without it the added
    // ends would be visited in turn and compared with as well.
    const std::size_t end = scene.poles.size();
    for (std::size_t i = first; i < end; ++i) {
        const TVertex other = negated(scene.poles[i].pole);
        // Taken anew in each round, since the push_back below may move the vector's storage and
        // leave older iterators dangling.
        const auto begin = scene.poles.begin();
        // A family holding both (1 1 1) and (-1 -1 -1) gets no added end for either, as each
        // already lies where the other's opposite would be. The search stops at the original
        // members, so it costs one pass over them for each pole.
        if (std::any_of(begin + std::ptrdiff_t(first), begin + std::ptrdiff_t(end),
                        [other](const FigurePole &p) { return sameDirection(p.pole, other); }))
            continue;
        // A copy, not a reference, because it is pushed into the vector it comes from. It keeps
        // the number and family of the member's own end, which lets choiceAt turn a hit on the
        // opposite end back into that member.
        FigurePole pole = scene.poles[i];
        pole.ref.opposite = true;
        pole.pole = other;
        pole.place = placeOf(scene.options.net, other);
        pole.indices = negated(pole.indices);
        // All four change sign together, so the first three still add up to zero.
        if (pole.four)
            pole.four = FourIndices{-pole.four->h, -pole.four->k, -pole.four->i, -pole.four->l};
        // Worked out again rather than inverted: a pole on the equator and its opposite end both
        // count as upper.
        pole.upper = isUpper(toVec3(other));
        scene.poles.push_back(pole);
    }
}

// The members of each shown added family, and their opposite ends.
void addFamilyPoles(FigureScene &scene, const Crystal &crystal)
{
    const std::vector<FamilySpec> &specs = crystal.inputs.families;
    // Bounded by both lists, so a family without computed members is passed over instead of read
    // out of range.
    for (std::size_t f = 0; f < specs.size() && f < crystal.members.size(); ++f) {
        const FamilySpec &spec = specs[f];
        if (!spec.shown)
            continue;
        // The index counts hidden families too, so hiding one leaves the references to the others
        // unchanged.
        scene.families.push_back({spec, int(f), familyAbsent(crystal.inputs, spec) == true});
        // Opposite ends are compared only within this family; a pole of another family in the same
        // direction does not suppress them.
        const std::size_t first = scene.poles.size();
        const std::vector<FamilyMember> &members = crystal.members[f];
        for (std::size_t m = 0; m < members.size(); ++m) {
            // Members count from 0 here, while the designed planes count from 1. The chosen member
            // that buildScene looks up has to follow the same count.
            FigurePole pole = figurePole(scene.options.net, {int(m), false, int(f)},
                                         poleAlong(members[m].unit), members[m].indices);
            // The kind and the four indices must be set before addOppositeEnds runs, as it copies
            // them from this entry.
            pole.kind = spec.kind;
            if (spec.four)
                pole.four = fourIndicesOf(spec.kind, members[m].indices);
            scene.poles.push_back(pole);
        }
        addOppositeEnds(scene, first);
    }
}

// The trail as runs within one hemisphere; a run that crosses the equator ends
// and the next begins on the primitive, and a jump starts a new run.
std::vector<TrailLine> trailLines(const PoleTrail &trail, Net net)
{
    std::vector<TrailLine> lines;
    // Null means that the next finite pole opens a new run. Otherwise it points into the trail's
    // own storage, which does not change during the loop, and at least one run already exists.
    const TVertex *previous = nullptr;
    for (const TVertex &pole : trail.points()) {
        // A position that is not finite breaks the trail; the points on either side of it are not
        // joined.
        if (!isFinite(pole)) {
            previous = nullptr;
            continue;
        }
        const bool upper = isUpper(toVec3(pole));
        // Tested before the change of hemisphere, so a long step over the equator starts a fresh
        // run without an invented crossing point.
        const bool jump = previous && angleBetween(toVec3(*previous), toVec3(pole)) > TrailJump;
        if (!previous || jump) {
            lines.push_back({{}, upper});
        } else if (upper != lines.back().upper) {
            // Where the step from the previous pole crosses the equator.
            const Vec3 a = toVec3(*previous), b = toVec3(pole);
            // The fraction of the straight chord at which z reaches 0: from z = 6 to z = -2 it is
            // 6 / 8 = 0.75. The chord runs inside the sphere, so poleAlong then brings the point
            // back to length 100.
            const double t = a.z / (a.z - b.z);
            const Point2 crossing =
                placeOf(net, poleAlong({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0}));
            lines.back().points.push_back(crossing);
            // The same crossing closes the old run and opens the new one, so both lines meet the
            // primitive at that point.
            lines.push_back({{crossing}, upper});
        }
        lines.back().points.push_back(placeOf(net, pole));
        previous = &pole;
    }
    return lines;
}

// The companion of the selected pole as the figure draws it: its pole, the
// arc between the two and their angle.
FigureCompanion companion(const FigurePole &selected, const ChosenPole &other, Net net)
{
    FigureCompanion c;
    // The companion carries the selected pole's reference. It is held apart from scene.poles, so
    // findPole does not come upon it.
    c.pole = figurePole(net, selected.ref, other.pole, other.indices);
    c.pole.kind = other.kind;
    // Four indices are shown when the selected pole shows them, but converted by the companion's
    // own kind, which may differ from the selected pole's.
    c.pole.four =
        selected.four ? std::optional(fourIndicesOf(other.kind, other.indices)) : std::nullopt;
    c.angle = angleBetween(toVec3(selected.pole), toVec3(other.pole));
    c.arc = arcBetween(net, toVec3(selected.pole), toVec3(other.pole), PrimitiveRadius);
    return c;
}

// Needs scene.selected to be set and the hidden poles already removed, since the result stores
// indices into scene.poles. It gives nothing without a selected pole, for a target not in the
// scene, or for the selected pole itself.
std::optional<FigureMeasurement> measure(const FigureScene &scene, PoleRef to,
                                         const EdgeVectors &edges)
{
    const FigurePole *target = findPole(scene, to);
    if (scene.selected < 0 || !target || target == scene.selectedPole())
        return std::nullopt;
    FigureMeasurement m;
    m.from = scene.selected;
    // The vector is contiguous, so the pointer difference is the index.
    m.to = int(target - scene.poles.data());
    const Vec3 n1 = toVec3(scene.poles[std::size_t(m.from)].pole);
    const Vec3 n2 = toVec3(target->pole);
    m.angle = angleBetween(n1, n2);
    m.zoneAxis = zoneAxis(n1, n2, edges);
    const Vec3 axis = cross(n1, n2);
    if (m.zoneAxis == Indices{})
        return m; // parallel poles: no single zone
    m.zone = greatCircleArc(scene.options.net, axis, PrimitiveRadius);
    // The lower half seen from the north pole is the upper half of its mirror image in z = 0.
    m.zoneBelow = greatCircleArc(scene.options.net, {axis.x, axis.y, -axis.z}, PrimitiveRadius);
    // The axis may come out pointing down, depending on the order of the two poles. Vector and
    // label are turned together: with z negative, [1 -1 -2] is shown as [-1 1 2] at the upper end.
    // zoneAxis keeps its sign.
    const bool flip = axis.z < 0.0;
    m.axisPlace = projectDirection(scene.options.net, flip ? Vec3{-axis.x, -axis.y, -axis.z} : axis,
                                   PrimitiveRadius);
    m.axisLabel = flip ? negated(m.zoneAxis) : m.zoneAxis;
    return m;
}

} // namespace

void PoleTrail::add(TVertex pole)
{
    if (!positions.empty()) {
        // Exact comparison is meant for a pole that did not move at all; the smallest real change
        // is kept.
        const TVertex &last = positions.back();
        if (last.x == pole.x && last.y == pole.y && last.z == pole.z)
            return;
    }
    positions.push_back(pole);
    // The 4001st point removes the 1000 oldest and leaves 3001, so the next removal comes 1000
    // additions later.
    if (positions.size() > MaxPoints)
        positions.erase(positions.begin(), positions.begin() + std::ptrdiff_t(DroppedPoints));
}

Point2 placeOf(Net net, TVertex pole)
{
    if (net == Net::EqualAngle) {
        // Filled in by projectPole and not needed for the place on the figure.
        float centreZ;
        const TPlanePoint p = projectPole(pole, centreZ);
        return {p.x, p.y};
    }
    return projectDirection(net, toVec3(pole), PrimitiveRadius);
}

FigureScene buildScene(const Crystal &crystal, const FigureOptions &options, const PoleTrail &trail,
                       std::optional<PoleRef> measureTo, const std::vector<PoleRef> &marked)
{
    FigureScene scene;
    scene.options = options;
    scene.construction = crystal.inputs.construction;
    scene.condition = crystal.condition;
    scene.family = crystal.inputs.family;
    scene.number = crystal.inputs.plane();
    scene.euler = crystal.inputs.euler;
    scene.parameters = crystal.inputs.cell;
    scene.group = crystal.group;
    scene.material = crystal.inputs.material;
    // Without a cell the scene still carries its options, parameters and texts' data, but has no
    // poles, selection, traces, trail or measurement.
    if (!crystal.hasCell())
        return scene;
    const EdgeVectors edges = edgeVectors(crystal.corners);
    scene.cell = cellShape(edges);
    if (crystal.inputs.familyShown)
        addPoles(scene, crystal, edges);
    addFamilyPoles(scene, crystal);
    // An added family's member is selected only if both the choice and its result are present;
    // otherwise the designed plane's own end is.
    const PoleRef selected =
        crystal.inputs.chosen && crystal.chosen
            ? PoleRef{crystal.inputs.chosen->member, false, crystal.inputs.chosen->family}
            : PoleRef{scene.number, false};
    // Must come before any index or pointer into scene.poles is taken, as removal shifts the later
    // poles. The selected pole stays even in a hemisphere that is not shown.
    std::erase_if(scene.poles, [&](const FigurePole &p) {
        return !(p.ref == selected) && !shownIn(options.hemisphere, p.upper);
    });
    // When the designed family is hidden and its plane is the selected one, nothing is found:
    // selected stays -1, and there is neither trace nor companion.
    if (const FigurePole *pole = findPole(scene, selected)) {
        scene.selected = int(pole - scene.poles.data());
        scene.trace = greatCircleArc(options.net, toVec3(pole->pole), PrimitiveRadius);
        if (crystal.companion)
            scene.companion = companion(*pole, *crystal.companion, options.net);
    }
    // Marked references that name a direction, or a pole the filter has removed, simply add no
    // trace.
    for (const PoleRef &ref : marked)
        if (const FigurePole *pole = findPole(scene, ref); pole && pole->kind == PoleKind::Plane)
            scene.traces.push_back(
                greatCircleArc(options.net, toVec3(pole->pole), PrimitiveRadius));
    scene.trail = trailLines(trail, options.net);
    // Last, because measure reads the final poles and the selected index.
    if (measureTo)
        scene.measurement = measure(scene, *measureTo, edges);
    return scene;
}

// The pointer goes into scene.poles and holds only until that vector changes or the scene goes
// away.
const FigurePole *findPole(const FigureScene &scene, PoleRef ref)
{
    const auto found = std::find_if(scene.poles.begin(), scene.poles.end(),
                                    [ref](const FigurePole &p) { return p.ref == ref; });
    return found == scene.poles.end() ? nullptr : &*found;
}

std::vector<PoleRef> polesAt(const FigureScene &scene, Point2 at, double tolerance)
{
    const FigurePole *nearest = nullptr;
    // At equal distances the pole listed first wins, since only a strictly nearer one replaces it.
    for (const FigurePole &p : scene.poles)
        if (distance(p.place, at) <= tolerance &&
            (!nearest || distance(p.place, at) < distance(nearest->place, at)))
            nearest = &p;
    if (!nearest)
        return {};
    std::vector<const FigurePole *> onePoint;
    // Measured from the nearest pole, not from the click, so small differences in where the click
    // lands do not change the group. With a tolerance of 8, poles within 2 units join it, even if
    // they lie slightly more than 8 from the click.
    for (const FigurePole &p : scene.poles)
        if (distance(p.place, nearest->place) <= OnePointFraction * tolerance)
            onePoint.push_back(&p);
    // The upper flag is negated because false sorts before true, which puts upper poles first.
    std::sort(onePoint.begin(), onePoint.end(), [](const FigurePole *a, const FigurePole *b) {
        return std::tuple(a->ref.family, a->ref.opposite, !a->upper, a->ref.number) <
               std::tuple(b->ref.family, b->ref.opposite, !b->upper, b->ref.number);
    });
    std::vector<PoleRef> refs;
    for (const FigurePole *p : onePoint)
        refs.push_back(p->ref);
    return refs;
}

std::optional<PoleRef> choiceAt(const FigureScene &scene, Point2 at, double tolerance)
{
    std::vector<PoleRef> refs = polesAt(scene, at, tolerance);
    // A click on an opposite end selects its own member. The list may then hold one reference
    // twice, for instance when both ends of a vertical pole lie at the centre.
    for (PoleRef &ref : refs)
        ref.opposite = false;
    if (refs.empty())
        return std::nullopt;
    const FigurePole *selected = scene.selectedPole();
    // Without a selection this stands for no pole: the designed family is -1 and added ones count
    // from 0, so family -2 matches nothing and the first hit is returned.
    const PoleRef current = selected ? PoleRef{selected->ref.number, false, selected->ref.family}
                                     : PoleRef{-1, false, -2};
    const auto found = std::find(refs.begin(), refs.end(), current);
    if (found == refs.end())
        return refs.front();
    // The next pole after the selected one's that belongs to another plane or member.
    const std::size_t start = std::size_t(found - refs.begin());
    // Goes round the list once, skipping repeats of the current member. With 1, 2, 1, 2 and member
    // 2 selected, the step from the first 2 leads to 1; with 1, 1 no other is found and 1 stays
    // selected.
    for (std::size_t step = 1; step < refs.size(); ++step) {
        const PoleRef next = refs[(start + step) % refs.size()];
        if (next != current)
            return next;
    }
    return current;
}

std::optional<PoleRef> measureTargetAt(const FigureScene &scene, Point2 at, double tolerance,
                                       std::optional<PoleRef> current)
{
    std::vector<PoleRef> refs = polesAt(scene, at, tolerance);
    // Opposite ends keep their own references here, unlike in choiceAt, so the far end of the
    // selected pole remains a possible target.
    if (const FigurePole *selected = scene.selectedPole())
        std::erase(refs, selected->ref);
    if (refs.empty())
        return std::nullopt;
    const auto found = current ? std::find(refs.begin(), refs.end(), *current) : refs.end();
    if (found == refs.end())
        return refs.front();
    // Wraps at the end: of three hits, the one after index 2 is index 0. A single hit gives itself
    // again.
    return refs[std::size_t(found - refs.begin() + 1) % refs.size()];
}
