// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

namespace sorvanto {
namespace {

// Checks how writes edit the text that IniFile holds, entirely in memory. A table case parses a
// starting text, runs its writes and compares the whole resulting text, so a change to an
// untouched line fails as surely as a wrong value. Two longer tests follow: one applies a series
// of writes to a hand-edited file, the other reads values back both from the edited object and
// from a new parse of its text. Expected texts are exact down to blanks and line endings, so a
// change in where new lines go shows up here.
struct WriteCase {
    const char* what;
    std::string before;
    // A function and not a single key and value, so that one case can make several writes whose
    // order matters.
    std::function<void(IniFile&)> write;
    std::string after;
};

// Without this GoogleTest would print the bytes of the struct, which say nothing about the case.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.what;
}

class IniWrite : public testing::TestWithParam<WriteCase> {};

// The write runs on the parsed object itself, so whatever parsing keeps of the old layout is what
// the result can show.
TEST_P(IniWrite, ChangesOnlyWhatIsWritten) {
    const WriteCase& c = GetParam();
    IniFile file = IniFile::parse(c.before);
    c.write(file);
    EXPECT_EQ(file.text(), c.after) << c.what;
}

// In the first case the line "  Left = 5 ; old" becomes "  Left = 7": indentation, spelling and
// the blanks around '=' stay, while everything after them goes, the "; old" included. A key that
// exists is changed where it stands, even in a later part of its section; a new key joins the
// first part, after its last key.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniWrite,
    testing::Values(
        WriteCase{
            "replace in place keeping spelling and spacing", "[SCR]\n  Left = 5 ; old\ntop=1\n",
            [](IniFile& f) { f.writeInteger("scr", "LEFT", 7); }, "[SCR]\n  Left = 7\ntop=1\n"},
        WriteCase{"replace the first of duplicate keys", "[s]\nk=1\nk=2\n",
                  [](IniFile& f) { f.writeString("s", "k", "9"); }, "[s]\nk=9\nk=2\n"},
        WriteCase{"replace in a later part of a duplicate section", "[s]\na=1\n[t]\n[s]\nk=2\n",
                  [](IniFile& f) { f.writeString("s", "k", "3"); }, "[s]\na=1\n[t]\n[s]\nk=3\n"},
        WriteCase{"new key goes to the first part of a duplicate section",
                  "[s]\na=1\n[t]\n[s]\nk=2\n", [](IniFile& f) { f.writeString("s", "new", "3"); },
                  "[s]\na=1\nnew=3\n[t]\n[s]\nk=2\n"},
        WriteCase{"new key after the last key, before blank and comment lines",
                  "[SCR]\nleft=1\n\n; about sys\n[sys]\npath=x\n",
                  [](IniFile& f) { f.writeInteger("SCR", "top", 2); },
                  "[SCR]\nleft=1\ntop=2\n\n; about sys\n[sys]\npath=x\n"},
        WriteCase{"new key after a comment between keys", "[s]\na=1\n;note\nb=2\n\n",
                  [](IniFile& f) { f.writeString("s", "c", "3"); },
                  "[s]\na=1\n;note\nb=2\nc=3\n\n"},
        WriteCase{"new key right after a header with no keys", "[SCR]\n\n[sys]\n",
                  [](IniFile& f) { f.writeInteger("SCR", "left", 1); }, "[SCR]\nleft=1\n\n[sys]\n"},
        WriteCase{"last line without ending gets one", "[SCR]\nleft=1",
                  [](IniFile& f) { f.writeInteger("SCR", "top", 2); }, "[SCR]\nleft=1\ntop=2\n"},
        WriteCase{"new section at the end after a blank line", "[SCR]\nleft=1\n",
                  [](IniFile& f) { f.writeString("sys", "path", "/m"); },
                  "[SCR]\nleft=1\n\n[sys]\npath=/m\n"},
        WriteCase{"no second blank line before a new section", "[SCR]\nleft=1\n\n",
                  [](IniFile& f) { f.writeString("sys", "path", "/m"); },
                  "[SCR]\nleft=1\n\n[sys]\npath=/m\n"},
        WriteCase{"new file: sections in the order first written", "",
                  [](IniFile& f) {
                      f.writeInteger("SCR", "left", 100);
                      f.writeString("sys", "path", "/m");
                      // SCR already has a section by now, so top joins it above [sys] and opens no
                      // second one.
                      f.writeInteger("SCR", "top", 100);
                      f.writeBool("sys", "num", false);
                      f.writeInteger("col", "color1", -16777211);
                  },
                  "[SCR]\nleft=100\ntop=100\n\n[sys]\npath=/m\nnum=0\n\n[col]\ncolor1=-16777211\n"},
        WriteCase{"CR LF file stays CR LF", "[SCR]\r\nleft=1\r\n",
                  [](IniFile& f) {
                      f.writeInteger("SCR", "left", 5);
                      f.writeInteger("SCR", "top", 2);
                      // The separating blank line and the new header must take the file's CR LF
                      // too, not just the key line.
                      f.writeString("sys", "path", "/m");
                  },
                  "[SCR]\r\nleft=5\r\ntop=2\r\n\r\n[sys]\r\npath=/m\r\n"},
        WriteCase{"mixed endings: each kept, new lines take the most common", "[s]\r\na=1\nb=2\r\n",
                  [](IniFile& f) { f.writeString("s", "c", "3"); }, "[s]\r\na=1\nb=2\r\nc=3\r\n"},
        WriteCase{"byte-order mark stays first", "\xEF\xBB\xBF[s]\na=1\n",
                  [](IniFile& f) { f.writeString("t", "b", "2"); },
                  "\xEF\xBB\xBF[s]\na=1\n\n[t]\nb=2\n"},
        WriteCase{"integers and booleans", "",
                  [](IniFile& f) {
                      // The magnitude of INT_MIN does not fit an int, so formatting by negating
                      // first would overflow.
                      f.writeInteger("s", "min", INT_MIN);
                      f.writeInteger("s", "zero", 0);
                      f.writeBool("s", "yes", true);
                      f.writeBool("s", "no", false);
                  },
                  "[s]\nmin=-2147483648\nzero=0\nyes=1\nno=0\n"},
        WriteCase{"values that reading would change are quoted", "",
                  [](IniFile& f) {
                      // Reading trims blanks around a bare value; the quotes keep these two.
                      f.writeString("s", "blank", " padded ");
                      // Reading strips one matching pair of quotes. The added outer pair is the
                      // one it removes, which leaves 'q' intact.
                      f.writeString("s", "quoted", "'q'");
                      // A lone opening quote has no partner to be stripped with, so it can stand
                      // bare.
                      f.writeString("s", "half", "\"half");
                      f.writeString("s", "empty", "");
                  },
                  "[s]\nblank=\" padded \"\nquoted=\"'q'\"\nhalf=\"half\nempty=\n"},
        WriteCase{"line breaks in a value become blanks", "",
                  [](IniFile& f) { f.writeString("s", "k", "a\nb\r\nc"); }, "[s]\nk=a b  c\n"},
        WriteCase{"names are trimmed and kept on their line", "",
                  [](IniFile& f) { f.writeString(" s\n2 ", " k ", "v"); }, "[s 2]\nk=v\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in a name, so "CR LF file" turns
        // into "CR_LF_file". Descriptions that differ only in punctuation would clash. The cast
        // matters because isalnum is undefined for negative char values.
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A file edited by hand, with an older version's greeting key and lines this
// program does not know: a save of every key leaves all of those as they were.
TEST(IniWrite, HandWrittenFileKeepsEveryOtherLine) {
    // The text has [SCR] in two parts, a tab before a value, a single-quoted path and a line with
    // no '=', all of which the writes have to work around.
    const std::string before =
        "; my settings\r\n"
        "[SCR]\r\n"
        "Left = 10\r\n"
        "top=\t20\r\n"
        "stray line without equals\r\n"
        "\r\n"
        "# a hash comment\r\n"
        "[Plugins]\r\n"
        "Enabled=yes\r\n"
        "[sys]\r\n"
        "Sorvanto 1.0.9=0\r\n"
        "path='/music/old'\r\n"
        "unknown = \"kept\"  \r\n"
        "[SCR]\r\n"
        "height=300\r\n";
    IniFile file = IniFile::parse(before);
    file.writeInteger("SCR", "left", 11);
    file.writeInteger("SCR", "top", 21);
    // The first [SCR] has no height, so the search must go on to the second part and change the
    // line there.
    file.writeInteger("SCR", "height", 400);
    // Neither part has width. It goes into the first one, after top and ahead of the stray line,
    // because the place is set by the last key.
    file.writeInteger("SCR", "width", 440);
    // The old single quotes go with the old value, as the new one reads back unchanged without
    // any.
    file.writeString("sys", "path", "/music/new");
    // The version is part of the key, so this adds a line at the end of [sys] and leaves the 1.0.9
    // one alone.
    file.writeBool("sys", "Sorvanto 1.1.1", false);
    file.writeInteger("col", "color1", -16777211);
    EXPECT_EQ(file.text(),
              "; my settings\r\n"
              "[SCR]\r\n"
              "Left = 11\r\n"
              "top=\t21\r\n"
              "width=440\r\n"
              "stray line without equals\r\n"
              "\r\n"
              "# a hash comment\r\n"
              "[Plugins]\r\n"
              "Enabled=yes\r\n"
              "[sys]\r\n"
              "Sorvanto 1.0.9=0\r\n"
              "path=/music/new\r\n"
              "unknown = \"kept\"  \r\n"
              "Sorvanto 1.1.1=0\r\n"
              "[SCR]\r\n"
              "height=400\r\n"
              "\r\n"
              "[col]\r\n"
              "color1=-16777211\r\n");
}

TEST(IniWrite, ReadingAfterWritingGivesTheValueBack) {
    IniFile file = IniFile::parse("[s]\nk=\"old\"\n");
    // These are texts that parsing could alter: padding, paired and lone quotes, an empty value, a
    // second '=', something that looks like a number, and non-ASCII letters.
    const std::string values[] = {"plain", " padded ", "'q'", "\"", "", "a=b", "0xFF", "я ж"};
    for (const std::string& value : values) {
        // One key is overwritten time after time, so each value also has to replace whatever
        // quoting the previous one left.
        file.writeString("S", "K", value);
        EXPECT_EQ(file.readString("s", "k", "def"), value);
        // The read above could be answered by the object in memory; parsing the text again proves
        // that the written form carries the value. For "" both must give an empty string and not
        // "def".
        EXPECT_EQ(IniFile::parse(file.text()).readString("s", "k", "def"), value);
    }
    file.writeInteger("s", "n", -16777211);
    EXPECT_EQ(file.readInteger("s", "n", 0), -16777211);
}

}  // namespace
}  // namespace sorvanto
