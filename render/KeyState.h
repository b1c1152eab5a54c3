// SPDX-License-Identifier: MIT
// The held state of the four arrow keys, read at every frame whichever window
// or control of the program has the keyboard focus.
#pragma once

#include <QObject>

#include <array>

// Virtual-key codes of the arrow keys.
enum : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40 };

// Whether a virtual-key code is one of the four arrows.
inline bool IsArrowKey(int virtualKey)
{
    return virtualKey >= VK_LEFT && virtualKey <= VK_DOWN;
}

// The virtual-key code of a Qt key: 37..40 for the arrows, 33..36 for Page
// Up, Page Down, End and Home, the character code for letters and digits, 0 otherwise.
int VirtualKeyCode(int qtKey);

// Which arrow keys are held down: every press and release anywhere in the
// application is seen (auto-repeat ignored), and every key is forgotten when
// the program stops being the active application. Watches from its creation,
// which needs the application object, to its destruction.
class ArrowKeys : public QObject
{
public:
    explicit ArrowKeys(QObject *parent = nullptr);
    ~ArrowKeys() override;

    // True while `key` (Qt::Key_Left, _Up, _Right or _Down) is held; false for any other key.
    bool isDown(Qt::Key key) const;
    bool anyDown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<bool, 4> held{}; // Left, Up, Right, Down
};
