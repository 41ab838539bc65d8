// SPDX-License-Identifier: GPL-3.0-or-later
// Title and artist of the audio formats other than MP3, read through TagLib.
#pragma once

#include "catalogue/audioformat.h"
#include "catalogue/bytesource.h"
#include "catalogue/id3tag.h"
#include "catalogue/tagreader.h"
#include "catalogue/textdecoding.h"

namespace sorvanto {

// Fills tag from the file of format in source. Id3v2ThenId3v1 reads the
// format's own tag (Vorbis comments for FLAC, Ogg Vorbis and Opus, MP4 atoms,
// ASF attributes for WMA, APE tags for APE and WavPack; an ID3v2 tag before a
// FLAC stream too), then the ID3v1 block of the formats that may end in one
// (FLAC, APE, WavPack) when the tag named neither title nor artist. Id3v1
// reads only that block, and gives an empty tag for the other formats. No
// audio properties are read.
void readOtherFormatTag(ByteSource& source, AudioFormat format, TagReadMode mode, Codepage codepage,
                        Id3Tag& tag);

}  // namespace sorvanto
