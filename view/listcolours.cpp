// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the four list colours.
#include "listcolours.h"

#include <QEvent>

#include "colourbox.h"
#include "colourswatch.h"

namespace sorvanto {

ListColours::ListColours(std::array<ColourSwatch*, 4> swatches, ColourBox* box, QWidget* group,
                         QWidget* surface, QObject* parent)
    : QObject(parent), swatches_(swatches), box_(box), group_(group), surface_(surface) {
    for (ColourSwatch* s : swatches_) {
        connect(s, &ColourSwatch::clicked, this, [this, s] { lA01Click(s); });
        s->installEventFilter(this);
    }
    group_->setMouseTracking(true);
    group_->installEventFilter(this);
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    connect(box_, &ColourBox::colourPicked, this, &ListColours::ColBox1Select);
    connect(box_, &ColourBox::closedUp, this, &ListColours::ColBox1CloseUp);
    box_->hide();
}

void ListColours::lA01Click(ColourSwatch* sender) {
    box_->show();
    box_->raise();
    box_->setCurrentColour(sender->colourValue());
    // The slot is the fourth character of the swatch's name (lA01 is slot 1).
    const QString name = sender->objectName();
    target_ = name.size() >= 4 ? name.at(3).digitValue() : 0;
    box_->showPopup();
}

void ListColours::ColBox1Select(ColourValue value) {
    if (target_ >= 1 && target_ <= 4) swatch(target_)->setColourValue(value);
}

void ListColours::ColBox1CloseUp() { box_->hide(); }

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
