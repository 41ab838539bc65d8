// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/lineediting.h"

#include <gtest/gtest.h>

namespace sorvanto {
namespace {

// Checks in tables how a catalogue line is taken apart for editing and put together again, and
// which name the status bar gets from it. Each EditCase runs openLine, then hands the resulting
// LineEdit and the typed text to committedLine, so the second step works on what the first one
// really produced. hintName is checked on its own, straight from a line. The cases share only
// constants, so their order does not matter.
const std::string mark(trackMark);
const std::string path = "/music/Best of/01 - Song.mp3";

struct EditCase {
    // Becomes part of the GoogleTest name through the lambda below, so it must be unique in its
    // table and free of blanks and punctuation.
    const char* name;
    std::string line;
    LineKind kind;
    std::string shown;
    // Compared with edit.path: the path behind the marker for a track, empty for the other kinds.
    std::string tail;
    std::string typed;
    std::optional<std::string> stored;  // nullopt: refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class LineEditing : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, OpensAndCommits) {
    const EditCase& c = GetParam();
    const LineEdit edit = openLine(c.line);
    EXPECT_EQ(edit.kind, c.kind);
    EXPECT_EQ(edit.shown, c.shown);
    EXPECT_EQ(edit.path, c.tail);
    // Comparing optionals keeps a refusal (nullopt) distinct from a commit that yields an empty
    // string.
    EXPECT_EQ(committedLine(edit, c.typed), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineEditing,
    testing::Values(
        // An album name is shown as stored and trimmed on commit only.
        EditCase{"AlbumBlanksKeptInBox", "\t  Best of  ", LineKind::Album, "  Best of  ", "",
                 "  Best of  ", "\tBest of"},
        EditCase{"AlbumRenamed", "\tOld", LineKind::Album, "Old", "", "Новое", "\tНовое"},
        EditCase{"TrackKeepsMarkerAndPath", "01 - Song  " + mark + path, LineKind::Track,
                 "01 - Song", path, " Song\t", "Song" + mark + path},
        EditCase{"TrackWithEmptyName", mark + path, LineKind::Track, "", path, "X",
                 "X" + mark + path},
        EditCase{"TrackBlanksOnlyRefused", "A" + mark + path, LineKind::Track, "A", path,
                 " \t \x01", std::nullopt},
        EditCase{"AlbumEmptyRefused", "\tA", LineKind::Album, "A", "", "", std::nullopt},
        // A typed name cannot hold the marker: the path would move behind it.
        EditCase{"TypedMarkerCannotMoveThePath", "A" + mark + path, LineKind::Track, "A", path,
                 "B" + mark + "C", "B" + std::string(19, ' ') + "!C" + mark + path},
        EditCase{"TypedTabInsideBecomesBlank", "\tA", LineKind::Album, "A", "", "x\ty", "\tx y"},
        // Lines that are neither album nor track stay plain text.
        EditCase{"EmptyLine", "", LineKind::Other, "", "", "Заметка", "Заметка"},
        EditCase{"GreetingLine", "  Начните работу ", LineKind::Other, "Начните работу", "",
                 " Итак ", "Итак"},
        EditCase{"GreetingBlanksOnlyRefused", "  Начните", LineKind::Other, "Начните", "", "  ",
                 std::nullopt}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

struct HintCase {
    const char* name;
    std::string line;
    // For a track this comes from the path, not the stored name: "Song" with path gives "01 -
    // Song", without directory and extension. A path as short as "ab" gives an empty hint. Album
    // and other lines give their own text, trimmed at both ends.
    std::string hint;
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintNames : public testing::TestWithParam<HintCase> {};

TEST_P(HintNames, NameForTheStatusBar) {
    EXPECT_EQ(hintName(GetParam().line), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HintNames,
    testing::Values(HintCase{"TrackFileNameWithoutExtension", "Song" + mark + path, "01 - Song"},
                    HintCase{"FirstMarkerSplits", "A" + mark + "B" + mark + "/x/y.MP3", "y"},
                    HintCase{"DoubledSlash", "A" + mark + "/cd//z.mp3", "z"},
                    HintCase{"ShortPath", "A" + mark + "ab", ""},
                    HintCase{"AlbumShowsItsName", "\t  Very long album  ", "Very long album"},
                    HintCase{"GreetingShowsItsText", "  После формирования ",
                             "После формирования"}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvanto
