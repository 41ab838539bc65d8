// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as a plain text for a text editor.
#include "catalogue/plaintext.h"

#include "catalogue/catalogueline.h"
#include "catalogue/textutil.h"

namespace sorvanto {

std::string textCopyOf(const CatalogueList& list) {
    std::string text;
    for (const std::string& line : list.lines()) {
        // UTF-8 throughout, whatever the names' bytes: a text editor reads it
        // as the list shows it.
        if (isAlbumLine(line)) {
            text += utf8WithCp1251Gaps(line);
        } else {
            const std::size_t p = markPosition(line);
            if (p != std::string::npos) text += utf8WithCp1251Gaps(line.substr(0, p + 1));
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace sorvanto
