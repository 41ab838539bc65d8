// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line takes from the settings of the desktop program.
#pragma once

#include <string>

#include "export/exportoptions.h"
#include "libreoffice/writerchoice.h"
#include "settings/inifile.h"

namespace sorvanto::cli {

// Where sorvanto keeps its settings: beside the executables in a portable
// copy, otherwise in the user's configuration folder.
std::string guiSettingsPath();
// The key "writer" of section "sys"; auto when there is no such file or key.
WriterSetting configuredWriter(const std::string& settingsPath);
WriterSetting configuredWriter(const IniFile& settings);

// The export choices as the window would take them from settings: its three
// fonts, its numbering and its separator, in which "^" stands for a blank as
// the window shows it. Keys the file lacks give the window's defaults.
ExportOptions configuredExportOptions(const IniFile& settings);

}  // namespace sorvanto::cli
