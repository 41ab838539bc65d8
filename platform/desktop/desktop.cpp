// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop the program runs on offers it.
#include "desktop/desktop.h"

#include <sys/stat.h>

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace sorvanto {

void openInDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

namespace {

// An opener still running by then has handed the document on: it may stay
// for as long as the program it started keeps the document open.
constexpr int kOpenerWatchMs = 10000;

}  // namespace

void openDocumentInDesktop(const QString& path, std::function<void()> failed) {
    // Not through QDesktopServices: it says nothing when xdg-open finds no
    // program for the type, and the user would wait for a document that never opens.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        QTimer::singleShot(0, std::move(failed));
        return;
    }
    // Without a parent: the program it starts is the user's, and outlives this window.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto watched = std::make_shared<bool>(true);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, watched](int code, QProcess::ExitStatus status) {
                         if (*watched && (status != QProcess::NormalExit || code != 0)) failed();
                         *watched = false;
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed, watched](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         if (*watched) failed();
                         *watched = false;
                         process->deleteLater();
                     });
    QTimer::singleShot(kOpenerWatchMs, process, [watched] { *watched = false; });
    process->start();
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
