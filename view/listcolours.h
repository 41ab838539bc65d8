// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the four list colours: the swatches, the drop-down over them and
// the hover emphasis of their captions.
#pragma once

#include <QObject>
#include <array>

#include "colourvalue.h"

namespace sorvanto {

class ColourBox;
class ColourSwatch;

class ListColours : public QObject {
    Q_OBJECT
public:
    // group holds the swatches and the drop-down; surface is the page around it.
    ListColours(std::array<ColourSwatch*, 4> swatches, ColourBox* box, QWidget* group,
                QWidget* surface, QObject* parent = nullptr);

    // A click on a swatch opens the drop-down for the slot its name ends in.
    void lA01Click(ColourSwatch* sender);
    void ColBox1Select(ColourValue value);
    void ColBox1CloseUp();
    int targetSlot() const { return target_; }
    ColourSwatch* swatch(int slot) const { return swatches_.at(static_cast<std::size_t>(slot - 1)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emphasise(const ColourSwatch* hovered);

    std::array<ColourSwatch*, 4> swatches_;
    ColourBox* box_;
    QWidget* group_;
    QWidget* surface_;
    int target_ = 0;  // the slot the open choice colours
};

}  // namespace sorvanto
