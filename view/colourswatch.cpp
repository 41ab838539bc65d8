// SPDX-License-Identifier: GPL-3.0-or-later
// A small label that shows a colour and is at the same time its only store.
#include "view/colourswatch.h"

#include <QMouseEvent>

namespace sorvanto {

ColourSwatch::ColourSwatch(const QString& caption, ColourSlot slot, QWidget* parent)
    : QLabel(caption, parent), slot_(slot) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setColourValue(value_);
}

void ColourSwatch::setColourValue(ColourValue value) {
    value_ = value;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(value));
    setPalette(p);
}

void ColourSwatch::setEmphasised(bool bold) {
    QFont f = font();
    if (f.bold() == bold) return;
    f.setBold(bold);
    setFont(f);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace sorvanto
