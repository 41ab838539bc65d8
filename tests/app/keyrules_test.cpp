// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QTest>

#include "app/keypreview.h"
#include "app/keyrules.h"

namespace sorvanto {

class KeyRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rules_data();
    void rules();
    void keysOfEvents();
};

namespace {

struct State {
    int page = 0;
    bool editor = false;
    bool colours = false;
    bool exit = false;
    bool tab = false;
};

KeyState toKeyState(const State& s) { return {s.page, s.editor, s.colours, s.exit, s.tab}; }

}  // namespace

void KeyRulesTest::rules_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");  // 1 shift, 2 ctrl, 4 alt
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("exit");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<int>("command");
    using K = Key;
    using C = KeyCommand;
    auto row = [](const char* name, K k, int mods, State s, C c) {
        QTest::newRow(name) << int(k) << mods << s.page << s.editor << s.colours << s.exit << s.tab << int(c);
    };
    row("esc colour list open", K::Escape, 0, {1, false, true, true, true}, C::CloseColourList);
    row("esc colour list over editor", K::Escape, 0, {1, true, true, true, true}, C::CloseColourList);
    row("esc cancels edit, not word", K::Escape, 0, {1, true, false, true, true}, C::CancelEdit);
    row("esc closes word on page 1", K::Escape, 0, {1, false, false, true, true}, C::CloseWord);
    row("esc on page 0 with word", K::Escape, 0, {0, false, false, true, true}, C::None);
    row("esc page 1 no word", K::Escape, 0, {1, false, false, false, true}, C::None);
    row("enter commits edit", K::Enter, 0, {0, true, false, false, false}, C::CommitEdit);
    row("enter opens on page 0", K::Enter, 0, {0, false, false, false, false}, C::Open);
    row("ctrl enter like enter", K::Enter, 2, {0, false, false, false, false}, C::Open);
    row("enter closes colour list", K::Enter, 0, {1, false, true, false, true}, C::CloseColourList);
    row("enter exports on page 1", K::Enter, 0, {1, false, false, false, true}, C::Export);
    row("enter exports with word open", K::Enter, 0, {1, false, false, true, true}, C::Export);
    row("f1 help", K::F1, 0, {0, false, false, false, false}, C::Help);
    row("f1 while editing", K::F1, 0, {0, true, false, false, false}, C::None);
    row("ctrl r rescans", K::R, 2, {1, false, false, false, true}, C::Rescan);
    row("r alone", K::R, 0, {0, false, false, false, false}, C::None);
    row("ctrl shift r", K::R, 3, {0, false, false, false, false}, C::None);
    row("alt r", K::R, 4, {0, false, false, false, false}, C::None);
    row("ctrl alt r", K::R, 6, {0, false, false, false, false}, C::None);
    row("ctrl r while editing", K::R, 2, {0, true, false, false, false}, C::None);
    row("1 scan page", K::Digit1, 0, {1, false, false, false, true}, C::ShowScanPage);
    row("shift 1 scan page", K::Digit1, 1, {1, false, false, false, true}, C::ShowScanPage);
    row("2 before first scan", K::Digit2, 0, {0, false, false, false, false}, C::None);
    row("2 export page", K::Digit2, 0, {0, false, false, false, true}, C::ShowExportPage);
    row("2 while editing", K::Digit2, 0, {0, true, false, false, true}, C::None);
    row("other key", K::Other, 0, {0, false, false, false, true}, C::None);
}

void KeyRulesTest::rules() {
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(int, page);
    QFETCH(bool, editor);
    QFETCH(bool, colours);
    QFETCH(bool, exit);
    QFETCH(bool, tab);
    QFETCH(int, command);
    const Modifiers m{bool(mods & 1), bool(mods & 2), bool(mods & 4)};
    QCOMPARE(int(keyCommand(Key(key), m, toKeyState({page, editor, colours, exit, tab}))), command);
}

void KeyRulesTest::keysOfEvents() {
    const struct {
        int qtKey;
        Qt::KeyboardModifiers mods;
        Key expected;
    } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, Key::Escape},
        {Qt::Key_Return, Qt::NoModifier, Key::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, Key::Enter},
        {Qt::Key_F1, Qt::NoModifier, Key::F1},
        {Qt::Key_R, Qt::ControlModifier, Key::R},
        {Qt::Key_1, Qt::NoModifier, Key::Digit1},
        {Qt::Key_2, Qt::NoModifier, Key::Digit2},
        {Qt::Key_1, Qt::KeypadModifier, Key::Other},  // the numeric keypad's digits do nothing
        {Qt::Key_2, Qt::KeypadModifier, Key::Other},
        {Qt::Key_3, Qt::NoModifier, Key::Other},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.mods);
        QCOMPARE(int(keyOf(event)), int(c.expected));
    }
    // Shift+1 reports "!", yet it is still the key 1.
    const QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, 0x1, QStringLiteral("!"));
    QCOMPARE(int(keyOf(shifted)), int(Key::Digit1));
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::KeyRulesTest)
#include "keyrules_test.moc"
