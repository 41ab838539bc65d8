// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar of the main window.
#include "app/statusstrip.h"

#include <QLabel>

namespace sorvanto {

namespace {

QLabel* makePanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setIndent(2);
    return panel;
}

}  // namespace

StatusStrip::StatusStrip(QWidget* parent) : QFrame(parent), panel0_(makePanel(this)), panel1_(makePanel(this)) {
    setFixedHeight(21);
    panel1_->setAlignment(Qt::AlignCenter);
    panel1_->setIndent(0);
}

void StatusStrip::setPanelText(int index, const QString& text) { panel(index)->setText(text); }

QString StatusStrip::panelText(int index) const { return panel(index)->text(); }

void StatusStrip::adoptButton(QWidget* button) {
    const int slot = buttons_[0] ? 1 : 0;
    buttons_[slot] = button;
    button->setParent(this);
    button->setFixedSize(17, 17);
    button->show();
    place();
}

void StatusStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    place();
}

// Panel 0 is the window's width less 90; then panel 1, "?" at width - 62 and
// "@" at width - 45, all 2 pixels from the top.
void StatusStrip::place() {
    const int w = width();
    const int h = height() - 2;
    panel0_->setGeometry(0, 1, w - 90, h);
    panel1_->setGeometry(w - 88, 1, kPanel1Width, h);
    if (buttons_[0]) buttons_[0]->move(w - 45, 2);
    if (buttons_[1]) buttons_[1]->move(w - 62, 2);
}

}  // namespace sorvanto
