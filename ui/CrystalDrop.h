// SPDX-License-Identifier: MIT
// A CIF file dragged onto a window: the view and the pole figure take one.
#pragma once

#include <QString>

#include <optional>

class QMimeData;

// The local file a drag carries when it carries exactly one whose name ends
// ".cif" (any case); nothing otherwise.
std::optional<QString> draggedCrystalFile(const QMimeData *data);
