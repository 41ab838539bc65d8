// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks for hand-made MP3 files in the tag reader tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvanto::test {

// Four 7-bit groups, high bit clear: the size field of ID3v2 headers (and of
// ID3v2.4 frames).
inline std::string syncSafe(std::uint32_t n) {
    return {static_cast<char>((n >> 21) & 0x7F), static_cast<char>((n >> 14) & 0x7F),
            static_cast<char>((n >> 7) & 0x7F), static_cast<char>(n & 0x7F)};
}

// "ID3", the major version, revision 0, the flags, the sync-safe size of body.
inline std::string v2Tag(int major, unsigned char flags, std::string_view body) {
    return std::string("ID3") + static_cast<char>(major) + '\0' + static_cast<char>(flags) +
           syncSafe(static_cast<std::uint32_t>(body.size())) + std::string(body);
}

// An MPEG audio frame header and filler, standing for the stream after the tag.
inline std::string audio() {
    return std::string("\xFF\xFB\x90\x64", 4) + std::string(400, 'U');
}

// "TAG", title, artist, album (30 bytes each), year (4), comment (30), genre;
// texts padded with NUL bytes.
inline std::string v1Block(std::string_view title, std::string_view artist,
                           std::string_view album = "", std::string_view year = "",
                           std::string_view comment = "") {
    auto field = [](std::string_view text, std::size_t length) {
        std::string f(text.substr(0, length));
        f.resize(length, '\0');
        return f;
    };
    return "TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) +
           field(comment, 30) + '\x0C';
}

}  // namespace sorvanto::test
