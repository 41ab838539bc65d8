// SPDX-License-Identifier: GPL-3.0-or-later
// A small label that shows a colour and is at the same time its only store.
#pragma once

#include <QLabel>

#include "view/colourslot.h"
#include "view/colourvalue.h"

namespace sorvanto {

class ColourSwatch : public QLabel {
    Q_OBJECT
public:
    ColourSwatch(const QString& caption, ColourSlot slot, QWidget* parent = nullptr);

    ColourSlot slot() const { return slot_; }

    ColourValue colourValue() const { return value_; }
    QColor colour() const { return toQColor(value_); }
    void setColourValue(ColourValue value);
    void setEmphasised(bool bold);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Reached by Tab, a swatch opens its colours with Space (Enter exports)
    // and shows the focus with the style's own mark.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ColourSlot slot_;
    ColourValue value_ = clWindow;
};

}  // namespace sorvanto
