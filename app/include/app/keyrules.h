// SPDX-License-Identifier: GPL-3.0-or-later
// Which command a key press runs in the main window.
#pragma once

namespace sorvanto {

enum class Key { Other, Escape, Enter, F1, F2, R, Digit1, Digit2 };

enum class KeyCommand {
    None,
    CloseColourList,
    CancelEdit,
    CommitEdit,
    CloseWord,
    Open,
    Export,
    Help,
    Rescan,
    ShowScanPage,
    ShowExportPage,
    EditLine,
    CloseFindBar,
    FindNext,
    FindPrevious,
};

enum class Page { Scan, Export };

struct KeyState {
    Page page = Page::Scan;       // the page on show
    bool editorOpen = false;      // the in-place editor is on show
    bool colourListOpen = false;  // the colour drop-down is open
    bool closeVisible = false;    // "Закрыть Word" is on show
    bool exportTabVisible = false;
    bool textFieldFocused = false;  // the focus is in a control that takes typed text
    bool findBarOpen = false;       // the find bar over the list is on show
    bool findFieldFocused = false;  // the focus is in the find bar's text field
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// At most one command per key press; the key itself always goes on to the
// focused control as well.
KeyCommand keyCommand(Key key, Modifiers modifiers, const KeyState& state);

}  // namespace sorvanto
