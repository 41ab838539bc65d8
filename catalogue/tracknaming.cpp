// SPDX-License-Identifier: GPL-3.0-or-later
// How a track is called in the catalogue.
#include "catalogue/tracknaming.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "catalogue/catalogueline.h"
#include "catalogue/tagreader.h"
#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

constexpr auto npos = std::string_view::npos;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The usual string-to-integer rules of the catalogue's number cutting: an
// optional sign, then decimal digits, or hexadecimal ones after "$", "x" or
// "0x"; the whole text must convert and fit 32 bits.
bool isNumber(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    }
    if (i == s.size()) return false;
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int d = base == 16 ? hexValue(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
        if (d < 0) return false;
        value = value * base + static_cast<unsigned>(d);
        if (value > 0xFFFFFFFFull) return false;
    }
    // Hexadecimal may use all 32 bits; decimal must fit a signed integer.
    if (base == 10) return value <= (negative ? 0x80000000ull : 0x7FFFFFFFull);
    return true;
}

// A 1-based position p of the first c, with 2 <= p <= limit, and a number
// before it; 0 when the rule does not apply.
std::size_t cutAfterLeadingNumber(std::string_view s, char c, std::size_t limit) {
    const std::size_t i = s.find(c);
    if (i == npos) return 0;
    const std::size_t p = i + 1;
    if (p < 2 || p > limit) return 0;
    return isNumber(trimmed(s.substr(0, i))) ? p : 0;
}

// The control characters U+0080..U+009F in a decoded (UTF-8) tag text as
// blanks: the list cuts a line at one, and they are what UTF-8 misread as
// Latin-1 leaves. Those below U+0020 become blanks with the whole line.
void blankC1Controls(std::string& text) {
    // Most texts hold no 0xC2 at all: they are left as they are.
    std::size_t from = text.find('\xC2');
    if (from == std::string::npos) return;
    std::size_t out = from;
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) {
            text[out++] = ' ';
            ++i;
        } else {
            text[out++] = text[i];
        }
    }
    text.resize(out);
}

// A tag text as a name shows it: trimmed, its first letter raised; empty when
// the tag gives nothing.
std::string shownTagText(std::string text) {
    blankC1Controls(text);
    trim(text);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::string artistFromName(std::string_view& working) {
    const std::size_t first = working.find('-');
    if (first != npos && working.find('-', first + 1) != npos) working.remove_prefix(first + 1);
    const std::size_t dash = working.find('-');
    return dash == npos ? std::string{} : trimmed(working.substr(0, dash));
}

std::string titleFromName(std::string_view working) {
    const std::size_t first = working.find('-');
    if (first == npos) return trimmed(working);
    const std::size_t second = working.find('-', first + 1);
    return trimmed(working.substr((second != npos ? second : first) + 1));
}

std::string cutLeadingNumber(std::string_view s, int n) {
    if (s.empty()) return std::string(s);
    std::size_t cut = cutAfterLeadingNumber(s, '-', n < 0 ? 0 : static_cast<std::size_t>(n));
    if (cut == 0) cut = cutAfterLeadingNumber(s, ' ', 3);
    if (cut == 0 && s[0] == '[') {
        const std::size_t close = s.find(']');
        if (close != npos && isNumber(trimmed(s.substr(1, close - 1)))) cut = close + 1;
    }
    if (cut == 0) cut = cutAfterLeadingNumber(s, '.', 3);
    return cut == 0 ? std::string(s) : trimmed(s.substr(cut));
}

bool isMp3Name(std::string_view path) {
    if (path.size() < 4) return false;
    const char* end = path.data() + path.size();
    // (c | 0x20) == 'm' holds for 'm' and 'M' and for no other byte.
    return end[-4] == '.' && (end[-3] | 0x20) == 'm' && (end[-2] | 0x20) == 'p' && end[-1] == '3';
}

std::optional<std::string> trackName(const std::string& path, const NamingOptions& options,
                                     const TagReader& reader, NameExplanation* explanation) {
    const std::optional<AudioFormat> format = audioFormatOfPath(path);
    if (!format || !options.formats.has(*format)) return std::nullopt;
    const std::string_view fileName = lastPathComponent(path);
    const std::size_t extension = formatName(*format).size() + 1;
    const std::string_view baseName =
        fileName.substr(0, fileName.size() - std::min(extension, fileName.size()));
    std::string result;
    // Filled only for a caller that asks: a scan names every file.
    NameExplanation parts;
    const bool explain = explanation != nullptr;

    Id3Tag tag;
    const TagReadMode mode =
        options.source == NameSource::Id3v2 ? TagReadMode::Id3v2ThenId3v1 : TagReadMode::Id3v1;
    if (options.source != NameSource::FileName &&
        (reader ? reader(path, mode, tag) : readTag(path, mode, tag, options.codepage))) {
        // What the file name gives once the artist is taken from it.
        std::string_view working = baseName;
        std::string artist;
        if (options.artist) {
            artist = shownTagText(std::move(tag.artist));
            const bool fromTag = !artist.empty();
            if (!fromTag) artist = artistFromName(working);
            if (explain)
                parts.artist = {fromTag ? NamePart::From::Tag : NamePart::From::FileName, artist,
                                fromTag ? tag.artistOrigin : TextOrigin{}};
        }
        if (options.title) {
            std::string title = shownTagText(std::move(tag.title));
            const bool fromTag = !title.empty();
            if (!fromTag) title = titleFromName(working);
            if (explain)
                parts.title = {fromTag ? NamePart::From::Tag : NamePart::From::FileName, title,
                               fromTag ? tag.titleOrigin : TextOrigin{}};
            if (title.empty()) {
                result = working;
                if (explain) parts.title = {NamePart::From::FileName, result, {}};
            } else if (artist.empty()) {
                result = std::move(title);
            } else {
                result.reserve(artist.size() + 3 + title.size());
                result.append(artist).append(" - ").append(title);
            }
        } else {
            result = std::move(artist);
        }
    }
    if (result.empty()) {
        result = baseName;
        if (explain) parts = {{}, {NamePart::From::FileName, result, {}}};
    }
    if (explain) *explanation = std::move(parts);
    if (result.find('_') != std::string::npos) std::replace(result.begin(), result.end(), '_', ' ');
    if (options.cutNumber) result = cutLeadingNumber(result, options.dashLimit);
    return result;
}

TrackNaming::TrackNaming(CatalogueList& list, TagReader reader)
    : list_(list), reader_(std::move(reader)) {}

void TrackNaming::writeTrackLine(const std::string& path) {
    write(path, trackName(path, options, reader_));
}

std::function<void()> TrackNaming::prepareTrackLine(const std::string& path,
                                                    const NamingOptions& options) {
    return [this, path, options, name = trackName(path, options, reader_)] {
        if (options == this->options)
            write(path, name);
        else
            writeTrackLine(path);
    };
}

void TrackNaming::write(const std::string& path, const std::optional<std::string>& name) {
    if (!name) return;
    std::string line = trackLine(*name, path);
    if (rereadTarget < 0)
        list_.append(std::move(line));
    else
        list_.put(static_cast<std::size_t>(rereadTarget), std::move(line));
}

}  // namespace sorvanto
