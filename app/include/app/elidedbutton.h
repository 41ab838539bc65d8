// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button whose caption may be longer than the button: it keeps the
// whole text and shows it shortened in the middle.
#pragma once

#include <QToolButton>

namespace sorvanto {

class ElidedButton : public QToolButton {
    Q_OBJECT
public:
    explicit ElidedButton(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvanto
