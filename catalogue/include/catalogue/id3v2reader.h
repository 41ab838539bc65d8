// SPDX-License-Identifier: GPL-3.0-or-later
// The title and artist frames of an ID3v2 tag at the start of a file.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/bytesource.h"
#include "catalogue/id3tag.h"

namespace sorvanto {

// Sets tag.title and tag.artist (trimmed, UTF-8) from an ID3v2.2, 2.3 or 2.4
// tag at the start of source; leaves them empty when the tag has no such
// frame or cannot be read. Never reads outside the tag or the source.
void readId3v2(ByteSource& source, Id3Tag& tag);

// The first string of a text frame's content (encoding byte, then text).
std::string decodeTextFrame(std::string_view content);

}  // namespace sorvanto
