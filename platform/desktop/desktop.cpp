// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop the program runs on offers it.
#include "desktop/desktop.h"

#include <QDesktopServices>
#include <QStandardPaths>

namespace sorvanto {

void openInDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

QString musicFolder() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : music;
}

}  // namespace sorvanto
