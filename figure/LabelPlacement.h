// SPDX-License-Identifier: MIT
// Where the labels of the pole figure go: each beside its own mark, nearer to
// it than to any other, at the nearest spot clear of every mark, every other
// label and the figure's fixed texts; or, where no such spot is free, a little
// further out with a leader line to its mark. Plain C++, no Qt; pixels, y down.
#pragma once

#include "model/Vector.h"

#include <cstddef>
#include <optional>
#include <vector>

// A rectangle from (left, top) to (right, bottom).
struct Rect2 {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect2 &) const = default;
};

// The disc a pole's mark covers.
struct MarkDisc {
    Point2 centre;
    double radius = 0;
};

// A label: the index of its mark and the size of its box (its backdrop).
struct LabelBlock {
    std::size_t mark = 0;
    double width = 0, height = 0;
};

// Where labels may stand. The area is a rectangle only: a label may stand
// outside the primitive circle, in the margin kept for labels, and the rings'
// reach keeps it near its mark.
struct LabelSpace {
    Rect2 area;     // every label lies inside it
    Point2 centre;  // a label prefers the side of its mark facing away from this point
    double gap = 0; // the least distance between a label and any mark's disc
    std::vector<Rect2> obstacles; // no label overlaps these
};

// The candidates lie on rings around the mark: the first ring's boxes touch the
// circle `gap` outside the mark's disc, each further ring lies LabelRingStep
// label heights further out, LabelRings rings in all (so within two label
// heights of the gap); then LeaderRings more for labels joined to their mark
// by a leader line.
inline constexpr int LabelRings = 5;
inline constexpr int LeaderRings = 12;
inline constexpr double LabelRingStep = 0.5;

// A placed label: its box, and whether a leader line joins it to its mark.
struct PlacedLabel {
    Rect2 box;
    bool leader = false;
    bool operator==(const PlacedLabel &) const = default;
};

// How far `box` lies from the disc of `mark`: from the disc's edge to the box's
// nearest point. Negative exactly when the box reaches into the disc.
double markDistance(const MarkDisc &mark, const Rect2 &box);

// The boxes of `width` x `height` that a label of `mark` may take, nearest
// first: ring by ring (markDistance(mark, box) = gap + k * LabelRingStep *
// height on ring k, k from 0 to LabelRings - 1 beside the mark, from
// LabelRings to LabelRings + LeaderRings - 1 for a `leader`), and on each ring by the angle between
// the ray from the mark's centre through the box's centre and the preferred direction, pointing
// away from `centre` (straight up and to the right for a mark on `centre`),
// clockwise on the screen before anticlockwise at equal angles. The n rays of a
// ring lie at every multiple of 1/n of a full turn from the rightward
// direction, n a multiple of eight (so that the axes and the diagonals are
// among them) and large enough that neighbouring boxes lie at most half a
// label height apart. None for a size that is not positive.
std::vector<Rect2> labelCandidates(const MarkDisc &mark, double width, double height, Point2 centre,
                                   double gap, bool leader = false);

// Where the leader line from a mark's centre meets the box: its nearest point.
Point2 leaderEnd(Point2 mark, const Rect2 &box);

// Places `labels` in two rounds, each in the labels' order, so that each one
// has its pick before those after it. A box is free when it lies inside
// `space.area`, overlaps no obstacle and no label placed before it (boxes that
// only touch do not overlap), is crossed by no leader placed before it, and
// lies `space.gap` or more (to within 1e-6 pixels) from every mark's disc, its
// own included. In the first round each
// label takes the first of its candidates beside its mark that is free and
// nearer to its own mark's centre than to the centre of any mark elsewhere
// (from the centre to the box's nearest point; marks centred on the same
// point are one place). In the
// second, each label still without a place takes the first of its leader
// candidates that is free and whose leader, from its mark's centre to
// leaderEnd, passes through no obstacle, no label placed before it and no
// disc of a mark elsewhere, and crosses no leader placed before it. A label with no such candidate
// is left out: its entry in the result is empty; so is a label whose size is not positive. Entries
// follow the order of `labels`; every label's mark index must be an index into `marks`.
std::vector<std::optional<PlacedLabel>> placeLabels(const std::vector<MarkDisc> &marks,
                                                    const std::vector<LabelBlock> &labels,
                                                    const LabelSpace &space);
