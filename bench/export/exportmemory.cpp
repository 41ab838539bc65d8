// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of a large export with the DOCX writer: the peak resident memory
// of this process while it exports a catalogue of 100,000 lines (the size the
// catalogue itself holds printed apart), and the size of the document.
// Fails (exit status 3) when the peak passes 100 MB.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "catalogue/catalogueline.h"
#include "export/docxwriter.h"
#include "export/exportsession.h"
#include "export/streamexportui.h"

#include "syntheticcatalogue.h"

namespace {

constexpr double kMostMegabytes = 100.0;

// A value of /proc/self/status in kB ("VmHWM", "VmRSS").
long statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sorvanto;
    const std::size_t lines = argc > 1 ? std::stoul(argv[1]) : 100000;
    const long start = statusKilobytes("VmRSS");
    const CatalogueList list = bench::syntheticCatalogue(lines);
    const long withList = statusKilobytes("VmRSS");
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("sorvanto-memory-" + std::to_string(::getpid()) + ".docx"))
                                .string();
    StreamExportUi ui(defaultExportOptions(), std::cerr);
    ExportSession session(list, ui, docxBackend(), SORVANTO_TITLE_TEMPLATE, out);
    if (session.exportCatalogue() != ExportOutcome::Finished) {
        std::fprintf(stderr, "export failed\n");
        return 1;
    }
    const double peak = statusKilobytes("VmHWM") / 1024.0;
    const double size = static_cast<double>(std::filesystem::file_size(out)) / 1e6;
    std::filesystem::remove(out);
    std::printf(
        "export of %zu lines: peak resident memory %.1f MiB (%.1f MiB before the "
        "catalogue, %.1f MiB with it), document %.2f MB\n",
        lines, peak, start / 1024.0, withList / 1024.0, size);
    const bool ok = peak * 1.048576 <= kMostMegabytes;
    std::printf("goal: peak at most %.0f MB: %s\n", kMostMegabytes, ok ? "met" : "MISSED");
    return ok ? 0 : 3;
}
