// SPDX-License-Identifier: GPL-3.0-or-later
// Tags written by real taggers (tests/data/id3/make-fixtures.sh), read from
// disk through readTag; and paths that are no readable file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "catalogue/tagreader.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// Runs readTag on real files and checks both its return value and the texts it leaves in the tag.
// A table of fixtures, modes and expected texts drives one parameterised test; the tests after it
// build their own paths in a temporary folder. Together they pin down the difference between
// false, for a path that is no readable regular file, and true with empty texts, for a readable
// file that holds no tag.
std::string fixture(const std::string& name) {
    return std::string(SORVANTO_TEST_DATA) + "/id3/" + name;
}

// The expected texts are compared as UTF-8 bytes. An empty one means the field must stay empty
// while readTag still returns true.
struct FixtureCase {
    const char* file;
    TagReadMode mode;
    const char* title;
    const char* artist;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FixtureCase; without it a failure shows the raw bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file << (c.mode == TagReadMode::Id3v1 ? " ID3v1" : " ID3v2");
}

class Fixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(Fixtures, TitleAndArtist) {
    const FixtureCase& c = GetParam();
    Id3Tag tag;
    ASSERT_TRUE(readTag(fixture(c.file), c.mode, tag));
    EXPECT_EQ(tag.title, c.title);
    EXPECT_EQ(tag.artist, c.artist);
}

// Rows that repeat a file with the other mode show which tag wins. v23_title_only_with_v1.mp3 has
// an ID3v1 artist, yet the ID3v2 mode expects "": once ID3v2 gives a title, the artist is not
// filled in from ID3v1.
INSTANTIATE_TEST_SUITE_P(
    RealTaggers, Fixtures,
    ::testing::Values(
        FixtureCase{"no_tag.mp3", TagReadMode::Id3v2ThenId3v1, "", ""},
        FixtureCase{"v23_latin1_id3lib.mp3", TagReadMode::Id3v2ThenId3v1, "Morning Song",
                    "The Band"},
        FixtureCase{"v23_latin1_id3lib.mp3", TagReadMode::Id3v1, "", ""},
        FixtureCase{"v23_cp1251_id3lib.mp3", TagReadMode::Id3v2ThenId3v1, "Песня", "Кино"},
        FixtureCase{"v23_utf16_artist_title.mp3", TagReadMode::Id3v2ThenId3v1,
                    "Звезда по имени Солнце", "Кино"},
        FixtureCase{"v23_lame_utf16.mp3", TagReadMode::Id3v2ThenId3v1, "Перемен", "Кино"},
        FixtureCase{"v24_utf8_artist_title.mp3", TagReadMode::Id3v2ThenId3v1, "Группа крови",
                    "Кино"},
        FixtureCase{"v24_utf8_artist_title.mp3", TagReadMode::Id3v1, "", ""},
        FixtureCase{"v24_utf16be_artist_title.mp3", TagReadMode::Id3v2ThenId3v1, "Кукушка", "Кино"},
        FixtureCase{"v24_multiple_values.mp3", TagReadMode::Id3v2ThenId3v1, "Первая", "Аквариум"},
        FixtureCase{"v23_big_picture_before_text.mp3", TagReadMode::Id3v2ThenId3v1,
                    "After the picture", "Cover Band"},
        FixtureCase{"v24_picture_before_text.mp3", TagReadMode::Id3v2ThenId3v1, "После картинки",
                    "Кино"},
        FixtureCase{"v1_only_cp1251.mp3", TagReadMode::Id3v1, "Восьмиклассница", "Кино"},
        FixtureCase{"v1_only_cp1251.mp3", TagReadMode::Id3v2ThenId3v1, "Восьмиклассница", "Кино"},
        FixtureCase{"both_v1_and_v2.mp3", TagReadMode::Id3v1, "V1 Title", "V1 Artist"},
        FixtureCase{"both_v1_and_v2.mp3", TagReadMode::Id3v2ThenId3v1, "V2 Title", "V2 Artist"},
        FixtureCase{"v23_title_only_with_v1.mp3", TagReadMode::Id3v1, "V1 Title", "V1 Artist"},
        FixtureCase{"v23_title_only_with_v1.mp3", TagReadMode::Id3v2ThenId3v1, "V2 Title", ""},
        FixtureCase{"v24_album_only_with_v1.mp3", TagReadMode::Id3v2ThenId3v1, "V1 Title",
                    "V1 Artist"}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
        std::string name = info.param.file;
        // Test names must be unique and hold no dot, so the extension goes and the mode is added:
        // v1_only_cp1251.mp3 gives v1_only_cp1251_Id3v1 and v1_only_cp1251_Id3v2. A second row
        // with the same file and mode would clash.
        name = name.substr(0, name.find('.')) +
               (info.param.mode == TagReadMode::Id3v1 ? "_Id3v1" : "_Id3v2");
        return name;
    });

