// SPDX-License-Identifier: GPL-3.0-or-later
// Times the scan of a tree through the main window (ID3v2 names, as
// "sorvanto-cli scan --source v2" makes them): windowscan TREE [REPEAT].
// Prints one line per run: the wall-clock seconds, the CPU seconds (user and
// system) and the number of catalogue lines.
#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "app/mainwindow.h"
#include "app/scanpage.h"
#include "view/cataloguemodel.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: windowscan TREE [REPEAT]\n");
        return 1;
    }
    QApplication app(argc, argv);
    const int repeat = argc > 2 ? std::atoi(argv[2]) : 1;
    sorvanto::StartupOptions options;
    options.settingsPath = QStringLiteral("/nonexistent/windowscan.ini");
    options.services.message = [](const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    };
    sorvanto::MainWindow form(options);
    form.show();
    auto* scanPage = form.findChild<sorvanto::ScanPage*>();
    scanPage->setNameSource(sorvanto::NameSource::Id3v2);
    scanPage->setScanPath(argv[1]);
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuSeconds();
        form.rescan();
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("%.4f %.4f %zu\n", seconds, cpuSeconds() - cpuBefore,
                    form.catalogue()->list().count());
        std::fflush(stdout);
    }
    return 0;
}
