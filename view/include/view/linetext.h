// SPDX-License-Identifier: GPL-3.0-or-later
// How a catalogue line's bytes become text on screen.
#pragma once

#include <QString>
#include <string_view>

namespace sorvanto {

// UTF-8 as it is; a line that is not valid UTF-8 (names from old CDs) is read
// as Windows-1251 so that it stays legible.
QString displayText(std::string_view line);
// The reverse for text the user typed: always UTF-8.
std::string lineBytes(const QString& text);

}  // namespace sorvanto
