// SPDX-License-Identifier: GPL-3.0-or-later
// How a catalogue line's bytes become text on screen.
#pragma once

#include <QString>
#include <string_view>

namespace sorvanto {

// UTF-8 as it is; the bytes of a line that are not UTF-8 (names from old CDs,
// folders on Samba shares) are read as Windows-1251 so that they stay
// legible, while the UTF-8 parts of the same line stay UTF-8.
QString displayText(std::string_view line);
// The reverse for text the user typed: always UTF-8.
std::string lineBytes(const QString& text);

}  // namespace sorvanto
