// SPDX-License-Identifier: MIT
#include "figure/PoleList.h"

#include "base/Texts.h"
#include "figure/FigureTexts.h"
#include "figure/PoleFigure.h"
#include "model/Stereogram.h"

#include <QStringList>

namespace
{

// The row of the pole `pole` (on the sphere of radius 100) projected to `projection`.
QString poleRow(const QString &family, std::size_t number, Indices indices, Vec3 pole,
                Point2 projection)
{
    // Compared as text because the rounding makes the difference: 359.996 is below 360 but is
    // written as 360.00, which belongs at 0.00.
    QString azimuthText = fixedText(azimuth(pole), 2);
    if (azimuthText == QLatin1String("360.00")) // [0, 360) after the rounding too
        azimuthText = QStringLiteral("0.00");
    // The thirteen fields follow the order of PoleListHeader; change both together. They are
    // joined without quoting, so a family's name must not contain a comma.
    const QStringList row = {family,
                             QString::number(number),
                             QString::number(indices.h),
                             QString::number(indices.k),
                             QString::number(indices.l),
                             fixedText(pole.x, 4),
                             fixedText(pole.y, 4),
                             fixedText(pole.z, 4),
                             fixedText(polarAngle(pole), 2),
                             azimuthText,
                             isUpper(pole) ? QStringLiteral("upper") : QStringLiteral("lower"),
                             fixedText(projection.x, 4),
                             fixedText(projection.y, 4)};
    return row.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

QString poleList(const Crystal &crystal, std::optional<int> family, Net net, Hemisphere hemisphere)
{
    // Only the direction matters to the test, so it serves poles of length 100 and unit vectors
    // alike.
    const auto shown = [hemisphere](Vec3 pole) { return shownIn(hemisphere, isUpper(pole)); };
    const EdgeVectors edges = edgeVectors(crystal.corners);
    QString csv = QLatin1String(PoleListHeader) + QLatin1Char('\n');
    // With a family given, both bounds equal it and the loop runs once; without one it runs from 1
    // to 3. A hidden designed family gives no rows.
    for (int f = family.value_or(1); crystal.inputs.familyShown && f <= family.value_or(3); ++f) {
        const std::vector<PlaneGeometry> planes = familyPlanes(crystal.corners, f);
        for (std::size_t k = 0; k < planes.size(); ++k) {
            const Vec3 pole = toVec3(planes[k].pole);
            // Rows left out do not renumber the rest: k + 1 stays the plane's place in the whole
            // family.
            if (shown(pole))
                csv += poleRow(QLatin1String(familyIndices(f)), k + 1, millerIndices(pole, edges),
                               pole, placeOf(net, planes[k].pole));
        }
    }
    const std::vector<FamilySpec> &added = crystal.inputs.families;
    // Families the figure hides are listed too, as spec.shown is not consulted here.
    for (std::size_t f = 0; f < crystal.members.size() && f < added.size(); ++f) {
        // As given, with an ASCII minus, as files and the command line write numbers.
        const QString name = familySpecText(added[f]).replace(QChar(0x2212), QLatin1Char('-'));
        const std::vector<FamilyMember> &members = crystal.members[f];
        for (std::size_t m = 0; m < members.size(); ++m)
            if (shown(members[m].unit))
                csv += poleRow(name, m + 1, members[m].indices, 100.0 * members[m].unit,
                               projectDirection(net, members[m].unit, PrimitiveRadius));
    }
    return csv;
}
