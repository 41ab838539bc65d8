// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop the program runs on offers it.
#include "desktop/desktop.h"

#include <sys/stat.h>

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>

namespace sorvanto {

void openInDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

std::string musicFolder() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const std::string bytes = QFile::encodeName(music).toStdString();
    struct stat st {};
    // Desktops name ~/Music whether or not it was ever made; a first scan of
    // a folder that is not there would find nothing.
    if (!music.isEmpty() && ::stat(bytes.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return bytes;
    // $HOME as its bytes, which Qt would read as UTF-8.
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
        .toStdString();
}

}  // namespace sorvanto
