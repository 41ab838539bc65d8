// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogueline.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/cataloguelist.h"
#include "catalogue/plaintext.h"

namespace sorvanto {
namespace {

const std::string kMark(trackMark);

TEST(CatalogueLine, KindsAndSplitters) {
    EXPECT_EQ(trackMark.size(), 20u);
    EXPECT_EQ(lineKind("\tRock"), LineKind::Album);
    EXPECT_EQ(lineKind("\tOdd" + kMark + "x"), LineKind::Album);
    EXPECT_EQ(lineKind("Song" + kMark + "/a/Song.mp3"), LineKind::Track);
    EXPECT_EQ(lineKind(kMark + "/a/.mp3"), LineKind::Track);
    EXPECT_EQ(lineKind(""), LineKind::Other);
    EXPECT_EQ(lineKind("  Начните работу"), LineKind::Other);

    // A name ending in blanks still splits at the marker that follows it.
    const std::string line = "Song  " + kMark + "/a/b|c.mp3";
    EXPECT_EQ(namePart(line), "Song  ");
    EXPECT_EQ(pathPart(line), "/a/b|c.mp3");
    EXPECT_EQ(namePart("no marker"), "no marker");
    EXPECT_EQ(pathPart("no marker"), "");
    EXPECT_EQ(lastPathComponent("/a/b/c.mp3"), "c.mp3");
    EXPECT_EQ(lastPathComponent("c.mp3"), "c.mp3");
}

TEST(CatalogueLine, AlbumLinesKeepTheirKindWhateverTheFolderIsCalled) {
    EXPECT_EQ(albumLine("Vol.2"), "\tVol.2");
    EXPECT_EQ(albumLine("a\nb"), "\ta b");
    const std::string sneaky = albumLine(std::string(19, ' ') + "|x.mp3");
    EXPECT_EQ(markPosition(sneaky), std::string::npos);
}

TEST(CatalogueList, LinesStopAtANul) {
    CatalogueList list;
    list.append(std::string("Ti\0tle", 6) + kMark + "/x.mp3");
    list.append("second");
    list.put(1, std::string("a\0b", 3));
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
        list.removeRows(c.rows);
        EXPECT_EQ(list.lines(), c.left);
    }
}

TEST(CatalogueList, SortIgnoresCaseAndKeepsEqualLinesInOrder) {
    CatalogueList list;
    for (const char* s :
         {"beta", "\tAlbum", "Alpha", "alpha", "ёж", "Яблоко", "елка", "Ель", "ALPHA"})
        list.append(s);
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
    EXPECT_EQ(textCopyOf(list), "\tRock\r\nA \r\n");
}

TEST(PlainText, LinesWithoutMarkerAreEmpty) {
    CatalogueList list;
    list.append("");
    list.append("  greeting");
    list.append(kMark + "/cd/.mp3");
    EXPECT_EQ(textCopyOf(list), "\r\n\r\n \r\n");
    EXPECT_EQ(textCopyOf(CatalogueList{}), "");
}

}  // namespace
}  // namespace sorvanto
