// SPDX-License-Identifier: GPL-3.0-or-later
// The audio formats a scan lists.
#include "catalogue/audioformat.h"

#include <array>

namespace sorvanto {

namespace {

// Maps file extensions and comma-separated lists to audio formats, and a set of formats back to
// text. Both directions go through this table and formatName, so a format missing from either is
// not recognised. The table's order is also the order in which list() writes the names.
constexpr std::array kFormats = {AudioFormat::Mp3,  AudioFormat::Flac,   AudioFormat::Ogg,
                                 AudioFormat::Opus, AudioFormat::M4a,    AudioFormat::Wma,
                                 AudioFormat::Ape,  AudioFormat::WavPack};

// Folds ASCII letters only, whatever the locale; other bytes stay as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string_view trimmedBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Each name is both the extension looked for and the word used in lists. audioFormatOfPath refuses
// extensions of more than four characters, so a longer name here needs that limit raised too.
std::string_view formatName(AudioFormat format) {
    switch (format) {
        case AudioFormat::Mp3:
            return "mp3";
        case AudioFormat::Flac:
            return "flac";
        case AudioFormat::Ogg:
            return "ogg";
        case AudioFormat::Opus:
            return "opus";
        case AudioFormat::M4a:
            return "m4a";
        case AudioFormat::Wma:
            return "wma";
        case AudioFormat::Ape:
            return "ape";
        case AudioFormat::WavPack:
            return "wv";
    }
    return "";
}

// Goes by the text after the last dot and never opens the file: "a.b.MP3" is Mp3, while "x.d/a"
// leaves "d/a", which holds a slash and so is no extension.
std::optional<AudioFormat> audioFormatOfPath(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view extension = path.substr(dot + 1);
    // An extension longer than any format's is none, whatever follows.
    if (extension.size() > 4 || extension.find('/') != std::string_view::npos) return std::nullopt;
    for (AudioFormat f : kFormats)
        if (equalIgnoringCase(extension, formatName(f))) return f;
    return std::nullopt;
}

// "all" counts only as the whole list; in "mp3,all" it is an unknown name. Empty items are
// skipped, so "mp3, ,FLAC" gives two formats. A list naming nothing yields nullopt and leaves
// *unknown untouched.
std::optional<AudioFormats> AudioFormats::fromList(std::string_view list, std::string* unknown) {
    if (equalIgnoringCase(trimmedBlanks(list), "all")) return all();
    std::uint32_t bits = 0;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = trimmedBlanks(list.substr(0, comma));
        if (!name.empty()) {
            bool known = false;
            for (AudioFormat f : kFormats) {
                if (equalIgnoringCase(name, formatName(f))) {
                    bits |= bit(f);
                    known = true;
                }
            }
            if (!known) {
                if (unknown) *unknown = std::string(name);
                return std::nullopt;
            }
        }
        // Must stand before remove_prefix: npos + 1 wraps to 0, and the last name would be read
        // forever.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    if (bits == 0) return std::nullopt;
    return AudioFormats(bits);
}

bool AudioFormats::holdsPath(std::string_view path) const {
    const std::optional<AudioFormat> format = audioFormatOfPath(path);
    return format && has(*format);
}

// The text can be read back by fromList, except that of an empty set, which fromList refuses.
std::string AudioFormats::list() const {
    if (bits_ == kAll) return "all";
    std::string out;
    for (AudioFormat f : kFormats) {
        if (!has(f)) continue;
        if (!out.empty()) out += ',';
        out += formatName(f);
    }
    return out;
}

}  // namespace sorvanto
