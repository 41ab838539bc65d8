// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files are: beside the executable (a portable copy,
// or the build folder) or in the installed data folder.
#pragma once

#include <string>

namespace sorvanto {

// The file whose presence beside the executable makes its folder a portable
// copy: the build folder has it, an unpacked portable copy ships it, an
// installed copy never has it.
inline constexpr const char* kPortableMarker = "sorvanto.portable";

// A portable copy keeps everything beside its executable; an installed one
// reads from its prefix's share/sorvanto/ and writes into the user's folders,
// even where the prefix is writable (~/.local).
enum class CopyKind { Portable, Installed };

// The folder of the running executable, without a trailing "/".
std::string executableDir();

CopyKind copyKindOf(const std::string& executableFolder);
// The kind of the running executable's copy.
CopyKind copyKind();

// A file the program ships, for an executable in executableFolder: beside it
// in a portable copy; in an installed one executableFolder/../share/sorvanto/name,
// or the file beside it where only that one exists. The preferred path when
// neither exists (so a message can name it).
std::string dataFileIn(const std::string& executableFolder, const std::string& name);
// dataFileIn() for the running executable.
std::string findDataFile(const std::string& name);

}  // namespace sorvanto
