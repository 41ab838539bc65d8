// SPDX-License-Identifier: GPL-3.0-or-later
// Building folder trees through descriptors: names of any bytes, and trees
// deeper or paths longer than the kernel takes in one path.
#pragma once

#include <string>
#include <string_view>

namespace sorvanto::test {

class FolderFd {
public:
    // Opens the folder at path.
    explicit FolderFd(const std::string& path);
    // Makes the folder name inside parent (if it is not there yet) and opens it.
    FolderFd(const FolderFd& parent, std::string_view name);
    ~FolderFd();
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    FolderFd(FolderFd&& other) noexcept;
    FolderFd& operator=(FolderFd&& other) noexcept;

    int fd() const { return fd_; }
    void file(std::string_view name, std::string_view bytes = {}) const;
    void fifo(std::string_view name) const;
    void socket(std::string_view name) const;  // a socket node, bound to no one
    void symlink(std::string_view name, std::string_view target) const;
    void chmod(std::string_view name, unsigned mode) const;

private:
    int fd_ = -1;
};

// Removes name inside the folder dirFd and everything below it, holding one
// folder open at a time, so that depth and path length do not matter.
void removeTree(int dirFd, const std::string& name);

}  // namespace sorvanto::test
