// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files and folders by path on POSIX systems.
#include "catalogue/fileaccess.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sorvanto {

namespace {

// The kernel refuses paths of PATH_MAX bytes or more. Longer ones are walked
// from a folder descriptor in pieces that each stay well below the limit.
constexpr std::size_t kPiece = PATH_MAX / 2;

int openPath(const std::string& path, int flags) {
    if (path.size() < kPiece) return ::open(path.c_str(), flags);
    int dirFd = AT_FDCWD;
    std::size_t start = 0;
    while (path.size() - start >= kPiece) {
        // Cut at the last "/" inside the piece; a piece always holds one,
        // since a name is at most 255 bytes.
        std::size_t cut = path.rfind('/', start + kPiece);
        if (cut == std::string::npos || cut < start) {
            if (dirFd != AT_FDCWD) ::close(dirFd);
            errno = ENAMETOOLONG;
            return -1;
        }
        // An empty piece is the root at the start of the path and a doubled
        // "/" anywhere else.
        std::string piece = path.substr(start, cut - start);
        if (piece.empty()) piece = start == 0 ? "/" : ".";
        const int next = ::openat(dirFd, piece.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (dirFd != AT_FDCWD) ::close(dirFd);
        if (next < 0) return -1;
        dirFd = next;
        start = cut + 1;
    }
    std::string rest = path.substr(start);
    if (rest.empty()) rest = ".";
    const int fd = ::openat(dirFd, rest.c_str(), flags);
    const int saved = errno;
    if (dirFd != AT_FDCWD) ::close(dirFd);
    errno = saved;
    return fd;
}

}  // namespace

int openRegularFile(const std::string& path, std::uint64_t* size) {
    // O_NONBLOCK: a FIFO named like an MP3 must not stop the scan.
    const int fd = openPath(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size != nullptr) *size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return fd;
}

int openDirectory(const std::string& path) {
    return openPath(path, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
}

void closeFile(int fd) {
    if (fd >= 0) ::close(fd);
}

}  // namespace sorvanto
