// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "catalogue/catalogueline.h"
#include "view/listfinder.h"

namespace sorvanto {
namespace {

// Checks whether LineMatcher finds a search text in a stored line, looking at names alone or at
// names and paths. Each case builds its own matcher from text and scope and applies it to one
// line, so no state passes between cases. The table pairs texts that must be found whatever their
// case or the line's encoding with texts that must not, such as ones touching the marker or an
// album's TAB.
const std::string mark(trackMark);

struct MatchCase {
    const char* what;
    // Raw bytes, unlike the QString searched for, so a case can hold a line that is not UTF-8.
    std::string line;
    QString text;
    FindScope scope;
    bool found;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.what;
}

class LineMatching : public testing::TestWithParam<MatchCase> {};

TEST_P(LineMatching, FindsTheTextWhereTheListShowsIt) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(LineMatcher(c.text, c.scope).matches(c.line), c.found);
}

// "song" occurs only in the name and "hits" only in the path, so a hit shows which part was
// searched. "summer" is in both and could not tell the scopes apart.
const std::string kTrack = "Summer Song" + mark + "/Music/Hits/summer.mp3";

// Tests are named by their index, which lets the descriptions hold blanks and apostrophes; a case
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineMatching,
    testing::Values(
        MatchCase{"a track's name", kTrack, QStringLiteral("song"), FindScope::Names, true},
        MatchCase{"not its path", kTrack, QStringLiteral("hits"), FindScope::Names, false},
        MatchCase{"its path when asked", kTrack, QStringLiteral("HITS/"), FindScope::NamesAndPaths,
                  true},
        // Name and path are apart: no match reaches over the marker.
        MatchCase{"nothing across the marker", kTrack, QStringLiteral("song /"),
                  FindScope::NamesAndPaths, false},
        MatchCase{"nor in the marker's blanks", kTrack, QStringLiteral("g  "),
                  FindScope::NamesAndPaths, false},
        MatchCase{"an album's name", "\tBest Of", QStringLiteral("best"), FindScope::Names, true},
        MatchCase{"not the album's TAB", "\tBest Of", QStringLiteral("\tbest"), FindScope::Names,
                  false},
        MatchCase{"other text", "  greeting: hello", QStringLiteral("HELLO"), FindScope::Names,
                  true},
        MatchCase{"Cyrillic in any case", "Прощальная ПЕСНЯ" + mark + "/m/a.mp3",
                  QStringLiteral("песня"), FindScope::Names, true},
        MatchCase{"a name stored in Windows-1251", "\xCF\xE5\xF1\xED\xFF" + mark + "/m/a.mp3",
                  QStringLiteral("ПЕСНЯ"), FindScope::Names, true},
        MatchCase{"Е finds Ё", "Ёлка" + mark + "/m/a.mp3", QStringLiteral("елк"), FindScope::Names,
                  true},
        MatchCase{"Ё finds Е", "\tЕлки", QStringLiteral("ЁЛКИ"), FindScope::Names, true},
        MatchCase{"other scripts too", "\tÉté", QStringLiteral("ÉTÉ"), FindScope::Names, true},
        MatchCase{"the empty text finds nothing", kTrack, QString(), FindScope::NamesAndPaths,
                  false},
        MatchCase{"a longer text than the name", "\tAb", QStringLiteral("abc"), FindScope::Names,
                  false}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace sorvanto
