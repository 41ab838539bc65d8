// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the program writes to.
#include "platform/userfolders.h"

#include <cstdlib>

#include "platform/datafiles.h"

namespace sorvanto {

namespace {

// Works out where settings and documents go, as plain strings. settingsFilePath() and
// documentFolder() look up the executable's folder once and pass it, with the copy kind found from
// it, to their ...For() counterparts. Those choose between that folder and a base taken from the
// environment by xdgFolder().
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return withoutTrailingSlashes(home && home[0] ? home : "/");
}

// A relative value is no folder of the rules: it would depend on where the
// program was started from.
std::string xdgFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return withoutTrailingSlashes(value);
    const std::string home = homeFolder();
    // A home of "/" is dropped before joining: with HOME unset the result is "/.config", not
    // "//.config", while HOME=/home/u/ gives "/home/u/.config".
    return (home == "/" ? "" : home) + belowHome;
}

}  // namespace

std::string configHome() {
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string dataHome() {
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string settingsFilePathFor(CopyKind kind, const std::string& executableFolder,
                                const std::string& programName) {
    // For "sorvanto", an installed copy with XDG_CONFIG_HOME=/cfg gives
    // /cfg/sorvanto/sorvanto.ini; a portable one in /opt/s gives /opt/s/sorvanto.ini.
    const std::string folder =
        kind == CopyKind::Portable ? executableFolder : configHome() + "/" + programName;
    return folder + "/" + programName + ".ini";
}

std::string documentFolderFor(CopyKind kind, const std::string& executableFolder,
                              const std::string& programName) {
    return kind == CopyKind::Portable ? executableFolder : dataHome() + "/" + programName;
}

std::string settingsFilePath(const std::string& programName) {
    const std::string folder = executableDir();
    return settingsFilePathFor(copyKindOf(folder), folder, programName);
}

std::string documentFolder(const std::string& programName) {
    const std::string folder = executableDir();
    return documentFolderFor(copyKindOf(folder), folder, programName);
}

}  // namespace sorvanto
