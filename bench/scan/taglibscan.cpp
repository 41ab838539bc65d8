// SPDX-License-Identifier: GPL-3.0-or-later
// The scan as a program built on TagLib would do it, for comparison only:
// its own walk (folders listed in name order), the ID3v2 title and artist
// read by TagLib with the audio properties off, ID3v1 when the ID3v2 tag
// names nothing, and the catalogue lines printed as sorvanto-cli prints them.
// With --formats all, the files of the other formats too, each read by
// TagLib's reader for its format (FileRef, the audio properties off).
#include <dirent.h>
#include <sys/stat.h>
#include <taglib/fileref.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "catalogue/catalogueline.h"
#include "catalogue/directorylister.h"
#include "catalogue/tracknaming.h"

namespace {

using sorvanto::Id3Tag;

bool readWithTaglib(const std::string& path, sorvanto::TagReadMode /*mode*/, Id3Tag& tag) {
    if (!sorvanto::isMp3Name(path)) {
        const TagLib::FileRef file(path.c_str(), false);
        if (file.isNull() || file.tag() == nullptr) return false;
        tag.title = file.tag()->title().to8Bit(true);
        tag.artist = file.tag()->artist().to8Bit(true);
        return true;
    }
    TagLib::MPEG::File file(path.c_str(), false);
    if (!file.isOpen() || !file.isValid()) return false;
    if (TagLib::ID3v2::Tag* v2 = file.ID3v2Tag()) {
        tag.title = v2->title().to8Bit(true);
        tag.artist = v2->artist().to8Bit(true);
    }
    if (tag.title.empty() && tag.artist.empty()) {
        if (TagLib::ID3v1::Tag* v1 = file.ID3v1Tag()) {
            tag.title = v1->title().to8Bit(true);
            tag.artist = v1->artist().to8Bit(true);
        }
    }
    return true;
}

struct Entry {
    std::string name;
    bool folder;
};

std::vector<Entry> listSorted(const std::string& path) {
    std::vector<Entry> entries;
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return entries;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        bool folder = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            folder = ::stat((path + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back({name, folder});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return sorvanto::entryNameLess(a.name, b.name);
    });
    return entries;
}

void walk(const std::string& path, const sorvanto::NamingOptions& options,
          std::vector<std::string>& lines) {
    for (const Entry& entry : listSorted(path)) {
        const std::string child = path + "/" + entry.name;
        if (entry.folder) {
            lines.push_back(sorvanto::albumLine(entry.name));
            walk(child, options, lines);
        } else if (auto name = sorvanto::trackName(child, options, readWithTaglib)) {
            lines.push_back(sorvanto::trackLine(*name, child));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool allFormats =
        argc == 4 && std::string(argv[1]) == "--formats" && std::string(argv[2]) == "all";
    if (argc != 2 && !allFormats) {
        std::fprintf(stderr, "Usage: %s [--formats all] FOLDER\n", argv[0]);
        return 1;
    }
    std::ios::sync_with_stdio(false);
    sorvanto::NamingOptions options;
    options.source = sorvanto::NameSource::Id3v2;
    if (allFormats) options.formats = sorvanto::AudioFormats::all();
    std::vector<std::string> lines;
    walk(argv[argc - 1], options, lines);
    for (const std::string& line : lines) {
        std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
        std::cout.put('\n');
    }
    std::cout.flush();
    return std::cout ? 0 : 2;
}
