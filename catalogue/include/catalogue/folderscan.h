// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over a folder tree that turns it into album lines and file names.
#pragma once

#include <functional>
#include <string>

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
    // Ends the walk after the entry being handled (for a window that closes
    // while its scan pumps events).
    void stop() { stopped_ = true; }

private:
    void walk(std::string& path, Listing root);

    DirectoryLister& lister_;
    CatalogueList& list_;
    FileHandler onFile_;
    Pump pump_;
    bool stopped_ = false;
};

}  // namespace sorvanto
