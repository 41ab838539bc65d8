// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes in memory that remember every read the tag readers ask for. It can
// also claim more bytes than it delivers, like a file that shrank after it was
// opened or a disc that fails to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/bytesource.h"

namespace sorvanto::test {

class RecordingSource : public ByteSource {
public:
    struct Read {
        std::uint64_t offset;
        std::size_t length;
    };

    explicit RecordingSource(std::string bytes)
        : bytes_(std::move(bytes)), memory_(bytes_), size_(bytes_.size()) {}
    RecordingSource(std::string bytes, std::uint64_t claimedSize)
        : bytes_(std::move(bytes)), memory_(bytes_), size_(claimedSize) {}
    RecordingSource(const RecordingSource&) = delete;
    RecordingSource& operator=(const RecordingSource&) = delete;

    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t offset, std::size_t length) override {
        reads_.push_back({offset, length});
        return memory_.read(offset, length);
    }

    const std::vector<Read>& reads() const { return reads_; }
    std::uint64_t requestedBytes() const {
        std::uint64_t sum = 0;
        for (const Read& r : reads_) sum += r.length;
        return sum;
    }
    // Whether any request reaches past the last byte.
    bool askedPastEnd() const {
        for (const Read& r : reads_) {
            if (r.offset > size_ || r.length > size_ - r.offset) return true;
        }
        return false;
    }
    // Whether any request touches a byte in [begin, end).
    bool touched(std::uint64_t begin, std::uint64_t end) const {
        for (const Read& r : reads_) {
            if (r.length > 0 && r.offset < end && r.offset + r.length > begin) return true;
        }
        return false;
    }

private:
    std::string bytes_;
    MemoryByteSource memory_;
    std::uint64_t size_;
    std::vector<Read> reads_;
};

}  // namespace sorvanto::test
