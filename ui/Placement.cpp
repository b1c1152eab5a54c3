// SPDX-License-Identifier: MIT
#include "ui/Placement.h"

#include <algorithm>

namespace
{

// The start of a span of `length` nearest to `start` that lies within [low, high).
int fitSpan(int start, int length, int low, int high)
{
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
