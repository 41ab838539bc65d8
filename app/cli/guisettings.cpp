// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line takes from the settings of the desktop program.
#include "cli/guisettings.h"

#include "platform/userfolders.h"
#include "settings/inifile.h"
#include "settings/settingstable.h"

namespace sorvanto::cli {

// The desktop program's settings file is named after it, whatever runs this.
std::string guiSettingsPath() {
    return settingsFilePath("sorvanto");
}

WriterSetting configuredWriter(const std::string& settingsPath) {
    return writerSettingFromText(
        SettingsTable().readText(IniFile::load(settingsPath), SettingKey::Writer));
}

}  // namespace sorvanto::cli
