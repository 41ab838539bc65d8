// SPDX-License-Identifier: GPL-3.0-or-later
// Building folder trees through descriptors.
#include "folderfd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace sorvanto::test {

namespace {

// Builds test folder trees and takes them down again, naming each entry relative to an open folder
// descriptor, so no full path is ever put together. A FolderFd owns one descriptor, and its
// creating methods act inside that folder and throw through check when the system call fails.
// removeTree works on bare descriptors instead and returns quietly on failure: it goes down one
// sub-folder at a time, with clearFiles emptying each level, and climbs back through "..".
void check(bool ok, std::string_view what, std::string_view name) {
    if (!ok)
        throw std::runtime_error(std::string(what) + " failed for \"" + std::string(name) + "\"");
}

// O_NOFOLLOW refuses a symbolic link as the last part of the name, so removal does not descend
// through a link to a folder elsewhere.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW;

}  // namespace

FolderFd::FolderFd(const std::string& path) : fd_(::open(path.c_str(), kFolderFlags)) {
    check(fd_ >= 0, "open", path);
}

FolderFd::FolderFd(const FolderFd& parent, std::string_view name) {
    const std::string n(name);
    ::mkdirat(parent.fd_, n.c_str(), 0755);
    // The result of mkdirat is not looked at, since it also fails when the folder already exists;
    // this open decides.
    fd_ = ::openat(parent.fd_, n.c_str(), kFolderFlags);
    check(fd_ >= 0, "mkdirat", name);
}

FolderFd::~FolderFd() {
    if (fd_ >= 0) ::close(fd_);
}

FolderFd::FolderFd(FolderFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderFd& FolderFd::operator=(FolderFd&& other) noexcept {
    // The descriptor held before passes to other, whose destructor closes it.
    std::swap(fd_, other.fd_);
    return *this;
}

void FolderFd::file(std::string_view name, std::string_view bytes) const {
    const int f =
        ::openat(fd_, std::string(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(f >= 0, "openat", name);
    // A short write counts as a failure too. The result is kept until f is closed, so that a throw
    // does not leak it.
    const bool written =
        ::write(f, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(f);
    check(written, "write", name);
}

void FolderFd::fifo(std::string_view name) const {
    check(::mkfifoat(fd_, std::string(name).c_str(), 0644) == 0, "mkfifoat", name);
}

void FolderFd::socket(std::string_view name) const {
    check(::mknodat(fd_, std::string(name).c_str(), S_IFSOCK | 0644, 0) == 0, "mknodat", name);
}

void FolderFd::symlink(std::string_view name, std::string_view target) const {
    check(::symlinkat(std::string(target).c_str(), fd_, std::string(name).c_str()) == 0,
          "symlinkat", name);
}

void FolderFd::chmod(std::string_view name, unsigned mode) const {
    check(::fchmodat(fd_, std::string(name).c_str(), mode, 0) == 0, "fchmodat", name);
}

namespace {

// Empties the open folder of everything but folders; the name of one
// sub-folder left in it, or empty when there is none.
std::string clearFiles(int fd) {
    std::vector<std::pair<std::string, bool>> entries;
    // closedir closes the descriptor it was given, hence the dup. The copy shares its read
    // position with fd, so it is rewound to list from the start.
    if (DIR* dir = ::fdopendir(::dup(fd))) {
        ::rewinddir(dir);
        while (const dirent* e = ::readdir(dir)) {
            const std::string_view n = e->d_name;
            if (n == "." || n == "..") continue;
            struct stat st {};
            const bool folder =
                ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            entries.emplace_back(e->d_name, folder);
        }
        ::closedir(dir);
    }
    std::string sub;
    for (const auto& [name, folder] : entries) {
        if (!folder)
            ::unlinkat(fd, name.c_str(), 0);
        else if (sub.empty())
            sub = name;
    }
    return sub;
}

}  // namespace

void removeTree(int dirFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlinkat(dirFd, name.c_str(), 0);
        return;
    }
    // A folder the tests took the rights away from gets them back first.
    ::fchmodat(dirFd, name.c_str(), 0700, 0);
    int fd = ::openat(dirFd, name.c_str(), kFolderFlags);
    if (fd < 0) return;
    std::vector<std::string> down{name};  // the names from dirFd to fd
    // For t/a/b, down grows from {t} to {t, a, b}; b is then removed from a, a from t, and t from
    // dirFd. After each climb the parent is listed again for its next sub-folder.
    for (;;) {
        const std::string sub = clearFiles(fd);
        if (!sub.empty()) {
            ::fchmodat(fd, sub.c_str(), 0700, 0);
            const int next = ::openat(fd, sub.c_str(), kFolderFlags);
            if (next < 0) break;  // cannot be entered: leave the rest rather than loop
            ::close(fd);
            fd = next;
            down.push_back(sub);
            continue;
        }
        const std::string done = down.back();
        down.pop_back();
        if (down.empty()) {
            ::close(fd);
            ::unlinkat(dirFd, done.c_str(), AT_REMOVEDIR);
            return;
        }
        const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        if (parent < 0) return;
        fd = parent;
        // A folder that stays would be found again by clearFiles, so going on could loop forever.
        if (::unlinkat(fd, done.c_str(), AT_REMOVEDIR) != 0) break;
    }
    ::close(fd);
}

}  // namespace sorvanto::test
