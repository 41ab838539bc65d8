// SPDX-License-Identifier: GPL-3.0-or-later
// The tag record filled by the tag reading.
#pragma once

#include <string>

namespace sorvanto {

// Texts are UTF-8. The naming uses Title and Artist only.
struct TID3Tag {
    std::string Header;  // first three bytes of the ID3v1 block ("TAG" for a tag)
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Year;
    std::string Comment;
};

}  // namespace sorvanto
