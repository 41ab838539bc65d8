// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the title and artist of an MP3 file from its ID3 tags.
#include "catalogue/tagreader.h"

#include <string_view>

#include "catalogue/fileaccess.h"
#include "catalogue/id3v2reader.h"
#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

constexpr std::size_t kId3v1Size = 128;

// An ID3v1 field is padded with NULs or blanks; taggers leave garbage behind
// the first NUL, so the field ends there. Its bytes are single-byte text.
std::string v1Field(std::string_view block, std::size_t offset, std::size_t length) {
    std::string_view field = block.substr(offset, length);
    const std::size_t nul = field.find('\0');
    if (nul != std::string_view::npos) field = field.substr(0, nul);
    return cp1251ToUtf8(field);
}

}  // namespace

void readId3v1(ByteSource& source, Id3Tag& tag) {
    if (source.size() < kId3v1Size) return;
    const std::string block = source.read(source.size() - kId3v1Size, kId3v1Size);
    if (block.size() < kId3v1Size) return;
    tag.v1Header = block.substr(0, 3);
    if (tag.v1Header != "TAG") return;
    tag.title = v1Field(block, 3, 30);
    tag.artist = v1Field(block, 33, 30);
    tag.album = v1Field(block, 63, 30);
    tag.year = v1Field(block, 93, 4);
    tag.comment = v1Field(block, 97, 30);
}

void readTagFrom(ByteSource& source, TagReadMode mode, Id3Tag& tag) {
    tag = Id3Tag{};
    if (mode == TagReadMode::Id3v2ThenId3v1) readId3v2(source, tag);
    if (tag.title.empty() && tag.artist.empty()) readId3v1(source, tag);
}

bool readTag(const std::string& path, TagReadMode mode, Id3Tag& tag) {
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
    readTagFrom(source, mode, tag);
    return true;
}

}  // namespace sorvanto
