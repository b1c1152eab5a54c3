// SPDX-License-Identifier: MIT
// Writing a picture of the view to a file.
#pragma once

class QImage;
class QString;

// Writes `image` to `path` as PNG, into a temporary file renamed over `path` only
// when complete. Returns an empty string on success, otherwise why it failed; a
// failed write leaves no file behind and an existing file at `path` untouched.
QString WritePng(const QImage &image, const QString &path);
