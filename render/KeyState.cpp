// SPDX-License-Identifier: MIT
#include "render/KeyState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace
{

// The index of an arrow key in ArrowKeys::held, or -1.
int arrowIndex(int qtKey)
{
    const int code = VirtualKeyCode(qtKey);
    // Left maps to 0 and the other arrows to their offsets from it. The -1 for other keys must be
    // tested before it is used as an index.
    return IsArrowKey(code) ? code - VK_LEFT : -1;
}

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
        // Qt numbers digits and capital letters by their ASCII codes, as virtual key codes do, so
        // these pass through unchanged; a key with no mapping gives 0.
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
            (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            return qtKey;
        return 0;
    }
}

ArrowKeys::ArrowKeys(QObject *parent) : QObject(parent)
{
    // A filter on the application object sees key events whichever widget has the focus.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ArrowKeys::~ArrowKeys()
{
    // The application object may already be gone when this one is destroyed.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ArrowKeys::isDown(Qt::Key key) const
{
    const int index = arrowIndex(key);
    return index >= 0 && held[std::size_t(index)];
}

bool ArrowKeys::anyDown() const
{
    return std::any_of(held.begin(), held.end(), [](bool down) { return down; });
}

bool ArrowKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int index = arrowIndex(key->key());
        // Auto-repeat can deliver release and press pairs while a key stays down; counting them
        // would make it flicker. An event seen again on its way to a parent widget just stores the
        // same value.
        if (index >= 0 && !key->isAutoRepeat())
            held[std::size_t(index)] = event->type() == QEvent::KeyPress;
        break;
    }
    case QEvent::ApplicationStateChange:
        // A key let go while another application is active sends no release here, so without this
        // reset it would stay held.
        if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() !=
            Qt::ApplicationActive)
            held.fill(false);
        break;
    default:
        break;
    }
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}
