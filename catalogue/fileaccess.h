// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files and folders by path on POSIX systems; the one place that
// knows about file descriptors.
#pragma once

#include <string>

namespace sorvanto {

// Opens path for reading without blocking on FIFOs or devices, and only if it
// is a regular file. Paths longer than the system's limit are opened piece by
// piece, so deep trees stay readable. Returns -1 on failure.
int openRegularFile(const std::string& path);
// Opens a folder (following links) for listing; -1 on failure.
int openDirectory(const std::string& path);
void closeFile(int fd);

}  // namespace sorvanto
