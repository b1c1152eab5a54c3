// SPDX-License-Identifier: MIT
#include "ui/Placement.h"

#include <algorithm>

namespace
{

// The start of a span of `length` nearest to `start` that lies within [low, high).
int fitSpan(int start, int length, int low, int high)
{
    // The clamp to low comes last, so a span longer than the room starts at low and overruns at
    // high. With low 0 and high 1000, a start of 900 becomes 700 for length 300; for length 1200
    // the inner result is -200 and the start becomes 0.
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint fitInside(const QRect &frame, const QRect &available)
{
    return {fitSpan(frame.left(), frame.width(), available.left(),
                    available.left() + available.width()),
            fitSpan(frame.top(), frame.height(), available.top(),
                    available.top() + available.height())};
}

WindowPlaces placeWindows(const QRect &main, QSize wanted, QSize minimum, const QRect &available,
                          int gap)
{
    WindowPlaces places;
    places.main = QRect(fitInside(main, available), main.size());
    // A reference, so the lines below see the new position when the last case moves the main
    // window.
    const QRect &m = places.main;
    // The edge is left plus width because QRect::right() lies one pixel short of it. On a screen
    // 1920 wide, a main window at 100, 1000 wide, with gap 8 leaves 812 on the right and 92 on the
    // left.
    const int right = available.left() + available.width() - (m.left() + m.width()) - gap;
    const int left = m.left() - available.left() - gap;
    const int both = available.width() - m.width() - gap; // beside, the main window moved
    QSize size = wanted.boundedTo(available.size());
    int x = available.left();
    if (right >= minimum.width()) {
        size.setWidth(std::min(size.width(), right));
        x = m.left() + m.width() + gap;
        places.beside = true;
    } else if (left >= minimum.width()) {
        size.setWidth(std::min(size.width(), left));
        x = m.left() - gap - size.width();
        places.beside = true;
    } else if (both >= minimum.width()) {
        size.setWidth(std::min(size.width(), both));
        places.main.moveLeft(available.left() + available.width() - size.width() - gap - m.width());
        x = m.left() + m.width() + gap;
        places.beside = true;
    }
    places.figure = QRect(fitInside(QRect(QPoint(x, m.top()), size), available), size);
    places.whole = places.beside && available.contains(places.main) &&
                   size.width() >= minimum.width() && size.height() >= minimum.height();
    return places;
}
