// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line takes from the settings of the desktop program.
#include "guisettings.h"

#include <cstdlib>

#include "app/platform/datafiles.h"
#include "app/settings/inifile.h"

namespace sorvanto::cli {

namespace {

// The desktop program's settings file is named after it, whatever runs this.
const char* const kSettingsName = "sorvanto.ini";

}  // namespace

std::string guiSettingsPath() {
    if (executableDirWritable()) return executableDir() + "/" + kSettingsName;
    // The configuration folder as Qt gives it to a program without an organisation.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/sorvanto/" + kSettingsName;
}

WriterSetting configuredWriter(const std::string& settingsPath) {
    return writerSettingFromText(IniFile::load(settingsPath).readString("sys", "writer", "auto"));
}

}  // namespace sorvanto::cli
