// SPDX-License-Identifier: GPL-3.0-or-later
#include <QKeyEvent>
#include <QTest>

#include "app/keypreview.h"
#include "app/keyrules.h"

// Checks two steps of keyboard handling with data tables: keyOf turns a QKeyEvent into one of the
// program's own keys, and keyCommand turns that key, the modifiers and the state of the window
// into a command. The steps are tested apart, so the command rows need neither an event nor a
// window. QTest first runs the slot ending in _data to fill a table, then the slot of the same
// name once per row. The enums registered here are column types of those tables.
Q_DECLARE_METATYPE(sorvanto::Key)
Q_DECLARE_METATYPE(sorvanto::KeyCommand)
Q_DECLARE_METATYPE(sorvanto::Page)

namespace sorvanto {

class KeyRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rules_data();
    void rules();
    void keysOfEvents_data();
    void keysOfEvents();
};

// A new KeyState field needs a column here, a cell in the row helper and a fetch in rules(). The
// cells have to be streamed in the order of the columns and with their exact types.
void KeyRulesTest::rules_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<int>("mods");  // 1 shift, 2 ctrl, 4 alt
    QTest::addColumn<Page>("page");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("closeVisible");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<bool>("textField");
    QTest::addColumn<bool>("findBar");
    QTest::addColumn<bool>("findField");
    QTest::addColumn<KeyCommand>("command");
    using K = Key;
    using C = KeyCommand;
    const Page scan = Page::Scan;
    const Page exp = Page::Export;
    // The brace lists fill KeyState by position: {exp, true, false, true, true} is the export
    // page, editor open, colour list closed, word close visible, export tab visible. Fields left
    // off the end take the struct's defaults. Two swapped bools still compile, so count the places
    // when adding a row.
    auto row = [](const char* name, K k, int mods, const KeyState& s, C c) {
        QTest::newRow(name) << k << mods << s.page << s.editorOpen << s.colourListOpen
                            << s.closeVisible << s.exportTabVisible << s.textFieldFocused
                            << s.findBarOpen << s.findFieldFocused << c;
    };
    // The Escape rows fix an order of precedence: the colour list goes first, then the edit, then
    // the open word. One press closes one thing, so the second row leaves the editor alone
    // although it is open too.
    row("esc colour list open", K::Escape, 0, {exp, false, true, true, true}, C::CloseColourList);
    row("esc colour list over editor", K::Escape, 0, {exp, true, true, true, true},
        C::CloseColourList);
    row("esc cancels edit, not word", K::Escape, 0, {exp, true, false, true, true}, C::CancelEdit);
    row("esc closes word on export page", K::Escape, 0, {exp, false, false, true, true},
        C::CloseWord);
    // Same flags as the row before, only the page differs: closing a word belongs to the export
    // page.
    row("esc on scan page with word", K::Escape, 0, {scan, false, false, true, true}, C::None);
    row("esc export page no word", K::Escape, 0, {exp, false, false, false, true}, C::None);
    row("enter commits edit", K::Enter, 0, {scan, true, false, false, false}, C::CommitEdit);
    row("enter opens on scan page", K::Enter, 0, {scan, false, false, false, false}, C::Open);
    row("ctrl enter like enter", K::Enter, 2, {scan, false, false, false, false}, C::Open);
    // Enter dismisses the colour list before it may export; without this precedence, a choice in
    // the list would start an export.
    row("enter closes colour list", K::Enter, 0, {exp, false, true, false, true},
        C::CloseColourList);
    row("enter exports on export page", K::Enter, 0, {exp, false, false, false, true}, C::Export);
    row("enter exports with word open", K::Enter, 0, {exp, false, false, true, true}, C::Export);
    row("f1 help", K::F1, 0, {scan, false, false, false, false}, C::Help);
    row("f1 while editing", K::F1, 0, {scan, true, false, false, false}, C::None);
    // Rescan wants Ctrl and no other modifier: 2 matches, while 0, 3 (shift and ctrl), 4 (alt) and
    // 6 (ctrl and alt) give None.
    row("ctrl r rescans", K::R, 2, {exp, false, false, false, true}, C::Rescan);
    row("r alone", K::R, 0, {scan, false, false, false, false}, C::None);
    row("ctrl shift r", K::R, 3, {scan, false, false, false, false}, C::None);
    row("alt r", K::R, 4, {scan, false, false, false, false}, C::None);
    row("ctrl alt r", K::R, 6, {scan, false, false, false, false}, C::None);
    row("ctrl r while editing", K::R, 2, {scan, true, false, false, false}, C::None);
    row("1 scan page", K::Digit1, 0, {exp, false, false, false, true}, C::ShowScanPage);
    row("shift 1 scan page", K::Digit1, 1, {exp, false, false, false, true}, C::ShowScanPage);
    // The two rows for 2 differ only in the last flag: the key leads to the export page only when
    // its tab is visible.
    row("2 before first scan", K::Digit2, 0, {scan, false, false, false, false}, C::None);
    row("2 export page", K::Digit2, 0, {scan, false, false, false, true}, C::ShowExportPage);
    row("2 while editing", K::Digit2, 0, {scan, true, false, false, true}, C::None);
    // A digit typed into a text field is text, not a page change.
    row("1 in a text field", K::Digit1, 0, {exp, false, false, false, true, true}, C::None);
    row("shift 1 in a text field", K::Digit1, 1, {exp, false, false, false, true, true}, C::None);
    row("2 in a text field", K::Digit2, 0, {scan, false, false, false, true, true}, C::None);
    // Focus in a text field holds back the digits alone; Enter, F1 and Ctrl+R keep their commands
    // there.
    row("enter in a text field exports", K::Enter, 0, {exp, false, false, false, true, true},
        C::Export);
    row("f1 in a text field", K::F1, 0, {exp, false, false, false, true, true}, C::Help);
    row("ctrl r in a text field", K::R, 2, {exp, false, false, false, true, true}, C::Rescan);
    // F2 edits the focus line of the list on the scan page, as a double-click does.
    row("f2 edits on the scan page", K::F2, 0, {scan, false, false, false, true}, C::EditLine);
    // The visible export tab plays no part for F2; the page and the open editor decide.
    row("f2 before the first scan", K::F2, 0, {scan, false, false, false, false}, C::EditLine);
    row("f2 while editing", K::F2, 0, {scan, true, false, false, true}, C::None);
    row("f2 on the export page", K::F2, 0, {exp, false, false, false, true}, C::None);
    row("other key", K::Other, 0, {scan, false, false, false, true}, C::None);
    // The find bar: Escape closes it after the edit is cancelled; in its field
    // Enter looks further instead of opening a folder.
    row("esc closes the find bar", K::Escape, 0, {scan, false, false, false, true, true, true},
        C::CloseFindBar);
    row("esc closes the find bar from the list", K::Escape, 0,
        {scan, false, false, false, true, false, true}, C::CloseFindBar);
    row("esc cancels the edit before the find bar", K::Escape, 0,
        {scan, true, false, false, true, true, true}, C::CancelEdit);
    // The find bar counts for Escape on the scan page only. On the export page the word is closed,
    // and with no word open, the next row, the press does nothing even though the bar is open.
    row("esc closes word, not the find bar", K::Escape, 0,
        {exp, false, false, true, true, false, true}, C::CloseWord);
    row("esc on the export page past the find bar", K::Escape, 0,
        {exp, false, false, false, true, false, true}, C::None);
    // A focused find field is a text field as well, so both flags are true here. Shift reverses
    // the direction of the search.
    row("enter in the find field", K::Enter, 0, {scan, false, false, false, true, true, true, true},
        C::FindNext);
    row("shift enter in the find field", K::Enter, 1,
        {scan, false, false, false, true, true, true, true}, C::FindPrevious);
    row("enter beside the open find bar", K::Enter, 0,
        {scan, false, false, false, true, false, true, false}, C::Open);
    row("enter commits an edit beside the find bar", K::Enter, 0,
        {scan, true, false, false, true, true, true, false}, C::CommitEdit);
    // The tab is visible, so outside a text field this press would give ShowExportPage.
    row("digits in the find field", K::Digit2, 0,
        {scan, false, false, false, true, true, true, true}, C::None);
}

