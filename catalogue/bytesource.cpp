// SPDX-License-Identifier: GPL-3.0-or-later
// Random access to the bytes of a file, for the tag readers.
#include "catalogue/bytesource.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace sorvanto {

std::string MemoryByteSource::read(std::uint64_t offset, std::size_t length) {
    if (offset >= bytes_.size()) return {};
    return std::string(bytes_.substr(offset, length));
}

namespace {

// Reads up to length bytes at offset into out; fewer at the end of the file.
std::size_t preadInto(int fd, char* out, std::size_t length, std::uint64_t offset) {
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, out + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace

FileByteSource::FileByteSource(int fd) : fd_(fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) size_ = static_cast<std::uint64_t>(st.st_size);
}

std::string FileByteSource::read(std::uint64_t offset, std::size_t length) {
    if (offset >= size_) return {};
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset));
    const std::uint64_t end = offset + length;
    // A file that shrank since it was opened gives fewer bytes than asked for.
    if (end <= kHeadSize) {
        if (!headRead_) {
            headLength_ = preadInto(fd_, head_.data(), std::min<std::size_t>(size_, kHeadSize), 0);
            headRead_ = true;
        }
        if (offset >= headLength_) return {};
        const std::size_t from = static_cast<std::size_t>(offset);
        return std::string(head_.data() + from, std::min(length, headLength_ - from));
    }
    if (offset < farOffset_ || end > farOffset_ + far_.size()) {
        farOffset_ = offset - offset % kHeadSize;
        const std::uint64_t stop = std::min(std::max(end, farOffset_ + kBlockSize), size_);
        far_.resize(static_cast<std::size_t>(stop - farOffset_));
        far_.resize(preadInto(fd_, far_.data(), far_.size(), farOffset_));
    }
    const std::uint64_t from = offset - farOffset_;
    if (from >= far_.size()) return {};
    return far_.substr(static_cast<std::size_t>(from), length);
}

}  // namespace sorvanto
