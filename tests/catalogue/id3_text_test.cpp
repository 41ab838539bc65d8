// SPDX-License-Identifier: GPL-3.0-or-later
// Text frame decoding, the ID3v1 block, the modes and files too short for a tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/id3v2reader.h"
#include "catalogue/tagreader.h"
#include "id3bytes.h"
#include "recordingsource.h"

namespace sorvanto {
namespace {

using namespace std::string_literals;
using test::audio;
using test::v1Block;
using test::v2Tag;

// Checks that the bytes of tag texts come out as the right UTF-8 and that the read modes take
// title and artist from the right tag. The text cases hand frame content straight to
// decodeTextFrame. The ID3v1 and mode cases put together a file in memory from audio(), v1Block()
// and v2Tag() and read it through a RecordingSource, which keeps the offset and length of the
// reads. That lets a test check how the file was read besides what was found in it.
struct TextCase {
    const char* label;
    // The s suffix on the literals below keeps embedded NUL bytes; a plain literal would end at
    // the first one, which is often the encoding byte itself.
    std::string content;  // encoding byte, then the text bytes
    std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.label;
}

class TextFrame : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFrame, DecodesToUtf8) {
    EXPECT_EQ(decodeTextFrame(GetParam().content), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Encodings, TextFrame,
    ::testing::Values(
        TextCase{"empty", ""s, ""},
        TextCase{"encoding_byte_only", "\x00"s, ""},
        TextCase{"cp1251", "\x00" "\xCA\xE8\xED\xEE"s, "Кино"},
        TextCase{"cp1251_upper_half", "\x00" "\xA8\xB8\xB9\x96\x88"s, "Ёё№–€"},
        TextCase{"cp1251_several_values", "\x00" "Tune\0Other"s, "Tune"},
        TextCase{"utf16_bom_le", "\x01" "\xFF\xFE" "\x1A\x04\x38\x04\x3D\x04\x3E\x04"s, "Кино"},
        TextCase{"utf16_bom_be", "\x01" "\xFE\xFF" "\x04\x1A\x04\x38\x04\x3D\x04\x3E"s, "Кино"},
        TextCase{"utf16_without_bom_read_little_endian",
                 "\x01" "\x1A\x04\x38\x04\x3D\x04\x3E\x04"s, "Кино"},
        TextCase{"utf16_bom_only", "\x01" "\xFF\xFE"s, ""},
        TextCase{"utf16_several_values", "\x01" "\xFF\xFE" "A\0" "\0\0" "\xFF\xFE" "B\0"s, "A"},
        // U+0100 U+0041: the zero pair 00 00 straddles two units and ends nothing.
        TextCase{"utf16_terminator_only_when_aligned",
                 "\x01" "\xFE\xFF" "\x01\x00" "\x00\x41"s, "ĀA"},
        TextCase{"utf16_odd_trailing_byte_dropped", "\x01" "\xFF\xFE" "A\0" "B"s, "A"},
        TextCase{"utf16_surrogate_pair",  // U+1F600
                 "\x01" "\xFF\xFE" "\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        TextCase{"utf16_unpaired_surrogate",  // U+FFFD in its place
                 "\x01" "\xFF\xFE" "\x3D\xD8" "A\0"s, "\xEF\xBF\xBD" "A"},
        TextCase{"utf16be", "\x02" "\x04\x1A\x04\x38\x04\x3D\x04\x3E"s, "Кино"},
        TextCase{"utf16be_several_values", "\x02" "\x00\x41" "\x00\x00" "\x00\x42"s, "A"},
        TextCase{"utf8", "\x03" "Кино"s, "Кино"},
        TextCase{"utf8_several_values", "\x03" "Кино\0Аквариум"s, "Кино"},
        TextCase{"utf8_invalid_read_as_cp1251", "\x03" "\xCA\xE8\xED\xEE"s, "Кино"},
        TextCase{"unknown_encoding_read_as_cp1251", "\x07" "\xCA\xE8\xED\xEE"s, "Кино"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });
// clang-format on

// clang-format off
// A block whose fields end at a NUL followed by garbage, as taggers that
// overwrote a longer text left it; the year field is full; v1.1 track byte.
const std::string kDirtyV1 =
    "TAG"
    "Tune\0" "leftover garbage text!!!!"                      // title, 30 bytes
    "Band\0" "\xFF\xFE junk junk junk junk!!!"                // artist
    "\xC0\xEB\xFC\xE1\xEE\xEC\0" "ccccccccccccccccccccccc"  // album "Альбом"
    "1988"                                                    // year
    "Nice\0" "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"        // comment
    "\x07"                                                    // track
    "\x11"s;                                                  // genre
// clang-format on

TEST(Id3v1, FieldsEndAtTheirFirstNul) {
    // The fields are counted by hand: 3 + 30 + 30 + 30 + 4 + 30 + 1 bytes. ASSERT stops here when
    // the sum is off, since the last 128 bytes of the file would then not start at "TAG".
    ASSERT_EQ(kDirtyV1.size(), 128u);
    test::RecordingSource source(audio() + kDirtyV1);
    Id3Tag tag;
    readId3v1(source, tag);
    EXPECT_EQ(tag.v1Header, "TAG");
    EXPECT_EQ(tag.title, "Tune");
    EXPECT_EQ(tag.artist, "Band");
    EXPECT_EQ(tag.album, "Альбом");
    EXPECT_EQ(tag.year, "1988");
    // The track byte shares the comment field and lies after the NUL bytes, so ending at the first
    // NUL keeps it out of the text.
    EXPECT_EQ(tag.comment, "Nice");
    ASSERT_EQ(source.reads().size(), 1u);
    EXPECT_EQ(source.reads()[0].offset, source.size() - 128);
    EXPECT_EQ(source.reads()[0].length, 128u);
}

TEST(Id3v1, FullFieldsAndLowerCaseIdentifier) {
    // Fills the 30 bytes with no NUL to stop at. The next byte is the B of "Band", so a reader
    // that ran on to a NUL would give a title ending in "aBand".
    const std::string thirty = "Thirty characters, no NUL at a";
    Id3Tag tag;
    test::RecordingSource full(audio() + v1Block(thirty, "Band"));
    readId3v1(full, tag);
    EXPECT_EQ(tag.title, thirty);

    std::string lower = v1Block("Tune", "Band");
    lower.replace(0, 3, "tag");
    tag = {};
    test::RecordingSource noTag(audio() + lower);
    readId3v1(noTag, tag);
    // The identifier is stored as found, but in lower case it does not count as a tag and the
    // texts stay empty.
    EXPECT_EQ(tag.v1Header, "tag");
    EXPECT_EQ(tag.title, "");
    EXPECT_EQ(tag.artist, "");
}

struct ModeCase {
    const char* label;
    std::string bytes;
    TagReadMode mode;
    std::string title;
    std::string artist;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.label;
}

// clang-format off
const std::string kV2 = v2Tag(3, 0, "TIT2" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Tune"
                                    "TPE1" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Band"s);
// Cyrillic here and Latin in kV2, so the title alone tells which of the two tags was used.
const std::string kV1 = v1Block("\xCF\xE5\xF1\xED\xFF", "\xCA\xE8\xED\xEE");  // "Песня", "Кино"
// clang-format on

class Modes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Modes, TitleAndArtist) {
    const ModeCase& c = GetParam();
    test::RecordingSource source(c.bytes);
    // Old values in all six fields: the cases that expect "" fail if the read leaves title and
    // artist alone instead of clearing them.
    Id3Tag tag{"old", "old", "old", "old", "old", "old"};
    readTagFrom(source, c.mode, tag);
    EXPECT_EQ(tag.title, c.title);
    EXPECT_EQ(tag.artist, c.artist);
    EXPECT_FALSE(source.askedPastEnd());
}

TEST(Modes, Id3v1ReadsTheLast128BytesOnly) {
    // kV2 takes 40 bytes (a header of 10 and two frames of 15) and audio() 404, so the one read
    // belongs at offset 444. A look at the ID3v2 header would show up as a second read.
    test::RecordingSource source(kV2 + audio() + kV1);
    Id3Tag tag;
    readTagFrom(source, TagReadMode::Id3v1, tag);
    ASSERT_EQ(source.reads().size(), 1u);
    EXPECT_EQ(source.reads()[0].offset, source.size() - 128);
    EXPECT_EQ(source.reads()[0].length, 128u);
}

// A file of exactly 128 bytes is a block from offset 0, while at 127 the block would have to start
// before the file. The files of seven and three bytes open with "ID3" but end inside the ten-byte
// header. The labels double as test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    readTagFrom, Modes,
    ::testing::Values(
        ModeCase{"id3v1_ignores_v2", kV2 + audio() + kV1, TagReadMode::Id3v1, "Песня", "Кино"},
        ModeCase{"id3v1_with_v2_only", kV2 + audio(), TagReadMode::Id3v1, "", ""},
        ModeCase{"id3v2_preferred", kV2 + audio() + kV1, TagReadMode::Id3v2ThenId3v1, "Tune",
                 "Band"},
        ModeCase{"id3v2_falls_back_to_v1", audio() + kV1, TagReadMode::Id3v2ThenId3v1, "Песня",
                 "Кино"},
        ModeCase{"exactly_one_v1_block", kV1, TagReadMode::Id3v1, "Песня", "Кино"},
        ModeCase{"shorter_than_128_bytes", kV1.substr(0, 127), TagReadMode::Id3v1, "", ""},
        ModeCase{"shorter_than_10_bytes", "ID3\x03\x00\x00\x00"s, TagReadMode::Id3v2ThenId3v1, "",
                 ""},
        ModeCase{"three_bytes", "ID3"s, TagReadMode::Id3v2ThenId3v1, "", ""},
        ModeCase{"empty_file", ""s, TagReadMode::Id3v2ThenId3v1, "", ""}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace sorvanto
