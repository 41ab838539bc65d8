// SPDX-License-Identifier: GPL-3.0-or-later
// Which command a key press runs in the main window.
#include "app/keyrules.h"

namespace sorvanto {

KeyCommand keyCommand(Key key, Modifiers modifiers, const KeyState& state) {
    if (key == Key::Escape) {
        if (state.colourListOpen) return KeyCommand::CloseColourList;
        if (state.editorOpen) return KeyCommand::CancelEdit;
        if (state.page == Page::Scan && state.findBarOpen) return KeyCommand::CloseFindBar;
        if (state.page == Page::Export && state.closeVisible) return KeyCommand::CloseWord;
        return KeyCommand::None;
    }
    if (key == Key::Enter) {
        if (state.editorOpen) return KeyCommand::CommitEdit;
        // In the find field Enter looks further, as in every find bar.
        if (state.findFieldFocused)
            return modifiers.shift ? KeyCommand::FindPrevious : KeyCommand::FindNext;
        if (state.page == Page::Scan) return KeyCommand::Open;
        return state.colourListOpen ? KeyCommand::CloseColourList : KeyCommand::Export;
    }
    // While a line is being edited only Enter and Escape act.
    if (state.editorOpen) return KeyCommand::None;
    switch (key) {
        case Key::F1:
            return KeyCommand::Help;
        case Key::F2:
            return state.page == Page::Scan ? KeyCommand::EditLine : KeyCommand::None;
        case Key::R:
            return modifiers.ctrl && !modifiers.shift && !modifiers.alt ? KeyCommand::Rescan
                                                                        : KeyCommand::None;
        // Typed into a text field, a digit is text.
        case Key::Digit1:
            return state.textFieldFocused ? KeyCommand::None : KeyCommand::ShowScanPage;
        case Key::Digit2:
            return state.exportTabVisible && !state.textFieldFocused ? KeyCommand::ShowExportPage
                                                                     : KeyCommand::None;
        default:
            return KeyCommand::None;
    }
}

}  // namespace sorvanto
