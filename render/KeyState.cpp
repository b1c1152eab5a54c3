// SPDX-License-Identifier: MIT
#include "KeyState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace
{

bool KeyHeld[4]; // Left, Up, Right, Down

class TKeyRecorder : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const int vk = VirtualKeyCode(key->key());
            if (IsArrowKey(vk) && !key->isAutoRepeat())
                KeyHeld[vk - VK_LEFT] = event->type() == QEvent::KeyPress;
            break;
        }
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() !=
                Qt::ApplicationActive)
                for (bool &held : KeyHeld)
                    held = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int VirtualKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
            (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            return qtKey;
        return 0;
    }
}

bool IsKeyDown(int virtualKey)
{
    return IsArrowKey(virtualKey) && KeyHeld[virtualKey - VK_LEFT];
}

void InstallKeyState(QCoreApplication &app)
{
    app.installEventFilter(new TKeyRecorder(&app));
}
