// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingstable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "settings/inisyntax.h"

namespace sorvanto {
namespace {

using Value = std::variant<int, bool, std::string>;

// Checks the settings table, which sits between typed keys and the lines of an IniFile: it
// supplies names and defaults and holds numbers to their limits. Two tables of cases cover reading
// from given texts and writing into them, through small helpers that pick the function for the
// type. Other tests walk over the rows of settingTable, so a new row is covered by them without
// further work, apart from the first-start text, which is spelled out in full. The context shared
// by these tests gives the greeting key's name and the scan path used when a file has none.
const SettingsContext kContext{"Sorvanto 1.1.1", "/home/user/Music"};

// Shared by both parameterized suites below. Every character that is not a letter or digit becomes
// one underscore, so descriptions must still differ after that for the test names to be unique.
std::string testName(const char* what) {
    std::string name;
    // The cast keeps isalnum defined for bytes above 127 where char is signed.
    for (const char* c = what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Goes by the type in the key's row, because a read function of another type throws. Wrapping the
// result in Value lets one test compare integers, flags and texts.
Value read(const SettingsTable& table, const IniFile& file, SettingKey key) {
    switch (settingSpec(key).type) {
        case SettingType::Integer:
            return table.readInteger(file, key);
        case SettingType::Boolean:
            return table.readBoolean(file, key);
        // Leaves the switch for the return below, so the function returns a value on every path
        // while the compiler can still warn about an unhandled type.
        case SettingType::Text:
            break;
    }
    return table.readText(file, key);
}

// Goes by the type that the value holds, not by the key's row as read does. A case that pairs a
// key with a value of the wrong type therefore ends in the table's logic_error.
void write(const SettingsTable& table, IniFile& file, SettingKey key, const Value& value) {
    if (const int* number = std::get_if<int>(&value))
        table.writeInteger(file, key, *number);
    else if (const bool* flag = std::get_if<bool>(&value))
        table.writeBoolean(file, key, *flag);
    else
        table.writeText(file, key, std::get<std::string>(value));
}

TEST(SettingsTable, FirstStartWritesEveryDefaultInItsSection) {
    const SettingsTable table(kContext);
    IniFile file;
    // The writes follow the order of the rows, and that decides the order of lines and sections in
    // the expected text.
    for (const SettingSpec& spec : settingTable()) {
        switch (spec.type) {
            case SettingType::Integer:
                table.writeInteger(file, spec.key, spec.integerDefault);
                break;
            case SettingType::Boolean:
                // A flag has no default field of its own; its row keeps it as zero or non-zero in
                // integerDefault.
                table.writeBoolean(file, spec.key, spec.integerDefault != 0);
                break;
            case SettingType::Text:
                // The scan path depends on the user's home, so its default comes from the context
                // and not from the row.
                table.writeText(file, spec.key,
                                spec.key == SettingKey::ScanPath ? kContext.defaultScanPath
                                                                 : std::string(spec.textDefault));
                break;
        }
    }
    // Adding, moving or renaming a row, or changing a default, has to be repeated in this text.
    // Sections are parted by one blank line, and the greeting line carries the context's name as
    // its key.
    EXPECT_EQ(file.text(),
              "[SCR]\nleft=100\ntop=100\nheight=409\nwidth=440\n\n"
              "[sys]\npath=/home/user/Music\n"
              "fon1=5\nfon1.name=Century Gothic\nfon1.size=10\nfon1.color=255\n"
              "fon2=3\nfon2.name=Arbat-Bold\nfon2.size=8\nfon2.color=16711680\n"
              "fon3=0\nfon3.name=Times New Roman\nfon3.size=8\nfon3.color=0\n"
              "num=1\nnum1=1\nnum2=1\nScan=0\nartist=1\ntitle2=1\nSorvanto 1.1.1=1\nmin01=0\n"
              "R=,^\nAlpha=255\nminV=4\nwriter=auto\ncodepage=auto\nformats=mp3\n"
              "order=natural\nundo=100\nreadsInFlight=64\nlanguage=auto\n\n"
              "[col]\ncolor1=-16777211\ncolor2=15780518\ncolor3=-16777194\ncolor4=12632256\n");
}

// Two rows naming the same line would overwrite each other's value on saving.
TEST(SettingsTable, NoTwoKeysShareALine) {
    const SettingsTable table(kContext);
    const std::vector<SettingSpec> specs(settingTable().begin(), settingTable().end());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a row with itself.
        for (std::size_t j = i + 1; j < specs.size(); ++j) {
            // Equal names in different sections are no clash, so both parts must match. nameOf is
            // asked for the key's name because the greeting's comes from the context.
            EXPECT_FALSE(ini::sameName(specs[i].section, specs[j].section) &&
                         ini::sameName(table.nameOf(specs[i].key), table.nameOf(specs[j].key)))
                << table.nameOf(specs[i].key) << " and " << table.nameOf(specs[j].key);
        }
    }
}

struct ReadCase {
    const char* what;
    std::string file;
    SettingKey key;
    // Must hold the alternative that read returns for the key, as variants of different types are
    // never equal. Texts are spelled as std::string because a bare literal could turn into a bool
    // under the older conversion rules of std::variant.
    Value expected;
};

// Puts the description into failure messages in place of a dump of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, GivesTheValueHeldToItsLimits) {
    const ReadCase& c = GetParam();
    // Equality covers the type as well as the value, so a flag read as the integer 1 would not
    // pass for true.
    EXPECT_EQ(read(SettingsTable(kContext), IniFile::parse(c.file), c.key), c.expected);
}

// Three rules decide the numbers. Out of range is mostly moved to the nearest limit: Alpha=10
// gives 50 and Alpha=300 gives 255. An index outside its list means none, so Scan=7 gives -1 and
// not the last index, 2. What cannot be read gives the default, as minV=abc gives 4. Hexadecimal
// is taken with 0x or $: $1F4 is 256 + 240 + 4 = 500. A missing codepage is cp1251 only if the
// file has some line that the table knows.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsRead,
    testing::Values(
        ReadCase{"missing integer", "", SettingKey::WindowLeft, 100},
        ReadCase{"missing Boolean", "[sys]\n", SettingKey::NumberAll, true},
        ReadCase{"missing Boolean that defaults to false", "", SettingKey::CutNumber, false},
        ReadCase{"missing text", "", SettingKey::Separator, std::string(",^")},
        ReadCase{"missing scan path is the context's", "", SettingKey::ScanPath,
                 std::string("/home/user/Music")},
        ReadCase{"key of another section", "[col]\nAlpha=100\n", SettingKey::Opacity, 255},
        ReadCase{"opacity below its lowest", "[sys]\nAlpha=10\n", SettingKey::Opacity, 50},
        ReadCase{"opacity above its highest", "[sys]\nAlpha=300\n", SettingKey::Opacity, 255},
        ReadCase{"cut limit above its highest", "[sys]\nminV=12\n", SettingKey::CutLimit, 9},
        ReadCase{"unreadable number", "[sys]\nminV=abc\n", SettingKey::CutLimit, 4},
        ReadCase{"unreadable Boolean", "[sys]\nnum=yes\n", SettingKey::NumberAll, true},
        ReadCase{"list index above the list", "[sys]\nScan=7\n", SettingKey::NameSource, -1},
        ReadCase{"list index below the list", "[sys]\nScan=-5\n", SettingKey::NameSource, -1},
        ReadCase{"last list index", "[sys]\nScan=2\n", SettingKey::NameSource, 2},
        ReadCase{"hexadecimal colour", "[sys]\nfon1.color=0xFF\n", SettingKey::FolderFontColour,
                 255},
        // $1F4 rather than $64, whose 100 is also the default.
        ReadCase{"hexadecimal position", "[SCR]\nleft=$1F4\n", SettingKey::WindowLeft, 500},
        ReadCase{"negative position", "[SCR]\ntop=-20\n", SettingKey::WindowTop, -20},
        ReadCase{"height below the window's minimum", "[SCR]\nheight=100\n",
                 SettingKey::WindowHeight, 409},
        ReadCase{"width just below the window's minimum", "[SCR]\nwidth=439\n",
                 SettingKey::WindowWidth, 440},
        ReadCase{"names in other letter case", "[sys]\nALPHA=100\n", SettingKey::Opacity, 100},
        ReadCase{"section in other letter case", "[scr]\nLeft=7\n", SettingKey::WindowLeft, 7},
        ReadCase{"greeting under the context's name", "[sys]\nSorvanto 1.1.1=0\n",
                 SettingKey::GreetingPending, false},
        ReadCase{"greeting of an older version", "[sys]\nSorvanto 1.1.0=0\n",
                 SettingKey::GreetingPending, true},
        ReadCase{"a line break inside a text reads as the blank it is saved as", "[sys]\nR=a\rb\n",
                 SettingKey::Separator, std::string("a b")},
        ReadCase{"writer as the command line reads it", "[Sys]\r\nwriter = libreoffice\r\n",
                 SettingKey::Writer, std::string("libreoffice")},
        ReadCase{"missing order", "", SettingKey::Order, std::string("natural")},
        ReadCase{"undo steps above the highest", "[sys]\nundo=20000\n", SettingKey::UndoLimit,
                 10000},
        ReadCase{"negative undo steps", "[sys]\nundo=-3\n", SettingKey::UndoLimit, 0},
        ReadCase{"missing reads in flight", "", SettingKey::ReadsInFlight, 64},
        ReadCase{"no reads in flight", "[sys]\nreadsInFlight=0\n", SettingKey::ReadsInFlight, 1},
        ReadCase{"more reads in flight than a share is asked for", "[sys]\nreadsInFlight=1000\n",
                 SettingKey::ReadsInFlight, 256},
        ReadCase{"language chosen", "[sys]\nlanguage=en\n", SettingKey::Language,
                 std::string("en")},
        ReadCase{"language missing", "[sys]\nwriter=docx\n", SettingKey::Language,
                 std::string("auto")},
        // A file saved before the codepage could be chosen keeps the codepage
        // its tags were always read in; a first start guesses.
        ReadCase{"codepage of a first start", "", SettingKey::Codepage, std::string("auto")},
        ReadCase{"codepage of a file saved before it could be chosen",
                 "[SCR]\nleft=10\n[sys]\nScan=2\n", SettingKey::Codepage, std::string("cp1251")},
        ReadCase{"codepage of a file with only its window place", "[SCR]\nleft=10\n",
                 SettingKey::Codepage, std::string("cp1251")},
        ReadCase{"codepage chosen in the file", "[sys]\nScan=2\ncodepage=auto\n",
                 SettingKey::Codepage, std::string("auto")},
        ReadCase{"file of lines the table does not know", "[other]\nkey=1\n", SettingKey::Codepage,
                 std::string("auto")},
        ReadCase{"formats of a file saved before they could be chosen", "[sys]\nScan=2\n",
                 SettingKey::Formats, std::string("mp3")}),
    [](const testing::TestParamInfo<ReadCase>& info) { return testName(info.param.what); });

// The other test file on writing has a struct of the same name. Both stand in unnamed namespaces,
// so they stay separate types when linked into one program.
struct WriteCase {
    const char* what;
    std::string before;
    SettingKey key;
    // Its type picks the write function, so it has to be the type of the key.
    Value value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.what;
}

// Kept apart from SettingsRead because a case here needs the text both before and after.
class SettingsWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWrite, HoldsTheValueToItsLimitsAndKeepsOtherLines) {
    const WriteCase& c = GetParam();
    IniFile file = IniFile::parse(c.before);
    // The limit is applied on the way into the file: 300 given for the opacity is stored as 255.
    write(SettingsTable(kContext), file, c.key, c.value);
    EXPECT_EQ(file.text(), c.after);
}

