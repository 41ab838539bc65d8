// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files are: beside the executable (a portable copy,
// or the build folder) or in the installed data folder.
#pragma once

#include <string>

namespace sorvanto {

// The folder of the running executable, without a trailing "/".
std::string executableDir();
// The first of executableDir()/name and executableDir()/../share/sorvanto/name
// that exists; the first of them when neither does (so a message can name it).
std::string findDataFile(const std::string& name);
// Whether files can be written beside the executable (a portable copy).
bool executableDirWritable();

}  // namespace sorvanto
