// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "catalogue/catalogueline.h"
#include "catalogue/fileaccess.h"
#include "catalogue/folderscan.h"
#include "catalogue/tagreader.h"
#include "catalogue/tracknaming.h"
#include "hostiletree.h"
#include "id3bytes.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// A folder in memory where the system has one: the tree's 15,000 files cost
// seconds to make and remove on a busy disk.
std::unique_ptr<test::TempDir> treeFolder() {
    if (::access("/dev/shm", W_OK) == 0) return std::make_unique<test::TempDir>("/dev/shm");
    return std::make_unique<test::TempDir>();
}

// The tree is built once (ten thousand files and five thousand levels) and
// scanned from file names and from tags.
// Each scan goes in order or reads ahead of itself (every read on a pool
// thread, as on slow storage): the catalogue must not tell them apart.
struct HostileScan {
    NameSource source;
    unsigned readsInFlight;
};

class HostileCollection : public testing::TestWithParam<HostileScan> {
protected:
    static void SetUpTestSuite() {
        dir_ = treeFolder();
        lister_ = std::make_unique<test::ShiftingLister>();
        tree_ = std::make_unique<test::HostileTree>(dir_->path(), *lister_);
    }
    static void TearDownTestSuite() {
        tree_.reset();
        lister_.reset();
        dir_.reset();
    }

    void SetUp() override {
        tree_->resetChanging();
        naming_.options.source = GetParam().source;
        FolderScan walk(*lister_, list_, [&](const std::string& p) { naming_.writeTrackLine(p); });
        walk.setReadAhead(
            {GetParam().readsInFlight, std::chrono::microseconds(0)},
            [&](const std::string& p) { return naming_.prepareTrackLine(p, naming_.options); });
        ASSERT_TRUE(walk.scan(tree_->root));
        ASSERT_EQ(walk.readAheadUsed(), GetParam().readsInFlight > 1);
    }

    const std::map<std::string, std::string>& expectedNames() const {
        return GetParam().source == NameSource::FileName ? tree_->byFileName : tree_->byTag;
    }

    static std::unique_ptr<test::TempDir> dir_;
    static std::unique_ptr<test::ShiftingLister> lister_;
    static std::unique_ptr<test::HostileTree> tree_;
    CatalogueList list_;
    TrackNaming naming_{list_};
};

std::unique_ptr<test::TempDir> HostileCollection::dir_;
std::unique_ptr<test::ShiftingLister> HostileCollection::lister_;
std::unique_ptr<test::HostileTree> HostileCollection::tree_;

TEST_P(HostileCollection, EveryLineKeepsItsKindItsNameAndItsPlace) {
    std::multiset<std::string> albums;
    std::multiset<std::string> paths;
    for (const std::string& line : list_.lines()) {
        const LineKind kind = lineKind(line);
        ASSERT_NE(kind, LineKind::Other) << line;
        if (kind == LineKind::Album) {
            albums.insert(line);
            continue;
        }
        const std::string path(pathPart(line));
        paths.insert(path);
        const auto expected = expectedNames().find(path);
        ASSERT_NE(expected, expectedNames().end()) << "no such track: " << path;
        EXPECT_EQ(namePart(line), expected->second) << path;
    }
    EXPECT_EQ(albums, tree_->albums);
    // Each file once, under the path it was made with.
    EXPECT_EQ(paths, std::multiset<std::string>(tree_->tracks.begin(), tree_->tracks.end()));

    // The deep tree whole, in depth-first order.
    const std::vector<std::string>& lines = list_.lines();
    const auto top = std::find(lines.begin(), lines.end(), "\tdeep");
    ASSERT_NE(top, lines.end());
    const auto levels = static_cast<std::size_t>(test::HostileTree::kDeep);
    ASSERT_GT(static_cast<std::size_t>(lines.end() - top), levels + 1);
    for (std::size_t i = 1; i <= levels; ++i) ASSERT_EQ(top[i], "\td") << i;
    EXPECT_EQ(pathPart(top[levels + 1]), tree_->deepTrack);
}

// A re-read finds every file at the path in its line: the line stays as the
// scan wrote it, and the paths that open as regular files are exactly those
// of the files that are still there as regular files.
TEST_P(HostileCollection, EveryPathNamesItsFileExactly) {
    const std::vector<std::string> scanned = list_.lines();
    std::set<std::string> unopenable;
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        if (lineKind(scanned[i]) != LineKind::Track) continue;
        const std::string path(pathPart(scanned[i]));
        naming_.rereadTarget = static_cast<int>(i);
        naming_.writeTrackLine(path);
        ASSERT_EQ(list_.at(i), scanned[i]);
        const int fd = openRegularFile(path);
        if (fd < 0) unopenable.insert(path);
        closeFile(fd);
    }
    EXPECT_EQ(unopenable, tree_->unopenable);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HostileCollection,
    testing::Values(HostileScan{NameSource::FileName, 1}, HostileScan{NameSource::Id3v2, 1},
                    HostileScan{NameSource::FileName, 8}, HostileScan{NameSource::Id3v2, 8}),
    [](const testing::TestParamInfo<HostileScan>& info) {
        return std::string(info.param.source == NameSource::FileName ? "FromFileNames"
                                                                     : "FromTags") +
               (info.param.readsInFlight > 1 ? "ReadingAhead" : "");
    });

// A file cut short or grown after it was opened, while its tag is read:
// whatever comes out was in the tag, never more.
TEST(HostileFile, ATagReadWhileTheFileChangesGivesNoInventedText) {
    test::TempDir dir;
    const std::string tag = test::v2Tag(3, 0,
                                        std::string("TIT2\0\0\0\x0B\0\0\0Long title", 21) +
                                            std::string("TPE1\0\0\0\x07\0\0\0Artist", 17)) +
                            test::audio() + test::v1Block("Old v1", "Old");
    for (const off_t size : {0, 5, 10, 25, 40, 200, static_cast<int>(tag.size()) - 1, 100000}) {
        const std::string path = dir.write("f.mp3", tag);
        std::uint64_t opened = 0;
        const int fd = openRegularFile(path, &opened);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::truncate(path.c_str(), size), 0);
        FileByteSource source(fd, opened);
        Id3Tag read;
        readTagFrom(source, TagReadMode::Id3v2ThenId3v1, read);
        closeFile(fd);
        EXPECT_TRUE(std::string("Long title").starts_with(read.title)) << size << read.title;
        EXPECT_TRUE(std::string("Artist").starts_with(read.artist)) << size << read.artist;
        if (size >= static_cast<off_t>(tag.size())) {
            EXPECT_EQ(read.title, "Long title");
        }
    }
}

}  // namespace
}  // namespace sorvanto
