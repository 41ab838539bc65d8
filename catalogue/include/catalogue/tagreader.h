// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the title and artist of an audio file from its tags.
#pragma once

#include <string>

#include "catalogue/bytesource.h"
#include "catalogue/id3tag.h"
#include "catalogue/textdecoding.h"

namespace sorvanto {

enum class TagReadMode {
    Id3v1,           // the ID3v1 block only
    Id3v2ThenId3v1,  // the ID3v2 tag (another format's own tag), and the
                     // ID3v1 block when that gave neither title nor artist
};

// Fills tag for the file at path, its single-byte texts read in codepage.
// An MP3 file (or a file of no other known format) is read as MP3; FLAC,
// Ogg Vorbis, Opus, M4A, WMA, APE and WavPack files by the extension of
// their name: their own tags, and the ID3v1 block where the format may
// carry one. False when the file cannot be opened as a regular file; the tag
// is then empty.
bool readTag(const std::string& path, TagReadMode mode, Id3Tag& tag,
             Codepage codepage = Codepage::Cp1251);
// The same for an MP3 over bytes already at hand.
void readTagFrom(ByteSource& source, TagReadMode mode, Id3Tag& tag,
                 Codepage codepage = Codepage::Cp1251);

// The 128-byte block at the end of the file.
void readId3v1(ByteSource& source, Id3Tag& tag, Codepage codepage = Codepage::Cp1251);

}  // namespace sorvanto
