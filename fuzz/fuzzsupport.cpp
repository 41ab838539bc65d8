// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share.
#include "fuzzsupport.h"

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace sorvanto::fuzz {

// Gives the fuzz targets a way to stop on a broken property, a file in memory that can be opened
// by path, and a folder for saved files. The system calls here go through require, so a failed
// setup aborts the run instead of passing for a result.
void fail(std::string_view what) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

MemoryFile::MemoryFile() : fd_(::memfd_create("sorvanto-fuzz", MFD_CLOEXEC)) {
    require(fd_ >= 0, "memfd_create");
    // Opening this path reaches the memory behind the descriptor, so it works only while fd_ is
    // open.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
}

void MemoryFile::assign(std::string_view bytes) {
    // Emptied first, or a short input would keep the tail of a longer one before it.
    require(::ftruncate(fd_, 0) == 0, "ftruncate");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        // pwrite may store only a part, hence the loop; a result of zero would keep it going for
        // ever.
        require(n > 0, "pwrite");
        done += static_cast<std::size_t>(n);
    }
}

namespace {

struct Scratch {
    std::string path;
    Scratch() {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "sorvanto-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& scratchFolder() {
    // Created on the first call and shared by all later ones.
    static const Scratch scratch;
    return scratch.path;
}

}  // namespace sorvanto::fuzz
