// SPDX-License-Identifier: GPL-3.0-or-later
// Working on a 100,000-line list. The natural sort against today's plain
// sort and against std::sort with strcasecmp, on the same lines; undo of a
// 50,000-line delete through the list's commands with a list view on
// screen; and the memory a 20-step undo history holds. Goals: the natural
// sort within 60 ms, the undo within 200 ms, and the history holding less
// than one copy of the list when no step replaced it whole.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <strings.h>

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "catalogue/catalogueline.h"
#include "catalogue/listhistory.h"
#include "view/cataloguemodel.h"
#include "view/listcommands.h"
#include "view/listundo.h"
#include "view/rowselection.h"

#include "listwindow.h"
#include "madeupcatalogue.h"

namespace sorvanto {
namespace {

constexpr std::size_t kLines = 100'000;

const std::vector<std::string>& catalogue() {
    static const std::vector<std::string> lines = bench::madeUpCatalogue(kLines, true);
    return lines;
}

// Each sort starts from the same unsorted lines, set out and (at the next
// round or after the last) freed while the clock is stopped.
void SortNatural(benchmark::State& state) {
    std::optional<CatalogueList> list;
    for (auto _ : state) {
        state.PauseTiming();
        list.emplace();
        for (const std::string& line : catalogue()) list->append(line);
        state.ResumeTiming();
        list->sortLines(LineOrder::Natural);
        benchmark::DoNotOptimize(list->lines().data());
    }
}

// Today's sort: stable, case-blind over ASCII and Cyrillic, one comparison
// decoding both lines each time.
void SortPlain(benchmark::State& state) {
    std::vector<std::string> lines;
    for (auto _ : state) {
        state.PauseTiming();
        lines = catalogue();
        state.ResumeTiming();
        std::stable_sort(lines.begin(), lines.end(), CatalogueList::lessIgnoringCase);
        benchmark::DoNotOptimize(lines.data());
    }
}

void SortStrcasecmp(benchmark::State& state) {
    std::vector<std::string> lines;
    for (auto _ : state) {
        state.PauseTiming();
        lines = catalogue();
        state.ResumeTiming();
        std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
            return ::strcasecmp(a.c_str(), b.c_str()) < 0;
        });
        benchmark::DoNotOptimize(lines.data());
    }
}

using Window = bench::ListWindow;

Window* theWindow = nullptr;  // made and dropped in main, while the application lives

std::vector<std::size_t> everyOtherRow() {
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < kLines; r += 2) rows.push_back(r);
    return rows;
}

// Shift+Del on 50,000 rows apart, then undo, timed with the repaint after it.
void UndoDelete(benchmark::State& state) {
    Window& w = *theWindow;
    const std::vector<std::size_t> rows = everyOtherRow();
    for (auto _ : state) {
        state.PauseTiming();
        w.model.setLines(catalogue());
        selectOnly(*w.list.selectionModel(), rows);
        w.list.selectionModel()->setCurrentIndex(w.model.index(5000),
                                                 QItemSelectionModel::NoUpdate);
        w.commands.deleteSelection();
        QCoreApplication::processEvents();
        if (w.model.rowCount() != static_cast<int>(kLines - rows.size()))
            state.SkipWithError("the delete did not happen");
        state.ResumeTiming();
        w.commands.undo();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (w.model.rowCount() != static_cast<int>(kLines) ||
            selectedCount(*w.list.selectionModel()) != rows.size())
            state.SkipWithError("the undo did not bring the lines and the selection back");
        state.ResumeTiming();
    }
}

// The same undo on the list alone, without a view to tell.
void UndoDeleteListOnly(benchmark::State& state) {
    const std::vector<std::size_t> rows = everyOtherRow();
    std::optional<CatalogueList> list;
    std::optional<ListHistory> history;
    for (auto _ : state) {
        state.PauseTiming();
        history.reset();
        list.emplace();
        for (const std::string& line : catalogue()) list->append(line);
        history.emplace();
        history->record(ListStep::removed(rows, list->removeRows(rows)), *list);
        state.ResumeTiming();
        history->undo(*list);
        benchmark::DoNotOptimize(list->lines().data());
    }
}

// The machine is shared: other work slows some runs down, never speeds one
// up, so each benchmark is run seven times and judged by its fastest run.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void timed(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(7)
        ->ComputeStatistics("min", fastest)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(SortStrcasecmp)->Apply(timed);
BENCHMARK(SortPlain)->Apply(timed);
BENCHMARK(SortNatural)->Apply(timed);
BENCHMARK(UndoDeleteListOnly)->Apply(timed);
BENCHMARK(UndoDelete)->Apply(timed);

// Keeps each benchmark's fastest time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "min")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const char* name) const {
        const auto found = times.find(name);
        return found == times.end() ? 0 : found->second;
    }
};

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

struct HistoryMemory {
    std::size_t list = 0;     // what the list itself holds
    std::size_t history = 0;  // what the history keeps alive besides
    std::size_t counted = 0;  // the history's own count of its bytes
};

