// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: a wide panel for hints and the scan's state, a narrow one
// for the window's opacity, and the help ("?") and mail ("@") buttons at its
// right end.
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace sorvanto {

class StatusStrip : public QFrame {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget* parent = nullptr);

    QString hint() const;
    void setHint(const QString& text);
    QString opacityText() const;
    void setOpacityText(const QString& text);

    static constexpr int kOpacityPanelWidth = 25;

Q_SIGNALS:
    void helpClicked();
    void mailClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QLabel* hintPanel_;
    QLabel* opacityPanel_;
    QToolButton* helpButton_;
    QToolButton* mailButton_;
};

}  // namespace sorvanto
