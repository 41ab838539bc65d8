// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's contents so that a failure never leaves it half written.
#pragma once

#include <string>
#include <string_view>

namespace sorvanto {

// Writes bytes to a new file in path's folder, flushes it to disk and renames
// it over path. On failure the old file is untouched, the new one removed, and
// error holds a message naming path and the system's reason.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace sorvanto
