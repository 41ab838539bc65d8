// SPDX-License-Identifier: GPL-3.0-or-later
// A small label that shows a colour and is at the same time its only store.
#include "view/colourswatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace sorvanto {

// Keeps one colour value, mirrors it in the label's palette, and emits clicked for a left press or
// the space bar, leaving it to the receiver to choose a new colour.
ColourSwatch::ColourSwatch(const QString& caption, ColourSlot slot, QWidget* parent)
    : QLabel(caption, parent), slot_(slot) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setColourValue(value_);
}

void ColourSwatch::setColourValue(ColourValue value) {
    value_ = value;
    QPalette p = palette();
    // The automatic background fill switched on in the constructor paints with this role, so
    // changing the palette is enough to show the colour.
    p.setColor(QPalette::Window, toQColor(value));
    setPalette(p);
}

void ColourSwatch::setEmphasised(bool bold) {
    QFont f = font();
    // An unchanged weight skips setFont(), which would make the label lay itself out again.
    if (f.bold() == bold) return;
    f.setBold(bold);
    setFont(f);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

void ColourSwatch::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is left out so that holding the key down clicks once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    // The label paints first; the focus frame would otherwise be covered.
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace sorvanto
