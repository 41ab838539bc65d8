// SPDX-License-Identifier: GPL-3.0-or-later
// Random access to the bytes of a file, for the tag readers.
#include "bytesource.h"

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

std::string preadAll(int fd, std::uint64_t offset, std::size_t length) {
    std::string out(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, out.data() + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

}  // namespace

FileByteSource::FileByteSource(int fd) : fd_(fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) size_ = static_cast<std::uint64_t>(st.st_size);
}

std::string FileByteSource::read(std::uint64_t offset, std::size_t length) {
    if (offset >= size_) return {};
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset));
    if (offset + length <= kHeadSize) {
        if (!headRead_) {
            head_ = preadAll(fd_, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size_, kHeadSize)));
            headRead_ = true;
        }
        if (offset >= head_.size()) return {};
        return head_.substr(offset, length);
    }
    return preadAll(fd_, offset, length);
}

}  // namespace sorvanto
