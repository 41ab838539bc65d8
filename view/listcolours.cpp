// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the four list colours.
#include "view/listcolours.h"

#include <QEvent>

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
    if (event->type() == QEvent::MouseMove) {
        const auto* hovered = qobject_cast<const ColourSwatch*>(watched);
        if (hovered || watched == group_ || watched == surface_) emphasise(hovered);
    }
    return QObject::eventFilter(watched, event);
}

void ListColours::emphasise(const ColourSwatch* hovered) {
    for (ColourSwatch* s : swatches_) s->setEmphasised(s == hovered);
}

}  // namespace sorvanto
