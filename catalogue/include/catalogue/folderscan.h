// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over a folder tree that turns it into album lines and file names.
#pragma once

#include <functional>
#include <string>
#include <system_error>

#include "catalogue/cataloguelist.h"
#include "catalogue/directorylister.h"

namespace sorvanto {

class FolderScan {
public:
    using FileHandler = std::function<void(const std::string& path)>;
    using Pump = std::function<void()>;

    // onFile names one file (it writes a track line or nothing); pump runs
    // after every entry so that a window can handle its events meanwhile.
    FolderScan(DirectoryLister& lister, CatalogueList& list, FileHandler onFile, Pump pump = {});

    // Walks the tree below path depth-first: an album line for every folder
    // before its content, onFile for every other entry. The chosen folder gets
    // no album line. Returns false when the chosen folder cannot be listed.
    bool scan(const std::string& path);
    // The two halves of scan, for a caller that keeps its old lines until the
    // chosen folder is known to open: open lists the chosen folder (false when
    // it cannot be listed), walk then walks the tree below it.
    bool open(const std::string& path);
    void walk();
    // Why the last open failed: the system's reason as the lister left it.
    std::error_code openError() const { return openError_; }
    // Ends the walk after the entry being handled (for a window that closes
    // while its scan pumps events).
    void stop() { stopped_ = true; }

private:
    std::string path_;
    Listing root_;
    std::error_code openError_;

    DirectoryLister& lister_;
    CatalogueList& list_;
    FileHandler onFile_;
    Pump pump_;
    bool stopped_ = false;
};

// What the user is told when the chosen folder cannot be opened: the folder
// (as its bytes) and the system's reason.
std::string openFailureMessage(const std::string& folder, std::error_code reason);

}  // namespace sorvanto
