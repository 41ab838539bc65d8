// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all.
#include "atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sorvanto {

namespace {

// write may take only part of the data, so the loop goes on with the rest. An interrupted call is
// repeated; empty input succeeds without writing.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

mode_t modeFor(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    // umask can only be read by setting it, so the old value is put back at once. With 022 a new
    // file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path.
    if (folder.empty()) folder = ".";
    std::string temporary = (folder / ".sorvanto-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // mkstemp creates the file for its owner only, hence fchmod. fsync comes before the rename so
    // that path never names data not yet flushed.
    bool ok = ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno; the first failure is the one
    // reported.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = std::strerror(savedErrno);
    }
    return ok;
}

}  // namespace sorvanto
