// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the hint of the control under the mouse into the status bar.
#include "app/hinttracker.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWidget>

namespace sorvanto {

QString hintAt(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (!w->statusTip().isEmpty()) return w->statusTip();
    }
    return {};
}

HintTracker::HintTracker(QWidget* window, std::function<void(const QString&)> show,
                         std::function<bool()> quiet, QObject* parent)
    : QObject(parent), window_(window), show_(std::move(show)), quiet_(std::move(quiet)) {}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::StatusTip && watched->isWidgetType()) {
        showMenuHint(static_cast<QWidget*>(watched), static_cast<QStatusTipEvent*>(event)->tip());
        return false;
    }
    if ((t == QEvent::Enter || t == QEvent::Leave || t == QEvent::MouseMove) &&
        watched->isWidgetType() && !pending_) {
        // Look once the events of this move have run, as when the program falls idle.
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            update();
        });
    }
    return false;
}

void HintTracker::showMenuHint(const QWidget* receiver, const QString& tip) {
    // A menu is a window of its own, so the hint of its item under the mouse
    // never travels up to this window; a menu that belongs to it hands it
    // over here. The window's own controls' hints come from update().
    if (receiver->windowType() != Qt::Popup || !receiver->parentWidget() ||
        receiver->parentWidget()->window() != window_ || quiet_())
        return;
    current_ = tip;
    show_(tip);
}

void HintTracker::update() {
    if (!window_->isActiveWindow() || quiet_()) return;
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (!under || under->window() != window_) return;
    const QString hint = hintAt(under);
    if (hint == current_) return;
    current_ = hint;
    show_(hint);
}

}  // namespace sorvanto
