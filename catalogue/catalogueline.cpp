// SPDX-License-Identifier: GPL-3.0-or-later
// The format of one catalogue line: album lines, track lines and the path marker.
#include "catalogue/catalogueline.h"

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
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string safeShownName(std::string_view name) {
    std::string out(name);
    std::size_t blanks = 0;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
        if (c == '|' && blanks >= trackMark.size() - 1) c = '!';
        blanks = (c == ' ') ? blanks + 1 : 0;
    }
    return out;
}

std::string albumLine(std::string_view folderName) {
    std::string line;
    line.reserve(folderName.size() + 1);
    line += albumPrefix;
    line += safeShownName(folderName);
    return line;
}

std::string trackLine(std::string_view shownName, std::string_view path) {
    std::string line;
    line.reserve(shownName.size() + trackMark.size() + path.size());
    line += safeShownName(shownName);
    line += trackMark;
    line += path;
    return line;
}

}  // namespace sorvanto
