// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version, compiled in from the build.
#include "app/version.h"

namespace sorvanto {

std::string versionValue(const std::string& key) {
    if (key == "FileVersion") return SORVANTO_FILE_VERSION;
    return {};
}

std::string versionTextOf(const std::string& fileVersion) {
    const std::size_t dot = fileVersion.rfind('.');
    // A version without any dot is shown whole.
    return dot == std::string::npos ? fileVersion : fileVersion.substr(0, dot);
}

std::string versionText() {
    return versionTextOf(versionValue("FileVersion"));
}

}  // namespace sorvanto
