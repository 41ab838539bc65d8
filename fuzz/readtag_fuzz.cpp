// SPDX-License-Identifier: GPL-3.0-or-later
// readTag over arbitrary bytes, in both modes, from memory and from a file:
// no crash, the two readings agree, the texts are clean UTF-8, and the name
// made from them gives a well-formed track line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogueline.h"
#include "catalogue/id3v2reader.h"
#include "catalogue/tagreader.h"
#include "catalogue/textutil.h"
#include "catalogue/tracknaming.h"
#include "fuzzsupport.h"

using namespace sorvanto;
using fuzz::require;

namespace {

bool sameTag(const Id3Tag& a, const Id3Tag& b) {
    return a.v1Header == b.v1Header && a.title == b.title && a.artist == b.artist &&
           a.album == b.album && a.year == b.year && a.comment == b.comment;
}

void checkText(std::string_view text) {
    require(isValidUtf8(text), "tag text is not UTF-8");
    require(text.find('\0') == std::string_view::npos, "tag text holds a NUL");
}

void checkTag(const Id3Tag& tag) {
    for (const std::string* text : {&tag.title, &tag.artist, &tag.album, &tag.year, &tag.comment})
        checkText(*text);
    require(tag.v1Header.size() <= 3, "header longer than three bytes");
    if (tag.v1Header != "TAG")
        require(tag.album.empty() && tag.year.empty() && tag.comment.empty(),
                "ID3v1 fields without an ID3v1 block");
}

// Every naming choice over the tag gives a track line that splits back into
// the path it was made for.
void checkNaming(const Id3Tag& tag, NameSource source) {
    static const std::string path = "/music/Some Artist/01 - Some Title.mp3";
    const TagReader reader = [&](const std::string&, TagReadMode, Id3Tag& out) {
        out = tag;
        return true;
    };
    for (int choice = 0; choice < 6; ++choice) {
        NamingOptions options;
        options.source = source;
        options.artist = choice % 3 != 1;
        options.title = choice % 3 != 2;
        options.cutNumber = choice >= 3;
        const std::optional<std::string> name = trackName(path, options, reader);
        require(name.has_value(), "an MP3 file got no name");
        const std::string line = trackLine(*name, path);
        require(lineKind(line) == LineKind::Track, "track line of another kind");
        require(pathPart(line) == path, "track line does not give its path back");
        require(namePart(line) == safeShownName(*name), "track line does not give its name back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile file;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    file.assign(bytes);
    for (TagReadMode mode : {TagReadMode::Id3v1, TagReadMode::Id3v2ThenId3v1}) {
        MemoryByteSource memory(bytes);
        Id3Tag fromMemory;
        readTagFrom(memory, mode, fromMemory);
        checkTag(fromMemory);

        // The file source reads in blocks of its own: it must see the same bytes.
        Id3Tag fromFile;
        require(readTag(file.path(), mode, fromFile), "a regular file could not be read");
        require(sameTag(fromMemory, fromFile), "file and memory readings differ");

        if (mode == TagReadMode::Id3v1) {
            Id3Tag v1Only;
            MemoryByteSource again(bytes);
            readId3v1(again, v1Only);
            require(sameTag(fromMemory, v1Only), "the ID3v1 mode read more than the ID3v1 block");
        } else {
            Id3Tag v2Only;
            MemoryByteSource again(bytes);
            readId3v2(again, v2Only);
            if (!v2Only.title.empty() || !v2Only.artist.empty()) {
                require(sameTag(fromMemory, v2Only), "ID3v1 read although ID3v2 named the track");
                require(v2Only.title == trimmed(v2Only.title) &&
                            v2Only.artist == trimmed(v2Only.artist),
                        "ID3v2 texts are not trimmed");
            }
        }
        checkNaming(fromMemory, mode == TagReadMode::Id3v1 ? NameSource::Id3v1 : NameSource::Id3v2);
    }
    return 0;
}
