// SPDX-License-Identifier: GPL-3.0-or-later
// Tag texts into UTF-8: single-byte texts in a chosen codepage or in the one
// their bytes suggest, UTF-16 of either byte order, and the repair of texts
// that were decoded in the wrong codepage once and saved again as Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvanto {

// How single-byte tag texts are read: guessed field by field, or always in
// one codepage.
enum class Codepage { Auto, Cp1251, Cp1252, Latin1, Koi8r, Cp866 };

// The names the settings file and the command line use: "auto", "cp1251",
// "cp1252", "latin1", "koi8-r", "cp866" (letters in any case).
std::optional<Codepage> codepageFromName(std::string_view name);
std::string_view codepageName(Codepage codepage);

// The encoding a text was read in.
enum class TextEncoding {
    Ascii,
    Cp1251,
    Cp1252,
    Latin1,
    Koi8r,
    Koi8u,
    Cp866,
    Utf8,
    Utf16Le,
    Utf16Be
};
std::string_view encodingName(TextEncoding encoding);

// A text that had been decoded in the wrong codepage and saved again as
// Unicode, put right: the bytes of the first encoding read as the second.
enum class TextRepair {
    None,
    Cp1251ReadAsLatin1,  // "Êèíî" for "Кино"
    Koi8ReadAsLatin1,    // "ëÉÎÏ" for "Кино"
    Utf8ReadAsLatin1,    // "CafÃ©" for "Café"
    Utf8ReadAsCp1251,    // "РљРёРЅРѕ" for "Кино"
};
// What the repair undid, in words ("cp1251 read as Latin-1").
std::string_view repairDescription(TextRepair repair);

struct DecodedText {
    std::string text;  // UTF-8
    TextEncoding encoding = TextEncoding::Ascii;
    // The encoding was chosen by the letters (Auto, or a UTF-16 text
    // without byte-order mark) rather than given.
    bool guessed = false;
    TextRepair repair = TextRepair::None;
};

// Bytes a tag declares as single-byte text (an ID3v1 field, an ID3v2 frame
// of encoding 0). A fixed codepage decodes them in it; Auto chooses among
// Windows-1251, Windows-1252 and KOI8 (and UTF-8 where the bytes are valid
// UTF-8 beyond ASCII) the reading whose words look most like real ones.
DecodedText decodeSingleByte(std::string_view bytes, Codepage codepage);

// Bytes a tag declares as UTF-8. Valid UTF-8 stays (in Auto: repaired where a
// known double encoding is clearly there); anything else is single-byte text
// read as decodeSingleByte reads it.
DecodedText decodeUtf8Field(std::string_view bytes, Codepage codepage);

// UTF-16 without its byte-order mark; unknownOrder when the tag gave no
// mark, in which case the byte order whose reading is text wins, and
// bigEndian is the order taken when both read alike.
DecodedText decodeUtf16Field(std::string_view bytes, bool bigEndian, bool unknownOrder,
                             Codepage codepage);

// Text that arrived as Unicode (already UTF-8): in Auto, repaired where it is
// clearly a known double encoding; otherwise unchanged.
DecodedText reviewUnicode(std::string utf8, TextEncoding encoding, Codepage codepage);

// The single-byte decoders, each byte to one character.
std::string decodeCodepage(std::string_view bytes, TextEncoding encoding);

}  // namespace sorvanto
