// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes so that it can be seen whole, whatever the screens
// were like when its place was stored.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace sorvanto {

// The frame moved wholly onto the available area of the screen it overlaps
// most (the first area when it overlaps none), and shrunk where it is larger
// than that area, though never below minimum: a frame larger than the area
// even then keeps its top left corner on it. A frame already on an area stays.
QRect fittedFrame(const QRect& frame, const QList<QRect>& areas, const QSize& minimum);

}  // namespace sorvanto
