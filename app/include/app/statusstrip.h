// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: a wide panel for hints and the scan's state, a narrow one
// for the window's opacity, and the "?" and "@" buttons at its right end.
#pragma once

#include <QFrame>

class QLabel;

namespace sorvanto {

class StatusStrip : public QFrame {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget* parent = nullptr);

    QLabel* panel(int index) const { return index == 0 ? panel0_ : panel1_; }
    void setPanelText(int index, const QString& text);
    QString panelText(int index) const;
    // Takes a 17 x 17 button into the bar at its right end: the first taken
    // sits at width - 45, the second at width - 62.
    void adoptButton(QWidget* button);

    static constexpr int kPanel1Width = 25;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QLabel* panel0_;
    QLabel* panel1_;
    QWidget* buttons_[2] = {nullptr, nullptr};
};

}  // namespace sorvanto
