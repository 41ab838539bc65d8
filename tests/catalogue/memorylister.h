// SPDX-License-Identifier: GPL-3.0-or-later
// Folders held in memory, for walks the real file system cannot give (tests
// run as root, where permissions do not bite) or should not pay for.
#pragma once

#include <map>
#include <string>

#include "catalogue/directorylister.h"

namespace sorvanto::test {

// A folder it does not hold cannot be opened. Looked up from several threads
// at once; never changed while a walk runs.
class MemoryLister : public DirectoryLister {
public:
    std::map<std::string, Listing> folders;
    bool list(const std::string& path, Listing& out) override {
        const auto it = folders.find(path);
        if (it == folders.end()) return false;
        out = it->second;
        return true;
    }
};

}  // namespace sorvanto::test
