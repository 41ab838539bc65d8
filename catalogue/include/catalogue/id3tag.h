// SPDX-License-Identifier: GPL-3.0-or-later
// The tag record filled by the tag reading.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/textdecoding.h"

namespace sorvanto {

// The kind of tag a text was read from.
enum class TagKind { None, Id3v1, Id3v22, Id3v23, Id3v24, VorbisComment, Mp4, Ape, Asf };
std::string_view tagKindName(TagKind kind);

// Where one text of the tag came from and how it was decoded.
struct TextOrigin {
    TagKind tag = TagKind::None;
    std::string_view field;  // the frame, atom or key: "TIT2", "TITLE", "©nam"
    TextEncoding encoding = TextEncoding::Ascii;
    bool guessed = false;
    TextRepair repair = TextRepair::None;
};

// Texts are UTF-8. The naming uses the title and the artist only.
struct Id3Tag {
    std::string v1Header;  // first three bytes of the ID3v1 block ("TAG" for a tag)
    std::string title;
    std::string artist;
    std::string album;
    std::string year;
    std::string comment;
    TextOrigin titleOrigin = {};
    TextOrigin artistOrigin = {};
};

}  // namespace sorvanto
