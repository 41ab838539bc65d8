// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files and folders by path on POSIX systems; the one place that
// knows about file descriptors.
#pragma once

#include <cstdint>
#include <string>

namespace sorvanto {

// Opens path for reading without blocking on FIFOs or devices, and only if it
// is a regular file. Paths longer than the system's limit are opened piece by
// piece, so deep trees stay readable. Returns -1 on failure. The check looks
// at the file anyway, so it hands its size to size when given.
int openRegularFile(const std::string& path, std::uint64_t* size = nullptr);
// Opens a folder (following links) for listing; -1 on failure.
int openDirectory(const std::string& path);
void closeFile(int fd);

}  // namespace sorvanto
