// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the main window see every key press first.
#include "app/keypreview.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace sorvanto {

namespace {

// X11 key codes of the main keyboard's 1 and 2: with Shift held Qt reports
// the shifted character ("!", "@", or whatever the layout puts there), but
// the command belongs to the key, as it did on the system the program grew up on.
constexpr quint32 kX11KeyCode1 = 10;
constexpr quint32 kX11KeyCode2 = 11;

}  // namespace

Key keyOf(const QKeyEvent& event) {
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    switch (event.key()) {
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_F1:
            return Key::F1;
        case Qt::Key_F2:
            return Key::F2;
        case Qt::Key_R:
        case 0x041A:  // the Cyrillic letter on the same key in a Russian layout
            return Key::R;
        case Qt::Key_1:
            return keypad ? Key::Other : Key::Digit1;
        case Qt::Key_2:
            return keypad ? Key::Other : Key::Digit2;
        default:
            break;
    }
    if (!keypad && (event.modifiers() & Qt::ShiftModifier)) {
        if (event.nativeScanCode() == kX11KeyCode1) return Key::Digit1;
        if (event.nativeScanCode() == kX11KeyCode2) return Key::Digit2;
    }
    return Key::Other;
}

bool takesText(const QWidget* widget) {
    if (!widget || !widget->isEnabled()) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return false;
}

Modifiers modifiersOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    return {bool(m & Qt::ShiftModifier), bool(m & Qt::ControlModifier), bool(m & Qt::AltModifier)};
}

KeyPreview::KeyPreview(QWidget* window, std::function<void(Key, Modifiers)> handler,
                       QObject* parent)
    : QObject(parent), window_(window), handler_(std::move(handler)) {}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    // A key the focused control does not take travels up to its parents; the
    // window has seen it already.
    auto* key = static_cast<QKeyEvent*>(event);
    auto* receiver = static_cast<QWidget*>(watched);
    const bool travelling = event == lastEvent_ && key->timestamp() == lastTimestamp_ &&
                            lastReceiver_ && receiver != lastReceiver_ &&
                            receiver->isAncestorOf(lastReceiver_);
    lastEvent_ = event;
    lastTimestamp_ = key->timestamp();
    lastReceiver_ = receiver;
    if (travelling) return false;
    handler_(keyOf(*key), modifiersOf(*key));
    return false;
}

}  // namespace sorvanto
