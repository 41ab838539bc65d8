// SPDX-License-Identifier: GPL-3.0-or-later
// Tabs on the left edge whose captions wrap onto two lines, so that both
// long page captions fit beside a window of the smallest size.
#pragma once

#include <QTabBar>

namespace sorvanto {

class WrappedTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit WrappedTabBar(QWidget* parent = nullptr);

    // The caption split at the blank nearest its middle.
    static QStringList captionLines(const QString& caption);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvanto
