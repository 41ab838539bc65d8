// SPDX-License-Identifier: GPL-3.0-or-later
// The whole export of a large catalogue with the DOCX writer, from opening the
// template to the saved file. Prints the times of 10,000 and 100,000 lines
// and fails when the larger takes more than 12 times the smaller: the time
// must grow linearly with the catalogue.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

#include "catalogue/catalogueline.h"
#include "export/docxwriter.h"
#include "export/exportsession.h"
#include "export/streamexportui.h"

#include "syntheticcatalogue.h"

namespace sorvanto {
namespace {

using bench::syntheticCatalogue;

void exportDocx(benchmark::State& state) {
    const CatalogueList list = syntheticCatalogue(static_cast<std::size_t>(state.range(0)));
    StreamExportUi ui(defaultExportOptions(), std::cerr);
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("sorvanto-bench-" + std::to_string(::getpid()) + ".docx"))
                                .string();
    ExportSession session(list, ui, docxBackend(), SORVANTO_TITLE_TEMPLATE, out);
    for (auto _ : state) {
        if (session.exportCatalogue() != ExportOutcome::Finished)
            state.SkipWithError("export failed");
        // A user exports once: give the memory back, so that every run pays
        // for fresh memory as that one does, whatever the catalogue's size.
        state.PauseTiming();
        ::malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(out)) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(out);
}
BENCHMARK(exportDocx)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Keeps the time of each size while printing as usual.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    std::map<long, double> milliseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const long lines = std::stol(name.substr(name.find('/') + 1));
            milliseconds[lines] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace
}  // namespace sorvanto

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    sorvanto::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& ms = reporter.milliseconds;
    if (!ms.count(10000) || !ms.count(100000)) return 0;  // a filter chose other runs
    const double ratio = ms.at(100000) / ms.at(10000);
    std::printf(
        "export of 10,000 lines: %.1f ms; of 100,000 lines: %.1f ms; ratio %.2f (at most 12)\n",
        ms.at(10000), ms.at(100000), ratio);
    return ratio <= 12.0 ? 0 : 1;
}
