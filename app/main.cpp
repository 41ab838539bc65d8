// SPDX-License-Identifier: GPL-3.0-or-later
// Sorvanto: a printable catalogue of an MP3 collection.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/platform/datafiles.h"
#include "tform1.h"

namespace {

// Beside the executable in a portable copy (one whose folder is writable),
// otherwise in the user's configuration folder; named after the executable.
QString settingsPath() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                         QStringLiteral(".ini");
    if (sorvanto::executableDirWritable()) return QCoreApplication::applicationDirPath() + u'/' + name;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return dir + u'/' + name;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    sorvanto::StartupOptions options;
    options.settingsPath = settingsPath();
    options.fontPath = QCoreApplication::applicationDirPath() + QStringLiteral("/arbat-bo.TTF");
    sorvanto::TForm1 form(options);
    form.show();
    return app.exec();
}
