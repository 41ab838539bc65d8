// SPDX-License-Identifier: GPL-3.0-or-later
// The directory-listing service the scan walks over.
#include "catalogue/directorylister.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "catalogue/fileaccess.h"

namespace sorvanto {

namespace {

unsigned char folded(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? u + 32 : u;
}

bool isDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

bool entryNameLess(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;  // names in one folder share long beginnings
        const unsigned char fa = folded(a[i]);
        const unsigned char fb = folded(b[i]);
        if (fa != fb) return fa < fb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Names differing in case only: by their original bytes, unsigned.
    return std::memcmp(a.data(), b.data(), n) < 0;
}

void sortEntries(std::vector<DirEntry>& entries, LineOrder order) {
    if (order == LineOrder::Plain) {
        std::sort(entries.begin(), entries.end(), [](const DirEntry& x, const DirEntry& y) {
            return entryNameLess(x.name, y.name);
        });
        return;
    }
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const DirEntry& e : entries) names.push_back(e.name);
    std::vector<DirEntry> sorted;
    sorted.reserve(entries.size());
    for (const std::uint32_t i : naturalOrder(names)) sorted.push_back(std::move(entries[i]));
    entries.swap(sorted);
}

namespace {

// Hands every entry of the open folder fd to add, name and type, and closes fd.
// False when the folder cannot be read at all; an error midway ends the
// listing with the entries read so far.
template <typename Add>
bool readEntries(int fd, Add add) {
#if defined(__linux__)
    // Straight from the kernel: opening a DIR stream would look at the folder
    // twice more and allocate a buffer, for every folder of a walk.
    alignas(dirent64) char buffer[32 * 1024];
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t pos = 0; pos < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer + pos);
            add(e->d_name, e->d_type);
            pos += e->d_reclen;
        }
    }
    closeFile(fd);
#else
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        closeFile(fd);
        return false;
    }
    while (const dirent* e = ::readdir(dir)) add(e->d_name, e->d_type);
    ::closedir(dir);
#endif
    return true;
}

}  // namespace

bool PosixDirectoryLister::list(const std::string& path, Listing& out) {
    out.entries.clear();
    const int fd = openDirectory(path);
    if (fd < 0) return false;
    struct stat self {};
    if (::fstat(fd, &self) != 0) {
        // The caller tells the user why: the reason is fstat's, not close's.
        const int reason = errno;
        closeFile(fd);
        errno = reason;
        return false;
    }
    out.identity = {static_cast<std::uint64_t>(self.st_dev),
                    static_cast<std::uint64_t>(self.st_ino)};
    const bool read = readEntries(fd, [&](const char* name, unsigned char type) {
        if (isDot(name)) return;
        DirEntry entry{name, type == DT_DIR};
        // Links and file systems that give no type need a look at the target;
        // a link to a folder is a folder, a broken link is a file.
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st {};
            entry.isDirectory = ::fstatat(fd, name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        out.entries.push_back(std::move(entry));
    });
    if (!read) return false;
    sortEntries(out.entries, order_);
    return true;
}

}  // namespace sorvanto
