// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line takes from the settings of the desktop program.
#include "cli/guisettings.h"

#include <iterator>
#include <optional>
#include <utility>

#include "platform/userfolders.h"
#include "settings/settingstable.h"

namespace sorvanto::cli {

namespace {

static_assert(kLevelFolder == 0 && kLevelAlbum == 1 && kLevelTrack == 2,
              "kExportFontKeys lists the fonts in the order of the levels");

// The window keeps the numbering as three radio buttons, one key each. It
// starts with "all" on and sets them in the file's order, a button turned on
// turning the others off; what is on at the end is the choice, none on
// meaning no numbers.
NumberingMode configuredNumbering(const SettingsTable& table, const IniFile& settings) {
    constexpr std::pair<SettingKey, NumberingMode> kButtons[] = {
        {SettingKey::NumberAll, NumberingMode::All},
        {SettingKey::NumberNone, NumberingMode::None},
        {SettingKey::NumberPerAlbum, NumberingMode::PerAlbum},
    };
    std::optional<NumberingMode> on = NumberingMode::All;
    for (const auto& [key, mode] : kButtons) {
        if (table.readBoolean(settings, key))
            on = mode;
        else if (on == mode)
            on.reset();
    }
    return on.value_or(NumberingMode::None);
}

}  // namespace

// The desktop program's settings file is named after it, whatever runs this.
std::string guiSettingsPath() {
    return settingsFilePath("sorvanto");
}

WriterSetting configuredWriter(const std::string& settingsPath) {
    return configuredWriter(IniFile::load(settingsPath));
}

WriterSetting configuredWriter(const IniFile& settings) {
    return writerSettingFromText(SettingsTable().readText(settings, SettingKey::Writer));
}

ExportOptions configuredExportOptions(const IniFile& settings) {
    const SettingsTable table;
    ExportOptions options;
    for (std::size_t level = 0; level < std::size(kExportFontKeys); ++level) {
        const FontSettingKeys& f = kExportFontKeys[level];
        options.fonts[level] = {table.readText(settings, f.face),
                                table.readInteger(settings, f.size),
                                static_cast<std::uint32_t>(table.readInteger(settings, f.colour)),
                                table.readInteger(settings, f.style)};
    }
    options.numbering = configuredNumbering(table, settings);
    options.separator = table.readText(settings, SettingKey::Separator);
    options.caretMeansBlank = true;
    return options;
}

}  // namespace sorvanto::cli
