// SPDX-License-Identifier: GPL-3.0-or-later
// The directory-listing service the scan walks over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/lineorder.h"

namespace sorvanto {

struct DirEntry {
    std::string name;
    bool isDirectory = false;  // a folder, or a link to one
};

// Device and inode of a listed folder: the walk uses it to notice loops.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FolderIdentity&) const = default;
};

struct Listing {
    FolderIdentity identity;
    std::vector<DirEntry> entries;  // without "." and ".."
};

class DirectoryLister {
public:
    virtual ~DirectoryLister() = default;
    // Lists the folder at path; false when it cannot be opened.
    virtual bool list(const std::string& path, Listing& out) = 0;
};

// Lists the real file system, entries in name order.
class PosixDirectoryLister : public DirectoryLister {
public:
    explicit PosixDirectoryLister(LineOrder order = LineOrder::Natural) : order_(order) {}
    bool list(const std::string& path, Listing& out) override;

private:
    LineOrder order_;
};

// The order of entries within a folder. Linux hands entries out in no
// particular order, while the CDs and NTFS disks the catalogue grew up on list
// them sorted. The plain order folds ASCII letters to lower case and compares
// the bytes unsigned, with the original bytes breaking ties; the natural one
// is naturalLess.
bool entryNameLess(std::string_view a, std::string_view b);
void sortEntries(std::vector<DirEntry>& entries, LineOrder order);

}  // namespace sorvanto
