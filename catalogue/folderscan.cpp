// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over a folder tree that turns it into album lines and file names.
#include "catalogue/folderscan.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "catalogue/catalogueline.h"

namespace sorvanto {

namespace {

struct Level {
    Listing listing;
    std::size_t next = 0;
    std::size_t pathLength = 0;  // length of the folder's path within the shared path text
};

bool isDotName(const std::string& name) {
    return name == "." || name == "..";
}

}  // namespace

FolderScan::FolderScan(DirectoryLister& lister, CatalogueList& list, FileHandler onFile, Pump pump)
    : lister_(lister), list_(list), onFile_(std::move(onFile)), pump_(std::move(pump)) {}

bool FolderScan::scan(const std::string& path) {
    if (!open(path)) return false;
    walk();
    return true;
}

bool FolderScan::open(const std::string& path) {
    root_ = {};
    if (!lister_.list(path, root_)) {
        openError_ = std::error_code(errno, std::generic_category());
        return false;
    }
    openError_ = {};
    // Entries are joined with one "/": a folder given as "cd/" or as the root
    // "/" gives "cd/a.mp3" and "/a.mp3", not "cd//a.mp3".
    path_ = path;
    while (!path_.empty() && path_.back() == '/') path_.pop_back();
    return true;
}

// One explicit stack instead of a recursion per level: trees of any depth are
// walked without exhausting the call stack, and only the folders on the way
// down are held open (as listings) at any time.
void FolderScan::walk() {
    std::string& path = path_;
    std::vector<Level> stack;
    stack.push_back({std::move(root_), 0, path.size()});
    while (!stack.empty() && !stopped_) {
        Level& level = stack.back();
        if (level.next == level.listing.entries.size()) {
            stack.pop_back();
            continue;
        }
        const DirEntry entry = std::move(level.listing.entries[level.next++]);
        if (isDotName(entry.name)) continue;
        path.resize(level.pathLength);
        path += '/';
        path += entry.name;
        if (entry.isDirectory) {
            list_.append(albumLine(entry.name));
            Listing child;
            // A folder already open on the way down (a link back up the tree)
            // keeps its album line but is not entered again.
            const bool entered = lister_.list(path, child) &&
                                 std::none_of(stack.begin(), stack.end(), [&](const Level& l) {
                                     return l.listing.identity == child.identity;
                                 });
            if (entered) stack.push_back({std::move(child), 0, path.size()});
        } else if (onFile_) {
            onFile_(path);
        }
        if (pump_) pump_();
    }
}

std::string openFailureMessage(const std::string& folder, std::error_code reason) {
    return "cannot open folder \"" + folder + "\": " + reason.message();
}

}  // namespace sorvanto
