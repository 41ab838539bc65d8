// SPDX-License-Identifier: GPL-3.0-or-later
// A font given on the command line.
#include "cli/fontoption.h"

#include <vector>

#include "catalogue/textutil.h"

namespace sorvanto::cli {

namespace {

// The sizes a word processor takes, in whole points.
constexpr int kSmallestSize = 1;
// The message in parseFontChange spells out both bounds, so it has to change with them.
constexpr int kLargestSize = 1638;

// Gives one part more than there are commas, empty ones included: ",14" gives "" and "14", and an
// empty text gives one empty part. The caller's parts.front() relies on there being at least one.
std::vector<std::string> commaParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool readSize(const std::string& text, int& size) {
    // Four digits are enough for 1638 and keep the sum far from overflow.
    if (text.empty() || text.size() > 4) return false;
    size = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        size = size * 10 + (c - '0');
    }
    return size >= kSmallestSize && size <= kLargestSize;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" as the export keeps colours: 0x00BBGGRR.
bool readColour(const std::string& text, std::uint32_t& colour) {
    if (text.size() != 7 || text[0] != '#') return false;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) return false;
        rgb = rgb << 4 | static_cast<std::uint32_t>(digit);
    }
    // Red and blue change places while green stays: "#1F3A5F" is read as 0x1F3A5F and kept as
    // 0x5F3A1F.
    colour = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    return true;
}

// A style word, in any letter case: its bit; -1 for another word.
int styleBit(const std::string& upperWord) {
    if (upperWord == "BOLD") return kStyleBold;
    if (upperWord == "ITALIC") return kStyleItalic;
    if (upperWord == "UNDERLINE") return kStyleUnderline;
    if (upperWord == "STRIKEOUT") return kStyleStrikeOut;
    if (upperWord == "PLAIN") return 0;
    return -1;
}

}  // namespace

bool parseFontChange(const std::string& text, FontChange& change, std::string& error) {
    const std::vector<std::string> parts = commaParts(text);
    // Starts afresh, so a font option given twice counts only as given last. After a false return,
    // change may hold the parts read before the bad one.
    change = {};
    const std::string face = trimmed(parts.front());
    if (!face.empty()) change.face = face;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string part = trimmed(parts[i]);
        int size = 0;
        std::uint32_t colour = 0;
        const int bit = styleBit(upperAscii(part));
        if (readSize(part, size)) {
            change.size = size;
        } else if (readColour(part, colour)) {
            change.colour = colour;
        } else if (bit >= 0) {
            // Style words add up, "bold,italic" setting both bits. "plain" adds none but makes the
            // style present, so applyFontChange clears the old one.
            change.style = change.style.value_or(0) | bit;
        } else {
            error = "\"" + part + "\" in the font \"" + text +
                    "\" is no size (1 to 1638), colour (#RRGGBB) or style (bold, italic, "
                    "underline, strikeout, plain)";
            return false;
        }
    }
    // Only an empty or blank text gets here with nothing set; for "," the empty second part has
    // already failed above.
    if (parts.size() == 1 && face.empty()) {
        error = "a font needs a face, a size, a colour or a style";
        return false;
    }
    return true;
}

void applyFontChange(const FontChange& change, ExportFont& font) {
    if (change.face) font.name = *change.face;
    if (change.size) font.size = *change.size;
    if (change.colour) font.colour = *change.colour;
    // The style is replaced as a whole: "bold" over an italic font gives bold alone.
    if (change.style) font.style = *change.style;
}

}  // namespace sorvanto::cli
