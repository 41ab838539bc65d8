// SPDX-License-Identifier: GPL-3.0-or-later
// Delete, sort and re-read through the list's commands, with a list view on
// screen, against the same work on a plain std::vector of the lines. The
// commands must stay within ten times the vector's time: no quadratic work
// in the selection or the model.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

#include "catalogue/catalogueline.h"
#include "view/cataloguemodel.h"
#include "view/listcommands.h"
#include "view/listundo.h"
#include "view/rowselection.h"

#include "listwindow.h"
#include "madeupcatalogue.h"

namespace sorvanto {
namespace {

constexpr std::size_t kLines = 100'000;

// The lines are built on the first call, which comes before main: filling reread below asks
// isAlbumLine about them during static initialization. A local static is ready then, whatever the
// order of the globals.
const std::vector<std::string>& catalogue() {
    static const std::vector<std::string> lines = bench::madeUpCatalogue(kLines, false);
    return lines;
}

// Gives the rows first, first + n, first + 2n and so on below kLines, in the rising order
// VectorDelete relies on. With tracksOnly, album lines are dropped: an album takes 11 lines, its
// own and ten tracks, so from 3 in steps of 10 row 33 is left out.
std::vector<std::size_t> everyNth(std::size_t n, std::size_t first, bool tracksOnly) {
    std::vector<std::size_t> rows;
    for (std::size_t r = first; r < kLines; r += n)
        if (!tracksOnly || !isAlbumLine(catalogue()[r])) rows.push_back(r);
    return rows;
}

// The list of the window, with the catalogue loaded and a selection made.
struct Window : bench::ListWindow {
    // Puts the full list back before each timed pass, since the pass before it may have changed
    // the lines. The selection comes after the lines its rows refer to, and pending events are run
    // here so that their cost stays off the clock.
    void load(std::span<const std::size_t> selected) {
        model.setLines(catalogue());
        selectOnly(*list.selectionModel(), selected);
        QCoreApplication::processEvents();
    }
};

Window* theWindow = nullptr;  // made and dropped in main, while the application lives
Window& window() {
    return *theWindow;
}

// The commands, each timed with the repaint that follows it.
void runCommand(benchmark::State& state, void (ListCommands::*command)(),
                std::span<const std::size_t> selected) {
    Window& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        w.load(selected);
        state.ResumeTiming();
        (w.commands.*command)();
        // Events the command posted, repaints among them, are handled while the clock still runs,
        // so the view's share of the work counts.
        QCoreApplication::processEvents();
    }
}

const std::vector<std::size_t> deleted = everyNth(2, 0, false);  // 50,000 single-row ranges
const std::vector<std::size_t> reread = everyNth(10, 3, true);   // 10,000 tracks
const std::vector<std::size_t> beforeSort = everyNth(7, 0, false);

void CommandDelete(benchmark::State& state) {
    runCommand(state, &ListCommands::deleteSelection, deleted);
}
void CommandSort(benchmark::State& state) {
    runCommand(state, &ListCommands::sortLines, beforeSort);
}
void CommandReread(benchmark::State& state) {
    runCommand(state, &ListCommands::rereadSelection, reread);
}

void VectorDelete(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> lines = catalogue();
        state.ResumeTiming();
        std::size_t write = 0;
        std::size_t next = 0;
        for (std::size_t read = 0; read < lines.size(); ++read) {
            if (next < deleted.size() && deleted[next] == read) {
                ++next;
                continue;
            }
            lines[write++] = std::move(lines[read]);
        }
        lines.resize(write);
        benchmark::DoNotOptimize(lines.data());
    }
}

void VectorSort(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> lines = catalogue();
        state.ResumeTiming();
        std::stable_sort(lines.begin(), lines.end(), CatalogueList::lessIgnoringCase);
        benchmark::DoNotOptimize(lines.data());
    }
}

void VectorReread(benchmark::State& state) {
    const NamingOptions options;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> lines = catalogue();
        state.ResumeTiming();
        // reread holds no album lines, so each row is a track with a path to name it from.
        for (const std::size_t row : reread) {
            const std::string path(pathPart(lines[row]));
            lines[row] = trackLine(*trackName(path, options, {}), path);
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

// The fixed count becomes part of the run's name, as in VectorDelete/iterations:5. main looks the
// times up by that name, so a new count must be set there too.
BENCHMARK(VectorDelete)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CommandDelete)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(VectorSort)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CommandSort)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(VectorReread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CommandReread)->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps each run's time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace
}  // namespace sorvanto

int main(int argc, char** argv) {
    // Qt picks its platform when the QApplication is built, so the default must be set before
    // that; a value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    sorvanto::RatioReporter reporter;
    auto window = std::make_unique<sorvanto::Window>();
    sorvanto::theWindow = window.get();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The widgets must go while the application still exists. theWindow dangles from here on, so
    // no benchmark may run after this.
    window.reset();
    bool within = true;
    for (const char* op : {"Delete", "Sort", "Reread"}) {
        const auto command = reporter.times.find(std::string("Command") + op + "/iterations:5");
        const auto vector = reporter.times.find(std::string("Vector") + op + "/iterations:5");
        // A filter may have left out either half of a pair; that pair is then neither printed nor
        // judged.
        if (command == reporter.times.end() || vector == reporter.times.end()) continue;
        const double ratio = command->second / vector->second;
        within = within && ratio < 10;
        std::printf("%-7s command %.2f ms, vector %.2f ms, ratio %.2f (goal < 10)\n", op,
                    command->second, vector->second, ratio);
    }
    benchmark::Shutdown();
    return within ? 0 : 1;
}
