// SPDX-License-Identifier: MIT
// Where a window goes on the screen.
#pragma once

#include <QPoint>
#include <QRect>

// The top-left corner nearest to frame's own at which the whole frame lies
// inside `available`: the frame moved the least distance that makes it fit.
// A frame larger than `available` is put at available's top (or left) edge.
QPoint fitInside(const QRect &frame, const QRect &available);

// Where the main window and the pole figure go on a screen, as frames.
struct WindowPlaces {
    QRect main;          // the main window's frame, moved only as far as needed
    QRect figure;        // the figure's frame
    bool beside = false; // the figure lies beside the main window, neither covering the other
    // Both frames lie wholly on the screen, beside each other, each at least its minimum.
    bool whole = false;
};

// The figure's frame beside the main window's `main` frame on `available`,
// `gap` apart: right of it, else left of it, where that side has room for the
// figure's `minimum` width (the figure as wide as `wanted` or the side allows);
// where neither has but the screen's width has room for both, the main window
// moves left the least that gives the figure its width on the right. Where even
// that is not enough, the figure goes over the main window's 3-D view, at the
// screen's left edge. The figure is as tall as `wanted` or the screen allows,
// at the main window's top where it fits; every frame is moved the least into
// `available` and is never larger than it.
WindowPlaces placeWindows(const QRect &main, QSize wanted, QSize minimum, const QRect &available,
                          int gap);
