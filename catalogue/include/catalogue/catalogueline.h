// SPDX-License-Identifier: GPL-3.0-or-later
// The format of one catalogue line: album lines, track lines and the path marker.
#pragma once

#include <string>
#include <string_view>

namespace sorvanto {

// Separates a track's shown name from its file path: 19 blanks and "|".
inline constexpr std::string_view trackMark = "                   |";
inline constexpr char albumPrefix = '\t';

enum class LineKind { Album, Track, Other };

// An album line begins with TAB; any other line holding the marker is a track
// line; everything else (the greeting, blank lines) is an other line.
LineKind lineKind(std::string_view line);
inline bool isAlbumLine(std::string_view line) {
    return !line.empty() && line[0] == albumPrefix;
}

// 0-based position of the first marker, or npos. The first one always splits
// name from path.
inline std::size_t markPosition(std::string_view line) {
    return line.find(trackMark);
}
// Text before the first marker; the whole line when there is none.
std::string_view namePart(std::string_view line);
// Text after the first marker; empty when there is none.
std::string_view pathPart(std::string_view line);
// The text after the last "/" of a path (the whole path when it has none).
std::string_view lastPathComponent(std::string_view path);

// A name as it may stand in a line: control characters (newlines and TABs in
// file names, stray bytes in tags) become blanks, and a "|" that follows 19
// blanks becomes "!" so that no name can hold the marker.
std::string safeShownName(std::string_view name);

std::string albumLine(std::string_view folderName);
std::string trackLine(std::string_view shownName, std::string_view path);

}  // namespace sorvanto
