// SPDX-License-Identifier: GPL-3.0-or-later
// The least a tag scan of a folder tree must do: list every folder once, and
// for every .mp3 file open it, read its first 4 KiB and its last 128 bytes,
// close it. No sorting, no naming, no lines: the floor the scan is held to.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// files counts the entries that are not folders, mp3 those .mp3 files that could be opened, and
// bytes what the reads returned.
struct Totals {
    unsigned long long folders = 0;
    unsigned long long files = 0;
    unsigned long long mp3 = 0;
    unsigned long long bytes = 0;
};

bool isMp3(const char* name) {
    const std::size_t n = std::strlen(name);
    // Setting bit 0x20 turns an ASCII capital into its small letter, so .MP3 matches too; the
    // length test keeps name[n - 4] inside the string.
    return n >= 4 && name[n - 4] == '.' && (name[n - 3] | 0x20) == 'm' &&
           (name[n - 2] | 0x20) == 'p' && name[n - 1] == '3';
}

void readEnds(const std::string& path, Totals& totals) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char buffer[4096];
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        const ssize_t head = ::pread(fd, buffer, sizeof buffer, 0);
        if (head > 0) totals.bytes += static_cast<unsigned long long>(head);
        // A shorter file has no such tail. The two reads may overlap: a file of 1,000 bytes adds
        // 1,000 and then 128, so 1,128 in all.
        if (st.st_size >= 128) {
            const ssize_t tail = ::pread(fd, buffer, 128, st.st_size - 128);
            if (tail > 0) totals.bytes += static_cast<unsigned long long>(tail);
        }
    }
    ::close(fd);
    ++totals.mp3;
}

// One path buffer serves the whole recursion: each level adds an entry's name after its own
// length, and cuts back to that length before the next entry and before returning. A folder that
// cannot be opened is passed over.
void walk(std::string& path, Totals& totals) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return;
    ++totals.folders;
    const std::size_t length = path.size();
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        path.resize(length);
        path += '/';
        path += name;
        bool folder = e->d_type == DT_DIR;
        // stat follows a link, so a link to a folder is walked as one; a broken link makes stat
        // fail and counts as a file.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            folder = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        if (folder) {
            walk(path, totals);
        } else {
            ++totals.files;
            if (isMp3(name)) readEnds(path, totals);
        }
    }
    path.resize(length);
    ::closedir(dir);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    std::string path = argv[1];
    Totals totals;
    walk(path, totals);
    // The count stays 0 only when the starting folder itself could not be opened.
    if (totals.folders == 0) {
        std::fprintf(stderr, "%s: cannot open folder \"%s\"\n", argv[0], argv[1]);
        return 2;
    }
    std::printf("folders %llu files %llu mp3 %llu bytes read %llu\n", totals.folders, totals.files,
                totals.mp3, totals.bytes);
    return 0;
}
