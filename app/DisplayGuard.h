// SPDX-License-Identifier: MIT
// What stands between the command line and a display: whether a window can
// open here at all, the platform's failure to open one said in one line, and
// Qt's own messages kept off standard error where only the program's belong.
#pragma once

#include <QString>

#include <optional>

// One line saying why no window can open here (no DISPLAY nor WAYLAND_DISPLAY
// for the X11 platform), or nothing.
std::optional<QString> missingDisplay();

// Between these two calls (around the application object's construction) a
// display that cannot be opened ends the program with one line and
// ExitFailure; the platform's own complaints are held back, and passed on
// once the display is open.
void catchDisplayFailure();
void displayOpened();

// From now on Qt's own messages (the platform's, the fonts', the paths') are
// dropped: in the modes that need no display, standard error carries only the
// program's own lines.
void silenceQtMessages();
