// SPDX-License-Identifier: GPL-3.0-or-later
// How a track is called in the catalogue: from its file name or its tag,
// shaped by the naming options.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/audioformat.h"
#include "catalogue/cataloguelist.h"
#include "catalogue/id3tag.h"
#include "catalogue/tagreader.h"
#include "catalogue/textdecoding.h"

namespace sorvanto {

// Where a track's shown name comes from. The values are the items of the
// window's source list and the numbers the settings file stores; Unselected
// (no item chosen) reads the ID3v1 tag, as that list always has.
enum class NameSource { Unselected = -1, FileName = 0, Id3v1 = 1, Id3v2 = 2 };

struct NamingOptions {
    NameSource source = NameSource::FileName;
    bool artist = true;
    bool title = true;
    bool cutNumber = false;
    int dashLimit = 4;                               // N of cutLeadingNumber, 4 to 9
    Codepage codepage = Codepage::Auto;              // how single-byte tag texts are read
    AudioFormats formats = AudioFormats::mp3Only();  // the files that become track lines
    bool operator==(const NamingOptions&) const = default;
};

// Reads the tag of the file at path; the naming's own reader reads it with
// the options' codepage.
using TagReader = std::function<bool(const std::string& path, TagReadMode mode, Id3Tag& tag)>;

// Where the artist or the title of a shown name came from.
struct NamePart {
    enum class From { Unused, Tag, FileName };
    From from = From::Unused;
    std::string text;
    TextOrigin origin;  // for a part from the tag
};

struct NameExplanation {
    NamePart artist;
    NamePart title;
};

// The artist from a file name; shortens working to the text after its first
// "-" when another "-" follows.
std::string artistFromName(std::string_view& working);
std::string titleFromName(std::string_view working);
// Cuts a leading track number ("01 - ", "07 ", "[03] ", "3. "); n is the
// furthest 1-based position the dash after the number may stand at.
std::string cutLeadingNumber(std::string_view s, int n);

// Whether the name ends in ".mp3", letters in any case.
bool isMp3Name(std::string_view path);

// The shown name of the file at path, or nullopt for a file of no format the
// options list. explanation, when given, learns where its parts came from.
std::optional<std::string> trackName(const std::string& path, const NamingOptions& options,
                                     const TagReader& reader,
                                     NameExplanation* explanation = nullptr);

// Names files into the catalogue: appends their track lines during a scan, or
// replaces the line at the re-read target.
class TrackNaming {
public:
    explicit TrackNaming(CatalogueList& list, TagReader reader = {});

    NamingOptions options;  // read at every call, so a change applies to the next file
    int rereadTarget = -1;  // -1: append; otherwise the index of the line to replace

    // Writes the track line of the file at path, or nothing for a file of
    // another format than the options list.
    void writeTrackLine(const std::string& path);
    // For a scan that reads ahead: the part of writeTrackLine that reads the
    // file, done now under the options given (it touches nothing else, so any
    // thread may run it), and the rest, which writes the line at the file's
    // turn. Should the options have changed by then, the file is named anew.
    std::function<void()> prepareTrackLine(const std::string& path, const NamingOptions& options);

private:
    void write(const std::string& path, const std::optional<std::string>& name);

    CatalogueList& list_;
    TagReader reader_;
};

}  // namespace sorvanto
