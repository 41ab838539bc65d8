// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <optional>
#include <ostream>
#include <string>

namespace sorvanto {
namespace {

using namespace std::string_literals;

// Checks how IniFile reads: which line a section and key lead to, how the raw text after "=" is
// trimmed, and how it turns into a string, an integer or a bool. The tests build small files in
// memory and read them back, so no disk is involved. The lookup table uses readValue, which tells
// a missing key from an empty value. The typed tests further down go through reads that take a
// default and must return it when the key is missing or the value does not fit the type.
struct LookupCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

// Prints the case by its description when a test fails, in place of raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.what;
}

class IniLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, FindsTheValueAsRead) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(IniFile::parse(c.file).readValue(c.section, c.key), c.expected) << c.what;
}

// Blanks around a value go first, then one matching pair of quotes, so blanks inside quotes stay
// and ""x"" keeps its inner pair. Parts of a section that appears twice are searched in file order
// and the first match wins. A header opens its section even without "]" or with text after it.
INSTANTIATE_TEST_SUITE_P(
    Syntax, IniLookup,
    testing::Values(
        LookupCase{"plain", "[SCR]\nleft=5\n", "SCR", "left", "5"},
        LookupCase{"names ignore ASCII case", "[SCR]\nLeft=5\n", "scr", "LEFT", "5"},
        LookupCase{"names ignore Cyrillic case", "[Сист]\nКлюч=x\n", "сИСТ", "КЛЮЧ", "x"},
        LookupCase{"Yo is one letter in both cases", "[ЁЖ]\nk=1\n", "ёж", "k", "1"},
        LookupCase{"different letters differ", "[SCR]\nleft=5\n", "SCR", "lef", std::nullopt},
        LookupCase{"blanks around names", "  [ SCR ]  \n\t left \t= 5\n", "SCR", "left", "5"},
        LookupCase{"blanks inside a key", "[sys]\nSorvanto 1.1.1=0\n", "sys", "sorvanto 1.1.1",
                   "0"},
        LookupCase{"blanks around a value", "[s]\nk=  a b \t\n", "s", "k", "a b"},
        LookupCase{"double quotes", "[s]\nk=\" a b \"\n", "s", "k", " a b "},
        LookupCase{"single quotes", "[s]\nk= 'x' \n", "s", "k", "x"},
        LookupCase{"unmatched quotes stay", "[s]\nk=\"x'\n", "s", "k", "\"x'"},
        LookupCase{"one quote stays", "[s]\nk=\"\n", "s", "k", "\""},
        LookupCase{"only one pair goes", "[s]\nk=\"\"x\"\"\n", "s", "k", "\"x\""},
        LookupCase{"empty quotes", "[s]\nk=''\n", "s", "k", ""},
        LookupCase{"empty value is present", "[s]\nk=\n", "s", "k", ""},
        LookupCase{"first = splits", "[s]\nk=a=b\n", "s", "k", "a=b"},
        LookupCase{"no inline comments", "[s]\nk=1 ; one\n", "s", "k", "1 ; one"},
        LookupCase{"CR LF file", "[s]\r\nk=v\r\n", "s", "k", "v"},
        LookupCase{"last line without ending", "[s]\nk=v", "s", "k", "v"},
        LookupCase{"byte-order mark before the header", "\xEF\xBB\xBF[s]\nk=v\n", "s", "k", "v"},
        LookupCase{"unterminated header", "[s\nk=v\n", "s", "k", "v"},
        LookupCase{"text after the header", "[s] old\nk=v\n", "s", "k", "v"},
        LookupCase{"missing section", "[s]\nk=v\n", "t", "k", std::nullopt},
        LookupCase{"missing key", "[s]\nk=v\n", "s", "j", std::nullopt},
        LookupCase{"key of another section", "[s]\n[t]\nk=v\n", "s", "k", std::nullopt},
        LookupCase{"key before any section", "k=v\n[s]\n", "s", "k", std::nullopt},
        LookupCase{"semicolon comment", "[s]\n;k=v\n", "s", "k", std::nullopt},
        LookupCase{"hash comment", "[s]\n  #k=v\n", "s", "k", std::nullopt},
        LookupCase{"no key before =", "[s]\n=v\n", "s", "", std::nullopt},
        LookupCase{"duplicate key: first wins", "[s]\nk=1\nk=2\n", "s", "k", "1"},
        LookupCase{"duplicate section reads as one", "[s]\na=1\n[t]\n[S]\nk=2\n", "s", "k", "2"},
        LookupCase{"first key across parts", "[s]\nk=1\n[s]\nk=2\n", "s", "k", "1"},
        LookupCase{"NUL inside a value", "[s]\nk=a\0b\n"s, "s", "k", "a\0b"s}),
    [](const testing::TestParamInfo<LookupCase>& info) {
        // googletest accepts only letters, digits and underscores in a test name, so "first =
        // splits" becomes "first___splits". Two descriptions that differ only in punctuation would
        // collide. The cast is needed because isalnum is undefined for negative values.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The limit counts characters and not bytes. 2046 letters and one two-byte letter make 2047
// characters in 2048 bytes and are kept whole, while the "b" after them is dropped.
TEST(IniValueLength, CutAfter2047CharactersNeverInsideOne) {
    // One character short of the limit, so whatever follows it falls right on the edge.
    const std::string a2046(2046, 'a');
    const struct {
        std::string stored;
        std::string expected;
    } cases[] = {
        {std::string(2047, 'a'), std::string(2047, 'a')},
        {std::string(3000, 'a'), std::string(2047, 'a')},
        {"\"" + std::string(2047, 'q') + "\"", std::string(2047, 'q')},  // quotes do not count
        {a2046 + "яb", a2046 + "я"},  // two-byte letter kept whole
        {a2046 + "\xF0\x9F\x8E\xB5" + "z", a2046 + "\xF0\x9F\x8E\xB5"},  // four-byte
        {a2046 + "\xFF\xFE", a2046 + "\xFF"},  // a stray byte is one character
    };
    for (const auto& c : cases) {
        const IniFile file = IniFile::parse("[s]\nk=" + c.stored + "\n");
        EXPECT_EQ(file.readString("s", "k", "def"), c.expected) << c.stored.size();
    }
    std::string cyrillic;
    for (int i = 0; i < 3000; ++i) cyrillic += "ж";
    // Of the 3000 letters 2047 stay, at two bytes each, so the size is 4094 bytes.
    EXPECT_EQ(IniFile::parse("[s]\nk=" + cyrillic).readString("s", "k", "").size(), 2047u * 2);
}

TEST(IniInteger, ReadsDecimalAndHexOrGivesTheDefault) {
    // No value in the table stands for -999, so a default cannot be mistaken for a number that was
    // read.
    constexpr int kDef = -999;
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"007", 7},
        {"+5", 5},
        {"  12  ", 12},
        {"'12'", 12},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"0xFF", 255},
        {"0XfF", 255},
        {"$64", 100},
        {"$ff", 255},
        {"0x0000000FF", 255},
        {"0xFF000005", -16777211},
        {"-16777211", -16777211},
        {"0xFFFFFFFF", -1},
        // Not integers: the default.
        {"abc", kDef},
        {"", kDef},
        {"0x", kDef},
        {"0X", kDef},
        {"$", kDef},
        {"12abc", kDef},
        {"1 2", kDef},
        {"1.5", kDef},
        {"-0x10", kDef},
        {"+0x10", kDef},
        {"$-5", kDef},
        {"0x-5", kDef},
        {"0x1g", kDef},
        {"x10", kDef},
        {"+-5", kDef},
        {"--5", kDef},
        {"-", kDef},
        {"+", kDef},
        {"2147483648", kDef},
        {"-2147483649", kDef},
        {"0x100000000", kDef},
        {"$1FFFFFFFF", kDef},
    };
    // Hex covers all 32 bits and wraps into the negatives: 0xFF000005 is 4278190085, less
    // 4294967296 gives -16777211. Decimal does not wrap, so 2147483648 gives the default. Leading
    // zeros do not count towards the size, so the nine digits of 0x0000000FF still read as 255. A
    // sign goes with decimal only.
    for (const auto& c : cases) {
        const IniFile file = IniFile::parse(std::string("[s]\nk=") + c.value + "\n");
        EXPECT_EQ(file.readInteger("s", "k", kDef), c.expected) << '"' << c.value << '"';
    }
    // A file with no sections at all gives the default too.
    EXPECT_EQ(IniFile().readInteger("s", "k", 17), 17);
}

