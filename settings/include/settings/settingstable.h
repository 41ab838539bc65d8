// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings file, listed once: its section, name, type,
// default and limits. Loading, saving and the command line all read and write
// through this table, so a key cannot be saved differently from how it is read.
#pragma once

#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/inifile.h"

namespace sorvanto {

// In the order of the file: loading reads the keys in this order and saving
// writes them in it, which a file written from scratch shows.
enum class SettingKey {
    WindowLeft,
    WindowTop,
    WindowHeight,
    WindowWidth,
    ScanPath,
    FolderFontStyle,
    FolderFontFace,
    FolderFontSize,
    FolderFontColour,
    AlbumFontStyle,
    AlbumFontFace,
    AlbumFontSize,
    AlbumFontColour,
    TrackFontStyle,
    TrackFontFace,
    TrackFontSize,
    TrackFontColour,
    NumberAll,
    NumberNone,
    NumberPerAlbum,
    NameSource,
    TagArtist,
    TagTitle,
    GreetingPending,
    CutNumber,
    Separator,
    AlbumColour,
    SelectedAlbumColour,
    TrackColour,
    SelectedTrackColour,
    Opacity,
    CutLimit,
    Writer,
    Codepage,
    Formats,
    Order,
    UndoLimit,
    ReadsInFlight,
    // The language of the window: "auto" (the desktop's), "ru" or "en".
    Language,
};

// The four keys of one font of the export, for folders, albums and tracks in
// that order (the order of the export's levels).
struct FontSettingKeys {
    SettingKey style, face, size, colour;
};
inline constexpr FontSettingKeys kExportFontKeys[] = {
    {SettingKey::FolderFontStyle, SettingKey::FolderFontFace, SettingKey::FolderFontSize,
     SettingKey::FolderFontColour},
    {SettingKey::AlbumFontStyle, SettingKey::AlbumFontFace, SettingKey::AlbumFontSize,
     SettingKey::AlbumFontColour},
    {SettingKey::TrackFontStyle, SettingKey::TrackFontFace, SettingKey::TrackFontSize,
     SettingKey::TrackFontColour},
};

enum class SettingType { Integer, Boolean, Text };

struct IntegerLimits {
    int lowest = INT_MIN;
    int highest = INT_MAX;
    // A value outside the limits is clamped to them, or, for the index of an
    // item in a list, means that no item is chosen: it becomes `none`.
    bool outsideMeansNone = false;
    int none = -1;
};

struct SettingSpec {
    SettingKey key;
    std::string_view section;
    // Empty for the greeting key, which is named at run time.
    std::string_view name;
    SettingType type;
    // Integers and Booleans (0 or 1).
    int integerDefault = 0;
    // Texts; the scan path's default is given at run time.
    std::string_view textDefault;
    std::optional<IntegerLimits> limits;
    // A text's default in a file that holds other keys but not this one: one
    // saved before the key existed, whose behaviour the user is used to.
    // Empty: the same as for a first start.
    std::string_view textDefaultOfOlderFiles;
};

// Every key, in SettingKey order.
std::span<const SettingSpec> settingTable();
const SettingSpec& settingSpec(SettingKey key);

// What the running program decides for the table.
struct SettingsContext {
    // The name of the greeting key: the window's caption ("Sorvanto 1.1.1").
    std::string greetingKey;
    // The default of the scan path: the user's music folder.
    std::string defaultScanPath;
};

// Reads and writes the table's keys in a settings file. A key missing from
// the file, or a number or Boolean that does not read as one, gives the
// key's default; integers are then held to their limits. Writing holds a
// value to the same limits, so what is saved reads back as it was written.
// A line break cannot be stored in a text, so it is written, and read, as a
// blank: a text read is always one that writing gives back unchanged.
// Calling a function of another type than the key's is a programming error
// and throws std::logic_error, as does using the greeting key while the
// context gives it no name.
class SettingsTable {
public:
    explicit SettingsTable(SettingsContext context = {});

    int readInteger(const IniFile& file, SettingKey key) const;
    bool readBoolean(const IniFile& file, SettingKey key) const;
    std::string readText(const IniFile& file, SettingKey key) const;

    void writeInteger(IniFile& file, SettingKey key, int value) const;
    void writeBoolean(IniFile& file, SettingKey key, bool value) const;
    void writeText(IniFile& file, SettingKey key, std::string_view value) const;

    // The key's name in the file, the greeting key's from the context.
    std::string nameOf(SettingKey key) const;
    // An integer held to the key's limits.
    int limited(SettingKey key, int value) const;

private:
    SettingsContext context_;
};

}  // namespace sorvanto
