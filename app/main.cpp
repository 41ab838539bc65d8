// SPDX-License-Identifier: GPL-3.0-or-later
// Sorvanto: a printable catalogue of an MP3 collection.
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <string>

#include "app/mainwindow.h"
#include "app/terminationsignals.h"
#include "app/uilanguage.h"
#include "app/version.h"
#include "app/windowcommandline.h"
#include "platform/datafiles.h"
#include "platform/userfolders.h"
#include "settings/settingstable.h"

namespace {

QString madeFolder(const std::string& folder) {
    const QString path = QFile::decodeName(folder.c_str());
    QDir().mkpath(path);
    return path;
}

void nameApplication() {
    // The window manager's class of the window (StartupWMClass of the menu
    // entry) and the name --version gives.
    QCoreApplication::setApplicationName(QStringLiteral("sorvanto"));
    QCoreApplication::setApplicationVersion(QString::fromStdString(sorvanto::versionText()));
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// --help and --version answer on the terminal, without a display.
void answerOnTerminal(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    sorvanto::describeWindowCommandLine(parser);
    // Qt's own options (-platform, -style...) are unknown here: what counts
    // is only whether help or the version is asked for.
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!help && !helpAll && !version) return;
    QCoreApplication terminal(argc, argv);
    nameApplication();
    if (helpAll) parser.process(terminal);
    if (help) parser.showHelp(0);
    parser.showVersion();
}

std::string workingFolder() {
    std::string folder(4096, '\0');
    while (!::getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE) return "/";
        folder.resize(folder.size() * 2);
    }
    folder.resize(std::char_traits<char>::length(folder.c_str()));
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    sorvanto::catchTerminationSignals();
    answerOnTerminal(argc, argv);
    QApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.sorvanto"));
    QCommandLineParser parser;
    sorvanto::describeWindowCommandLine(parser);
    parser.process(app);
    // Qt has taken its own options out of argv by now.
    const std::vector<std::string> folders = sorvanto::positionalArguments(argumentsOf(argc, argv));
    if (folders.size() > 1) {
        std::fputs("sorvanto: only one FOLDER can be given (see --help)\n", stderr);
        return 1;
    }
    // Named after the executable, as the settings file always has been.
    const std::string name =
        QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
            .toStdString();
    sorvanto::StartupOptions options;
    const std::string settings = sorvanto::settingsFilePath(name);
    // The language comes before any window: every text is made in it. A
    // settings file that is refused gives the default here, and the window
    // says why.
    const std::string languageSetting = sorvanto::SettingsTable().readText(
        sorvanto::IniFile::load(settings), sorvanto::SettingKey::Language);
    sorvanto::installLanguage(
        app, sorvanto::chosenLanguage(languageSetting, QLocale::system().uiLanguages()));
    madeFolder(settings.substr(0, settings.rfind('/')));
    options.settingsPath = QFile::decodeName(settings.c_str());
    options.fontPath = QFile::decodeName(sorvanto::findDataFile("arbat-bo.TTF").c_str());
    options.documentFolder = madeFolder(sorvanto::documentFolder(name));
    sorvanto::MainWindow form(options);
    form.show();
    if (folders.empty()) {
        sorvanto::closeOnTerminationSignal(&form);
    } else {
        const std::string folder = sorvanto::startFolder(folders.front(), workingFolder());
        // A signal is heard from the scan on, so that closing keeps the folder given.
        QTimer::singleShot(0, &form, [&form, folder] {
            sorvanto::closeOnTerminationSignal(&form);
            form.scanGivenFolder(folder);
        });
    }
    return app.exec();
}
