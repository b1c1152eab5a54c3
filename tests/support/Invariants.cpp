// SPDX-License-Identifier: MIT
#include "Invariants.h"

#include <cmath>

namespace modeltest
{

namespace
{

// The corner that each {111} triangle cuts off.
constexpr int CutOff111[8] = {7, 1, 2, 0, 4, 6, 3, 5};

} // namespace

// Checks the state the crystal model leaves in its global variables against geometry worked out
// separately in double precision. A sweep builds a cell, checks its eight corners once, then
// selects each plane in turn and checks its centre, normal, pole and projection. The plane checks
// take the corners as their reference, so the cell has to pass first. Each check returns an empty
// string on success or a message for the first mismatch, which ends the sweep with the inputs put
// in front.
QString checkCell(const Cell &cell)
{
    const Vec3 a = toVec3(CellVertex[0]), b = toVec3(CellVertex[2]), c = toVec3(CellVertex[6]);
    const CellParameters &p = cell.parameters;

    if (CellVertex[7].x != 0.0f || CellVertex[7].y != 0.0f || CellVertex[7].z != 0.0f)
        return vecMismatch(QStringLiteral("corner 7"), toVec3(CellVertex[7]), {0, 0, 0}) +
               " (exactly)";
    if (QString m = numMismatch(QStringLiteral("|corner 0|"), length(a), p.edgeA); !m.isEmpty())
        return m;
    if (QString m = numMismatch(QStringLiteral("|corner 2|"), length(b), p.edgeB); !m.isEmpty())
        return m;
    if (QString m = numMismatch(QStringLiteral("|corner 6|"), length(c), p.edgeC); !m.isEmpty())
        return m;
    // Corner k lies at u a + v b + w c, (u, v, w) its place in the start cube over 50.
    for (int k = 0; k < 8; ++k) {
        // For corner 4, (50, 50, 50) / 50 gives (1, 1, 1), so it must lie at a + b + c. For
        // corners 0, 2 and 6 the sum gives back a, b or c itself.
        const Vec3 uvw{StartCube[k].x / 50, StartCube[k].y / 50, StartCube[k].z / 50};
        const Vec3 expected = uvw.x * a + uvw.y * b + uvw.z * c;
        const Vec3 found = toVec3(CellVertex[k]);
        if (!matches(found.x, expected.x, false) || !matches(found.y, expected.y, false) ||
            !matches(found.z, expected.z, false))
            return vecMismatch(
                QString("corner %1 = %2a + %3b + %4c").arg(k).arg(uvw.x).arg(uvw.y).arg(uvw.z),
                found, expected);
    }
    return {};
}

QString checkPlane(int family, int number)
{
    // Needs `family` from 1 to 3 and the plane already selected, because the outline is read from
    // HklCorner. A {111} plane has three corners, so its fourth entry is never read.
    const int cornerCount = ExpectedCornerCount[family - 1];
    Vec3 corners[4];
    Vec3 centroid;
    for (int k = 0; k < cornerCount; ++k) {
        corners[k] = toVec3(CellVertex[HklCorner[k]]);
        centroid = centroid + corners[k];
    }
    centroid = (1.0 / cornerCount) * centroid;

    const Vec3 pole = toVec3(Pole);
    // A comparison such as cosine > 1e-5 is false for NaN and would let it pass, so non-finite
    // poles are reported first.
    if (!std::isfinite(pole.x) || !std::isfinite(pole.y) || !std::isfinite(pole.z))
        return "Pole not finite: " + vecText(pole);
    if (QString m = numMismatch(QStringLiteral("|Pole|"), length(pole), 100.0); !m.isEmpty())
        return m;
    // The pole is along the plane's normal: square to every edge of its outline,
    // the fourth corner included.
    for (int k = 1; k < cornerCount; ++k) {
        const Vec3 edge = corners[k] - corners[0];
        // The length was just checked to be 100, so it can stand in the divisor. Dividing by both
        // lengths makes the limit an angle, independent of the edge's size.
        const double cosine = dot(pole, edge) / (100.0 * length(edge));
        if (std::fabs(cosine) > 1e-5)
            return QString("Pole %1 not normal to corner %2 - corner %3 (cosine %4)")
                .arg(vecText(pole))
                .arg(HklCorner[k])
                .arg(HklCorner[0])
                .arg(num(cosine));
    }
    if (QString m =
            vecMismatch(QStringLiteral("PlaneCentre (centroid)"), toVec3(PlaneCentre), centroid);
        !m.isEmpty())
        return m;
    // The pole is 100 long, so 0.2 of it is the 20 units along the normal.
    if (QString m = vecMismatch(QStringLiteral("NormalTip (centre + 20 unit normal)"),
                                toVec3(NormalTip), toVec3(PlaneCentre) + 0.2 * pole);
        !m.isEmpty())
        return m;

    // The direction of the normal: into the cell from a {100} face, away from
    // the corner a {111} triangle cuts off, when a, b, c are right-handed;
    // the other way when they are left-handed.
    const Vec3 a = toVec3(CellVertex[0]), b = toVec3(CellVertex[2]), c = toVec3(CellVertex[6]);
    const bool rightHanded = triple(a, b, c) > 0;
    // {110} planes are left out: they pass through the cell's centre, so neither side is inward.
    if (family == 3 || family == 1) {
        // For {111} plane 1 of the start cube, the centroid (16.7, 16.7, 16.7) minus corner 7 at
        // the origin points along (1, 1, 1), as its pole does.
        const Vec3 inward = family == 3 ? 0.5 * (a + b + c) - centroid
                                        : centroid - toVec3(CellVertex[CutOff111[number - 1]]);
        if ((dot(pole, inward) > 0) != rightHanded)
            return QString("Pole %1 points %2 for a %3-handed cell")
                .arg(vecText(pole), dot(pole, inward) > 0 ? "inwards" : "outwards",
                     rightHanded ? "right" : "left");
    }

    // The projection centre is the pole of the other hemisphere; a pole within 1e-9 of
    // its length of the equator (z = -0 too) counts as above.
    const double poleLength =
        std::sqrt(double(Pole.x) * Pole.x + double(Pole.y) * Pole.y + double(Pole.z) * Pole.z);
    // With a pole 100 long the margin is 1e-7: z = -5e-8 still expects -100, while z = -0.001
    // expects 100.
    const double expectedCentreZ = Pole.z >= -1e-9 * poleLength ? -100.0 : 100.0;
    if (ProjectionCentreZ != expectedCentreZ)
        return QString("Pole z %1: expected ProjectionCentreZ %2, found %3")
            .arg(num(Pole.z), num(expectedCentreZ), num(ProjectionCentreZ));

    // The projected point lies within the equatorial disk, on the line from
    // (0, 0, ProjectionCentreZ) through the pole.
    const Vec3 projected{PoleProjection.x, PoleProjection.y, 0};
    const double radius = length(projected);
    // Written as a negated <= so that a NaN radius fails too.
    if (!(radius <= 100.0 + ExactTolerance))
        return QString("PoleProjection %1 outside the disk (radius %2)")
            .arg(vecText(projected), num(radius));
    const Vec3 from{0, 0, expectedCentreZ};
    const Vec3 ray = pole - from, toPoint = projected - from;
    // The sine is 0 when both vectors share a line. Neither length can vanish, since the pole and
    // the disk are each about 100 or more in z from the projection centre. For a pole at (57.7,
    // 57.7, 57.7), x projects to 57.7 * 100 / 157.7 = 36.6.
    const double sine = length(cross(ray, toPoint)) / (length(ray) * length(toPoint));
    if (sine > 1e-6)
        return QString("PoleProjection %1 off the line from %2 through Pole %3 (sine %4)")
            .arg(vecText(projected), vecText(from), vecText(pole), num(sine));
    return {};
}

QString sweepCells(int step, std::initializer_list<Cell> edgeSets,
                   std::initializer_list<EulerAngles> eulerSets, long &cells, long &planes)
{
    // Done once per sweep, so the result doesn't depend on earlier tests; later cells are built
    // over the state the previous one left.
    startFresh();
    for (const Cell &edges : edgeSets)
        for (const EulerAngles &euler : eulerSets)
            for (int alfa = 20; alfa <= 160; alfa += step)
                for (int beta = 20; beta <= 160; beta += step)
                    for (int gamma = 20; gamma <= 160; gamma += step) {
                        // Only the edges of the set survive; its angles and orientation are
                        // overwritten.
                        Cell cell = edges;
                        cell.parameters.alfa = float(alfa);
                        cell.parameters.beta = float(beta);
                        cell.parameters.gamma = float(gamma);
                        cell.euler = euler;
                        buildCell(cell);
                        // Counts add to the caller's totals and include the cell or plane that
                        // fails.
                        ++cells;
                        if (const QString m = checkCell(cell); !m.isEmpty())
                            return cellText(cell) + ": " + m;
                        for (int family = 1; family <= 3; ++family)
                            for (int number = 1; number <= ExpectedPlaneCount[family - 1];
                                 ++number) {
                                selectPlane(family, number);
                                ++planes;
                                if (const QString m = checkPlane(family, number); !m.isEmpty())
                                    return QString("%1, family %2 plane %3: %4")
                                        .arg(cellText(cell))
                                        .arg(family)
                                        .arg(number)
                                        .arg(m);
                            }
                    }
    return {};
}

} // namespace modeltest
