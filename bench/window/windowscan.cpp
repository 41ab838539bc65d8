// SPDX-License-Identifier: GPL-3.0-or-later
// Times the scan of a tree through the main window (ID3v2 names, as
// "sorvanto-cli scan --source v2" makes them): windowscan TREE [REPEAT].
// Prints one line per run: the wall-clock seconds, the CPU seconds (user and
// system) and the number of catalogue lines. With --use after the tree it
// then prints what a user meets with the list so large: the resident memory,
// the longest the window went without handling events during the scan, and
// the time of scrolling, selecting and moving through the list.
#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "app/mainwindow.h"
#include "app/scanpage.h"
#include "view/cataloguemodel.h"

namespace {

// A value of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return -1;
}

// Milliseconds from an input to the list painted after it.
double millisecondsOf(QListView* list, const std::function<void()>& input) {
    QElapsedTimer timer;
    timer.start();
    input();
    QCoreApplication::processEvents();
    list->viewport()->repaint();
    return timer.nsecsElapsed() / 1e6;
}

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
    const bool use = argc > 2 && std::strcmp(argv[2], "--use") == 0;
    const int repeat = argc > 2 && !use ? std::atoi(argv[2]) : 1;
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
    const long startKib = statusKilobytes("VmRSS");
    // The turns of the event loop during a scan: the longest time between two.
    QElapsedTimer sinceTurn;
    qint64 longestGap = 0;
    QTimer turns;
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTurn.restart()); });
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuSeconds();
        sinceTurn.start();
        if (use) turns.start();
        form.rescan();
        turns.stop();
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("%.4f %.4f %zu\n", seconds, cpuSeconds() - cpuBefore,
                    form.catalogue()->list().count());
        std::fflush(stdout);
    }
    if (!use) return 0;
    const std::size_t lines = form.catalogue()->list().count();
    const long scannedKib = statusKilobytes("VmRSS");
    std::printf("lines %zu\nresident MiB %.1f (at start %.1f, peak %.1f); %.0f bytes a line\n",
                lines, scannedKib / 1024.0, startKib / 1024.0, statusKilobytes("VmHWM") / 1024.0,
                lines ? (scannedKib - startKib) * 1024.0 / lines : 0.0);
    std::printf("longest wait for events during the scan: %lld ms\n",
                static_cast<long long>(longestGap));
    // By name: the combo boxes' pop-ups are list views too.
    auto* list = form.findChild<QListView*>(QStringLiteral("catalogueView"));
    if (!list || !list->isVisible()) {
        std::fprintf(stderr, "the catalogue's list is not shown after the scan\n");
        return 1;
    }
    list->setFocus();
    const int middle = static_cast<int>(lines / 2);
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [=] { QTest::keyClick(list, k, m); };
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"scroll to the end (Ctrl+End)", key(Qt::Key_End, Qt::ControlModifier)},
        {"scroll to the middle (scroll bar)",
         [&] { list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2); }},
        {"page down", key(Qt::Key_PageDown)},
        {"click a line",
         [&] {
             const QRect r = list->visualRect(list->indexAt(QPoint(5, 40)));
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
         }},
        // Ctrl with Shift moves without selecting in a list view; Shift
        // alone selects from the current line.
        {"select to the end (Shift+End)", key(Qt::Key_End, Qt::ShiftModifier)},
        {"select all (Ctrl+A)", key(Qt::Key_A, Qt::ControlModifier)},
        {"jump to the middle line",
         [&] { list->setCurrentIndex(form.catalogue()->index(middle)); }},
        {"scroll to the start (Ctrl+Home)", key(Qt::Key_Home, Qt::ControlModifier)},
    };
    // Lines selected, counted from the selection's ranges, so that a key that
    // selected nothing shows as such.
    auto selected = [&] {
        long long n = 0;
        for (const QItemSelectionRange& range : list->selectionModel()->selection())
            n += range.height();
        return n;
    };
    for (const auto& [what, input] : steps) {
        const double ms = millisecondsOf(list, input);
        std::printf("%-40s %8.1f ms  (%lld lines selected)\n", what, ms, selected());
    }
    return 0;
}
