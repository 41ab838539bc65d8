// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as a plain text for a text editor.
#pragma once

#include <string>

#include "catalogue/cataloguelist.h"

namespace sorvanto {

// One text line per catalogue line, each ended by CR LF: an album line whole,
// TAB included; any other line up to and including the first character of its
// marker (the name and one blank), or empty when it has no marker. The text
// is UTF-8, decoded as the list shows it: bytes that are not UTF-8 are read as
// Windows-1251.
std::string textCopyOf(const CatalogueList& list);

}  // namespace sorvanto
