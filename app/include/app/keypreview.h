// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the main window see every key press first, whichever of its controls
// has the focus; the key still goes on to that control.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/keyrules.h"

class QKeyEvent;

namespace sorvanto {

// The key as the rules know it; the digits of the main keyboard only.
Key keyOf(const QKeyEvent& event);
Modifiers modifiersOf(const QKeyEvent& event);
// Whether typing into widget puts text into it (an editable line, box or
// number field), so that a digit key is a character there, not a command.
bool takesText(const QWidget* widget);

class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget* window, std::function<void(Key, Modifiers)> handler,
               QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(Key, Modifiers)> handler_;
    const QEvent* lastEvent_ = nullptr;
    quint64 lastTimestamp_ = 0;
    QPointer<QWidget> lastReceiver_;
};

}  // namespace sorvanto
