// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's contents so that a failure never leaves it half written.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace sorvanto {

// Writes bytes to the file at path, whole or not at all.
//
// A symbolic link is followed, through any chain of them, and the file it
// leads to is written (made when it does not exist yet); the link stays as
// it is. A regular file is replaced by writing a new file in its folder,
// flushing it to disk and renaming it over the old one, which keeps its
// permissions (and its owner, where the system allows). A character device
// or a named pipe is written directly: nothing is ever renamed over it. A
// pipe nobody reads from fails at once rather than waiting. Anything else
// (a folder, a block device, a socket) is refused.
//
// On failure the old file is untouched, no temporary file is left behind,
// and reason holds the system's reason.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& reason);

// Writes the contents of the file at from to path as writeFileAtomically
// does: for a document another program saved in a private folder first.
bool copyFileAtomically(const std::string& from, const std::string& path, std::error_code& reason);

// What the program tells the user when writing path failed for reason.
std::string writeFailureMessage(const std::string& path, std::error_code reason);

// The reason given when the target is neither a file nor a device or pipe
// that can be written directly.
std::error_code notWritableTargetError();

}  // namespace sorvanto
