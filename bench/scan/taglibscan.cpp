// SPDX-License-Identifier: GPL-3.0-or-later
// The scan as a program built on TagLib would do it, for comparison only:
// its own walk (folders listed in name order), the ID3v2 title and artist
// read by TagLib with the audio properties off, ID3v1 when the ID3v2 tag
// names nothing, and the catalogue lines printed as sorvanto-cli prints them.
#include <dirent.h>
#include <sys/stat.h>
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
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    std::ios::sync_with_stdio(false);
    sorvanto::NamingOptions options;
    options.source = sorvanto::NameSource::Id3v2;
    std::vector<std::string> lines;
    walk(argv[1], options, lines);
    for (const std::string& line : lines) {
        std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
        std::cout.put('\n');
    }
    std::cout.flush();
    return std::cout ? 0 : 2;
}
