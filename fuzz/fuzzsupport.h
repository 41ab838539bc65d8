// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: checks that end a run loudly, and bytes handed
// to code that reads or writes files by path.
#pragma once

#include <string>
#include <string_view>

namespace sorvanto::fuzz {

// Prints what went wrong and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(std::string_view what);
inline void require(bool ok, std::string_view what) {
    if (!ok) fail(what);
}

// A file held in memory: its path opens it like a file on disk, without a
// disk write per input.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& path() const { return path_; }
    // Makes the file hold exactly bytes.
    void assign(std::string_view bytes);

private:
    int fd_ = -1;
    std::string path_;
};

// A fresh folder for files the targets save, in memory (/dev/shm) where the
// system has one; removed with its files when the process ends normally.
const std::string& scratchFolder();

}  // namespace sorvanto::fuzz
