// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/folderscan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "catalogue/catalogueline.h"
#include "catalogue/tagreader.h"
#include "catalogue/tracknaming.h"
#include "memorylister.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// Checks the walk that turns a folder tree into catalogue lines. A lister supplies the entries of
// each folder, the walk adds an album line for a folder and hands each track's path to a callback,
// and the naming object behind that callback writes the track line into the same list. Real trees
// in a temporary folder exercise the system's own lister, while listings held in memory stand for
// cases that are hard to make on disk. The last tests check the lister and its sort order without
// the walk.
const std::string kMark(trackMark);

// Walks root with the default naming and returns the lines. The result of the walk is not passed
// on, so a root that cannot be opened shows here as an empty list.
std::vector<std::string> scan(const std::string& root, DirectoryLister& lister,
                              int* pumps = nullptr) {
    CatalogueList list;
    TrackNaming naming(list);
    FolderScan walk(
        lister, list, [&](const std::string& p) { naming.writeTrackLine(p); },
        [&] {
            // Counts the calls of the walk's last callback, for a test that asks for them.
            if (pumps) ++*pumps;
        });
    walk.scan(root);
    return list.lines();
}

TEST(FolderScan, RealTreeInNameOrderDepthFirst) {
    test::TempDir dir;
    const std::string r = dir.path();
    dir.write("01 Intro.mp3", "x");
    dir.write("Album B/b.mp3", "x");
    dir.write("Album B/cover.jpg", "x");
    dir.write("album a/Track.MP3", "x");
    dir.write("album a/sub/deep.mp3", "x");
    dir.write(".hidden/x.mp3", "x");
    dir.write("empty.dat", "");
    dir.write("silence.mp3", "");
    dir.write("zz.txt", "x");
    dir.mkdir("nothing here");
    // Points back at the chosen folder; following it would walk the same tree again without end.
    std::filesystem::create_directory_symlink(r, r + "/loop");
    // A link to nothing: its name alone makes it a track, as the file is not opened when names
    // come from file names.
    std::filesystem::create_symlink(r + "/missing", r + "/broken.mp3");

    PosixDirectoryLister lister;
    int pumps = 0;
    // Files and folders are sorted together, without regard to case: "sub" stands before
    // "Track.MP3", and "album a" before "Album B".
    const std::vector<std::string> expected{
        "\t.hidden",
        "x" + kMark + r + "/.hidden/x.mp3",
        "01 Intro" + kMark + r + "/01 Intro.mp3",
        "\talbum a",
        "\tsub",
        "deep" + kMark + r + "/album a/sub/deep.mp3",
        "Track" + kMark + r + "/album a/Track.MP3",
        "\tAlbum B",
        "b" + kMark + r + "/Album B/b.mp3",
        "broken" + kMark + r + "/broken.mp3",
        "\tloop",  // a link back up the tree: listed, not entered
        "\tnothing here",
        "silence" + kMark + r + "/silence.mp3",
    };
    EXPECT_EQ(scan(r, lister, &pumps), expected);
    // The 13 lines above plus cover.jpg, empty.dat and zz.txt, which are visited but give no line.
    EXPECT_EQ(pumps, 16);  // one per entry below the chosen folder
}

// A folder as a file manager or a shell hands it over: with slashes at the
// end, or the root itself. Every track path has one "/" between its parts.
struct SpellingCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* name;
    std::string suffix;  // after the temporary folder's path
};

// GoogleTest finds this by the type of its argument; without it a failing case would be printed as
// raw bytes.
void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

class ChosenFolderSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(ChosenFolderSpelling, JoinsPathsWithOneSlash) {
    test::TempDir dir;
    dir.write("a.mp3", "x");
    dir.write("sub/b.mp3", "x");
    PosixDirectoryLister lister;
    EXPECT_EQ(scan(dir.path() + GetParam().suffix, lister),
              (std::vector<std::string>{"a" + kMark + dir.path() + "/a.mp3", "\tsub",
                                        "b" + kMark + dir.path() + "/sub/b.mp3"}));
}