// Twenty steps on a 100,000-line list, as a user's session of corrections
// makes them: deletes of 1,000 rows, sorts in either order, re-reads of 1,000
// rows and single edits; with rescans, one step replaces the whole list.
HistoryMemory historyOfTwentySteps(bool withRescan) {
    malloc_trim(0);
    const std::size_t empty = heapInUse();
    CatalogueList list;
    for (const std::string& line : catalogue()) list.append(line);
    HistoryMemory m;
    m.list = heapInUse() - empty;
    ListHistory history;
    std::mt19937 random(3);
    auto someRows = [&](std::size_t count) {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < count; ++i) rows.push_back(random() % list.count());
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    };
    for (int step = 0; step < 20; ++step) {
        switch (step % 5) {
            case 0: {
                // As the window keeps it: the rows deleted were the selection.
                std::vector<std::size_t> rows = someRows(1000);
                std::vector<std::string> removed = list.removeRows(rows);
                ListStep deleted = ListStep::removed(rows, std::move(removed));
                deleted.before = {rowRanges(rows), static_cast<int>(rows.front())};
                deleted.after.focus = static_cast<int>(rows.front());
                history.record(std::move(deleted), list);
                break;
            }
            case 1: {
                std::vector<std::uint32_t> order =
                    list.sortedOrder(step % 2 ? LineOrder::Natural : LineOrder::Plain);
                list.reorder(order);
                history.record(ListStep::sorted(std::move(order)), list);
                break;
            }
            case 2: {
                std::vector<std::size_t> rows = someRows(1000);
                std::vector<std::string> old;
                for (const std::size_t row : rows) {
                    old.push_back(list.at(row));
                    list.put(row, "Re-read " + std::to_string(row) + " - Title" +
                                      std::string(trackMark) + "/music/" + std::to_string(row));
                }
                ListStep reread = ListStep::replaced(StepKind::Reread, rows, std::move(old));
                reread.before = {rowRanges(rows), static_cast<int>(rows.front())};
                reread.after.focus = static_cast<int>(rows.front());
                history.record(std::move(reread), list);
                break;
            }
            case 3: {
                const std::size_t row = random() % list.count();
                std::string old = list.at(row);
                list.put(row, "Corrected by hand");
                history.record(ListStep::replaced(StepKind::Edit, {row}, {std::move(old)}), list);
                break;
            }
            case 4: {
                if (withRescan && step == 19) {
                    std::vector<std::string> old;
                    list.swapLines(old);
                    for (const std::string& line : catalogue()) list.append(line);
                    history.record(ListStep::replacedWhole(std::move(old)), list);
                } else {
                    std::string old = list.at(0);
                    list.put(0, "\tRenamed album");
                    history.record(ListStep::replaced(StepKind::Edit, {0}, {std::move(old)}), list);
                }
                break;
            }
        }
    }
    m.counted = history.bytes();
    const std::size_t withHistory = heapInUse();
    const std::size_t steps = history.size();
    history.clear();
    malloc_trim(0);
    m.history = withHistory - heapInUse();
    if (steps != 20) std::printf("the history kept %zu steps, not 20\n", steps);
    return m;
}

}  // namespace
}  // namespace sorvanto

int main(int argc, char** argv) {
    using namespace sorvanto;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A run of some benchmarks only (--benchmark_filter) leaves the memory out.
    bool memory = true;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--benchmark_filter")) memory = false;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    auto window = std::make_unique<Window>();
    theWindow = window.get();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    window.reset();

    bool within = true;
    const double natural = reporter.time("SortNatural");
    const double plain = reporter.time("SortPlain");
    const double strcase = reporter.time("SortStrcasecmp");
    if (natural > 0 && plain > 0 && strcase > 0) {
        std::printf("Sort of %zu lines: natural %.1f ms, today's %.1f ms, strcasecmp %.1f ms\n",
                    kLines, natural, plain, strcase);
        std::printf(
            "  natural / today's %.2f, natural / strcasecmp %.2f (goal: natural <= 60 ms)\n",
            natural / plain, natural / strcase);
        within = within && natural <= 60;
    }
    const double undo = reporter.time("UndoDelete");
    if (undo > 0) {
        std::printf(
            "Undo of a 50,000-line delete: %.1f ms with the list view, %.1f ms the list "
            "alone (goal: < 200 ms)\n",
            undo, reporter.time("UndoDeleteListOnly"));
        within = within && undo < 200;
    }
    for (const bool rescan : {false, true}) {
        if (!memory) break;
        const HistoryMemory m = historyOfTwentySteps(rescan);
        std::printf(
            "20-step history on %zu lines%s: list %.1f MiB, history %.1f MiB (%.2f of the "
            "list; it counts %.1f MiB)\n",
            kLines, rescan ? ", one step a rescan" : "", m.list / 1048576.0, m.history / 1048576.0,
            double(m.history) / double(m.list), m.counted / 1048576.0);
        if (!rescan) within = within && m.history < m.list;
    }
    benchmark::Shutdown();
    return within ? 0 : 1;
}
