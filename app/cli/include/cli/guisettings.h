// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line takes from the settings of the desktop program.
#pragma once

#include <string>

#include "libreoffice/writerchoice.h"

namespace sorvanto::cli {

// Where sorvanto keeps its settings: beside the executables in a portable
// copy, otherwise in the user's configuration folder.
std::string guiSettingsPath();
// The key "writer" of section "sys"; auto when there is no such file or key.
WriterSetting configuredWriter(const std::string& settingsPath);

}  // namespace sorvanto::cli
