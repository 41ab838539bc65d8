// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings file, listed once, and reading and writing through it.
#include "settings/settingstable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace sorvanto {

namespace {

using enum SettingKey;

constexpr SettingSpec integer(SettingKey key, std::string_view section, std::string_view name,
                              int def, std::optional<IntegerLimits> limits = std::nullopt) {
    return {key, section, name, SettingType::Integer, def, {}, limits, {}};
}

constexpr SettingSpec boolean(SettingKey key, std::string_view name, bool def) {
    return {key, "sys", name, SettingType::Boolean, def ? 1 : 0, {}, std::nullopt, {}};
}

constexpr SettingSpec text(SettingKey key, std::string_view name, std::string_view def,
                           std::string_view defOfOlderFiles = {}) {
    return {key, "sys", name, SettingType::Text, 0, def, std::nullopt, defOfOlderFiles};
}

// The window cannot be made smaller than this; a smaller saved size is read as it.
constexpr int kMinimumWindowWidth = 440;
constexpr int kMinimumWindowHeight = 409;

constexpr IntegerLimits atLeast(int lowest) {
    return {.lowest = lowest};
}

constexpr IntegerLimits between(int lowest, int highest) {
    return {.lowest = lowest, .highest = highest};
}

// The choice of a drop-down list: a number that names no item leaves it empty.
constexpr IntegerLimits listIndex(int itemCount) {
    return {.lowest = 0, .highest = itemCount - 1, .outsideMeansNone = true, .none = -1};
}

constexpr int kNameSources = 3;  // the file name, the ID3v1 tag, the ID3v2 tag
// Colours as the program has always stored them: a system colour is a negative
// number (0xFF0000nn), any other is 0x00BBGGRR.
constexpr int kSystemWindowColour = -16777211;
constexpr int kSystemLightColour = -16777194;
constexpr int kSkyBlue = 15780518;
constexpr int kSilver = 12632256;
constexpr int kRed = 255;
constexpr int kBlue = 16711680;
constexpr int kBlack = 0;
// Font style bits: bold 1, italic 2, underline 4, strike-out 8.
constexpr int kBoldUnderline = 5;
constexpr int kBoldItalic = 3;
constexpr int kPlain = 0;
// Measured on slowfs at 1 ms a request serving 64 at once (bench/slowstorage,
// 20,000 files): 32 reads at once took 10.5 s, 64 took 8.4 to 9.4 s, 128 7.7 s
// and 256 8.2 s; past 64 the gain is small and unsteady, and a share serves
// other users too. The limit leaves room for storage that answers more at once.
constexpr int kReadsInFlight = 64;
constexpr int kMostReadsInFlight = 256;

constexpr std::array kTable{
    integer(WindowLeft, "SCR", "left", 100),
    integer(WindowTop, "SCR", "top", 100),
    integer(WindowHeight, "SCR", "height", 350, atLeast(kMinimumWindowHeight)),
    integer(WindowWidth, "SCR", "width", 400, atLeast(kMinimumWindowWidth)),
    text(ScanPath, "path", {}),
    integer(FolderFontStyle, "sys", "fon1", kBoldUnderline),
    text(FolderFontFace, "fon1.name", "Century Gothic"),
    integer(FolderFontSize, "sys", "fon1.size", 10),
    integer(FolderFontColour, "sys", "fon1.color", kRed),
    integer(AlbumFontStyle, "sys", "fon2", kBoldItalic),
    text(AlbumFontFace, "fon2.name", "Arbat-Bold"),
    integer(AlbumFontSize, "sys", "fon2.size", 8),
    integer(AlbumFontColour, "sys", "fon2.color", kBlue),
    integer(TrackFontStyle, "sys", "fon3", kPlain),
    text(TrackFontFace, "fon3.name", "Times New Roman"),
    integer(TrackFontSize, "sys", "fon3.size", 8),
    integer(TrackFontColour, "sys", "fon3.color", kBlack),
    boolean(NumberAll, "num", true),
    boolean(NumberNone, "num1", true),
    boolean(NumberPerAlbum, "num2", true),
    integer(NameSource, "sys", "Scan", 0, listIndex(kNameSources)),
    boolean(TagArtist, "artist", true),
    boolean(TagTitle, "title2", true),
    boolean(GreetingPending, {}, true),
    boolean(CutNumber, "min01", false),
    text(Separator, "R", ",^"),
    integer(AlbumColour, "col", "color1", kSystemWindowColour),
    integer(SelectedAlbumColour, "col", "color2", kSkyBlue),
    integer(TrackColour, "col", "color3", kSystemLightColour),
    integer(SelectedTrackColour, "col", "color4", kSilver),
    integer(Opacity, "sys", "Alpha", 255, between(50, 255)),
    integer(CutLimit, "sys", "minV", 4, between(4, 9)),
    text(Writer, "writer", "auto"),
    // How single-byte tag texts are read: "auto", or one codepage. Versions
    // before the key read every such text as Windows-1251.
    text(Codepage, "codepage", "auto", "cp1251"),
    // The audio formats a scan lists: "mp3,flac,ogg,...", or "all".
    text(Formats, "formats", "mp3"),
    text(Order, "order", "natural"),
    // The steps of the list's history; the history also stays below 256 MiB.
    integer(UndoLimit, "sys", "undo", 100, between(0, 10000)),
    // Files and folders a scan reads at once where the storage answers slowly.
    integer(ReadsInFlight, "sys", "readsInFlight", kReadsInFlight, between(1, kMostReadsInFlight)),
    text(Language, "language", "auto"),
};

constexpr bool inKeyOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].key != static_cast<SettingKey>(i)) return false;
    return true;
}
static_assert(kTable.size() == static_cast<std::size_t>(Language) + 1, "a key has no row");
static_assert(inKeyOrder(), "the rows must follow SettingKey, which settingSpec indexes by");

