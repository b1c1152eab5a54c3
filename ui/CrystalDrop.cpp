// SPDX-License-Identifier: MIT
#include "ui/CrystalDrop.h"

#include <QMimeData>
#include <QUrl>

// Looks only at the drag's list of URLs, never at the file itself, so a path returned here may
// still fail to open.
std::optional<QString> draggedCrystalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().constFirst();
    const QString path = url.toLocalFile();
    if (!url.isLocalFile() || !path.endsWith(QLatin1String(".cif"), Qt::CaseInsensitive))
        return std::nullopt;
    return path;
}
