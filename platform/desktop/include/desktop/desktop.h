// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop the program runs on offers it: the programs that open
// files, documents and links, and the user's music folder.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <string>

namespace sorvanto {

// Hands a file or a link (mailto:, https:) to the desktop's program for it.
void openInDesktop(const QUrl& url);

// Hands a saved document to the desktop's program for its type (xdg-open).
// failed runs later, from the event loop, when none took it: there is no
// xdg-open, or it gave up (no program for the type) within a few seconds.
void openDocumentInDesktop(const QString& path, std::function<void()> failed);

// The user's music folder as the desktop names it, where that folder exists;
// otherwise the home folder. As the file system's bytes.
std::string musicFolder();

}  // namespace sorvanto
