// SPDX-License-Identifier: GPL-3.0-or-later
// The decoding of tag texts: the codepages byte by byte, the guess among
// them, the repair of double encodings and what it leaves alone, and UTF-16
// without a byte-order mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/textdecoding.h"
#include "catalogue/textutil.h"

namespace sorvanto {
namespace {

using namespace std::string_literals;

// Runs tag-text decoding over tables of known inputs and compares the UTF-8 text that comes out,
// along with the encoding, guess or repair reported beside it. Single-byte texts go through
// decodeSingleByte, first under a fixed codepage and then under Codepage::Auto; Unicode texts go
// through decodeUtf8Field, decodeUtf16Field and reviewUnicode. Each table is a list of case
// structs fed to a parameterised fixture, so a new case is one more row and needs no new test
// body. The cases share no state and may run in any order. The literals count on this source being
// stored and compiled as UTF-8.
std::string upperHalf() {
    std::string bytes;
    // The counter is an int because an unsigned char could never exceed 0xFF: it would wrap to 0
    // and the loop would not end.
    for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
    return bytes;
}

struct CodepageCase {
    Codepage codepage;
    // Holds 128 characters in byte order, written as UTF-8, so its length in bytes is greater than
    // 128. A byte the codepage leaves unassigned still needs its place: Cp1251 has U+FFFD for
    // 0x98.
    const char* upperHalf;  // bytes 0x80 to 0xFF as the codepage reads them
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as a dump of the struct's raw bytes.
void PrintTo(const CodepageCase& c, std::ostream* os) {
    *os << codepageName(c.codepage);
}

class FixedCodepage : public ::testing::TestWithParam<CodepageCase> {};

TEST_P(FixedCodepage, ReadsEveryByteAsTheCodepageDefinesIt) {
    // The ASCII word in front shows that bytes below 0x80 come through unchanged next to the upper
    // half.
    const DecodedText d = decodeSingleByte("Tune " + upperHalf(), GetParam().codepage);
    EXPECT_EQ(d.text, "Tune "s + GetParam().upperHalf);
    // A codepage the caller has fixed is no guess, even where a byte has no character in it.
    EXPECT_FALSE(d.guessed);
    EXPECT_EQ(d.repair, TextRepair::None);
}

// The expected texts are those of Python's codecs (Windows-1252's five
// unassigned bytes as the control characters of their value, as Windows reads them).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Codepages, FixedCodepage,
    ::testing::Values(
        CodepageCase{Codepage::Cp1251,
                     "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ"
                         "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
                         "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                         "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
        CodepageCase{Codepage::Cp1252,
                     "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"
                         "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
                         "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                         "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ"},
        CodepageCase{Codepage::Latin1,
                     "\u0080\u0081\u0082\u0083\u0084\u0085\u0086\u0087\u0088\u0089\u008A\u008B\u008C\u008D\u008E\u008F\u0090\u0091\u0092\u0093\u0094\u0095\u0096\u0097\u0098\u0099\u009A\u009B\u009C\u009D\u009E\u009F"
                         "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
                         "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                         "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ"},
        CodepageCase{Codepage::Koi8r,
                     "─│┌┐└┘├┤┬┴┼▀▄█▌▐░▒▓⌠■∙√≈≤≥\u00A0⌡°²·÷"
                         "═║╒ё╓╔╕╖╗╘╙╚╛╜╝╞╟╠╡Ё╢╣╤╥╦╧╨╩╪╫╬©"
                         "юабцдефгхийклмнопярстужвьызшэщчъ"
                         "ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ"},
        CodepageCase{Codepage::Cp866,
                     "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                         "абвгдежзийклмноп░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                         "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                         "рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00A0"}),
    [](const ::testing::TestParamInfo<CodepageCase>& info) {
        std::string name(codepageName(info.param.codepage));
        // GoogleTest takes only ASCII letters, digits and underscores in the name of a
        // parameterised case, so the hyphen in a name such as KOI8-R has to go.
        std::erase(name, '-');
        return name;
    });
// clang-format on

TEST(CodepageNames, ReadBackAndIgnoreCase) {
    for (Codepage c : {Codepage::Auto, Codepage::Cp1251, Codepage::Cp1252, Codepage::Latin1,
                       Codepage::Koi8r, Codepage::Cp866})
        EXPECT_EQ(codepageFromName(codepageName(c)), c);
    EXPECT_EQ(codepageFromName("KOI8-R"), Codepage::Koi8r);
    EXPECT_EQ(codepageFromName("CP1251"), Codepage::Cp1251);
    // Names must match whole apart from case: the hyphen of KOI8-R is required, a trailing blank
    // is not trimmed, and an empty name gives nullopt rather than Auto.
    for (const char* unknown : {"", "koi8r", "utf-8", "windows-1251", "auto "})
        EXPECT_EQ(codepageFromName(unknown), std::nullopt) << unknown;
}

struct GuessCase {
    const char* label;
    // Raw bytes as a tag would hold them. A \x escape in a literal takes in all hex digits that
    // follow it, so a byte followed by a digit or a letter from a to f needs the literal split in
    // two.
    std::string bytes;
    std::string text;
    // The encoding is checked as well as the text because close relatives differ in few bytes:
    // 0xB7 is a box-drawing sign in KOI8-R but Ї in the ukrainian_koi8u row, which must report
    // Koi8u.
    TextEncoding encoding;
};

void PrintTo(const GuessCase& c, std::ostream* os) {
    *os << c.label;
}

class Guess : public ::testing::TestWithParam<GuessCase> {};

TEST_P(Guess, ChoosesTheReadingOfRealWords) {
    const GuessCase& c = GetParam();
    // The same bytes often read as letters in several codepages. C4 C4 D2 is ДДТ in Cp1251, ддр in
    // KOI8-R and ÄÄÒ in Latin-1, and the row expects the first.
    const DecodedText d = decodeSingleByte(c.bytes, Codepage::Auto);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.encoding, c.encoding) << encodingName(d.encoding);
    // Only ASCII, the empty text included, counts as certain. Bytes recognised as UTF-8 in a
    // single-byte field are reported as a guess too.
    EXPECT_EQ(d.guessed, c.encoding != TextEncoding::Ascii);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SingleByteTexts, Guess,
    ::testing::Values(
        GuessCase{"ascii", "Wish You Were Here", "Wish You Were Here", TextEncoding::Ascii},
        GuessCase{"empty", "", "", TextEncoding::Ascii},
        GuessCase{"russian_cp1251", "\xC7\xE2\xE5\xE7\xE4\xE0 \xEF\xEE \xE8\xEC\xE5\xED\xE8 \xD1\xEE\xEB\xED\xF6\xE5",
                  "Звезда по имени Солнце", TextEncoding::Cp1251},
        GuessCase{"russian_koi8r", "\xFA\xD7\xC5\xDA\xC4\xC1 \xD0\xCF \xC9\xCD\xC5\xCE\xC9 \xF3\xCF\xCC\xCE\xC3\xC5",
                  "Звезда по имени Солнце", TextEncoding::Koi8r},
        GuessCase{"ukrainian_koi8u", "\xB7\xD6\xC1\xCB \xD5 \xD4\xD5\xCD\xC1\xCE\xA6",
                  "Їжак у тумані", TextEncoding::Koi8u},
        GuessCase{"ukrainian_cp1251", "\xAF\xE6\xE0\xEA \xF3 \xF2\xF3\xEC\xE0\xED\xB3",
                  "Їжак у тумані", TextEncoding::Cp1251},
        GuessCase{"all_capitals_cp1251", "\xC4\xC4\xD2", "ДДТ", TextEncoding::Cp1251},
        GuessCase{"german_latin1", "Mot\xF6rhead", "Motörhead", TextEncoding::Latin1},
        GuessCase{"french_latin1", "Beyonc\xE9", "Beyoncé", TextEncoding::Latin1},
        GuessCase{"icelandic_latin1", "\xDE\xFA ert j\xF6r\xF0in", "Þú ert jörðin", TextEncoding::Latin1},
        GuessCase{"one_letter_word_among_french", "\xC0 bout de souffle", "À bout de souffle",
                  TextEncoding::Latin1},
        GuessCase{"cp1252_signs", "\x8Cuvre \x96 Caf\xE9", "Œuvre – Café", TextEncoding::Cp1252},
        GuessCase{"utf8_in_a_single_byte_field", "Гражданская оборона",
                  "Гражданская оборона", TextEncoding::Utf8}),
    [](const ::testing::TestParamInfo<GuessCase>& info) { return std::string(info.param.label); });
// clang-format on

struct RepairCase {
    const char* label;
    // The text after the wrong reading has already happened: Cp1251 bytes CA E8 ED EE, taken for
    // Latin-1 and saved as UTF-8, are stored as Êèíî.
    std::string stored;  // UTF-8
    std::string text;
    // None marks the rows that guard against repairing too much: real French, German or Danish
    // words have accented letters too and must come back as stored.
    TextRepair repair;
};

void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.label;
}

// Both tests below run over the same rows, so a row added for a repair in Auto is also checked to
// stay as stored under fixed codepages.
class Repair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(Repair, OnlyAKnownDoubleEncodingIsPutRight) {
    const RepairCase& c = GetParam();
    // For Êèíî the code points CA E8 ED EE are taken back as bytes and read as Cp1251, which gives
    // Кино.
    const DecodedText d = decodeUtf8Field(c.stored, Codepage::Auto);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.repair, c.repair) << repairDescription(d.repair);
    // Pure ASCII is ASCII, whatever the field declares.
    const bool ascii = std::all_of(c.stored.begin(), c.stored.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    // A repaired text still reports Utf8: the encoding tells how the field was stored, and the
    // mistake undone is told by the repair alone.
    EXPECT_EQ(d.encoding, ascii ? TextEncoding::Ascii : TextEncoding::Utf8);
}

// A fixed codepage repairs nothing: the text reads as it is stored.
TEST_P(Repair, AFixedCodepageLeavesTheStoredText) {
    // Cp1251 is among them on purpose: even the codepage that would put Êèíî right must not set
    // off the repair.
    for (Codepage c : {Codepage::Cp1251, Codepage::Cp1252, Codepage::Koi8r}) {
        const DecodedText d = decodeUtf8Field(GetParam().stored, c);
        EXPECT_EQ(d.text, GetParam().stored);
        EXPECT_EQ(d.repair, TextRepair::None);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    UnicodeTexts, Repair,
    ::testing::Values(
        RepairCase{"cp1251_read_as_latin1", "Êèíî", "Кино", TextRepair::Cp1251ReadAsLatin1},
        RepairCase{"cp1251_with_yo_and_dash_read_as_cp1252", "Ìóìèé Òðîëëü \xE2\x80\x93 ¨ëêà",
                   "Мумий Тролль – Ёлка", TextRepair::Cp1251ReadAsLatin1},
        RepairCase{"ukrainian_cp1251_read_as_latin1", "Ïðîãóëêè ³ ¿æàê",
                   "Прогулки і їжак", TextRepair::Cp1251ReadAsLatin1},
        RepairCase{"koi8_read_as_latin1", "ëÉÎÏ", "Кино", TextRepair::Koi8ReadAsLatin1},
        RepairCase{"utf8_read_as_latin1", "CafÃ©", "Café", TextRepair::Utf8ReadAsLatin1},
        RepairCase{"russian_utf8_read_as_cp1252", "Ð\xC2\x9AÐ¸Ð½Ð¾", "Кино", TextRepair::Utf8ReadAsLatin1},
        RepairCase{"utf8_read_as_cp1251", "РљРёРЅРѕ", "Кино", TextRepair::Utf8ReadAsCp1251},
        RepairCase{"french", "Café", "Café", TextRepair::None},
        RepairCase{"german", "Über den Wolken", "Über den Wolken", TextRepair::None},
        RepairCase{"icelandic", "Sigur Rós", "Sigur Rós", TextRepair::None},
        RepairCase{"danish", "Ærøskøbing", "Ærøskøbing", TextRepair::None},
        RepairCase{"french_capitals", "ÇA PLANE POUR MOI", "ÇA PLANE POUR MOI", TextRepair::None},
        RepairCase{"spanish", "¿Dónde está el niño?", "¿Dónde está el niño?", TextRepair::None},
        RepairCase{"russian", "Группа крови", "Группа крови", TextRepair::None},
        RepairCase{"ascii", "Back in Black", "Back in Black", TextRepair::None}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.label); });
// clang-format on

std::string utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes;
    // Works on code units and writes no byte-order mark. К is U+041A, so it becomes 04 1A in
    // big-endian order and 1A 04 in little-endian.
    for (char16_t u : text) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

struct OrderCase {
    const char* label;
    std::u16string text;
    // Differs from the input where the code units only carry Cp1251 bytes: Ã, stored as 00C3, must
    // end as Г, so the byte order and then the double encoding both have to be found.
    std::string expected;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.label;
}

// The parameterised suite is registered with the prefix ByteOrders/, so the plain TEST of the same
// name further down is a separate suite and does not use this fixture.
class Utf16WithoutMark : public ::testing::TestWithParam<OrderCase> {};

TEST_P(Utf16WithoutMark, TheOrderThatReadsAsTextWins) {
    for (bool written : {false, true}) {
        // All four pairings are tried, so the assumed order may be wrong without changing the
        // result. AB in little-endian order is 41 00 42 00; the wrong order would give U+4100 and
        // U+4200.
        for (bool assumed : {false, true}) {
            const DecodedText d =
                decodeUtf16Field(utf16(GetParam().text, written), assumed, true, Codepage::Auto);
            EXPECT_EQ(d.text, GetParam().expected) << "written big-endian " << written;
            EXPECT_EQ(d.encoding, written ? TextEncoding::Utf16Be : TextEncoding::Utf16Le);
            // Holds even where the assumed order was the right one, since without a mark the order
            // is still inferred.
            EXPECT_TRUE(d.guessed);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ByteOrders, Utf16WithoutMark,
    ::testing::Values(
        OrderCase{"russian", u"Звезда по имени Солнце", "Звезда по имени Солнце"},
        OrderCase{"german", u"Über den Wolken", "Über den Wolken"},
        OrderCase{"ascii", u"AB", "AB"},
        OrderCase{"code_units_carrying_cp1251_bytes", u"Ãðóïïà êðîâè", "Группа крови"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.label); });
// clang-format on

// A fixed codepage reads a text without mark in the order its frame implies,
// as the program always has.
TEST(Utf16WithoutMark, AFixedCodepageKeepsTheImpliedOrder) {
    const std::string bytes = utf16(u"Кино", true);
    const DecodedText d = decodeUtf16Field(bytes, false, true, Codepage::Cp1251);
    // The bytes are big-endian but the implied order is little-endian, so 04 1A is read as U+1A04
    // and not as К. The expected text is therefore computed with the same order instead of being
    // written as Кино.
    EXPECT_EQ(d.text, utf16ToUtf8(bytes, false));
    EXPECT_EQ(d.encoding, TextEncoding::Utf16Le);
}

// Text that came as Unicode from another format's tag goes through the same review.
TEST(ReviewUnicode, RepairsInAutoOnly) {
    EXPECT_EQ(reviewUnicode("Ëÿïèñ Òðóáåöêîé", TextEncoding::Utf8, Codepage::Auto).text,
              "Ляпис Трубецкой");
    EXPECT_EQ(reviewUnicode("Ëÿïèñ Òðóáåöêîé", TextEncoding::Utf8, Codepage::Cp1251).text,
              "Ëÿïèñ Òðóáåöêîé");
    // The text is handed over as UTF-8 already; Utf16Le only names where it came from, and must be
    // returned untouched when nothing is repaired.
    const DecodedText plain = reviewUnicode("Ляпис", TextEncoding::Utf16Le, Codepage::Auto);
    EXPECT_EQ(plain.text, "Ляпис");
    EXPECT_EQ(plain.encoding, TextEncoding::Utf16Le);
    EXPECT_EQ(plain.repair, TextRepair::None);
}

}  // namespace
}  // namespace sorvanto
