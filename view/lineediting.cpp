// SPDX-License-Identifier: GPL-3.0-or-later
// Editing one catalogue line by hand.
#include "view/lineediting.h"

#include "catalogue/textutil.h"

namespace sorvanto {

LineEdit openLine(std::string_view line) {
    LineEdit edit;
    edit.kind = lineKind(line);
    switch (edit.kind) {
        case LineKind::Album:
            edit.shown = line.substr(1);
            break;
        case LineKind::Track:
            edit.shown = trimmed(namePart(line));
            edit.path = pathPart(line);
            break;
        case LineKind::Other:
            edit.shown = trimmed(line);
            break;
    }
    return edit;
}

std::optional<std::string> committedLine(const LineEdit& edit, std::string_view typed) {
    const std::string t = trimmed(typed);
    if (t.empty()) return std::nullopt;
    // Built by the same helpers as the scan's lines, so a typed name can
    // never hold the marker and move the path.
    switch (edit.kind) {
        case LineKind::Album:
            return albumLine(t);
        case LineKind::Track:
            return trackLine(t, edit.path);
        case LineKind::Other:
            return safeShownName(t);
    }
    return std::nullopt;
}

std::string hintName(std::string_view line) {
    if (lineKind(line) != LineKind::Track)
        return trimmed(isAlbumLine(line) ? line.substr(1) : line);
    std::string_view path = pathPart(line);
    path.remove_suffix(std::min<std::size_t>(4, path.size()));
    return std::string(lastPathComponent(path));
}

}  // namespace sorvanto
