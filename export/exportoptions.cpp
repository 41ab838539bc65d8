// SPDX-License-Identifier: GPL-3.0-or-later
// What the user chooses for an export.
#include "export/exportoptions.h"

#include <algorithm>

namespace sorvanto {

ExportOptions defaultExportOptions() {
    ExportOptions options;
    // Red comes in the lowest byte, so 0x0000FF is red and the album's 0xFF0000 is blue.
    options.fonts[kLevelFolder] = {"Century Gothic", 10, 0x0000FF, kStyleBold | kStyleUnderline};
    options.fonts[kLevelAlbum] = {"Arbat-Bold", 8, 0xFF0000, kStyleBold | kStyleItalic};
    options.fonts[kLevelTrack] = {"Times New Roman", 8, 0x000000, 0};
    options.numbering = NumberingMode::PerAlbum;
    // Types as a comma and a blank, since caretMeansBlank starts true.
    options.separator = ",^";
    return options;
}

std::string exportSeparatorOf(const ExportOptions& options) {
    std::string text = options.separator;
    // Replaces every caret, so ",^^" gives a comma and two blanks; options keeps its own text.
    if (options.caretMeansBlank) std::replace(text.begin(), text.end(), '^', ' ');
    return text;
}

std::uint32_t typedColour(std::uint32_t colour) {
    return colour == kWindowTextColour ? 0 : colour;
}

}  // namespace sorvanto