TEST(Fixtures, Id3v1FieldsBesideTitleAndArtist) {
    Id3Tag tag;
    ASSERT_TRUE(readTag(fixture("v1_only_cp1251.mp3"), TagReadMode::Id3v1, tag));
    EXPECT_EQ(tag.v1Header, "TAG");
    EXPECT_EQ(tag.album, "Начальник Камчатки");
    EXPECT_EQ(tag.year, "1984");
    EXPECT_EQ(tag.comment, "");
}

// Paths that name no readable regular file fail, and leave the tag empty.
TEST(ReadTagByPath, NoRegularFileFails) {
    test::TempDir dir;
    const std::string plain = dir.write("plain.mp3", "x");
    // One path does not exist, one goes through a plain file as if it were a folder, and one is a
    // folder with an .mp3 name.
    for (const std::string& path :
         {dir.path() + "/missing.mp3", plain + "/inside.mp3", dir.mkdir("x.mp3")}) {
        // Filled beforehand, so that a readTag that fails without clearing the tag is caught.
        Id3Tag tag{"old", "old", "old", "old", "old", "old"};
        EXPECT_FALSE(readTag(path, TagReadMode::Id3v2ThenId3v1, tag)) << path;
        EXPECT_EQ(tag.v1Header, "") << path;
        EXPECT_EQ(tag.title, "") << path;
        EXPECT_EQ(tag.artist, "") << path;
    }
}

TEST(ReadTagByPath, FifoFailsWithoutWaitingForAWriter) {
    test::TempDir dir;
    const std::string fifo = dir.path() + "/x.mp3";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading can block until a writer comes, so the read runs on its own
    // thread and the test can time it.
    auto reading = std::async(std::launch::async, [&] {
        Id3Tag tag;
        return readTag(fifo, TagReadMode::Id3v2ThenId3v1, tag);
    });
    // The 20 seconds are only an upper limit; a reader that returns at once ends the wait at once.
    if (reading.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        // Set the blocked reader free so that the test can end.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        // The open alone releases a reader blocked in its own open, and closing gives it end of
        // file. This has to come before FAIL, which returns: the destructor of the future then
        // waits for the thread.
        if (writer >= 0) ::close(writer);
        FAIL() << "readTag waited for a writer on a FIFO";
    }
    EXPECT_FALSE(reading.get());
}

TEST(ReadTagByPath, EmptyAndTinyFilesAreReadWithoutTag) {
    test::TempDir dir;
    // Nothing, a bare identifier, and an identifier with a version byte: each is shorter than the
    // ten bytes of an ID3v2 header.
    for (const char* bytes : {"", "ID3", "ID3\x03"}) {
        Id3Tag tag{"old", "old", "old", "old", "old", "old"};
        EXPECT_TRUE(readTag(dir.write("tiny.mp3", bytes), TagReadMode::Id3v2ThenId3v1, tag));
        EXPECT_EQ(tag.title, "");
        EXPECT_EQ(tag.artist, "");
    }
}

}  // namespace
}  // namespace sorvanto
