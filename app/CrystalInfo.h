// SPDX-License-Identifier: MIT
// What --info prints of a crystal, and the notes --list-poles gives of the
// families that do not diffract.
#pragma once

#include "model/Crystal.h"

#include <QString>
#include <QStringList>

// One JSON object on one line, then a newline: "cell" (a, b, c, alpha, beta,
// gamma: lengths in ångströms with a material, in world units otherwise),
// "spaceGroup" ({"number", "symbol"}, or null without a material),
// "pointGroup" and "laueGroup" (the symbols --point-group takes),
// "crystalSystem", "name" (null without one) and "families": each added
// family as {"indices": "{1 0 0}" or "<1 1 0>", "members": N} with, for planes
// of a material, "absent" and, where absent, "firstPresent" ("{2 0 0}", or null).
QString crystalInfo(const Crystal &crystal);

// One line for each added family of planes that the material's space group
// makes absent: "note: {1 0 0} is absent in F m -3 m; its first present
// multiple is {2 0 0}".
QStringList absenceNotes(const Crystal &crystal);
