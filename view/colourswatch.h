// SPDX-License-Identifier: GPL-3.0-or-later
// A small label that shows a colour and is at the same time its only store.
#pragma once

#include <QLabel>

#include "colourvalue.h"

namespace sorvanto {

class ColourSwatch : public QLabel {
    Q_OBJECT
public:
    ColourSwatch(const QString& caption, QWidget* parent = nullptr);

    ColourValue colourValue() const { return value_; }
    QColor colour() const { return toQColor(value_, palette()); }
    void setColourValue(ColourValue value);
    void setEmphasised(bool bold);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    ColourValue value_ = clWindow;
};

}  // namespace sorvanto