// In the first case "alpha = 10" becomes "alpha = 255" with its spelling, blanks and CR LF kept.
// The list has indexes 0 to 2, so 3 is stored as -1, the same as a choice of none. The greeting of
// another version is a different key, so a second line appears below it and the old one stays.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsWrite,
    testing::Values(WriteCase{"the key in other letter case is rewritten in place",
                              "[SYS]\r\n; hand-edited\r\nalpha = 10\r\n", SettingKey::Opacity, 300,
                              "[SYS]\r\n; hand-edited\r\nalpha = 255\r\n"},
                    WriteCase{"a window smaller than the minimum", "[SCR]\nheight=500\n",
                              SettingKey::WindowHeight, 100, "[SCR]\nheight=409\n"},
                    WriteCase{"no item chosen", "[sys]\nScan=1\n", SettingKey::NameSource, -1,
                              "[sys]\nScan=-1\n"},
                    WriteCase{"a list index past the list means none", "", SettingKey::NameSource,
                              3, "[sys]\nScan=-1\n"},
                    WriteCase{"an older version's greeting is left alone",
                              "[sys]\nSorvanto 1.1.0=0\n", SettingKey::GreetingPending, false,
                              "[sys]\nSorvanto 1.1.0=0\nSorvanto 1.1.1=0\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return testName(info.param.what); });

// Whatever is written reads back as the key's limits make it, through the table
// and through the file alike: a value that the file holds outside its limits
// would be read differently by a reader that does not know them.
TEST(SettingsTable, EveryKeyReadsBackAsWrittenWithinItsLimits) {
    const SettingsTable table(kContext);
    // The extremes would expose overflow in the limiting, and the values between fall inside the
    // limits of some keys and outside those of others: 3 is too low for the cut limit and too high
    // for the name source.
    const std::vector<int> integers{INT_MIN, -1, 0, 3, 100, 1000, INT_MAX};
    // Padding, quotes, the characters that mark comments and sections, bytes that are not valid
    // UTF-8 and an inner tab. Line breaks are left out because they are saved as blanks and would
    // not compare equal.
    const std::vector<std::string> texts{"",           " blanks around ", "\"quoted\"", "'",
                                         "Ёлка; #=[]", "\xFF\xFE",        "a\tb"};
    for (const SettingSpec& spec : settingTable()) {
        // A fresh file for each row. For R and left the first write replaces a line; for the other
        // keys it has to add one.
        IniFile file = IniFile::parse("[sys]\nR=old\n[SCR]\nleft=1\n");
        const std::string name = table.nameOf(spec.key);
        // Adds the key's name to any failure in the loops below, which otherwise show only the
        // value.
        SCOPED_TRACE(name);
        switch (spec.type) {
            case SettingType::Integer:
                for (int value : integers) {
                    table.writeInteger(file, spec.key, value);
                    // The expectation comes from the table itself, so this test proves that
                    // writing, reading and limiting agree. The actual bounds are pinned in
                    // LimitsHoldAtTheirEdges.
                    const int expected = table.limited(spec.key, value);
                    EXPECT_EQ(table.readInteger(file, spec.key), expected) << value;
                    // Reads past the table, which would hide a stored value outside the limits by
                    // correcting it. The default has its lowest bit flipped, 50 giving 51, so it
                    // always differs from the expected value and a missing line cannot pass.
                    EXPECT_EQ(file.readInteger(spec.section, name, expected ^ 1), expected);
                }
                break;
            case SettingType::Boolean:
                for (bool value : {false, true}) {
                    table.writeBoolean(file, spec.key, value);
                    EXPECT_EQ(table.readBoolean(file, spec.key), value);
                }
                break;
            case SettingType::Text:
                for (const std::string& value : texts) {
                    table.writeText(file, spec.key, value);
                    // The expected text is the one given, as texts have no limits to be held to.
                    // An empty one must come back empty and not as the default.
                    EXPECT_EQ(table.readText(file, spec.key), value);
                }
                break;
        }
    }
}

TEST(SettingsTable, LimitsHoldAtTheirEdges) {
    const SettingsTable table(kContext);
    // Each inner pair is the value given and the value held. Opacity runs from 50 to 255 and the
    // cut limit from 4 to 9, with the nearest bound taken outside. The name source turns anything
    // outside 0 to 2 into -1. The window width has a lower bound only, and a colour passes through
    // whole, negative numbers included.
    const std::pair<SettingKey, std::vector<std::pair<int, int>>> cases[] = {
        {SettingKey::Opacity, {{INT_MIN, 50}, {49, 50}, {50, 50}, {255, 255}, {256, 255}}},
        {SettingKey::CutLimit, {{3, 4}, {4, 4}, {9, 9}, {10, 9}, {INT_MAX, 9}}},
        {SettingKey::NameSource, {{-1, -1}, {0, 0}, {2, 2}, {3, -1}, {INT_MIN, -1}}},
        {SettingKey::WindowWidth, {{439, 440}, {440, 440}, {INT_MAX, INT_MAX}}},
        {SettingKey::AlbumColour, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}},
    };
    for (const auto& [key, values] : cases) {
        for (const auto& [given, held] : values)
            EXPECT_EQ(table.limited(key, given), held) << table.nameOf(key) << " " << given;
    }
}

// Each function of another type than the key's throws and leaves the file as it was.
TEST(SettingsTable, UseAsAnotherTypeThrows) {
    const SettingsTable table(kContext);
    // One line of each type, with values inside the limits that differ from what the calls below
    // try to write, so a write that slipped through would change the text.
    const std::string text = "[sys]\nAlpha=100\nnum=0\nR=x\n";
    IniFile file = IniFile::parse(text);
    for (const SettingSpec& spec : settingTable()) {
        SCOPED_TRACE(table.nameOf(spec.key));
        const SettingKey key = spec.key;
        // A key has one type, so two of these three blocks run for it. The limits belong to
        // integers, which is why limited is tested in this block.
        if (spec.type != SettingType::Integer) {
            EXPECT_THROW(table.readInteger(file, key), std::logic_error);
            EXPECT_THROW(table.writeInteger(file, key, 1), std::logic_error);
            EXPECT_THROW(table.limited(key, 1), std::logic_error);
        }
        if (spec.type != SettingType::Boolean) {
            EXPECT_THROW(table.readBoolean(file, key), std::logic_error);
            EXPECT_THROW(table.writeBoolean(file, key, true), std::logic_error);
        }
        if (spec.type != SettingType::Text) {
            EXPECT_THROW(table.readText(file, key), std::logic_error);
            // The text "1" would also read as a number or a flag, so only the check of the key's
            // type can be what throws.
            EXPECT_THROW(table.writeText(file, key, "1"), std::logic_error);
        }
    }
    // Compared once at the end: the type has to be checked before a line is touched, for every key
    // and function tried above.
    EXPECT_EQ(file.text(), text);
}

// A greeting key without a name would be written as "=0", a line that never
// reads back, and one more of them would be added by every save.
TEST(SettingsTable, GreetingWithoutANameThrows) {
    // Made without a context, so the greeting key has no name here.
    const SettingsTable table;
    IniFile file;
    EXPECT_THROW(table.writeBoolean(file, SettingKey::GreetingPending, false), std::logic_error);
    // Not even the section header may have been added by the time it throws.
    EXPECT_EQ(file.text(), "");
    // The missing name affects the greeting key alone; another key still gives its default from an
    // empty file.
    EXPECT_EQ(table.readText(file, SettingKey::Writer), "auto");
}

}  // namespace
}  // namespace sorvanto