const char* typeName(SettingType type) {
    switch (type) {
        case SettingType::Integer:
            return "an integer";
        case SettingType::Boolean:
            return "a Boolean";
        case SettingType::Text:
            return "a text";
    }
    return "?";
}

const SettingSpec& specOfType(SettingKey key, SettingType type) {
    const SettingSpec& spec = settingSpec(key);
    if (spec.type != type) {
        throw std::logic_error("settings key " + std::to_string(static_cast<int>(key)) + " is " +
                               typeName(spec.type) + ", not " + typeName(type));
    }
    return spec;
}

// Whether the file holds a key of the table, so was saved by some version of
// the program. The greeting key is left out: its name changes with the version.
bool holdsAnyKey(const IniFile& file) {
    return std::ranges::any_of(kTable, [&](const SettingSpec& spec) {
        return spec.key != GreetingPending && file.readValue(spec.section, spec.name).has_value();
    });
}

}  // namespace

std::span<const SettingSpec> settingTable() {
    return kTable;
}

const SettingSpec& settingSpec(SettingKey key) {
    const auto index = static_cast<std::size_t>(key);
    if (index >= kTable.size())
        throw std::logic_error("no settings key " + std::to_string(static_cast<int>(key)));
    return kTable[index];
}

SettingsTable::SettingsTable(SettingsContext context) : context_(std::move(context)) {}

std::string SettingsTable::nameOf(SettingKey key) const {
    if (key != GreetingPending) return std::string(settingSpec(key).name);
    // Written under an empty name, the key would never read back and every
    // save would add another line for it.
    if (context_.greetingKey.empty())
        throw std::logic_error("the greeting key has no name in this settings context");
    return context_.greetingKey;
}

int SettingsTable::limited(SettingKey key, int value) const {
    const SettingSpec& spec = specOfType(key, SettingType::Integer);
    if (!spec.limits) return value;
    const IntegerLimits& limits = *spec.limits;
    if (limits.outsideMeansNone)
        return value >= limits.lowest && value <= limits.highest ? value : limits.none;
    return std::clamp(value, limits.lowest, limits.highest);
}

int SettingsTable::readInteger(const IniFile& file, SettingKey key) const {
    const SettingSpec& spec = specOfType(key, SettingType::Integer);
    return limited(key, file.readInteger(spec.section, nameOf(key), spec.integerDefault));
}

bool SettingsTable::readBoolean(const IniFile& file, SettingKey key) const {
    const SettingSpec& spec = specOfType(key, SettingType::Boolean);
    return file.readBool(spec.section, nameOf(key), spec.integerDefault != 0);
}

std::string SettingsTable::readText(const IniFile& file, SettingKey key) const {
    const SettingSpec& spec = specOfType(key, SettingType::Text);
    std::string_view def = key == ScanPath ? context_.defaultScanPath : spec.textDefault;
    if (!spec.textDefaultOfOlderFiles.empty() && !file.readValue(spec.section, spec.name) &&
        holdsAnyKey(file))
        def = spec.textDefaultOfOlderFiles;
    std::string value = file.readString(spec.section, nameOf(key), def);
    // A lone CR inside a line is read with it but cannot be written back;
    // read as it would be saved, the value survives a load and a save unchanged.
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return value;
}

void SettingsTable::writeInteger(IniFile& file, SettingKey key, int value) const {
    const SettingSpec& spec = specOfType(key, SettingType::Integer);
    file.writeInteger(spec.section, nameOf(key), limited(key, value));
}

void SettingsTable::writeBoolean(IniFile& file, SettingKey key, bool value) const {
    const SettingSpec& spec = specOfType(key, SettingType::Boolean);
    file.writeBool(spec.section, nameOf(key), value);
}

void SettingsTable::writeText(IniFile& file, SettingKey key, std::string_view value) const {
    const SettingSpec& spec = specOfType(key, SettingType::Text);
    file.writeString(spec.section, nameOf(key), value);
}

}  // namespace sorvanto
