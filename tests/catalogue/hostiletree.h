// SPDX-License-Identifier: GPL-3.0-or-later
// A collection built to break a scan: names no one would choose, things that
// are not files, damaged MP3s, a folder the listing refuses, files that change
// between the listing and the tag read, a wide folder and a very deep one.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "catalogue/directorylister.h"
#include "folderfd.h"

namespace sorvanto::test {

// The real listing, plus what a real disk does between two looks at it: a
// folder that cannot be listed (the tests may run as root, for whom file
// permissions do not bite) and changes made right after a folder was listed.
class ShiftingLister : public DirectoryLister {
public:
    std::string refused;
    std::map<std::string, std::function<void()>> afterListing;
    bool list(const std::string& path, Listing& out) override;

private:
    PosixDirectoryLister real_;
};

struct HostileTree {
    static constexpr int kDeep = 5000;
    static constexpr int kWide = 10000;

    // Builds everything below root and sets up lister for it.
    HostileTree(const std::string& root, ShiftingLister& lister);
    // Puts back the files that the listing changes, for another scan.
    void resetChanging();

    std::string root;
    // Every file named .mp3 in a folder the scan lists: exactly the paths its
    // track lines must hold.
    std::set<std::string> tracks;
    // Those of them that are no regular file when the tags are read.
    std::set<std::string> unopenable;
    // Every folder the scan lists, as its album line.
    std::multiset<std::string> albums;
    // Shown names the naming must give, by path, for a scan from file names
    // and for one from tags.
    std::map<std::string, std::string> byFileName;
    std::map<std::string, std::string> byTag;
    std::string deepTrack;  // the file at the bottom of the deep tree

private:
    void names(const FolderFd& at, const std::string& path);
    void folders(const FolderFd& at, const std::string& path);
    void tags(const FolderFd& at, const std::string& path);
    void damaged(const FolderFd& at, const std::string& path);
    void special(const FolderFd& at, const std::string& path);
    void changing(const FolderFd& at, const std::string& path, ShiftingLister& lister);
    void locked(const FolderFd& at, const std::string& path, ShiftingLister& lister);
    void wide(const FolderFd& at, const std::string& path);
    void chains(const FolderFd& at, const std::string& path);
    void track(const std::string& path, const std::string& fromName, const std::string& fromTag);
    void album(std::string_view name);

    std::string changingPath_;
};

}  // namespace sorvanto::test
