// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a window with the mouse from a press on one of its controls: the
// window follows the pointer until the button is released.
#pragma once

#include <QPoint>
#include <QPointer>

class QEvent;
class QMouseEvent;
class QWidget;

namespace sorvanto {

class WindowDrag {
public:
    explicit WindowDrag(QWidget* window) : window_(window) {}

    // Feed the mouse events of the control that starts the drag; true when
    // the event was taken (a press on it never reaches the control itself).
    bool handle(QEvent* event);
    bool dragging() const { return state_ != State::Idle; }

private:
    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);

    enum class State { Idle, Pressed, ByHand };

    QPointer<QWidget> window_;
    State state_ = State::Idle;
    QPoint pressGlobal_;
    QPoint grabOffset_;
};

}  // namespace sorvanto
