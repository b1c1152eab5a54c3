// SPDX-License-Identifier: MIT
// A pole figure's density at the nodes of a square grid over its disk, and
// its contour lines: what the texture figure is painted from. Plain C++, no Qt.
#pragma once

#include "model/Stereogram.h"
#include "texture/PoleDensity.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct DensityGrid {
    Net net = Net::EqualArea;
    bool lower = false;  // the lower hemisphere's figure: (x, y, -z) at the place of (x, y, z)
    double radius = 100; // of the primitive circle, in figure units
    double step = 1;     // between nodes, in figure units
    int half = 0;        // nodes from the centre to an edge: node i at (i - half) step
    // m.r.d. by rows from y = -half step, x fastest; NaN more than two steps
    // outside the primitive and where the net has no direction. Nodes past the
    // primitive carry the density just across the rim (the net continued), so
    // that the field runs on through the circle.
    std::vector<double> values;
    double maximum = 0;      // the largest value at a node within the disk
    Point2 maximumAt{};      // that node
    Vec3 maximumDirection{}; // its sample direction

    int side() const { return 2 * half + 1; }
    double value(int i, int j) const
    {
        return values[std::size_t(j) * std::size_t(side()) + std::size_t(i)];
    }
    Point2 node(int i, int j) const { return {(i - half) * step, (j - half) * step}; }
    // The value at p by bilinear interpolation between the four nodes about it
    // (NaN outside the grid or where a node has none).
    double at(Point2 p) const;
};

// The nodes' spacing for a kernel of `halfWidth` degrees: one unit of a disk of
// radius 100 (at most 1.146 degrees on either net), finer where a third of the
// half-width is less.
double gridStep(double halfWidth, double radius);

// The density of `density` on the grid of `net`, over the square of side
// 2.1 radius about the centre, with the step of gridStep.
DensityGrid densityGrid(const PoleDensity &density, Net net, bool lower, double radius);

// The lines where the grid's density is `level`: marching squares on the
// nodes (linear along the cells' edges; a saddle decided by the mean of its
// four corners), joined into polylines and cut where they leave the disk.
std::vector<Polyline> contourLines(const DensityGrid &grid, double level);

// The contour levels 1, 2, 4, 8, ... m.r.d. up to `maximum` (1 alone when it is less).
std::vector<double> doublingLevels(double maximum);

// Every pole of the family (p = g^T h, the ends on the figure's hemisphere,
// the equator's on either) of every orientation of `set`, for a scatter
// figure: their places in figure units where there are at most `dots` of
// them, and always their count on a raster of side x side cells over the
// square [-radius, radius]^2 (row 0 at y = -radius).
struct PoleScatter {
    Net net = Net::EqualArea;
    bool lower = false;
    double radius = 100;
    std::size_t poles = 0;    // on the hemisphere
    std::vector<Point2> dots; // empty where there are more than the limit
    int side = 0;
    std::vector<std::uint32_t> counts;
    std::uint32_t most = 0; // the largest count of a cell
};
PoleScatter poleScatter(const OrientationSet &set, const std::vector<Vec3> &normals, Net net,
                        bool lower, double radius, std::size_t dots = 20000, int side = 1024);
