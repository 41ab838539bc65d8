// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the four list colours.
#include "view/listcolours.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "view/colourbox.h"
#include "view/colourswatch.h"

namespace sorvanto {

ListColours::ListColours(std::array<ColourSwatch*, 4> swatches, ColourBox* box, QWidget* group,
                         QWidget* surface, QObject* parent)
    : QObject(parent), swatches_(swatches), box_(box), group_(group), surface_(surface) {
    for (ColourSwatch* s : swatches_) {
        connect(s, &ColourSwatch::clicked, this, [this, s] { pickColourFor(s); });
        s->installEventFilter(this);
    }
    group_->setMouseTracking(true);
    group_->installEventFilter(this);
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    connect(box_, &ColourBox::colourPicked, this, &ListColours::applyPickedColour);
    connect(box_, &ColourBox::closedUp, this, &ListColours::hidePicker);
    // Installed after the list's own filters, so that it sees the list's
    // keys before them.
    list_ = box_->view();
    list_->installEventFilter(this);
    box_->hide();
}

void ListColours::pickColourFor(ColourSwatch* sender) {
    box_->show();
    box_->raise();
    box_->setCurrentColour(sender->colourValue());
    target_ = sender->slot();
    box_->showPopup();
}

void ListColours::applyPickedColour(ColourValue value) {
    if (target_) swatch(*target_)->setColourValue(value);
}

void ListColours::hidePicker() {
    box_->hide();
}

bool ListColours::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && watched == list_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter closes the list over the swatches, as Enter closes it from
        // anywhere on the page; only a click picks a colour. The list itself
        // picks on the key's shortcut check already, before the key press.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            box_->hidePopup();
            return true;
        }
    }
    if (type != QEvent::MouseMove) return QObject::eventFilter(watched, event);
    if (const auto* hovered = qobject_cast<const ColourSwatch*>(watched)) {
        emphasise(hovered);
    } else if (watched == group_ || watched == surface_) {
        // A swatch passes the moves it does not take on to the group and
        // the page: they see a move over the swatch too, and must keep it
        // emphasised.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        emphasise(qobject_cast<const ColourSwatch*>(static_cast<QWidget*>(watched)->childAt(at)));
    }
    return QObject::eventFilter(watched, event);
}

void ListColours::emphasise(const ColourSwatch* hovered) {
    for (ColourSwatch* s : swatches_) s->setEmphasised(s == hovered);
}

}  // namespace sorvanto
