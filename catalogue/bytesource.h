// SPDX-License-Identifier: GPL-3.0-or-later
// Random access to the bytes of a file, for the tag readers.
#pragma once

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
// single read.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(int fd);
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t offset, std::size_t length) override;

    static constexpr std::size_t kHeadSize = 4096;

private:
    int fd_;
    std::uint64_t size_ = 0;
    std::string head_;
    bool headRead_ = false;
};

}  // namespace sorvanto
