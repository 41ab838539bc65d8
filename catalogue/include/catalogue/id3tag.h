// SPDX-License-Identifier: GPL-3.0-or-later
// The tag record filled by the tag reading.
#pragma once

#include <string>

namespace sorvanto {

// Texts are UTF-8. The naming uses the title and the artist only.
struct Id3Tag {
    std::string v1Header;  // first three bytes of the ID3v1 block ("TAG" for a tag)
    std::string title;
    std::string artist;
    std::string album;
    std::string year;
    std::string comment;
};

}  // namespace sorvanto
