// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "catalogue/catalogueline.h"
#include "view/listcommands.h"

namespace sorvanto {
namespace {

// Checks that rereadRows gives the chosen track lines new names, reports the rows it replaced and
// leaves naming.rereadTarget at -1, even when an exception ends it early. One test takes names
// from the file names, the other from a tag reader passed to TrackNaming.
const std::string mark(trackMark);

class RereadRows : public testing::Test {
protected:
    // Runs before each test; the row numbers used below are positions in this order, 0 to 5.
    void SetUp() override {
        for (const char* l : {"\tAlbum", "", "  greeting"}) list.append(l);
        list.append("old one" + mark + "/m/Album/01_One.mp3");
        list.append(mark + "/m/Album/02_Two.mp3");  // empty name
        list.append("old three" + mark + "/m/Album/03_Three.mp3");
    }
    CatalogueList list;
};

TEST_F(RereadRows, OnlyTrackLinesWithANameAreReplaced) {
    TrackNaming naming(list);
    // Row 99 lies past the six lines and must be skipped without an error.
    const std::vector<std::size_t> rows{0, 1, 2, 3, 4, 5, 99};
    const std::vector<std::size_t> replaced = rereadRows(naming, list, rows);
    EXPECT_EQ(replaced, (std::vector<std::size_t>{3, 5}));
    EXPECT_EQ(list.lines(),
              (std::vector<std::string>{
                  "\tAlbum", "", "  greeting", "01 One" + mark + "/m/Album/01_One.mp3",
                  mark + "/m/Album/02_Two.mp3", "03 Three" + mark + "/m/Album/03_Three.mp3"}));
    EXPECT_EQ(naming.rereadTarget, -1);
}

TEST_F(RereadRows, TargetIsResetWhenNamingFailsPartWay) {
    // Captured by reference, so it is declared before naming and outlives the reader.
    int calls = 0;
    TrackNaming naming(list, [&](const std::string&, TagReadMode, Id3Tag& tag) {
        if (++calls == 2) throw std::runtime_error("unreadable");
        tag.title = "Tagged";
        return true;
    });
    naming.options.source = NameSource::Id3v1;
    // Without the artist the new name is the title alone, "Tagged".
    naming.options.artist = false;
    const std::vector<std::size_t> rows{3, 5};
    EXPECT_THROW(rereadRows(naming, list, rows), std::runtime_error);
    EXPECT_EQ(naming.rereadTarget, -1);
    EXPECT_EQ(list.at(3), "Tagged" + mark + "/m/Album/01_One.mp3");  // done before the failure
    EXPECT_EQ(list.at(5), "old three" + mark + "/m/Album/03_Three.mp3");
}

}  // namespace
}  // namespace sorvanto