INSTANTIATE_TEST_SUITE_P(FolderScan, ChosenFolderSpelling,
                         testing::Values(SpellingCase{"AsIs", ""},
                                         SpellingCase{"TrailingSlash", "/"},
                                         SpellingCase{"TwoTrailingSlashes", "//"}),
                         [](const testing::TestParamInfo<SpellingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FolderScan, AFolderThatCannotBeOpenedGivesNothingAndItsReason) {
    test::TempDir dir;
    const std::string file = dir.write("a file", "x");
    PosixDirectoryLister lister;
    CatalogueList list;
    FolderScan walk(lister, list, [](const std::string&) {});
    EXPECT_FALSE(walk.scan(dir.path() + "/no such folder"));
    EXPECT_EQ(walk.openError(), std::errc::no_such_file_or_directory);
    // The same walk is used again, so the reason of the first failure must give way to that of the
    // second.
    EXPECT_FALSE(walk.scan(file));
    EXPECT_EQ(walk.openError(), std::errc::not_a_directory);
    EXPECT_TRUE(list.empty());
    // \xC0 and \xC1 never occur in valid UTF-8: the path must come out byte for byte, neither
    // replaced nor cut.
    EXPECT_EQ(openFailureMessage(dir.path() + "/\xC0\xC1", walk.openError()),
              "cannot open folder \"" + dir.path() +
                  "/\xC0\xC1\": " + std::generic_category().message(ENOTDIR));
}

// Stands for folders the user may not read: CI runs as root, where file
// permissions do not bite.
using FakeLister = test::MemoryLister;

TEST(FolderScan, TheRootFolderJoinsWithOneSlash) {
    FakeLister lister;
    // The first pair is the folder's identity, the second part its entries. Adding "/" to the root
    // without a check would give "//cd" in the paths.
    lister.folders["/"] = {{1, 1}, {{"cd", true}, {"top.mp3", false}}};
    lister.folders["/cd"] = {{1, 2}, {{"song.mp3", false}}};
    EXPECT_EQ(scan("/", lister), (std::vector<std::string>{"\tcd", "song" + kMark + "/cd/song.mp3",
                                                           "top" + kMark + "/top.mp3"}));
}

TEST(FolderScan, UnreadableFolderKeepsItsAlbumLineOnly) {
    FakeLister lister;
    // "Locked" is listed here but has no listing of its own, so opening it fails. The walk must go
    // on to "Open" after it.
    lister.folders["/cd"] = {{1, 1}, {{"Locked", true}, {"Open", true}}};
    lister.folders["/cd/Open"] = {{1, 2}, {{"song.mp3", false}}};
    EXPECT_EQ(
        scan("/cd", lister),
        (std::vector<std::string>{"\tLocked", "\tOpen", "song" + kMark + "/cd/Open/song.mp3"}));
}

TEST(FolderScan, ALoopThroughTheListingIsEnteredOnce) {
    FakeLister lister;
    lister.folders["/cd"] = {{1, 1}, {{"a", true}}};
    lister.folders["/cd/a"] = {{1, 2}, {{"back", true}, {"t.mp3", false}}};
    // The path is new but the identity {1, 1} is that of "/cd", so "back" gets its album line and
    // is not entered. Telling folders apart by path would go round for ever.
    lister.folders["/cd/a/back"] = {{1, 1}, {{"a", true}}};  // the same folder as /cd
    EXPECT_EQ(scan("/cd", lister),
              (std::vector<std::string>{"\ta", "\tback", "t" + kMark + "/cd/a/t.mp3"}));
}

// Builds a chain of nested folders "d" through descriptors, so that its depth
// is not bounded by the length of a path the kernel accepts.
std::string makeDeepChain(const std::string& root, int depth, std::string_view leafBytes) {
    // Each step works relative to the descriptor of the folder above; the growing path is only
    // text for the caller and is never opened here.
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
    std::string path = root;
    for (int i = 0; i < depth; ++i) {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
        // returns a string.
        EXPECT_EQ(::mkdirat(fd, "d", 0755), 0);
        // The child is opened before its parent is closed, as openat needs the parent's
        // descriptor. Closing it at each level keeps the number of open descriptors at two or
        // fewer.
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        path += "/d";
    }
    const int file = ::openat(fd, "deep.mp3", O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(::write(file, leafBytes.data(), leafBytes.size()),
              static_cast<ssize_t>(leafBytes.size()));
    ::close(file);
    ::close(fd);
    return path + "/deep.mp3";
}

// Builds the 128 bytes of an ID3v1 tag: "TAG", then title and artist padded with NULs to 30 bytes
// each, so "Bottom" gets 24. The other 65 bytes stay zero. Neither text may be longer than 30
// bytes, or the unsigned subtraction wraps.
std::string id3v1Block(std::string_view title, std::string_view artist) {
    std::string block = "TAG";
    block += std::string(title).append(30 - title.size(), '\0');
    block += std::string(artist).append(30 - artist.size(), '\0');
    block.append(128 - block.size(), '\0');
    return block;
}

TEST(FolderScan, TreesDeeperThanThePathLimitAreWalkedWhole) {
    test::TempDir dir;
    // 2,200 levels make paths of over 4,400 bytes, beyond what open() takes.
    const std::string leaf = makeDeepChain(dir.path(), 2200, id3v1Block("Bottom", "Deep"));
    PosixDirectoryLister lister;
    CatalogueList list;
    TrackNaming naming(list);
    // Names from tags make the walk open the file itself, so reading must get past the path limit
    // as well as listing.
    naming.options.source = NameSource::Id3v1;
    FolderScan walk(lister, list, [&](const std::string& p) { naming.writeTrackLine(p); });
    ASSERT_TRUE(walk.scan(dir.path()));
    // 2200 album lines and one track. ASSERT, because the rows are read by number below.
    ASSERT_EQ(list.count(), 2201u);
    for (std::size_t i = 0; i < 2200; ++i) ASSERT_EQ(list.at(i), "\td") << i;
    EXPECT_EQ(list.at(2200), "Deep - Bottom" + kMark + leaf);
    Id3Tag tag;
    // The path cut out of the line must still open the file, or a later re-read of the track would
    // fail.
    EXPECT_TRUE(readTag(std::string(pathPart(list.at(2200))), TagReadMode::Id3v1, tag));
    EXPECT_EQ(tag.title, "Bottom");
}

// More entries than the kernel hands out in one piece: none may be lost or
// doubled where one piece ends and the next begins.
TEST(PosixDirectoryLister, ListsALargeFolderWhole) {
    test::TempDir dir;
    std::vector<std::string> names;
    // Made in descending order, so that a listing in order of creation would not pass. Adding
    // 10000 gives every number five digits, which makes text order the same as number order.
    for (int i = 2999; i >= 0; --i) {
        names.push_back("Track " + std::to_string(i + 10000) +
                        " - a name long enough for many reads.mp3");
        dir.write(names.back(), "");
    }
    dir.mkdir("Sub folder");
    names.push_back("Sub folder");
    std::sort(names.begin(), names.end(), entryNameLess);
    PosixDirectoryLister lister;
    Listing listing;
    ASSERT_TRUE(lister.list(dir.path(), listing));
    std::vector<std::string> listed;
    for (const DirEntry& e : listing.entries) {
        listed.push_back(e.name);
        EXPECT_EQ(e.isDirectory, e.name == "Sub folder") << e.name;
    }
    // Comparing the whole sorted lists shows a lost name, a doubled one and a wrong order alike.
    EXPECT_EQ(listed, names);
}

TEST(FolderScan, EntriesSortCaseBlindByUnsignedBytes) {
    std::vector<DirEntry> entries{{"b", false}, {"B", false},  {"a", false}, {"_x", false},
                                  {"Я", false}, {"[z", false}, {"A", false}};
    // Names equal but for case fall back to their bytes: "A" (0x41) goes before "a" (0x61)
    // although it was added last. With signed bytes "Я" would come first.
    sortEntries(entries, LineOrder::Plain);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    // "[" (0x5B) and "_" (0x5F) come before the folded letters; bytes above 127 last.
    EXPECT_EQ(names, (std::vector<std::string>{"[z", "_x", "A", "a", "B", "b", "Я"}));
}

}  // namespace
}  // namespace sorvanto
