// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the title and artist of an audio file from its tags.
#include "catalogue/tagreader.h"

#include <string_view>

#include "catalogue/audioformat.h"
#include "catalogue/fileaccess.h"
#include "catalogue/id3v2reader.h"
#include "catalogue/otherformats.h"
#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

constexpr std::size_t kId3v1Size = 128;

// An ID3v1 field is padded with NULs or blanks; taggers leave garbage behind
// the first NUL, so the field ends there. Its bytes are single-byte text.
DecodedText v1Field(std::string_view block, std::size_t offset, std::size_t length,
                    Codepage codepage) {
    std::string_view field = block.substr(offset, length);
    const std::size_t nul = field.find('\0');
    if (nul != std::string_view::npos) field = field.substr(0, nul);
    return decodeSingleByte(field, codepage);
}

TextOrigin v1Origin(const DecodedText& text, std::string_view field) {
    return {TagKind::Id3v1, field, text.encoding, text.guessed, text.repair};
}

}  // namespace

std::string_view tagKindName(TagKind kind) {
    switch (kind) {
        case TagKind::None:
            return "";
        case TagKind::Id3v1:
            return "ID3v1";
        case TagKind::Id3v22:
            return "ID3v2.2";
        case TagKind::Id3v23:
            return "ID3v2.3";
        case TagKind::Id3v24:
            return "ID3v2.4";
        case TagKind::VorbisComment:
            return "Vorbis comment";
        case TagKind::Mp4:
            return "MP4";
        case TagKind::Ape:
            return "APE";
        case TagKind::Asf:
            return "ASF";
    }
    return "";
}

void readId3v1(ByteSource& source, Id3Tag& tag, Codepage codepage) {
    if (source.size() < kId3v1Size) return;
    const std::string block = source.read(source.size() - kId3v1Size, kId3v1Size);
    if (block.size() < kId3v1Size) return;
    tag.v1Header = block.substr(0, 3);
    if (tag.v1Header != "TAG") return;
    DecodedText title = v1Field(block, 3, 30, codepage);
    DecodedText artist = v1Field(block, 33, 30, codepage);
    tag.titleOrigin = v1Origin(title, "title");
    tag.artistOrigin = v1Origin(artist, "artist");
    tag.title = std::move(title.text);
    tag.artist = std::move(artist.text);
    tag.album = v1Field(block, 63, 30, codepage).text;
    tag.year = v1Field(block, 93, 4, codepage).text;
    tag.comment = v1Field(block, 97, 30, codepage).text;
}

void readTagFrom(ByteSource& source, TagReadMode mode, Id3Tag& tag, Codepage codepage) {
    tag = Id3Tag{};
    if (mode == TagReadMode::Id3v2ThenId3v1) readId3v2(source, tag, codepage);
    if (tag.title.empty() && tag.artist.empty()) readId3v1(source, tag, codepage);
}

bool readTag(const std::string& path, TagReadMode mode, Id3Tag& tag, Codepage codepage) {
    tag = Id3Tag{};
    // The size the opening learnt goes to the reader rather than being asked
    // for again: one system call less on every file of a scan.
    std::uint64_t size = 0;
    struct OpenFile {
        int fd;
        ~OpenFile() { closeFile(fd); }
    } file{openRegularFile(path, &size)};
    if (file.fd < 0) return false;
    FileByteSource source(file.fd, size);
    const std::optional<AudioFormat> format = audioFormatOfPath(path);
    if (format && *format != AudioFormat::Mp3)
        readOtherFormatTag(source, *format, mode, codepage, tag);
    else
        readTagFrom(source, mode, tag, codepage);
    return true;
}

}  // namespace sorvanto
