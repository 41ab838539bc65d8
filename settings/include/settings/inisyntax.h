// SPDX-License-Identifier: GPL-3.0-or-later
// How one line of the settings file reads, and how values are spelled in it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanto::ini {

// The longest value handed out, in characters (code points); a longer one is cut.
inline constexpr std::size_t kMaxValueChars = 2047;

// Bytes 0 to 32 are blanks around names and values, as everywhere else in the
// program. UTF-8 sequences use bytes above 127 only, so trimming never splits one.
inline bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
std::string_view trimBlanks(std::string_view text);

struct LineSyntax {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    std::string_view name;        // section or key name, blanks trimmed
    std::string_view rawValue;    // what follows the first "=", untouched
    std::size_t valueOffset = 0;  // where rawValue starts in the line
};

// Reads a line without its line ending (and without a leading byte-order mark).
// "[" as the first non-blank starts a section line whose name ends at the first
// "]" or at the line's end; ";" or "#" start a comment; otherwise a line with an
// "=" and a non-empty key before it is a setting. Everything else is Other.
LineSyntax classifyLine(std::string_view line);

// Names match ignoring the case of ASCII and Cyrillic letters.
bool sameName(std::string_view a, std::string_view b);

// The value as read: blanks trimmed, one matching pair of enclosing quotes
// removed, cut after kMaxValueChars characters.
std::string readableValue(std::string_view raw);

// A decimal number, or hexadecimal after "0x", "0X" or "$" (up to 32 bits,
// taken as a signed 32-bit number); nullopt for anything else.
std::optional<int> parseInteger(std::string_view value);

// The value as written so that reading gives it back: a line break cannot be
// stored, so CR and LF become blanks; a value that would lose blanks or quotes
// when read is enclosed in double quotes.
std::string storableValue(std::string_view value);

// A section or key name as looked up and written: blanks trimmed, line breaks
// turned into blanks so that the name stays on its line.
std::string normalisedName(std::string_view name);

}  // namespace sorvanto::ini
