// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button that shows a long caption shortened in the middle.
#include "app/elidedbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace sorvanto {

ElidedButton::ElidedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ElidedButton::minimumSizeHint() const {
    return {40, QToolButton::sizeHint().height()};
}

QSize ElidedButton::sizeHint() const {
    return {120, QToolButton::sizeHint().height()};
}

void ElidedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const int room = width() - 12;
    option.text = fontMetrics().elidedText(text(), Qt::ElideMiddle, room);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

}  // namespace sorvanto
