// SPDX-License-Identifier: GPL-3.0-or-later
// The format of one catalogue line: album lines, track lines and the path marker.
#include "catalogue/catalogueline.h"

#include <cstring>

#include "bytewords.h"

namespace sorvanto {

LineKind lineKind(std::string_view line) {
    if (isAlbumLine(line)) return LineKind::Album;
    return markPosition(line) == std::string_view::npos ? LineKind::Other : LineKind::Track;
}

std::string_view namePart(std::string_view line) {
    const std::size_t p = markPosition(line);
    return p == std::string_view::npos ? line : line.substr(0, p);
}

std::string_view pathPart(std::string_view line) {
    const std::size_t p = markPosition(line);
    return p == std::string_view::npos ? std::string_view{} : line.substr(p + trackMark.size());
}

std::string_view lastPathComponent(std::string_view path) {
    // memrchr rather than rfind: every track's path is looked at.
    const void* slash = path.empty() ? nullptr : ::memrchr(path.data(), '/', path.size());
    if (slash == nullptr) return path;
    return path.substr(static_cast<std::size_t>(static_cast<const char*>(slash) - path.data()) + 1);
}

namespace {

// Whether [begin, end) holds a control character or a "|": nearly every name
// holds neither, and eight bytes are looked at in one step to find that out.
bool mayNeedChange(const char* begin, const char* end) {
    using namespace bytewords;
    const char* p = begin;
    for (; end - p >= 8; p += 8) {
        const std::uint64_t word = load(p);
        // Bytes of 0x80 and above (all of UTF-8's) are not below 0x20.
        if (anyBelow(word, 0x20) || anyEqual(word, 0x7F) || anyEqual(word, '|')) return true;
    }
    for (; p != end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if (u < 0x20 || u == 0x7F || u == '|') return true;
    }
    return false;
}

// Makes the name in [begin, end) safe to stand in a line, where it lies.
void makeShownNameSafe(char* begin, char* end) {
    if (!mayNeedChange(begin, end)) return;
    std::size_t blanks = 0;
    for (char* p = begin; p != end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if (u < 0x20 || u == 0x7F) *p = ' ';
        if (*p == '|' && blanks >= trackMark.size() - 1) *p = '!';
        blanks = (*p == ' ') ? blanks + 1 : 0;
    }
}

}  // namespace

std::string safeShownName(std::string_view name) {
    std::string out(name);
    makeShownNameSafe(out.data(), out.data() + out.size());
    return out;
}

std::string albumLine(std::string_view folderName) {
    std::string line;
    line.reserve(folderName.size() + 1);
    line += albumPrefix;
    line += folderName;
    makeShownNameSafe(line.data() + 1, line.data() + line.size());
    return line;
}

std::string trackLine(std::string_view shownName, std::string_view path) {
    std::string line;
    line.reserve(shownName.size() + trackMark.size() + path.size());
    line += shownName;
    makeShownNameSafe(line.data(), line.data() + line.size());
    line += trackMark;
    line += path;
    return line;
}

}  // namespace sorvanto
