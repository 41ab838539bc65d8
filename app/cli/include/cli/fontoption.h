// SPDX-License-Identifier: GPL-3.0-or-later
// A font given on the command line: "FACE,12,bold,italic,#1F3A5F", each part
// after the face optional, in any order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "export/exportoptions.h"

namespace sorvanto::cli {

// What a font option changes; what it leaves out stays as it was.
struct FontChange {
    std::optional<std::string> face;
    std::optional<int> size;              // whole points
    std::optional<std::uint32_t> colour;  // 0x00BBGGRR
    std::optional<int> style;             // style byte; "plain" gives 0
};

// Reads text into change; false with error set when a part means nothing.
// An empty face keeps the face, so ",14" changes the size alone.
bool parseFontChange(const std::string& text, FontChange& change, std::string& error);

void applyFontChange(const FontChange& change, ExportFont& font);

}  // namespace sorvanto::cli
