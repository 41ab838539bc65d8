// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace sorvanto {

// Writes bytes to a temporary file in path's folder and renames it over path,
// so that a failed write never leaves a truncated file. A file replaced keeps
// its permissions. On failure returns false and the reason in error.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace sorvanto
