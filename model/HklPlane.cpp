// The selected {hkl} plane: its corners, centre, normal, pole on the reference
// sphere (radius 100) and the pole's stereographic projection onto z = 0.
#include "Crystal.h"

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

template <int N, int M> void CopyPlane(const std::int8_t (&table)[N][M], std::int8_t number)
{
    if (number < 1 || number > N)
        return;
    for (int k = 0; k < M; ++k)
        HklCorner[k] = table[number - 1][k];
}

} // namespace

void SelectHklCorners()
{
    switch (HklFamily) {
    case 1:
        CopyPlane(Planes111, HklNumber111);
        break;
    case 2:
        CopyPlane(Planes110, HklNumber110);
        break;
    case 3:
        CopyPlane(Planes100, HklNumber100);
        break;
    default:
        break;
    }
}

void UpdateHklPlane()
{
    const TVertex p0 = CellVertex[HklCorner[0]];
    const TVertex p1 = CellVertex[HklCorner[1]];
    const TVertex p2 = CellVertex[HklCorner[2]];

    if (HklFamily == 1) {
        const double third = 1.0 / 3.0;
        PlaneCentre = {static_cast<float>((double(p0.x) + p1.x + p2.x) * third),
                       static_cast<float>((double(p0.y) + p1.y + p2.y) * third),
                       static_cast<float>((double(p0.z) + p1.z + p2.z) * third)};
    } else {
        const TVertex p3 = CellVertex[HklCorner[3]];
        PlaneCentre = {static_cast<float>((double(p0.x) + p1.x + p2.x + p3.x) * 0.25),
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

    NormalTip = {static_cast<float>(20.0 * nx / length + PlaneCentre.x),
                 static_cast<float>(20.0 * ny / length + PlaneCentre.y),
                 static_cast<float>(20.0 * nz / length + PlaneCentre.z)};
    Pole = {static_cast<float>(100.0 * nx / length), static_cast<float>(100.0 * ny / length),
            static_cast<float>(100.0 * nz / length)};

    // Project from the opposite pole of the sphere; z = -0 counts as the upper hemisphere,
    // a NaN z as the lower one.
    const double z = Pole.z;
    float t;
    if (z >= 0.0) {
        t = static_cast<float>((200.0 + z) / (z + 100.0));
        ProjectionCentreZ = -100.0f;
    } else {
        t = static_cast<float>((z - 200.0) / (z - 100.0));
        ProjectionCentreZ = 100.0f;
    }
    PoleProjection = {static_cast<float>(double(Pole.x) * t - Pole.x),
                      static_cast<float>(double(Pole.y) * t - Pole.y)};
}
