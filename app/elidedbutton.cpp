// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button that shows a long caption shortened in the middle.
#include "app/elidedbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace sorvanto {

namespace {

// The button text that shows text literally: "&&" draws one "&".
QString literal(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

ElidedButton::ElidedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ElidedButton::setCaption(const QString& caption) {
    caption_ = caption;
    setText(literal(caption));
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
    option.text = literal(fontMetrics().elidedText(caption_, Qt::ElideMiddle, room));
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

}  // namespace sorvanto
