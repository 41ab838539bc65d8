// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace sorvanto {
namespace {

using namespace std::string_literals;

// Puts malformed and unusual settings texts through IniFile to see that nothing in them is lost.
// Each text is first parsed and given back unchanged, byte for byte. It then receives all the
// writes of a second table, one after another in the same object, and the result is read both
// directly and after parsing it again. The old lines must survive in their order, with new ones
// allowed between them.
struct OddInput {
    const char* name;
    std::string text;
};

void PrintTo(const OddInput& c, std::ostream* os) {
    *os << c.name;
}

// The NUL case needs the s suffix: a plain literal turned into a string would stop at its first
// NUL.
const OddInput kOddInputs[] = {
    {"Empty", ""},
    {"NoLineEnding", "no line ending"},
    {"OnlyLineEndings", "\n\n\n"},
    {"EqualsWithoutKey", "=\n=value\n[s]\n=\n"},
    {"UnterminatedHeader", "[unterminated\nkey=1"},
    {"EmptySectionName", "[]\nk=v\n"},
    {"OnlyByteOrderMark", "\xEF\xBB\xBF"},
    {"ByteOrderMarkCrLf", "\xEF\xBB\xBF[SCR]\r\nleft=5\r\n"},
    {"NulBytes", "[SCR]\0x=1\nk\0=v\0\n\0\0"s},
    {"LoneCarriageReturns", "[s]\rk=v\r"},
    {"MixedEndings", "[s]\r\nk=1\n\r\n\n"},
    {"InvalidUtf8", "\xFF\xFE[s]\n\xC3=\xA9\n"},
    {"OnlyAComment", "  ; only a comment"},
    {"StrayBrackets", "[s]\nk=\"unbalanced\n[t]]\n[[u]\n"},
    {"LongLine", "[s]\nk=" + std::string(5000, 'x') + "\n"},
};

struct Write {
    const char* section;
    const char* key;
    std::string value;
    // What a later read gives, which is not always what was written. Each CR or LF turns into a
    // space, so "a\nb\r\nc" reads "a b  c", and 3000 letters come back as 2047.
    std::string readBack;
};

// Some sections exist in certain inputs and are new to others, so the same write covers both
// adding a key and adding a section.
const Write kWrites[] = {
    {"s", "added", " padded ", " padded "},
    {"unterminated", "second", "'q'", "'q'"},
    {"SCR", "added", "0xFF", "0xFF"},
    {"fresh", "multi", "a\nb\r\nc", "a b  c"},
    {"", "nameless", "v", "v"},
    {"s", "long", std::string(3000, 'y'), std::string(2047, 'y')},
};

// Splits at LF alone, so a CR stays in its line and a change of line ending would be noticed. A
// final LF adds no empty line: "a\n" gives one line, and so does "a".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Takes the first match for each line of part in turn, which is enough to decide whether order is
// kept. Extra lines in whole are passed over, and an empty part always matches.
bool isSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::size_t at = 0;
    for (const std::string& line : whole)
        if (at < part.size() && line == part[at]) ++at;
    return at == part.size();
}

class IniOddInput : public testing::TestWithParam<OddInput> {};

TEST_P(IniOddInput, ParseGivesEveryByteBack) {
    EXPECT_EQ(IniFile::parse(GetParam().text).text(), GetParam().text);
}

// After writes, the text parses to the same keys and values and to the same
// text again, and every line that was there before is still there in order.
TEST_P(IniOddInput, WrittenTextParsesToTheSameKeys) {
    IniFile file = IniFile::parse(GetParam().text);
    for (const Write& w : kWrites) file.writeString(w.section, w.key, w.value);
    const IniFile reparsed = IniFile::parse(file.text());
    EXPECT_EQ(reparsed.text(), file.text());
    for (const Write& w : kWrites) {
        EXPECT_EQ(file.readValue(w.section, w.key), w.readBack) << w.section << "/" << w.key;
        EXPECT_EQ(reparsed.readValue(w.section, w.key), w.readBack) << w.section << "/" << w.key;
    }
    // An input without a final line ending is the hard case: its last line must not run together
    // with the first line added.
    EXPECT_TRUE(isSubsequence(splitLines(GetParam().text), splitLines(file.text()))) << file.text();
}

INSTANTIATE_TEST_SUITE_P(Inputs, IniOddInput, testing::ValuesIn(kOddInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvanto
