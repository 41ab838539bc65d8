// SPDX-License-Identifier: GPL-3.0-or-later
// Sorvanto: a printable catalogue of an MP3 collection.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/platform/datafiles.h"
#include "mainwindow.h"

namespace {

// Beside the executable in a portable copy (one whose folder is writable),
// otherwise in the user's configuration folder; named after the executable.
// Where the program may write its files: beside it in a portable copy,
// otherwise the user's data folder.
QString writableFolder(QStandardPaths::StandardLocation fallback) {
    if (sorvanto::executableDirWritable()) return QCoreApplication::applicationDirPath();
    const QString dir = QStandardPaths::writableLocation(fallback);
    QDir().mkpath(dir);
    return dir;
}

QString settingsPath() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                         QStringLiteral(".ini");
    return writableFolder(QStandardPaths::AppConfigLocation) + u'/' + name;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    sorvanto::StartupOptions options;
    options.settingsPath = settingsPath();
    options.fontPath = QCoreApplication::applicationDirPath() + QStringLiteral("/arbat-bo.TTF");
    options.documentFolder = writableFolder(QStandardPaths::AppDataLocation);
    sorvanto::MainWindow form(options);
    form.show();
    return app.exec();
}
