// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes so that it can be seen whole.
#include "app/windowplacement.h"

#include <algorithm>

namespace sorvanto {

namespace {

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The start of a span of length size on [low, low + room): inside where it
// fits, at low where it does not.
int fittedStart(int start, int size, int low, int room) {
    if (size >= room) return low;
    return std::clamp(start, low, low + room - size);
}

}  // namespace

QRect fittedFrame(const QRect& frame, const QList<QRect>& areas, const QSize& minimum) {
    if (areas.isEmpty()) return frame;
    const QRect* area = &areas.first();
    qint64 most = 0;
    for (const QRect& a : areas) {
        if (overlap(frame, a) > most) {
            most = overlap(frame, a);
            area = &a;
        }
    }
    const QSize size(std::max(std::min(frame.width(), area->width()), minimum.width()),
                     std::max(std::min(frame.height(), area->height()), minimum.height()));
    return {fittedStart(frame.x(), size.width(), area->x(), area->width()),
            fittedStart(frame.y(), size.height(), area->y(), area->height()), size.width(),
            size.height()};
}

}  // namespace sorvanto
