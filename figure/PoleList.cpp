// SPDX-License-Identifier: MIT
#include "PoleList.h"

#include "FigureTexts.h"
#include "Stereogram.h"

#include <QStringList>

QString poleList(const Crystal &crystal, std::optional<int> family)
{
    const EdgeVectors edges = edgeVectors(crystal.corners);
    QString csv = QLatin1String(PoleListHeader) + QLatin1Char('\n');
    for (int f = family.value_or(1); f <= family.value_or(3); ++f) {
        const std::vector<PlaneGeometry> planes = familyPlanes(crystal.corners, f);
        for (std::size_t k = 0; k < planes.size(); ++k) {
            const TVertex pole = planes[k].pole;
            const TPlanePoint projection = planes[k].projection;
            const Vec3 v = toVec3(pole);
            const Indices hkl = millerIndices(v, edges);
            QString azimuthText = fixedText(azimuth(v), 2);
            if (azimuthText == QLatin1String("360.00")) // [0, 360) after the rounding too
                azimuthText = QStringLiteral("0.00");
            const QStringList row = {QLatin1String(familyIndices(f)),
                                     QString::number(k + 1),
                                     QString::number(hkl.h),
                                     QString::number(hkl.k),
                                     QString::number(hkl.l),
                                     fixedText(pole.x, 4),
                                     fixedText(pole.y, 4),
                                     fixedText(pole.z, 4),
                                     fixedText(polarAngle(v), 2),
                                     azimuthText,
                                     pole.z >= 0 ? QStringLiteral("upper")
                                                 : QStringLiteral("lower"),
                                     fixedText(projection.x, 4),
                                     fixedText(projection.y, 4)};
            csv += row.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
    }
    return csv;
}
