// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the title and artist of an MP3 file from its ID3 tags.
#pragma once

#include <string>

#include "catalogue/bytesource.h"
#include "catalogue/id3tag.h"

namespace sorvanto {

enum class TagReadMode {
    Id3v1,           // the ID3v1 block only
    Id3v2ThenId3v1,  // the ID3v2 tag, and the ID3v1 block when that gave neither title nor artist
};

// Fills tag for the file at path. False when the file cannot be opened as a
// regular file; the tag is then empty.
bool readTag(const std::string& path, TagReadMode mode, Id3Tag& tag);
// The same over bytes already at hand.
void readTagFrom(ByteSource& source, TagReadMode mode, Id3Tag& tag);

// The 128-byte block at the end of the file.
void readId3v1(ByteSource& source, Id3Tag& tag);

}  // namespace sorvanto
