// SPDX-License-Identifier: GPL-3.0-or-later
// Sorvanto: a printable catalogue of an MP3 collection.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/mainwindow.h"
#include "app/qttranslations.h"
#include "platform/userfolders.h"

namespace {

QString madeFolder(const std::string& folder) {
    const QString path = QFile::decodeName(folder.c_str());
    QDir().mkpath(path);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    sorvanto::installQtTranslations(app);
    // Named after the executable, as the settings file always has been.
    const std::string name =
        QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
            .toStdString();
    sorvanto::StartupOptions options;
    const std::string settings = sorvanto::settingsFilePath(name);
    madeFolder(settings.substr(0, settings.rfind('/')));
    options.settingsPath = QFile::decodeName(settings.c_str());
    options.fontPath = QCoreApplication::applicationDirPath() + QStringLiteral("/arbat-bo.TTF");
    options.documentFolder = madeFolder(sorvanto::documentFolder(name));
    sorvanto::MainWindow form(options);
    form.show();
    return app.exec();
}
