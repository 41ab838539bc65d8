// SPDX-License-Identifier: GPL-3.0-or-later
// How long the catalogue list takes to paint a screenful of a 100,000-line
// catalogue, at the top, in the middle and at the end, as scrolling does.
// Run with QT_QPA_PLATFORM=offscreen; a frame's budget is 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>

#include "app/mainwindow.h"
#include "catalogue/catalogueline.h"
#include "view/cataloguedelegate.h"
#include "view/cataloguemodel.h"
#include "view/listextent.h"

namespace {

// Fills a main window with generated catalogue lines and times repaints of its list. Each album is
// one heading and twelve tracks, cut off at exactly the number of lines asked for: 100,000 lines
// make 7,692 full albums, then a heading and three tracks. Window, lines and layout are set up
// ahead of the timed loop, so only scrolling and painting are measured.
std::vector<std::string> syntheticCatalogue(int lines) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(lines));
    for (int i = 0; out.size() < static_cast<std::size_t>(lines); ++i) {
        const std::string album = "Album " + std::to_string(i);
        out.push_back(sorvanto::albumLine(album));
        for (int t = 1; t <= 12 && out.size() < static_cast<std::size_t>(lines); ++t) {
            const std::string name =
                "Artist " + std::to_string(i % 97) + " - Track title number " + std::to_string(t);
            out.push_back(sorvanto::trackLine(name, "/media/music/Genre/Artist/" + album + "/" +
                                                        std::to_string(t) + " - " + name + ".mp3"));
        }
    }
    return out;
}

void BM_PaintScreenful(benchmark::State& state) {
    sorvanto::StartupOptions options;
    options.settingsPath = QStringLiteral("/nonexistent/sorvanto-bench.ini");
    options.services.message = [](const QString&) {};
    sorvanto::MainWindow form(options);
    form.resize(800, 600);
    form.show();
    const std::vector<std::string> lines = syntheticCatalogue(100000);
    form.catalogue()->setLines(lines);
    QListView* list = form.findChild<QListView*>(QStringLiteral("catalogueView"));
    form.findChild<sorvanto::CatalogueDelegate*>()->setExtent(
        sorvanto::horizontalExtent(form.catalogue()->list(), list->font()));
    // Layout and pending events come before the scroll bar is read: its maximum, from which the
    // positions are taken, depends on the laid-out rows.
    list->doItemsLayout();
    list->selectionModel()->select(form.catalogue()->index(50010), QItemSelectionModel::Select);
    QCoreApplication::processEvents();
    QScrollBar* bar = list->verticalScrollBar();
    const int positions[] = {0, bar->maximum() / 2, bar->maximum()};
    int step = 0;
    for (auto _ : state) {
        // Steps 0, 1, 2, 3 go to top, middle, end and top again, so the time reported is a mean
        // over the three places. repaint() paints before it returns; update() would leave that to
        // a later event.
        bar->setValue(positions[step++ % 3]);
        list->viewport()->repaint();
    }
    state.counters["rows_on_screen"] = list->viewport()->height() / list->sizeHintForRow(0);
}
BENCHMARK(BM_PaintScreenful)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
