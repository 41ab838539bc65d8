// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a window with the mouse.
#include "help/windowdrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace sorvanto {

bool WindowDrag::handle(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            press(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            if (state_ == State::Idle) return false;
            move(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            if (state_ == State::Idle) return false;
            state_ = State::Idle;
            return true;
        default:
            return false;
    }
}

void WindowDrag::press(const QMouseEvent& event) {
    if (!window_) return;
    state_ = State::Pressed;
    pressGlobal_ = event.globalPosition().toPoint();
    grabOffset_ = pressGlobal_ - window_->pos();
}

void WindowDrag::move(const QMouseEvent& event) {
    if (!window_) return;
    const QPoint global = event.globalPosition().toPoint();
    if (state_ == State::Pressed) {
        // The window manager takes over once the pointer has really moved, so
        // that a click or double-click on the control stays one. Where no
        // window manager does moves, the window follows the pointer by hand.
        if ((global - pressGlobal_).manhattanLength() < QApplication::startDragDistance()) return;
        QWindow* handle = window_->windowHandle();
        if (handle && handle->startSystemMove()) {
            state_ = State::Idle;
            return;
        }
        state_ = State::ByHand;
    }
    window_->move(global - grabOffset_);
}

}  // namespace sorvanto
