// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the program writes to: beside the executable in a portable copy,
// otherwise the user's configuration and data folders.
#pragma once

#include <string>

#include "platform/datafiles.h"

namespace sorvanto {

// The base folders of the XDG rules: $XDG_CONFIG_HOME and $XDG_DATA_HOME where
// they hold an absolute path, otherwise ~/.config and ~/.local/share. No
// trailing "/"; nothing is created.
std::string configHome();
std::string dataHome();

// The settings file of the program named programName ("sorvanto"):
// programName.ini beside the executable in a portable copy (see copyKind()),
// otherwise in configHome()/programName/.
std::string settingsFilePath(const std::string& programName);
std::string settingsFilePathFor(CopyKind kind, const std::string& executableFolder,
                                const std::string& programName);
// Where the program saves its documents: beside the executable in a portable
// copy, otherwise dataHome()/programName.
std::string documentFolder(const std::string& programName);
std::string documentFolderFor(CopyKind kind, const std::string& executableFolder,
                              const std::string& programName);

}  // namespace sorvanto
