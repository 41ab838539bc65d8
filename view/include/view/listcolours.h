// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the four list colours: the swatches, the drop-down over them and
// the hover emphasis of their captions.
#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "view/colourswatch.h"
#include "view/colourvalue.h"

namespace sorvanto {

class ColourBox;

class ListColours : public QObject {
    Q_OBJECT
public:
    // swatches in ColourSlot order; group holds them and the drop-down;
    // surface is the page around it.
    ListColours(std::array<ColourSwatch*, 4> swatches, ColourBox* box, QWidget* group,
                QWidget* surface, QObject* parent = nullptr);

    // A click on a swatch opens the drop-down for the swatch's slot.
    void pickColourFor(ColourSwatch* sender);
    void applyPickedColour(ColourValue value);
    void hidePicker();
    std::optional<ColourSlot> targetSlot() const { return target_; }
    ColourSwatch* swatch(ColourSlot slot) const {
        return swatches_.at(static_cast<std::size_t>(slot));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emphasise(const ColourSwatch* hovered);

    std::array<ColourSwatch*, 4> swatches_;
    ColourBox* box_;
    QObject* list_ = nullptr;  // the drop-down's list; compared with, never called
    QWidget* group_;
    QWidget* surface_;
    std::optional<ColourSlot> target_;  // the slot the open choice colours
};

}  // namespace sorvanto
