// SPDX-License-Identifier: GPL-3.0-or-later
// How one line of the settings file reads, and how values are spelled in it.
#include "settings/inisyntax.h"

#include <charconv>
#include <cstdint>

namespace sorvanto::ini {

namespace {

// Works out what one line of the settings file says and how values and names are spelled in it.
// classifyLine finds a section name, or a key with its raw value, from which readableValue strips
// blanks and one pair of quotes before parseInteger makes a number of it. storableValue goes the
// other way and adds quotes where that stripping would change the value. No function keeps state
// between calls.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence at text[i]; a byte that does not start a whole,
// well-formed sequence counts as one character of its own.
std::size_t charLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A sequence cut off by the end of the text counts byte by byte, which also keeps the index
    // below in range.
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if (!isContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
    return length;
}

// Cuts between characters, not inside one: "aЖb" cut to 2 moves pos to 1 and then to 3 and gives
// "aЖ".
std::string_view cutToChars(std::string_view text, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t count = 0; pos < text.size() && count < maxChars; ++count)
        pos += charLength(text, pos);
    return text.substr(0, pos);
}

// Lower-cases ASCII letters and the Cyrillic capitals U+0400..U+042F, which
// are all two-byte sequences starting with 0xD0.
std::string foldCase(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c + ('a' - 'A'));
        } else if (c == 0xD0 && next >= 0x80 && next <= 0xAF) {
            const unsigned codePoint = 0x400 + (next - 0x80);
            // U+0400..U+040F lie 0x50 below their small letters and the rest 0x20. Ж is D0 96, so
            // 0x416 becomes 0x436, D0 B6; Ё is 0x401 and becomes 0x451, D1 91, with another lead
            // byte.
            const unsigned lower = codePoint < 0x410 ? codePoint + 0x50 : codePoint + 0x20;
            folded += static_cast<char>(0xC0 | (lower >> 6));
            folded += static_cast<char>(0x80 | (lower & 0x3F));
            ++i;
        } else {
            folded += static_cast<char>(c);
        }
    }
    return folded;
}

// The number is read as unsigned first, since 0xFF000005 does not fit an int; the cast then makes
// it -16777211. Numbers beyond 32 bits, a sign and leftover text are refused.
std::optional<int> parseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    // 0xFF000005 is a system colour stored as a negative number.
    return static_cast<std::int32_t>(value);
}

std::optional<int> parseDecimal(std::string_view text) {
    // from_chars takes a minus sign but no plus sign; "+-5" must stay invalid.
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9')
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

bool enclosedInQuotes(std::string_view value) {
    return value.size() >= 2 && isQuote(value.front()) && value.front() == value.back();
}

}  // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

LineSyntax classifyLine(std::string_view line) {
    LineSyntax syntax;
    std::size_t lead = 0;
    while (lead < line.size() && isBlank(line[lead])) ++lead;
    if (lead == line.size() || line[lead] == ';' || line[lead] == '#') return syntax;
    if (line[lead] == '[') {
        const std::string_view inside = line.substr(lead + 1);
        syntax.kind = LineSyntax::Kind::Section;
        // Without a closing bracket find gives npos and the rest of the line is the name, so
        // "[sys" still opens sys.
        syntax.name = trimBlanks(inside.substr(0, inside.find(']')));
        return syntax;
    }
    const std::size_t equals = line.find('=', lead);
    if (equals == std::string_view::npos) return syntax;
    syntax.name = trimBlanks(line.substr(lead, equals - lead));
    if (syntax.name.empty()) return syntax;
    syntax.kind = LineSyntax::Kind::Key;
    syntax.rawValue = line.substr(equals + 1);
    // Counted from the start of the line, indent included, since rewriteValue cuts the line there.
    syntax.valueOffset = equals + 1;
    return syntax;
}

bool sameName(std::string_view a, std::string_view b) {
    return foldCase(a) == foldCase(b);
}

std::string readableValue(std::string_view raw) {
    std::string_view value = trimBlanks(raw);
    if (enclosedInQuotes(value)) value = value.substr(1, value.size() - 2);
    return std::string(cutToChars(value, kMaxValueChars));
}

std::optional<int> parseInteger(std::string_view value) {
    // "0x" alone goes on to parseDecimal, which stops at the x and refuses it.
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        return parseHex(value.substr(2));
    if (!value.empty() && value[0] == '$') return parseHex(value.substr(1));
    return parseDecimal(value);
}

std::string storableValue(std::string_view value) {
    std::string stored(value);
    // A line break would end the line early. It is replaced before the quotes are decided, so one
    // at the end is judged as the space it becomes.
    for (char& c : stored)
        if (c == '\r' || c == '\n') c = ' ';
    // A value already in quotes gets a second pair: "a" with its quotes is stored as ""a"", and
    // reading strips the outer pair only.
    const bool wouldChange =
        !stored.empty() &&
        (isBlank(stored.front()) || isBlank(stored.back()) || enclosedInQuotes(stored));
    return wouldChange ? '"' + stored + '"' : stored;
}

std::string normalisedName(std::string_view name) {
    std::string normal(trimBlanks(name));
    for (char& c : normal)
        if (c == '\r' || c == '\n') c = ' ';
    return normal;
}

}  // namespace sorvanto::ini
