// SPDX-License-Identifier: GPL-3.0-or-later
// The audio formats a scan lists, told apart by the extension of a file's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanto {

enum class AudioFormat { Mp3, Flac, Ogg, Opus, M4a, Wma, Ape, WavPack };

// The format a file's name ends in (".flac", ".M4A"), or nullopt.
std::optional<AudioFormat> audioFormatOfPath(std::string_view path);
// The extension without its dot, as the settings and the command line name
// the format: "mp3", "flac", "ogg", "opus", "m4a", "wma", "ape", "wv".
std::string_view formatName(AudioFormat format);

// A set of formats; the scan lists files of these.
class AudioFormats {
public:
    static AudioFormats mp3Only() { return AudioFormats(bit(AudioFormat::Mp3)); }
    static AudioFormats all() { return AudioFormats(kAll); }
    // A list such as "mp3,flac,ogg" (blanks and letter case do not matter),
    // or "all"; nullopt when a name is no format or the list names none.
    // An unknown name is given back through unknown.
    static std::optional<AudioFormats> fromList(std::string_view list,
                                                std::string* unknown = nullptr);

    bool has(AudioFormat format) const { return (bits_ & bit(format)) != 0; }
    // Whether path names a file of one of the formats.
    bool holdsPath(std::string_view path) const;
    // The list in a fixed order ("mp3,flac"), or "all".
    std::string list() const;
    bool operator==(const AudioFormats&) const = default;

private:
    explicit AudioFormats(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t bit(AudioFormat f) { return 1u << static_cast<int>(f); }
    static constexpr std::uint32_t kAll = (1u << (static_cast<int>(AudioFormat::WavPack) + 1)) - 1;
    std::uint32_t bits_;
};

}  // namespace sorvanto