// The bits of mods become the three bools of Modifiers: 3 has bits 1 and 2 set, which gives {true,
// true, false}, shift and ctrl without alt.
void KeyRulesTest::rules() {
    QFETCH(Key, key);
    QFETCH(int, mods);
    QFETCH(Page, page);
    QFETCH(bool, editor);
    QFETCH(bool, colours);
    QFETCH(bool, closeVisible);
    QFETCH(bool, tab);
    QFETCH(bool, textField);
    QFETCH(bool, findBar);
    QFETCH(bool, findField);
    QFETCH(KeyCommand, command);
    const Modifiers m{bool(mods & 1), bool(mods & 2), bool(mods & 4)};
    const KeyState state{page, editor, colours, closeVisible, tab, textField, findBar, findField};
    QCOMPARE(int(keyCommand(key, m, state)), int(command));
}

void KeyRulesTest::keysOfEvents_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("mods");  // Qt::KeyboardModifiers
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<quint32>("nativeMods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Key>("expected");
    // Leaves the native codes at zero and the text empty, so keyOf has to recognise these keys by
    // Qt key and modifiers alone.
    auto row = [](const char* name, int qtKey, Qt::KeyboardModifiers mods, Key expected) {
        QTest::newRow(name) << qtKey << int(mods) << 0u << 0u << 0u << QString() << expected;
    };
    row("escape", Qt::Key_Escape, Qt::NoModifier, Key::Escape);
    row("return", Qt::Key_Return, Qt::NoModifier, Key::Enter);
    row("keypad enter", Qt::Key_Enter, Qt::KeypadModifier, Key::Enter);
    row("f1", Qt::Key_F1, Qt::NoModifier, Key::F1);
    row("f2", Qt::Key_F2, Qt::NoModifier, Key::F2);
    row("ctrl r", Qt::Key_R, Qt::ControlModifier, Key::R);
    row("1", Qt::Key_1, Qt::NoModifier, Key::Digit1);
    row("2", Qt::Key_2, Qt::NoModifier, Key::Digit2);
    // The numeric keypad's digits do nothing.
    row("keypad 1", Qt::Key_1, Qt::KeypadModifier, Key::Other);
    // Both the digit row and the keypad send Qt::Key_2; KeypadModifier is the only difference. For
    // Enter the same modifier changes nothing.
    row("keypad 2", Qt::Key_2, Qt::KeypadModifier, Key::Other);
    row("3", Qt::Key_3, Qt::NoModifier, Key::Other);
    // Shift+1 reports "!", yet it is still the key 1.
    QTest::newRow("shift 1 as exclamation mark")
        << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 10u << 0x21u << 0x1u
        << QStringLiteral("!") << Key::Digit1;
}

// The modifiers travel through the table as int and are turned back into flags here.
void KeyRulesTest::keysOfEvents() {
    QFETCH(int, qtKey);
    QFETCH(int, mods);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, virtualKey);
    QFETCH(quint32, nativeMods);
    QFETCH(QString, text);
    QFETCH(Key, expected);
    const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(mods), scanCode,
                          virtualKey, nativeMods, text);
    QCOMPARE(int(keyOf(event)), int(expected));
}

}  // namespace sorvanto

// The class with Q_OBJECT lives in this source file, so its moc output has to be included below.
QTEST_MAIN(sorvanto::KeyRulesTest)
#include "keyrules_test.moc"
