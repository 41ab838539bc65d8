// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button whose caption may be longer than the button: it keeps the
// whole text and shows it shortened in the middle. The caption is shown as
// it is: an "&" in it (a folder named "R&B") is no keyboard accelerator.
#pragma once

#include <QToolButton>

namespace sorvanto {

class ElidedButton : public QToolButton {
    Q_OBJECT
public:
    explicit ElidedButton(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace sorvanto
