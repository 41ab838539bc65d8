// SPDX-License-Identifier: GPL-3.0-or-later
// ID3v2 tags built byte by byte: what taggers rarely or never write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/tagreader.h"
#include "id3bytes.h"
#include "recordingsource.h"

namespace sorvanto {
namespace {

using namespace std::string_literals;
using test::audio;
using test::v1Block;
using test::v2Tag;

// clang-format off
// Frame header: id, size (4 bytes), flags (2 bytes); content: encoding 0, text.
// Sizes below 128 read the same sync-safe (2.4) or plain (2.3).
const std::string kTitle =  "TIT2" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Tune"s;
const std::string kArtist = "TPE1" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Band"s;
// "Маяк" in Windows-1251 is CC E0 FF EA; unsynchronisation puts a 00 after
// the FF, since the byte after it is E0 or above.
const std::string kMayakUnsynced = "\xCC\xE0\xFF" "\x00" "\xEA"s;
// clang-format on
const std::string kV1 = v1Block("V1 Title", "V1 Artist");

// A file: the tag with the given body, then the audio stream.
std::string mp3(int major, unsigned char flags, const std::string& body) {
    return v2Tag(major, flags, body) + audio();
}

struct V2Case {
    const char* label;
    std::string bytes;
    std::string title;
    std::string artist;
};

void PrintTo(const V2Case& c, std::ostream* os) {
    *os << c.label;
}

// clang-format off
std::vector<V2Case> versionsAndHeaders() {
    return {
        {"v22_tt2_tp1",  // id, 3-byte size, encoding, text
         mp3(2, 0, "TT2" "\x00\x00\x05" "\x00" "Tune"
                   "TP1" "\x00\x00\x05" "\x00" "Band"s),
         "Tune", "Band"},
        {"v22_compression_flag_ignores_tag",
         mp3(2, 0x40, "TT2" "\x00\x00\x05" "\x00" "Tune"s) + kV1, "V1 Title", "V1 Artist"},
        {"v23_plain", mp3(3, 0, kTitle + kArtist), "Tune", "Band"},
        {"v24_plain", mp3(4, 0, kTitle + kArtist), "Tune", "Band"},
        {"version_5_ignored",
         "ID3" "\x05\x00" "\x00" "\x00\x00\x00\x1E"s + kTitle + kArtist + audio() + kV1,
         "V1 Title", "V1 Artist"},
        {"tag_size_not_sync_safe_ignored",
         "ID3" "\x03\x00" "\x00" "\x00\x00\x00\x9E"s + kTitle + kArtist + audio() + kV1,
         "V1 Title", "V1 Artist"},
        {"lower_case_id3_ignored",
         "id3" "\x03\x00" "\x00" "\x00\x00\x00\x1E"s + kTitle + kArtist + audio() + kV1,
         "V1 Title", "V1 Artist"},
        {"v23_tag_unsync",  // frame sizes count the bytes before unsynchronisation
         mp3(3, 0x80, "TIT2" "\x00\x00\x00\x05" "\x00\x00" "\x00"s + kMayakUnsynced + kArtist),
         "Маяк", "Band"},
        {"v24_frame_unsync",  // frame flag 0x02; the size counts the stored bytes
         mp3(4, 0, "TIT2" "\x00\x00\x00\x06" "\x00\x02" "\x00"s + kMayakUnsynced + kArtist),
         "Маяк", "Band"},
        {"v24_frame_unsync_covers_group_byte",  // flags 0x42: the group byte FF gets a 00 too
         mp3(4, 0, "TIT2" "\x00\x00\x00\x08" "\x00\x42" "\xFF" "\x00" "\x00"s + kMayakUnsynced +
                   kArtist),
         "Маяк", "Band"},
        {"v24_tag_unsync_flag_covers_every_frame",
         mp3(4, 0x80, "TIT2" "\x00\x00\x00\x06" "\x00\x00" "\x00"s + kMayakUnsynced + kArtist),
         "Маяк", "Band"},
        {"v23_ext_header",  // size 6 counts the bytes after the size field
         mp3(3, 0x40, "\x00\x00\x00\x06" "\x00\x00" "\x00\x00\x00\x00"s + kTitle + kArtist),
         "Tune", "Band"},
        {"v23_ext_header_with_crc",  // flag 0x8000 adds the 4-byte CRC: size 10
         mp3(3, 0x40, "\x00\x00\x00\x0A" "\x80\x00" "\x00\x00\x00\x00" "\x12\x34\x56\x78"s +
                      kTitle + kArtist),
         "Tune", "Band"},
        {"v24_ext_header",  // sync-safe size 6 counts the size field itself; 1 flag byte
         mp3(4, 0x40, "\x00\x00\x00\x06" "\x01" "\x00"s + kTitle + kArtist), "Tune", "Band"},
        {"v24_ext_header_with_crc",  // flag 0x20: length byte 5, then 5 CRC bytes: size 12
         mp3(4, 0x40, "\x00\x00\x00\x0C" "\x01" "\x20" "\x05" "\x01\x02\x03\x04\x05"s +
                      kTitle + kArtist),
         "Tune", "Band"},
        {"ext_header_beyond_tag",
         mp3(3, 0x40, "\x00\x00\x7F\x00" "\x00\x00"s + kTitle) + kV1, "V1 Title", "V1 Artist"},
    };
}

std::vector<V2Case> frameFlagsAndSizes() {
    return {
        {"v23_compressed_title_skipped",  // flag 0x0080: 4-byte size, zlib data
         mp3(3, 0, "TIT2" "\x00\x00\x00\x09" "\x00\x80" "\x00\x00\x00\x05" "\x78\x9C\x63\x00\x00"s +
                   kArtist),
         "", "Band"},
        {"v23_encrypted_title_skipped",  // flag 0x0040: method byte, then ciphertext
         mp3(3, 0, "TIT2" "\x00\x00\x00\x06" "\x00\x40" "\x01" "\x00" "Tune"s + kArtist),
         "", "Band"},
        {"v23_grouping_byte_skipped",  // flag 0x0020: group id byte before the text
         mp3(3, 0, "TIT2" "\x00\x00\x00\x06" "\x00\x20" "\x07" "\x00" "Tune"s + kArtist),
         "Tune", "Band"},
        {"v24_encrypted_title_skipped",  // flag 0x04
         mp3(4, 0, "TIT2" "\x00\x00\x00\x06" "\x00\x04" "\x01" "\x00" "Tune"s + kArtist),
         "", "Band"},
        {"v24_compressed_title_skipped",  // flags 0x08 and 0x01: data length, zlib data
         mp3(4, 0, "TIT2" "\x00\x00\x00\x09" "\x00\x09" "\x00\x00\x00\x05" "\x78\x9C\x63\x00\x00"s +
                   kArtist),
         "", "Band"},
        {"v24_group_and_data_length",  // flags 0x41: group byte, 4-byte data length, text
         mp3(4, 0, "TIT2" "\x00\x00\x00\x0A" "\x00\x41" "\x07" "\x00\x00\x00\x05" "\x00" "Tune"s +
                   kArtist),
         "Tune", "Band"},
        {"v23_title_of_300_bytes",
         mp3(3, 0, "TIT2" "\x00\x00\x01\x2D" "\x00\x00" "\x00"s + std::string(300, 'x') + kArtist),
         std::string(300, 'x'), "Band"},
        {"v24_plain_size_not_sync_safe",  // 00 00 00 C8: 200 bytes, high bit set
         mp3(4, 0, "COMM" "\x00\x00\x00\xC8" "\x00\x00"s + std::string(200, 'c') +
                   kTitle + kArtist),
         "Tune", "Band"},
        {"v24_plain_size_sync_safe_reading_lands_on_zeros",
         // 00 00 01 00: 256 plain, 128 sync-safe; byte 128 of the picture is zero.
         // Encoding, MIME type, picture type, empty description, picture.
         mp3(4, 0, "APIC" "\x00\x00\x01\x00" "\x00\x00"
                   "\x00" "image/png\0" "\x03" "\x00"
                   "\x89PNG\r\n\x1A\n"s + std::string(235, '\0') + kTitle + kArtist),
         "Tune", "Band"},
        {"v24_sync_safe_size_of_128",  // 00 00 01 00 sync-safe; read plain it lands in padding
         mp3(4, 0, "PRIV" "\x00\x00\x01\x00" "\x00\x00" "x\0"s + std::string(126, 'p') +
                   kTitle + kArtist + std::string(200, '\0')),
         "Tune", "Band"},
        {"frame_size_beyond_file",  // the tag and the frame claim far more than the file holds
         "ID3" "\x03\x00" "\x00" "\x7F\x7F\x7F\x7F"
         "TIT2" "\x7F\xFF\xFF\xFF" "\x00\x00" "\x00" "Tune"s,
         "Tune", ""},
        {"frame_header_cut_by_end_of_file",
         "ID3" "\x03\x00" "\x00" "\x00\x00\x00\x64" "TIT2" "\x00\x00"s, "", ""},
        {"text_cut_by_end_of_file",
         "ID3" "\x03\x00" "\x00" "\x00\x00\x00\x64"
         "TIT2" "\x00\x00\x00\x0A" "\x00\x00" "\x00" "Tu"s,
         "Tu", ""},
        {"empty_tag_falls_back", mp3(3, 0, "") + kV1, "V1 Title", "V1 Artist"},
    };
}

std::vector<V2Case> frameSearch() {
    return {
        {"text_frames_after_others",
         mp3(3, 0, "TALB" "\x00\x00\x00\x03" "\x00\x00" "\x00" "Al"
                   "TRCK" "\x00\x00\x00\x02" "\x00\x00" "\x00" "7"s + kTitle +
                   "COMM" "\x00\x00\x00\x06" "\x00\x00" "\x00" "eng" "\x00" "c"s + kArtist),
         "Tune", "Band"},
        {"padding_ends_the_frames",
         mp3(3, 0, kTitle + std::string(16, '\0') + kArtist + std::string(64, '\0')),
         "Tune", ""},
        {"garbage_frame_id_ends_the_frames",
         mp3(3, 0, kTitle + "T\x01X2" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Junk"s + kArtist),
         "Tune", ""},
        {"garbage_first_frame_falls_back",  // the tag size covers the audio stream
         "ID3" "\x03\x00" "\x00" "\x00\x00\x03\x00"s + audio() + kV1, "V1 Title", "V1 Artist"},
        {"lower_case_frame_ids_are_no_frames",
         mp3(3, 0, "tit2" "\x00\x00\x00\x05" "\x00\x00" "\x00" "Tune"s) + kV1,
         "V1 Title", "V1 Artist"},
        {"first_title_frame_counts",
         mp3(3, 0, kTitle + "TIT2" "\x00\x00\x00\x06" "\x00\x00" "\x00" "Other"s + kArtist),
         "Tune", "Band"},
        {"texts_trimmed",
         mp3(3, 0, "TIT2" "\x00\x00\x00\x09" "\x00\x00" "\x00" "  Tune\t\x00"s + kArtist),
         "Tune", "Band"},
        {"no_nul_from_several_values",
         mp3(4, 0, "TIT2" "\x00\x00\x00\x0B" "\x00\x00" "\x03" "Tune\0Other"s + kArtist),
         "Tune", "Band"},
        {"title_alone_keeps_v1_artist_out", mp3(3, 0, kTitle) + kV1, "Tune", ""},
        {"artist_alone_keeps_v1_title_out", mp3(3, 0, kArtist) + kV1, "", "Band"},
        {"empty_texts_fall_back",
         mp3(3, 0, "TIT2" "\x00\x00\x00\x01" "\x00\x00" "\x00"
                   "TPE1" "\x00\x00\x00\x02" "\x00\x00" "\x00" " "s) + kV1,
         "V1 Title", "V1 Artist"},
    };
}
// clang-format on

class Id3v2Bytes : public ::testing::TestWithParam<V2Case> {};

TEST_P(Id3v2Bytes, TitleAndArtistInMode2) {
    const V2Case& c = GetParam();
    test::RecordingSource source(c.bytes);
    Id3Tag tag;
    readTagFrom(source, TagReadMode::Id3v2ThenId3v1, tag);
    EXPECT_EQ(tag.title, c.title);
    EXPECT_EQ(tag.artist, c.artist);
    EXPECT_FALSE(source.askedPastEnd());
}

std::string caseName(const ::testing::TestParamInfo<V2Case>& info) {
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(VersionsAndHeaders, Id3v2Bytes, ::testing::ValuesIn(versionsAndHeaders()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(FrameFlagsAndSizes, Id3v2Bytes, ::testing::ValuesIn(frameFlagsAndSizes()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(FrameSearch, Id3v2Bytes, ::testing::ValuesIn(frameSearch()), caseName);

}  // namespace
}  // namespace sorvanto
