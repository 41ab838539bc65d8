// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's contents so that a failure never leaves it half written.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace sorvanto {

// Writes bytes to a new file in path's folder, flushes it to disk and renames
// it over path; a file replaced keeps its permissions. On failure the old file
// is untouched, the new one removed, and reason holds the system's reason.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& reason);

// What the program tells the user when writing path failed for reason.
std::string writeFailureMessage(const std::string& path, std::error_code reason);

}  // namespace sorvanto
