// SPDX-License-Identifier: GPL-3.0-or-later
// The walk reading ahead of itself: the same catalogue as a walk in order,
// however the reads finish, and a stop that ends it at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "catalogue/catalogueline.h"
#include "catalogue/folderscan.h"
#include "catalogue/tracknaming.h"
#include "id3bytes.h"
#include "memorylister.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

using namespace std::chrono_literals;

const std::string kMark(trackMark);

using test::MemoryLister;

// A collection of albums: /music/Artist N/Album M/track K.mp3, a cover beside
// the tracks, a folder the listing refuses and a link back up the tree.
MemoryLister collection(int artists, int albums, int tracks) {
    MemoryLister lister;
    std::uint64_t inode = 1;
    Listing& root = lister.folders["/music"];
    root.identity = {1, inode++};
    for (int a = 0; a < artists; ++a) {
        const std::string artist = "Artist " + std::to_string(a);
        root.entries.push_back({artist, true});
        Listing& artistFolder = lister.folders["/music/" + artist];
        artistFolder.identity = {1, inode++};
        artistFolder.entries.push_back({"Locked", true});
        for (int b = 0; b < albums; ++b) {
            const std::string album = "Album " + std::to_string(b);
            artistFolder.entries.push_back({album, true});
            Listing& albumFolder = lister.folders["/music/" + artist + "/" + album];
            albumFolder.identity = {1, inode++};
            albumFolder.entries.push_back({"cover.jpg", false});
            for (int t = 0; t < tracks; ++t)
                albumFolder.entries.push_back({"track " + std::to_string(t) + ".mp3", false});
            albumFolder.entries.push_back({"up", true});
            lister.folders["/music/" + artist + "/" + album + "/up"] = root;
        }
    }
    return lister;
}

// Stands in for the naming: a track line for every .mp3, after a wait as
// long as a read from the storage takes.
struct SlowNaming {
    CatalogueList& list;
    std::chrono::microseconds wait{0};
    std::atomic<int> reads{0};

    std::function<void()> prepare(const std::string& path) { return prepare(path, wait); }
    std::function<void()> prepare(const std::string& path, std::chrono::microseconds waitHere) {
        ++reads;
        if (waitHere.count() > 0) std::this_thread::sleep_for(waitHere);
        return [this, path] {
            if (isMp3Name(path)) list.append(trackLine(std::string(lastPathComponent(path)), path));
        };
    }
};

struct Walked {
    std::vector<std::string> lines;
    bool readAhead = false;
};

Walked walk(DirectoryLister& lister, const std::string& root, ReadAhead settings,
            std::chrono::microseconds wait = 0us) {
    CatalogueList list;
    SlowNaming naming{list, wait};
    FolderScan scan(lister, list, [&](const std::string& p) { naming.prepare(p)(); });
    scan.setReadAhead(settings, [&](const std::string& p) { return naming.prepare(p); });
    EXPECT_TRUE(scan.scan(root));
    return {list.lines(), scan.readAheadUsed()};
}

struct AheadCase {
    const char* name;
    unsigned inFlight;
    std::chrono::microseconds slowRead;
    std::chrono::microseconds wait;  // of every read of a file
    bool readsAhead;
};

