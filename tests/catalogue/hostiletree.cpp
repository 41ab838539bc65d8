// SPDX-License-Identifier: GPL-3.0-or-later
// A collection built to break a scan.
#include "hostiletree.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "id3bytes.h"

namespace sorvanto::test {

namespace {

const std::string kB19(19, ' ');  // the blanks of the path marker

// An ID3v2.3 frame: identifier, big-endian size, no flags, content.
std::string frame23(std::string_view id, std::string_view content) {
    const auto n = static_cast<std::uint32_t>(content.size());
    return std::string(id) + static_cast<char>(n >> 24) + static_cast<char>(n >> 16) +
           static_cast<char>(n >> 8) + static_cast<char>(n) + std::string(2, '\0') +
           std::string(content);
}

// An MP3 with an ID3v2.3 tag of single-byte texts (an empty one is left out).
std::string v23File(std::string_view title, std::string_view artist = {}) {
    std::string frames;
    if (!title.empty()) frames += frame23("TIT2", '\0' + std::string(title));
    if (!artist.empty()) frames += frame23("TPE1", '\0' + std::string(artist));
    return v2Tag(3, 0, frames) + audio();
}

std::string v1File(std::string_view title, std::string_view artist) {
    return audio() + v1Block(title, artist);
}

}  // namespace

bool ShiftingLister::list(const std::string& path, Listing& out) {
    if (path == refused) return false;
    if (!real_.list(path, out)) return false;
    if (const auto it = afterListing.find(path); it != afterListing.end()) it->second();
    return true;
}

HostileTree::HostileTree(const std::string& rootPath, ShiftingLister& lister) : root(rootPath) {
    const FolderFd top(root);
    for (const char* name : {"names", "tags", "damaged", "special"}) album(name);
    names(FolderFd(top, "names"), root + "/names");
    folders(top, root);
    tags(FolderFd(top, "tags"), root + "/tags");
    damaged(FolderFd(top, "damaged"), root + "/damaged");
    special(FolderFd(top, "special"), root + "/special");
    changing(top, root, lister);
    locked(top, root, lister);
    wide(top, root);
    chains(top, root);
}

void HostileTree::track(const std::string& path, const std::string& fromName,
                        const std::string& fromTag) {
    tracks.insert(path);
    byFileName[path] = fromName;
    byTag[path] = fromTag;
}

void HostileTree::album(std::string_view name) {
    albums.insert("\t" + std::string(name));
}

// File names with control characters, the marker's characters, bytes that are
// not UTF-8, the longest name there is, leading dashes. From the file name a
// control character shows as a blank and a "|" after 19 blanks as "!"; from a
// tag (none here) the naming rules trim and split at dashes first.
void HostileTree::names(const FolderFd& at, const std::string& path) {
    const std::string tabs19(19, '\t');
    const std::string l251(251, 'L');
    struct Name {
        std::string file, fromName, fromTag;
    };
    const Name table[] = {
        {"line\nbreak.mp3", "line break", "line break"},
        {"carriage\rreturn.mp3", "carriage return", "carriage return"},
        {"tab\tname.mp3", "tab name", "tab name"},
        {"pipe|name.mp3", "pipe|name", "pipe|name"},
        {kB19 + "|starts.mp3", kB19 + "!starts", "|starts"},
        {"a" + tabs19 + "|b.mp3", "a" + kB19 + "!b", "a" + kB19 + "!b"},
        {"x" + kB19 + "|" + kB19 + "|y.mp3", "x" + kB19 + "!" + kB19 + "!y",
         "x" + kB19 + "!" + kB19 + "!y"},
        {"bad \xFF\xFE utf8.mp3", "bad \xFF\xFE utf8", "bad \xFF\xFE utf8"},
        {"\xC3\x28 cut pair.mp3", "\xC3\x28 cut pair", "\xC3\x28 cut pair"},
        {l251 + ".mp3", l251, l251},
        {"-n.mp3", "-n", "n"},
        {"--help.mp3", "--help", "help"},
        {"del\x7F.mp3", "del ", "del "},
        {".mp3", "", ""},
        {"upper.MP3", "upper", "upper"},
    };
    for (const Name& n : table) {
        at.file(n.file, "x");
        track(path + "/" + n.file, n.fromName, n.fromTag);
    }
    at.file("not an mp3.mp3.bak", "x");
    at.file("newline\n.mp3\n", "x");
}

// Folders with such names; the path of the file inside holds them as they are.
void HostileTree::folders(const FolderFd& at, const std::string& path) {
    const std::pair<std::string, std::string> table[] = {
        {"folder\nnewline", "\tfolder newline"},
        {kB19 + "|folder", "\t" + kB19 + "!folder"},
        {"\tstarts with tab", "\t starts with tab"},
        {"-rf", "\t-rf"},
        {"--help", "\t--help"},
        {"\xFF\xFE", "\t\xFF\xFE"},
        {std::string(255, 'F'), "\t" + std::string(255, 'F')},
    };
    for (const auto& [name, line] : table) {
        FolderFd(at, name).file("in.mp3", "x");
        albums.insert(line);
        track(path + "/" + name + "/in.mp3", "in", "in");
    }
}

// Tag texts with line breaks, TABs, the marker, NULs and control bytes; a
// tag text has its first letter raised.
void HostileTree::tags(const FolderFd& at, const std::string& path) {
    const std::string utf16 =
        std::string("\x01\xFF\xFE", 3) + std::string("a\0\r\0\n\0b\0|\0c\0", 12);
    const std::pair<std::string, std::string> table[] = {
        {"newline tag", "Band Name - Line Break"},
        {"marker tag", "X" + kB19 + "!y"},
        {"nul tag", "A - Ti"},
        {"utf16 tag", "A  b|c"},
        {"control tag", "X "},
    };
    at.file("newline tag.mp3", v23File("Line\nBreak", "Band\tName"));
    at.file("marker tag.mp3", v23File("x" + kB19 + "|y"));
    at.file("nul tag.mp3", v1File(std::string("Ti\0tle", 6), std::string("A\0B", 3)));
    at.file("utf16 tag.mp3", v2Tag(3, 0, frame23("TIT2", utf16)) + audio());
    at.file("control tag.mp3", v23File("\x01\x02x\x7F"));
    for (const auto& [base, shown] : table) track(path + "/" + base + ".mp3", base, shown);
}

// Truncated, empty and lying MP3s.
void HostileTree::damaged(const FolderFd& at, const std::string& path) {
    const std::string cut = v2Tag(3, 0, frame23("TIT2", std::string("\0Truncated title", 16)));
    const std::string huge =
        v2Tag(4, 0, "TIT2" + syncSafe(0x0FFFFFFF) + std::string("\0\0\0Big", 6));
    const std::pair<std::string, std::string> table[] = {
        {"zero", ""},
        {"three", "ID3"},
        {"header only", std::string("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10)},
        {"frame cut", cut.substr(0, 26)},
        {"v1 short", "TAG" + std::string(124, 'x')},
        {"ext header",
         v2Tag(3, 0x40, "\xFF\xFF\xFF\xFF" + frame23("TIT2", std::string("\0Hidden", 7))) +
             audio()},
        {"garbage", std::string(600, '\xFF')},
        {"huge frame", huge},
    };
    for (const auto& [base, bytes] : table) {
        at.file(base + ".mp3", bytes);
        const bool named = base == "frame cut" || base == "huge frame";
        track(path + "/" + base + ".mp3", base,
              named ? (base == "frame cut" ? "Trunc" : "Big") : base);
    }
}

// Things that are no regular file, links that lead nowhere or round in a
// circle, and links back up the tree.
void HostileTree::special(const FolderFd& at, const std::string& path) {
    at.fifo("fifo.mp3");
    at.socket("socket.mp3");
    at.symlink("broken.mp3", "nowhere/x.mp3");
    at.symlink("loopA.mp3", "loopB.mp3");
    at.symlink("loopB.mp3", "loopA.mp3");
    at.symlink("null.mp3", "/dev/null");
    at.symlink("fifo link.mp3", "fifo.mp3");
    for (const char* base : {"fifo", "socket", "broken", "loopA", "loopB", "null", "fifo link"}) {
        const std::string file = path + "/" + base + ".mp3";
        track(file, base, base);
        unopenable.insert(file);
    }
    at.symlink("tagged link.mp3", "../tags/marker tag.mp3");
    track(path + "/tagged link.mp3", "tagged link", "X" + kB19 + "!y");
    at.symlink("up", "..");
    at.symlink("self", ".");
    album("up");
    album("self");
}

// Files that shrink, vanish, turn into a FIFO or grow once their folder has
// been listed and before their tags are read.
void HostileTree::changing(const FolderFd& top, const std::string& path, ShiftingLister& lister) {
    changingPath_ = path + "/changing";
    album("changing");
    FolderFd(top, "changing");
    resetChanging();
    for (const char* base : {"shrinks", "vanishes", "swapped", "grows"})
        track(changingPath_ + "/" + base + ".mp3", base, base);
    byTag[changingPath_ + "/grows.mp3"] = "Grown";
    unopenable.insert(changingPath_ + "/vanishes.mp3");
    unopenable.insert(changingPath_ + "/swapped.mp3");
    lister.afterListing[changingPath_] = [folder = changingPath_] {
        const FolderFd at(folder);
        const int shrinking = ::openat(at.fd(), "shrinks.mp3", O_WRONLY | O_CLOEXEC);
        const bool cut = shrinking >= 0 && ::ftruncate(shrinking, 10) == 0;
        if (shrinking >= 0) ::close(shrinking);
        if (!cut) throw std::runtime_error("cannot shrink shrinks.mp3");
        ::unlinkat(at.fd(), "vanishes.mp3", 0);
        ::unlinkat(at.fd(), "swapped.mp3", 0);
        at.fifo("swapped.mp3");
        at.file("grows.mp3", "x" + v1File("Grown", ""));
    };
}

void HostileTree::resetChanging() {
    const FolderFd at(changingPath_);
    ::unlinkat(at.fd(), "swapped.mp3", 0);
    at.file("shrinks.mp3", v23File("Before") + v1Block("Before v1", "X"));
    at.file("vanishes.mp3", v1File("Gone", ""));
    at.file("swapped.mp3", v1File("Swapped", ""));
    at.file("grows.mp3", "x");
}

// No rights on a file and a folder (bites only when not run as root), and a
// folder the listing refuses (bites always).
void HostileTree::locked(const FolderFd& top, const std::string& path, ShiftingLister& lister) {
    top.file("locked.mp3", "x");
    top.chmod("locked.mp3", 0);
    track(path + "/locked.mp3", "locked", "locked");
    if (::geteuid() != 0) unopenable.insert(path + "/locked.mp3");
    FolderFd(top, "locked folder");
    top.chmod("locked folder", 0);
    album("locked folder");
    FolderFd(top, "unreadable").file("hidden.mp3", "x");
    album("unreadable");
    lister.refused = path + "/unreadable";
}

void HostileTree::wide(const FolderFd& top, const std::string& path) {
    const FolderFd at(top, "wide");
    album("wide");
    char name[16];
    for (int i = 0; i < kWide; ++i) {
        std::snprintf(name, sizeof name, "t%05d", i);
        at.file(std::string(name) + ".mp3");
        track(path + "/wide/" + name + ".mp3", name, name);
    }
}

// A tree deeper than any path the kernel takes, and one whose names are as
// long as names go; tagged files at their bottoms.
void HostileTree::chains(const FolderFd& top, const std::string& path) {
    FolderFd deep(top, "deep");
    album("deep");
    std::string at = path + "/deep";
    for (int i = 0; i < kDeep; ++i) {
        deep = FolderFd(deep, "d");
        album("d");
        at += "/d";
    }
    deep.file("deep.mp3", v1File("Bottom", "Deep"));
    deepTrack = at + "/deep.mp3";
    track(deepTrack, "deep", "Deep - Bottom");

    FolderFd longest(top, "long");
    album("long");
    at = path + "/long";
    for (char c = 'a'; c < 'a' + 16; ++c) {
        const std::string name(255, c);
        longest = FolderFd(longest, name);
        album(name);
        at += "/" + name;
    }
    const std::string leaf = std::string(251, 'T') + ".mp3";
    longest.file(leaf, v1File("Far", "Away"));
    track(at + "/" + leaf, std::string(251, 'T'), "Away - Far");
}

}  // namespace sorvanto::test
