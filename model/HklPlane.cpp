// SPDX-License-Identifier: MIT
// The selected {hkl} plane: its corners, centre, normal, pole on the reference
// sphere (radius 100) and the pole's stereographic projection onto z = 0.
#include "model/Crystal.h"
#include "model/Stereogram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Corners of each plane in outline order; the first three orient the normal.
constexpr std::int8_t Planes111[8][3] = {
    {2, 0, 6}, {4, 0, 2}, {7, 5, 1}, {7, 1, 3}, {3, 1, 5}, {7, 3, 5}, {0, 4, 6}, {4, 2, 6},
};
constexpr std::int8_t Planes110[6][4] = {
    {5, 3, 0, 2}, {4, 6, 7, 1}, {4, 3, 7, 2}, {5, 6, 0, 1}, {6, 3, 1, 2}, {4, 5, 7, 0},
};
constexpr std::int8_t Planes100[6][4] = {
    {3, 6, 7, 0}, {4, 1, 2, 5}, {4, 3, 0, 1}, {6, 5, 2, 7}, {3, 4, 5, 6}, {1, 0, 7, 2},
};

// A family's table: its indices as written, its plane count, its corner count and its rows.
struct PlaneTable {
    const char *indices;
    int planes;
    int corners;
    const std::int8_t *rows;
};

PlaneTable TableOf(int family)
{
    switch (family) {
    case 1:
        return {"111", 8, 3, &Planes111[0][0]};
    case 2:
        return {"110", 6, 4, &Planes110[0][0]};
    case 3:
        return {"100", 6, 4, &Planes100[0][0]};
    default:
        return {"", 0, 0, nullptr};
    }
}

} // namespace

const char *familyIndices(int family)
{
    return TableOf(family).indices;
}

int planeCount(int family)
{
    return TableOf(family).planes;
}

int planeCornerCount(int family)
{
    return TableOf(family).corners;
}

const std::int8_t *planeCorners(int family, int number)
{
    const PlaneTable table = TableOf(family);
    if (number < 1 || number > table.planes)
        return nullptr;
    return table.rows + (number - 1) * table.corners;
}

int CrystalInputs::planeOf(int family) const
{
    return family >= 1 && family <= 3 ? numbers[std::size_t(family - 1)] : 0;
}

void CrystalInputs::setPlaneOf(int family, int number)
{
    if (family >= 1 && family <= 3)
        numbers[std::size_t(family - 1)] = number;
}

TPlanePoint projectPole(TVertex pole, float &centreZ)
{
    // Project from the opposite pole of the sphere; a pole that isUpper (z = -0 and the
    // rest of the equator's rounding included) from the south pole, a NaN z from the north.
    const double z = pole.z;
    float t;
    if (isUpper(toVec3(pole))) {
        t = static_cast<float>((200.0 + z) / (z + 100.0));
        centreZ = -100.0f;
    } else {
        t = static_cast<float>((z - 200.0) / (z - 100.0));
        centreZ = 100.0f;
    }
    return {static_cast<float>(double(pole.x) * t - pole.x),
            static_cast<float>(double(pole.y) * t - pole.y)};
}

PlaneGeometry computePlane(const CellCorners &cell, int family, const std::int8_t *corners)
{
    const TVertex p0 = cell[corners[0]];
    const TVertex p1 = cell[corners[1]];
    const TVertex p2 = cell[corners[2]];
    PlaneGeometry plane;

    if (family == 1) {
        const double third = 1.0 / 3.0;
        plane.centre = {static_cast<float>((double(p0.x) + p1.x + p2.x) * third),
                        static_cast<float>((double(p0.y) + p1.y + p2.y) * third),
                        static_cast<float>((double(p0.z) + p1.z + p2.z) * third)};
    } else {
        const TVertex p3 = cell[corners[3]];
        plane.centre = {static_cast<float>((double(p0.x) + p1.x + p2.x + p3.x) * 0.25),
                        static_cast<float>((double(p0.y) + p1.y + p2.y + p3.y) * 0.25),
                        static_cast<float>((double(p0.z) + p1.z + p2.z + p3.z) * 0.25)};
    }

    // N = (P2 - P1) x (P1 - P0)
    const double ux = double(p2.x) - p1.x, uy = double(p2.y) - p1.y, uz = double(p2.z) - p1.z;
    const double vx = double(p1.x) - p0.x, vy = double(p1.y) - p0.y, vz = double(p1.z) - p0.z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);

    plane.normalTip = {static_cast<float>(20.0 * nx / length + plane.centre.x),
                       static_cast<float>(20.0 * ny / length + plane.centre.y),
                       static_cast<float>(20.0 * nz / length + plane.centre.z)};
    plane.pole = {static_cast<float>(100.0 * nx / length), static_cast<float>(100.0 * ny / length),
                  static_cast<float>(100.0 * nz / length)};
    plane.projection = projectPole(plane.pole, plane.projectionCentreZ);
    return plane;
}

std::vector<PlaneGeometry> familyPlanes(const CellCorners &cell, int family)
{
    std::vector<PlaneGeometry> planes;
    for (int number = 1; number <= planeCount(family); ++number)
        planes.push_back(computePlane(cell, family, planeCorners(family, number)));
    return planes;
}