// Any integer other than zero is true, negative and hex ones included, so "$10" is true and "0x0"
// is false. Words such as "yes" are not integers and give the default.
TEST(IniBool, ReadsAnIntegerOrGivesTheDefault) {
    const struct {
        const char* value;
        std::optional<bool> expected;  // nullopt: the default
    } cases[] = {
        {"1", true},        {"0", false},          {"-1", true},
        {"2", true},        {"0x0", false},        {"$10", true},
        {" 0 ", false},     {"yes", std::nullopt}, {"true", std::nullopt},
        {"", std::nullopt}, {"0x", std::nullopt},
    };
    for (const auto& c : cases) {
        const IniFile file = IniFile::parse(std::string("[s]\nk=") + c.value + "\n");
        // Both defaults are tried, since with one alone a value read as false would look the same
        // as a default of false.
        for (const bool def : {false, true})
            EXPECT_EQ(file.readBool("s", "k", def), c.expected.value_or(def))
                << '"' << c.value << "\" default " << def;
    }
}

// A stored value wins over the default, and a missing section counts the same as a missing key.
TEST(IniString, MissingKeyGivesTheDefault) {
    const IniFile file = IniFile::parse("[s]\nk=v\n");
    EXPECT_EQ(file.readString("s", "k", "def"), "v");
    EXPECT_EQ(file.readString("s", "other", "C:\\La-la-la"), "C:\\La-la-la");
    EXPECT_EQ(file.readString("t", "k", ""), "");
}

}  // namespace
}  // namespace sorvanto
