// SPDX-License-Identifier: MIT
#include "ViewExport.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

// Encodes the image straight into a QSaveFile and returns the error text of whichever step fails
// first: the open, the encoding or the final commit.
QString WritePng(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
