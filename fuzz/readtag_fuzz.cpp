// SPDX-License-Identifier: GPL-3.0-or-later
// ReadTag over arbitrary bytes, in both modes, from memory and from a file:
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

bool sameTag(const TID3Tag& a, const TID3Tag& b) {
    return a.Header == b.Header && a.Title == b.Title && a.Artist == b.Artist &&
           a.Album == b.Album && a.Year == b.Year && a.Comment == b.Comment;
}

void checkText(std::string_view text) {
    require(isValidUtf8(text), "tag text is not UTF-8");
    require(text.find('\0') == std::string_view::npos, "tag text holds a NUL");
}

void checkTag(const TID3Tag& tag) {
    for (const std::string* text : {&tag.Title, &tag.Artist, &tag.Album, &tag.Year, &tag.Comment})
        checkText(*text);
    require(tag.Header.size() <= 3, "header longer than three bytes");
    if (tag.Header != "TAG")
        require(tag.Album.empty() && tag.Year.empty() && tag.Comment.empty(),
                "ID3v1 fields without an ID3v1 block");
}

// Every naming choice over the tag gives a track line that splits back into
// the path it was made for.
void checkNaming(const TID3Tag& tag, int mode) {
    static const std::string path = "/music/Some Artist/01 - Some Title.mp3";
    const TagReader reader = [&](const std::string&, int, TID3Tag& out) {
        out = tag;
        return true;
    };
    for (int choice = 0; choice < 6; ++choice) {
        NamingOptions options;
        options.source = mode;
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
    for (int mode : {SourceId3v1, SourceId3v2}) {
        MemoryByteSource memory(bytes);
        TID3Tag fromMemory;
        ReadTagFrom(memory, mode, fromMemory);
        checkTag(fromMemory);

        // The file source reads in blocks of its own: it must see the same bytes.
        TID3Tag fromFile;
        require(ReadTag(file.path(), mode, fromFile), "a regular file could not be read");
        require(sameTag(fromMemory, fromFile), "file and memory readings differ");

        if (mode == SourceId3v1) {
            TID3Tag v1Only;
            MemoryByteSource again(bytes);
            readId3v1(again, v1Only);
            require(sameTag(fromMemory, v1Only), "mode 1 read more than the ID3v1 block");
        } else {
            TID3Tag v2Only;
            MemoryByteSource again(bytes);
            readId3v2(again, v2Only);
            if (!v2Only.Title.empty() || !v2Only.Artist.empty()) {
                require(sameTag(fromMemory, v2Only), "ID3v1 read although ID3v2 named the track");
                require(v2Only.Title == trimmed(v2Only.Title) &&
                            v2Only.Artist == trimmed(v2Only.Artist),
                        "ID3v2 texts are not trimmed");
            }
        }
        checkNaming(fromMemory, mode);
    }
    return 0;
}
