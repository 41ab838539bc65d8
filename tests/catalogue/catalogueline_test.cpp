// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogueline.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/cataloguelist.h"
#include "catalogue/plaintext.h"

namespace sorvanto {
namespace {

// Checks the text form of catalogue lines and the list that holds them. A name and a path are
// joined into a track line around a marker, or a folder name becomes an album line behind a tab,
// and the splitters take such lines apart again. The list tests then store, remove and sort lines,
// and the last ones turn a whole list into plain text. The marker is kept here as a std::string so
// that + can join it to literals.
const std::string kMark(trackMark);

TEST(CatalogueLine, KindsAndSplitters) {
    EXPECT_EQ(trackMark.size(), 20u);
    EXPECT_EQ(lineKind("\tRock"), LineKind::Album);
    // The leading tab decides before the marker is looked for.
    EXPECT_EQ(lineKind("\tOdd" + kMark + "x"), LineKind::Album);
    EXPECT_EQ(lineKind("Song" + kMark + "/a/Song.mp3"), LineKind::Track);
    EXPECT_EQ(lineKind(kMark + "/a/.mp3"), LineKind::Track);
    EXPECT_EQ(lineKind(""), LineKind::Other);
    EXPECT_EQ(lineKind("  Начните работу"), LineKind::Other);

    // A name ending in blanks still splits at the marker that follows it.
    const std::string line = "Song  " + kMark + "/a/b|c.mp3";
    EXPECT_EQ(namePart(line), "Song  ");
    // Only the marker splits: the pipe inside the path stays part of it.
    EXPECT_EQ(pathPart(line), "/a/b|c.mp3");
    EXPECT_EQ(namePart("no marker"), "no marker");
    EXPECT_EQ(pathPart("no marker"), "");
    EXPECT_EQ(lastPathComponent("/a/b/c.mp3"), "c.mp3");
    EXPECT_EQ(lastPathComponent("c.mp3"), "c.mp3");
    EXPECT_EQ(lastPathComponent("/a/"), "");
    EXPECT_EQ(lastPathComponent(""), "");
    EXPECT_EQ(lastPathComponent("/"), "");
}

// Names are looked at eight bytes at a time: what must change is changed
// wherever it stands, and UTF-8 is never taken for a control character.
TEST(CatalogueLine, ShownNamesLoseControlCharactersAndTheMarkerAnywhere) {
    // With a pipe behind them these blanks make 20 bytes, the length of the marker.
    const std::string blanks(19, ' ');
    struct Case {
        std::string name;
        std::string shown;
    };
    // The odd bytes sit at the edges of the eight-byte steps: \x01 is byte 16, the last of the
    // second step, the tab is byte 8, and "Seven\n" is shorter than one step. In the "x" case only
    // the pipe after the 19 blanks becomes "!", while the lone pipes of "a|b|c" stay.
    for (const Case& c : {
             Case{"Plain name of some length", "Plain name of some length"},
             Case{"Группа крови – Кино", "Группа крови – Кино"},
             Case{"\x7F", " "},
             Case{"Sixteen bytes..\x01", "Sixteen bytes.. "},
             Case{"Seven\n", "Seven "},
             Case{"Eight b\t and more", "Eight b  and more"},
             Case{"Nine byte\x7F"
                  "rest of it",
                  "Nine byte rest of it"},
             Case{"a|b|c and more pipes here", "a|b|c and more pipes here"},
             Case{"x" + blanks + "|y", "x" + blanks + "!y"},
             Case{"Тишина" + blanks + "|\x1F", "Тишина" + blanks + "! "},
             // Bytes of 0x80 and above (high halves of UTF-8) stay as they are.
             Case{"\x80\x9F\xA0\xFF\xC2\x85\xE2\x80\x8B", "\x80\x9F\xA0\xFF\xC2\x85\xE2\x80\x8B"},
         }) {
        EXPECT_EQ(safeShownName(c.name), c.shown) << c.name;
        // The path goes in unchanged, since it must still name the file; only the name is altered.
        EXPECT_EQ(trackLine(c.name, "/m/a.mp3"), c.shown + kMark + "/m/a.mp3") << c.name;
        EXPECT_EQ(albumLine(c.name), "\t" + c.shown) << c.name;
    }
}

TEST(CatalogueLine, AlbumLinesKeepTheirKindWhateverTheFolderIsCalled) {
    EXPECT_EQ(albumLine("Vol.2"), "\tVol.2");
    EXPECT_EQ(albumLine("a\nb"), "\ta b");
    const std::string sneaky = albumLine(std::string(19, ' ') + "|x.mp3");
    // Had the pipe survived, this album line would hold a marker and could be split like a track.
    EXPECT_EQ(markPosition(sneaky), std::string::npos);
}

TEST(CatalogueList, LinesStopAtANul) {
    CatalogueList list;
    // The explicit length keeps the NUL in the string; built from the pointer alone it would
    // already end at "Ti". The marker and path after the NUL are dropped with the rest.
    list.append(std::string("Ti\0tle", 6) + kMark + "/x.mp3");
    list.append("second");
    list.put(1, std::string("a\0b", 3));
    // A row past the end neither grows the list nor changes it.
    list.put(7, "ignored");
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(list.at(0), "Ti");
    EXPECT_EQ(list.at(1), "a");
}

TEST(CatalogueList, RemoveRows) {
    const std::vector<std::string> start{"a", "b", "c", "d", "e"};
    struct Case {
        std::vector<std::size_t> rows;
        std::vector<std::string> left;
    };
    for (const Case& c : {Case{{}, start}, Case{{0, 2, 4}, {"b", "d"}}, Case{{0, 1, 2, 3, 4}, {}},
                          Case{{4}, {"a", "b", "c", "d"}}}) {
        CatalogueList list;
        for (const auto& s : start) list.append(s);
        // Row numbers mean the list as it was before the call. Removing 0, 2 and 4 one by one from
        // the front, with the rows moving up, would leave b, c and e instead of b and d.
        list.removeRows(c.rows);
        EXPECT_EQ(list.lines(), c.left);
    }
}

TEST(CatalogueList, SortIgnoresCaseAndKeepsEqualLinesInOrder) {
    CatalogueList list;
    for (const char* s :
         {"beta", "\tAlbum", "Alpha", "alpha", "ёж", "Яблоко", "елка", "Ель", "ALPHA"})
        list.append(s);
    // Alpha, alpha and ALPHA compare equal and keep the order they were added in. By code point ё
    // comes after я, so "ёж" would end up last if it were not treated as "еж".
    list.sortLines(LineOrder::Plain);
    // Ё sorts with Е.
    const std::vector<std::string> expected{"\tAlbum", "Alpha", "alpha", "ALPHA", "beta",
                                            "ёж",      "елка",  "Ель",   "Яблоко"};
    EXPECT_EQ(list.lines(), expected);
}

TEST(PlainText, OneAlbumOneTrack) {
    CatalogueList list;
    list.append("\tRock");
    list.append("A" + kMark + "/cd/A.mp3");
    // The album line is copied whole; the track keeps its name and one blank, without the path.
    EXPECT_EQ(textCopyOf(list), "\tRock\r\nA \r\n");
}

TEST(PlainText, LinesWithoutMarkerAreEmpty) {
    CatalogueList list;
    list.append("");
    list.append("  greeting");
    list.append(kMark + "/cd/.mp3");
    // A track with an empty name still gives its blank, which tells it from the two lines without
    // a marker.
    EXPECT_EQ(textCopyOf(list), "\r\n\r\n \r\n");
    EXPECT_EQ(textCopyOf(CatalogueList{}), "");
}

}  // namespace
}  // namespace sorvanto
