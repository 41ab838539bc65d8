// SPDX-License-Identifier: GPL-3.0-or-later
// Bad tags cost no more than the file holds: every read the readers ask for
// is recorded and checked against the file.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/id3v2reader.h"
#include "catalogue/tagreader.h"
#include "catalogue/textutil.h"
#include "id3bytes.h"
#include "recordingsource.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

using namespace std::string_literals;
using test::audio;
using test::syncSafe;
using test::v1Block;
using test::v2Tag;

// clang-format off
const std::string kTitle =  "TIT2" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Tune"s;
const std::string kArtist = "TPE1" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Band"s;
const std::string kTitle22 = "TT2" "\x00\x00\x05" "\x00" "Tune"s;

// A header that claims 200 MB over a file of 1 KB, and a frame that claims
// most of that.
std::string hugeTag(int major, unsigned char flags) {
    const std::string frames = major == 2 ? kTitle22 + "CRM" "\x7F\x7F\x7F"s
                                          : kTitle + kArtist +
                                                "COMM" "\x7F\x7F\x7F\x7F" "\x00\x00"s;
    // clang-format on
    std::string file = "ID3"s + static_cast<char>(major) + '\0' + static_cast<char>(flags) +
                       syncSafe(200'000'000) + frames;
    file.resize(1024, '\xFF');
    return file;
}

TEST(Id3Bounds, HugeDeclaredTagReadsNoMoreThanTheFile) {
    for (int major : {2, 3, 4}) {
        for (unsigned char flags : {0x00, 0x80}) {
            SCOPED_TRACE(testing::Message() << "version " << major << ", flags " << int{flags});
            test::RecordingSource source(hugeTag(major, flags));
            Id3Tag tag;
            readTagFrom(source, TagReadMode::Id3v2ThenId3v1, tag);
            EXPECT_EQ(tag.title, "Tune");
            EXPECT_FALSE(source.askedPastEnd());
            EXPECT_LE(source.requestedBytes(), source.size());
        }
    }
}

TEST(Id3Bounds, FrameClaimingMoreThanTheFileIsReadToTheEndOnly) {
    // The title frame claims 2 GB; the text is what the file holds.
    // clang-format off
    const std::string bytes = "ID3" "\x03\x00" "\x00" "\x7F\x7F\x7F\x7F"
                              "TIT2" "\x7F\xFF\xFF\xFF" "\x00\x00" "\x00" "Tune"s +
                              std::string(2000, ' ');
    // clang-format on
    test::RecordingSource source(bytes);
    Id3Tag tag;
    readTagFrom(source, TagReadMode::Id3v2ThenId3v1, tag);
    EXPECT_EQ(tag.title, "Tune");
    EXPECT_FALSE(source.askedPastEnd());
    EXPECT_LE(source.requestedBytes(), source.size());
}

