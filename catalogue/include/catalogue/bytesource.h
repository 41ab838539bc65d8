// SPDX-License-Identifier: GPL-3.0-or-later
// Random access to the bytes of a file, for the tag readers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sorvanto {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Up to length bytes from offset; fewer at the end (or when the file
    // shrank meanwhile), never more than the source holds.
    virtual std::string read(std::uint64_t offset, std::size_t length) = 0;
};

class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::string read(std::uint64_t offset, std::size_t length) override;

private:
    std::string_view bytes_;
};

// An open regular file. A read within the first 4 KiB brings in that whole
// block: it holds the text frames of nearly every tag, so most files cost a
// single read. A read beyond it brings in the aligned 8 KiB around it, since
// the frames behind a large picture lie side by side and are read one after
// another.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(int fd);
    // For a file whose size the caller already knows from opening it.
    FileByteSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t offset, std::size_t length) override;

    static constexpr std::size_t kHeadSize = 4096;
    static constexpr std::size_t kBlockSize = 8192;

private:
    int fd_;
    std::uint64_t size_ = 0;
    // Held in place rather than on the heap: a scan reads one head per file.
    std::array<char, kHeadSize> head_;
    std::size_t headLength_ = 0;
    bool headRead_ = false;
    std::uint64_t farOffset_ = 0;
    std::string far_;  // the last block read beyond the head
};

}  // namespace sorvanto
