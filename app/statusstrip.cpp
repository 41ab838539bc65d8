// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar of the main window.
#include "app/statusstrip.h"

#include <QLabel>
#include <QToolButton>

namespace sorvanto {

namespace {

// Builds the strip along the window's bottom: two sunken text panels and two small buttons, placed
// by hand without a layout. The constructor creates the children and calls place, and resizeEvent
// calls it again whenever the size changes. The strip does not act on its buttons; it passes their
// clicks on as helpClicked and mailClicked. The children belong to the strip through their Qt
// parent and are deleted with it.
QLabel* makePanel(const char* name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setIndent(2);
    return panel;
}

QToolButton* makeButton(const QString& caption, const char* name, const QString& hint,
                        Qt::GlobalColor ink, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setAutoRaise(true);
    b->setStatusTip(hint);
    // The palette is a copy, so the ink has no effect until it is set back on the button.
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, ink);
    b->setPalette(p);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(17, 17);
    return b;
}

}  // namespace

// The panels are made in the initialiser list and the buttons in the body. place uses all four, so
// it has to come last.
StatusStrip::StatusStrip(QWidget* parent)
    : QFrame(parent),
      hintPanel_(makePanel("hintPanel", this)),
      opacityPanel_(makePanel("opacityPanel", this)) {
    setFixedHeight(21);
    opacityPanel_->setAlignment(Qt::AlignCenter);
    // makePanel indents text by 2 pixels, which would push the centred opacity text off the
    // middle.
    opacityPanel_->setIndent(0);
    helpButton_ = makeButton(QStringLiteral("?"), "helpButton", tr("Help [F1]"), Qt::red, this);
    QFont bold = helpButton_->font();
    bold.setBold(true);
    helpButton_->setFont(bold);
    mailButton_ = makeButton(QStringLiteral("@"), "mailButton", tr("Send mail."), Qt::blue, this);
    connect(helpButton_, &QToolButton::clicked, this, &StatusStrip::helpClicked);
    connect(mailButton_, &QToolButton::clicked, this, &StatusStrip::mailClicked);
    place();
}

QString StatusStrip::hint() const {
    return hintPanel_->text();
}

void StatusStrip::setHint(const QString& text) {
    hintPanel_->setText(text);
}

QString StatusStrip::opacityText() const {
    return opacityPanel_->text();
}

void StatusStrip::setOpacityText(const QString& text) {
    opacityPanel_->setText(text);
}

// No layout manages the children, so without this call they would keep their old places after a
// resize.
void StatusStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    place();
}

// The hint panel is the window's width less 90; then the opacity panel, "?"
// at width - 62 and "@" at width - 45, the buttons 2 pixels from the top.
void StatusStrip::place() {
    // At a width of 440 the hint panel ends at 350 and the opacity panel starts at 352; "?" covers
    // 378 to 394 and "@" 395 to 411. The panels are 19 high in the 21 pixel strip, leaving one
    // pixel above and below.
    const int w = width();
    const int h = height() - 2;
    hintPanel_->setGeometry(0, 1, w - 90, h);
    opacityPanel_->setGeometry(w - 88, 1, kOpacityPanelWidth, h);
    mailButton_->move(w - 45, 2);
    helpButton_->move(w - 62, 2);
}

}  // namespace sorvanto
