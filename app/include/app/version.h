// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version, compiled in from the build.
#pragma once

#include <string>

namespace sorvanto {

// A string value of the program's version information ("FileVersion" is the
// four-part version); empty for anything else.
std::string versionValue(const std::string& key);
// The file version without its last dotted part: "1.1.1.0" gives "1.1.1".
std::string versionText();
std::string versionTextOf(const std::string& fileVersion);

}  // namespace sorvanto
