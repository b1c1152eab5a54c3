// SPDX-License-Identifier: MIT
#include "PoleList.h"

#include "FigureTexts.h"
#include "Stereogram.h"

#include <QStringList>

namespace
{

// An added family as the list names it: its indices as given, spaces between
// them and an ASCII minus, in braces for planes and angle brackets for directions.
QString familyName(const FamilySpec &family)
{
    const Indices &i = family.indices;
    const std::vector<int> indices = family.four ? std::vector<int>{family.four->h, family.four->k,
                                                                    family.four->i, family.four->l}
                                                 : std::vector<int>{i.h, i.k, i.l};
    QStringList texts;
    for (const int index : indices)
        texts << QString::number(index);
    const bool plane = family.kind == PoleKind::Plane;
    return QLatin1Char(plane ? '{' : '<') + texts.join(QLatin1Char(' ')) +
           QLatin1Char(plane ? '}' : '>');
}

// The row of the pole `pole` (on the sphere of radius 100) projected to `projection`.
QString poleRow(const QString &family, std::size_t number, Indices indices, Vec3 pole,
                Point2 projection)
{
    QString azimuthText = fixedText(azimuth(pole), 2);
    if (azimuthText == QLatin1String("360.00")) // [0, 360) after the rounding too
        azimuthText = QStringLiteral("0.00");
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
                             pole.z >= 0 ? QStringLiteral("upper") : QStringLiteral("lower"),
                             fixedText(projection.x, 4),
                             fixedText(projection.y, 4)};
    return row.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

QString poleList(const Crystal &crystal, std::optional<int> family)
{
    const EdgeVectors edges = edgeVectors(crystal.corners);
    QString csv = QLatin1String(PoleListHeader) + QLatin1Char('\n');
    for (int f = family.value_or(1); f <= family.value_or(3); ++f) {
        const std::vector<PlaneGeometry> planes = familyPlanes(crystal.corners, f);
        for (std::size_t k = 0; k < planes.size(); ++k) {
            const Vec3 pole = toVec3(planes[k].pole);
            const TPlanePoint projection = planes[k].projection;
            csv += poleRow(QLatin1String(familyIndices(f)), k + 1, millerIndices(pole, edges), pole,
                           {projection.x, projection.y});
        }
    }
    const std::vector<FamilySpec> &added = crystal.inputs.families;
    for (std::size_t f = 0; f < crystal.members.size() && f < added.size(); ++f) {
        const QString name = familyName(added[f]);
        const std::vector<FamilyMember> &members = crystal.members[f];
        for (std::size_t m = 0; m < members.size(); ++m)
            csv += poleRow(name, m + 1, members[m].indices, 100.0 * members[m].unit,
                           projectDirection(Net::EqualAngle, members[m].unit, 100));
    }
    return csv;
}
