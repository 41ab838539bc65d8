// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop the program runs on offers it: the programs that open
// files and links, and the user's music folder.
#pragma once

#include <QString>
#include <QUrl>
#include <string>

namespace sorvanto {

// Hands a file or a link (mailto:, https:) to the desktop's program for it.
void openInDesktop(const QUrl& url);

// The user's music folder as the desktop names it, where that folder exists;
// otherwise the home folder. As the file system's bytes.
std::string musicFolder();

}  // namespace sorvanto
