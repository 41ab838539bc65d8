// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers shared by the naming rules, the tag readers and the line format.
#pragma once

#include <string>
#include <string_view>

namespace sorvanto {

// Every byte below 33 counts as blank for trimming: blank, TAB, NUL and the
// other control characters. Bytes of UTF-8 sequences are all above 127, so
// trimming never cuts into a multi-byte character.
inline bool isTrimByte(char c) {
    return static_cast<unsigned char>(c) < 33;
}

std::string trimmed(std::string_view text);
// trimmed(), in place: no new string for a text that is one already.
void trim(std::string& text);
std::string upperAscii(std::string_view text);

bool isValidUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codePoint);
// The code points of valid UTF-8 (a byte that starts no sequence gives U+FFFD).
std::u32string utf8ToCodePoints(std::string_view text);
std::string cp1251ToUtf8(std::string_view bytes);
// Text that is valid UTF-8 stays as it is; anything else is read as Windows-1251.
std::string utf8OrCp1251(std::string_view bytes);
// Text whose parts come from different places (a UTF-8 file name under a
// folder named in Windows-1251): every well-formed UTF-8 sequence stays as it
// is, and only the bytes that start none are read as Windows-1251. Always
// gives valid UTF-8.
std::string utf8WithCp1251Gaps(std::string_view bytes);
// Decodes UTF-16 (no byte-order mark expected) to UTF-8; unpaired surrogates
// become U+FFFD. An odd trailing byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Appends the code point cp (at most U+10FFFF) in UTF-8.
void appendUtf8(std::string& out, char32_t cp);
// Reads the character at text[i] as utf8WithCp1251Gaps shows it, a UTF-8
// sequence or one Windows-1251 byte, and moves i past it. i < text.size().
char32_t shownCharacterAt(std::string_view text, std::size_t& i);

}  // namespace sorvanto
