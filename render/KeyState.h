// SPDX-License-Identifier: MIT
// The held state of the four arrow keys, read at every frame whichever window
// or control of the program has the keyboard focus.
#pragma once

class QCoreApplication;

// Virtual-key codes of the arrow keys.
enum : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40 };

// Whether a virtual-key code is one of the four arrows.
inline bool IsArrowKey(int virtualKey)
{
    return virtualKey >= VK_LEFT && virtualKey <= VK_DOWN;
}

// True while the arrow key `virtualKey` (37..40) is held down; false for any other code.
bool IsKeyDown(int virtualKey);

// Starts recording arrow presses and releases for the whole application
// (auto-repeat ignored); every key is forgotten when the program stops being
// the active application. Call once, after the application object exists.
void InstallKeyState(QCoreApplication &app);

// The virtual-key code of a Qt key: 37..40 for the arrows, 33..36 for Page
// Up, Page Down, End and Home, the character code for letters and digits, 0 otherwise.
int VirtualKeyCode(int qtKey);