void PrintTo(const AheadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadAheadWalk : public testing::TestWithParam<AheadCase> {};

TEST_P(ReadAheadWalk, GivesTheCatalogueOfTheWalkInOrder) {
    const AheadCase& c = GetParam();
    MemoryLister lister = collection(3, 4, 7);
    const Walked inOrder = walk(lister, "/music", {1, 0us});
    // Per artist: its line, the locked folder's, and per album its line, the
    // tracks and the link back up.
    ASSERT_EQ(inOrder.lines.size(), 3u * (2 + 4 * (1 + 7 + 1)));
    EXPECT_FALSE(inOrder.readAhead);
    const Walked ahead = walk(lister, "/music", {c.inFlight, c.slowRead}, c.wait);
    EXPECT_EQ(ahead.lines, inOrder.lines);
    EXPECT_EQ(ahead.readAhead, c.readsAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ReadAheadWalk,
    testing::Values(AheadCase{"one_file_ahead_of_the_walk", 2, 0us, 0us, true},
                    AheadCase{"three_at_once", 3, 0us, 0us, true},
                    AheadCase{"more_at_once_than_an_album_holds", 16, 0us, 100us, true},
                    AheadCase{"slow_reads_start_it", 8, 250us, 2000us, true},
                    AheadCase{"one_read_in_flight_never_reads_ahead", 1, 0us, 2000us, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Slow reads in one folder, quick ones in the next: the walk starts reading
// ahead, goes back to reading in order, and the lines keep their order.
TEST(ReadAheadWalk, SwitchingBetweenSlowAndQuickFoldersKeepsTheOrder) {
    MemoryLister lister = collection(1, 2, 300);
    CatalogueList list;
    SlowNaming naming{list};
    auto prepare = [&](const std::string& p) {
        return naming.prepare(p, p.find("/Album 0/") != std::string::npos ? 1000us : 0us);
    };
    FolderScan scan(lister, list, [&](const std::string& p) { prepare(p)(); });
    scan.setReadAhead({8, 250us}, prepare);
    ASSERT_TRUE(scan.scan("/music"));
    EXPECT_TRUE(scan.readAheadUsed());
    EXPECT_EQ(list.lines(), walk(lister, "/music", {1, 0us}).lines);
}

TEST(ReadAheadWalk, StoppingEndsTheWalkAndItsReadsAtOnce) {
    MemoryLister lister = collection(2, 3, 20);
    const std::vector<std::string> whole = walk(lister, "/music", {1, 0us}).lines;
    CatalogueList list;
    SlowNaming naming{list, 1000us};
    int entries = 0;
    FolderScan* running = nullptr;
    FolderScan scan(
        lister, list, [&](const std::string& p) { naming.prepare(p)(); },
        [&] {
            if (++entries == 12) running->stop();
        });
    running = &scan;
    scan.setReadAhead({4, 0us}, [&](const std::string& p) { return naming.prepare(p); });
    ASSERT_TRUE(scan.scan("/music"));
    const int readsAtTheEnd = naming.reads;
    // No more than the files in flight were read beyond the last one taken.
    EXPECT_LE(readsAtTheEnd, 12 + 2 * 4);
    ASSERT_LE(list.count(), 12u);
    EXPECT_TRUE(std::equal(list.lines().begin(), list.lines().end(), whole.begin()));
    // Nothing reads on behind the walk's back.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(naming.reads, readsAtTheEnd);

    // The next scan starts afresh and goes through.
    list.clear();
    FolderScan again(lister, list, [&](const std::string& p) { naming.prepare(p)(); });
    again.setReadAhead({4, 0us}, [&](const std::string& p) { return naming.prepare(p); });
    ASSERT_TRUE(again.scan("/music"));
    EXPECT_EQ(list.lines(), whole);
}

// A read that takes long keeps the window answering: the pump has its turns
// while the walk waits, and a stop given there ends the walk.
TEST(ReadAheadWalk, AWalkWaitingForASlowReadPumpsAndStops) {
    MemoryLister lister = collection(1, 1, 3);
    CatalogueList list;
    SlowNaming naming{list, 300ms};
    std::size_t linesAtLastPump = 0;
    int pumpsWhileWaiting = 0;
    FolderScan* running = nullptr;
    FolderScan scan(
        lister, list, [&](const std::string& p) { naming.prepare(p)(); },
        [&] {
            if (list.count() == linesAtLastPump) ++pumpsWhileWaiting;
            linesAtLastPump = list.count();
            // The folders' lines are out, the first file is being read.
            if (list.count() == 3 && pumpsWhileWaiting >= 2) running->stop();
        });
    running = &scan;
    scan.setReadAhead({2, 0us}, [&](const std::string& p) { return naming.prepare(p); });
    ASSERT_TRUE(scan.scan("/music"));
    EXPECT_GE(pumpsWhileWaiting, 2);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"\tArtist 0", "\tLocked", "\tAlbum 0"}));
}

// Folders without files: the walk ahead holds no more of them than its window.
TEST(ReadAheadWalk, AChainOfEmptyFoldersIsReadAheadInBoundedSteps) {
    MemoryLister lister;
    std::string path = "/deep";
    for (std::uint64_t i = 0; i < 3000; ++i) {
        lister.folders[path] = {{1, i + 1}, {{"d", true}}};
        path += "/d";
    }
    long mostListed = 0;
    std::atomic<int> listings{0};
    struct CountingLister : DirectoryLister {
        MemoryLister& inner;
        std::atomic<int>& count;
        CountingLister(MemoryLister& l, std::atomic<int>& c) : inner(l), count(c) {}
        bool list(const std::string& p, Listing& out) override {
            ++count;
            return inner.list(p, out);
        }
    } counting(lister, listings);
    CatalogueList list;
    SlowNaming naming{list};
    FolderScan scan(
        counting, list, [&](const std::string& p) { naming.prepare(p)(); },
        [&] {
            // Folders listed beyond the lines taken (the chosen folder has
            // none): what the walk holds ahead.
            mostListed = std::max(mostListed, listings - 1 - static_cast<long>(list.count()));
        });
    scan.setReadAhead({4, 0us}, [&](const std::string& p) { return naming.prepare(p); });
    ASSERT_TRUE(scan.scan("/deep"));
    ASSERT_EQ(list.count(), 3000u);
    EXPECT_EQ(list.lines(), walk(lister, "/deep", {1, 0us}).lines);
    EXPECT_LE(mostListed, 4 * 4 + 8);
}

TEST(ReadAheadWalk, AFailureOnAPoolThreadReachesTheWalkAtTheFilesTurn) {
    MemoryLister lister;
    lister.folders["/cd"] = {{1, 1}, {{"a.mp3", false}, {"b.mp3", false}, {"c.mp3", false}}};
    CatalogueList list;
    SlowNaming naming{list};
    auto prepare = [&](const std::string& p) {
        if (p == "/cd/b.mp3") throw std::runtime_error("no memory for b");
        return naming.prepare(p);
    };
    FolderScan scan(lister, list, [&](const std::string& p) { prepare(p)(); });
    scan.setReadAhead({3, 0us}, prepare);
    EXPECT_THROW(scan.scan("/cd"), std::runtime_error);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"a.mp3" + kMark + "/cd/a.mp3"}));
}

// The naming's half of the read-ahead: the tag read under the options of
// the scan's start, the line written at the file's turn, and named anew when
// the user changed the options meanwhile.
TEST(TrackNaming, APreparedLineFollowsTheOptionsAtItsTurn) {
    test::TempDir dir;
    const std::string path =
        dir.write("01_file name.mp3", test::audio() + test::v1Block("Title", "Artist"));
    NamingOptions fromTag;
    fromTag.source = NameSource::Id3v1;
    CatalogueList list;
    TrackNaming naming(list);
    naming.options = fromTag;
    std::function<void()> rest = naming.prepareTrackLine(path, fromTag);
    EXPECT_TRUE(list.empty());
    rest();
    naming.options.source = NameSource::FileName;
    naming.prepareTrackLine(path, fromTag)();
    // The last one after rest(): the line of its file replaced in place.
    naming.rereadTarget = 0;
    naming.options = fromTag;
    naming.prepareTrackLine(path, NamingOptions{})();
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"Artist - Title" + kMark + path,
                                                      "01 file name" + kMark + path}));
}

}  // namespace
}  // namespace sorvanto
