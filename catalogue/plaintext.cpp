// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as a plain text for a text editor.
#include "catalogue/plaintext.h"

#include "catalogue/catalogueline.h"

namespace sorvanto {

std::string textCopyOf(const CatalogueList& list) {
    std::string text;
    for (const std::string& line : list.lines()) {
        if (isAlbumLine(line)) {
            text += line;
        } else {
            const std::size_t p = markPosition(line);
            if (p != std::string::npos) text.append(line, 0, p + 1);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace sorvanto
