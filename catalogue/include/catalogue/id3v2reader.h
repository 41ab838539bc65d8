// SPDX-License-Identifier: GPL-3.0-or-later
// The title and artist frames of an ID3v2 tag at the start of a file.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/bytesource.h"
#include "catalogue/id3tag.h"
#include "catalogue/textdecoding.h"

namespace sorvanto {

// Sets tag.title and tag.artist (trimmed, UTF-8) from an ID3v2.2, 2.3 or 2.4
// tag at the start of source; leaves them empty when the tag has no such
// frame or cannot be read. Never reads outside the tag or the source.
// Single-byte texts (encoding 0) are read in codepage.
void readId3v2(ByteSource& source, Id3Tag& tag, Codepage codepage = Codepage::Cp1251);

// The first string of a text frame's content (encoding byte, then text),
// single-byte text read as Windows-1251.
std::string decodeTextFrame(std::string_view content);
// The same with single-byte text read in codepage, and how it was read.
DecodedText decodeTextFrame(std::string_view content, Codepage codepage);

}  // namespace sorvanto
