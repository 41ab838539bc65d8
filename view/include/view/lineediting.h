// SPDX-License-Identifier: GPL-3.0-or-later
// Editing one catalogue line by hand: what the box shows, what a commit
// stores, and the name the list's tooltip gives a row. No window system here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogueline.h"

namespace sorvanto {

// A line opened for editing: the text the box starts with and what was set
// aside to be put back around the new text.
struct LineEdit {
    LineKind kind = LineKind::Other;
    std::string shown;  // the box's text
    std::string path;   // a track's file path; empty for other kinds
};

// An album line shows its name as stored (blanks kept); a track line its name,
// trimmed; any other line (the greeting, an empty line) its whole text, trimmed.
LineEdit openLine(std::string_view line);

// The line a commit stores, or nullopt when the typed text holds nothing but
// blanks and control characters (the edit is refused). The line keeps its
// kind: TAB and the name, the name with the marker and the same path, or the
// plain text.
std::optional<std::string> committedLine(const LineEdit& edit, std::string_view typed);

// The long part of the list's hint for a row too wide for the list: a track's
// file name without its four-character extension; for a line without a
// marker its own text without a leading TAB, trimmed.
std::string hintName(std::string_view line);

}  // namespace sorvanto