TEST(Id3Bounds, UnsynchronisedTagIsDecodedOnlyAsFarAsTheTextFrames) {
    // 200 KB of tag, unsynchronised, with the text frames at its start.
    // clang-format off
    std::string body = kTitle + kArtist + "PRIV" "\x00\x03\x0D\x40" "\x00\x00"s;  // 200000 bytes
    // clang-format on
    body.resize(body.size() + 200'000, '\xFF');
    test::RecordingSource source(v2Tag(3, 0x80, body) + audio());
    Id3Tag tag;
    readTagFrom(source, TagReadMode::Id3v2ThenId3v1, tag);
    EXPECT_EQ(tag.title, "Tune");
    EXPECT_EQ(tag.artist, "Band");
    EXPECT_LE(source.requestedBytes(), 4096u);
}

// The picture frame sits first, at offset 10; its data must stay unread.
void expectPictureUnread(const std::string& fixture, bool syncSafeSizes) {
    const std::string bytes = test::readFile(std::string(SORVANTO_TEST_DATA) + "/id3/" + fixture);
    ASSERT_EQ(bytes.compare(10, 4, "APIC"), 0) << fixture;
    std::uint64_t size = 0;
    for (int i = 14; i < 18; ++i)
        size = (size << (syncSafeSizes ? 7 : 8)) | static_cast<unsigned char>(bytes[i]);
    test::RecordingSource source(bytes);
    Id3Tag tag;
    readTagFrom(source, TagReadMode::Id3v2ThenId3v1, tag);
    EXPECT_FALSE(tag.title.empty()) << fixture;
    EXPECT_FALSE(tag.artist.empty()) << fixture;
    EXPECT_FALSE(source.touched(20, 20 + size)) << fixture;
    EXPECT_LT(source.requestedBytes(), 300u) << fixture;
}

TEST(Id3Bounds, PictureBeforeTheTextIsSkippedNotRead) {
    expectPictureUnread("v23_big_picture_before_text.mp3", false);
    expectPictureUnread("v24_picture_before_text.mp3", true);
}

// A tag with an extended header, unsynchronisation and several frames.
// clang-format off
std::string richTag(int major) {
    const std::string ext = major == 3 ? "\x00\x00\x00\x06" "\x00\x00" "\x00\x00\x00\x00"s
                                       : "\x00\x00\x00\x06" "\x01" "\x00"s;
    // The first title frame holds a 4-byte data length (2.4 flag 0x01; 2.3
    // ignores flags 0x03) and an empty text; stored FF 00 F0 is FF F0 after
    // unsynchronisation, and 2.3 counts the frame size after it, 2.4 before.
    const std::string size = major == 3 ? "\x00\x00\x00\x08"s : "\x00\x00\x00\x09"s;
    return v2Tag(major, 0xC0, ext + "TALB" "\x00\x00\x00\x03" "\x00\x40" "\x07" "\x00" "A"s +
                              "TIT2" + size + "\x00\x03"
                                  "\x00\x00\x00\x03" "\x00" "\x00" "\xFF\x00\xF0"s +
                              kTitle + kArtist + std::string(8, '\0')) +
           audio() + v1Block("V1 Title", "V1 Artist");
}
// clang-format on

// Whatever the damage, the texts are UTF-8 without NUL and no read leaves the file.
void expectSound(test::RecordingSource& source, const char* what, std::size_t at) {
    for (TagReadMode mode : {TagReadMode::Id3v1, TagReadMode::Id3v2ThenId3v1}) {
        Id3Tag tag;
        readTagFrom(source, mode, tag);
        for (const std::string* text :
             {&tag.title, &tag.artist, &tag.album, &tag.year, &tag.comment}) {
            EXPECT_TRUE(isValidUtf8(*text)) << what << " at " << at;
            EXPECT_EQ(text->find('\0'), std::string::npos) << what << " at " << at;
        }
        EXPECT_FALSE(source.askedPastEnd()) << what << " at " << at;
    }
}

TEST(Id3Bounds, EveryPrefixAndEveryDamagedByteIsSafe) {
    for (int major : {2, 3, 4}) {
        const std::string whole = major == 2 ? v2Tag(2, 0x80, kTitle22) + audio() : richTag(major);
        for (std::size_t n = 0; n <= whole.size(); ++n) {
            test::RecordingSource source(whole.substr(0, n));
            expectSound(source, "prefix", n);
        }
        for (std::size_t i = 0; i < 120 && i < whole.size(); ++i) {
            for (char value : {'\x00', '\x01', '\x7F', '\x80', '\xFF'}) {
                std::string damaged = whole;
                damaged[i] = value;
                test::RecordingSource source(damaged);
                expectSound(source, "damaged byte", i);
            }
        }
    }
}

TEST(Id3Bounds, FileDeliveringLessThanItsSizeIsSafe) {
    // A file that shrank after it was opened, or a disc that stops reading:
    // the size says more than the reads deliver.
    for (const std::string& whole :
         {richTag(3), richTag(4), v2Tag(3, 0, kTitle + kArtist) + audio()}) {
        for (std::size_t n = 0; n <= whole.size(); ++n) {
            test::RecordingSource source(whole.substr(0, n), whole.size());
            Id3Tag tag;
            readTagFrom(source, TagReadMode::Id3v2ThenId3v1, tag);
            if (n == whole.size()) {
                EXPECT_EQ(tag.title, "Tune");
            }
            EXPECT_TRUE(std::string("Tune").starts_with(tag.title)) << n;
            EXPECT_FALSE(source.askedPastEnd()) << n;
        }
    }
}

}  // namespace
}  // namespace sorvanto
