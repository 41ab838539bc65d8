// SPDX-License-Identifier: GPL-3.0-or-later
// Scans one tree many times in one process, as a window does whose user
// rescans again and again, and reports the resident memory after each scan:
// bench-scan-soak [--repeat N] [--source name|v1|v2] TREE
// Exit status 3 when the memory after the last scan exceeds that after the
// first by more than 10 %.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "catalogue/directorylister.h"
#include "catalogue/folderscan.h"
#include "catalogue/tracknaming.h"

namespace {

constexpr double kAllowedGrowth = 0.10;

// Resident set size in bytes, from the second field of /proc/self/statm.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

double mib(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

int usage() {
    std::fprintf(stderr, "usage: bench-scan-soak [--repeat N] [--source name|v1|v2] TREE\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int repeat = 20;
    sorvanto::NamingOptions options;
    options.source = sorvanto::NameSource::Id3v2;
    std::string tree;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc) {
            repeat = std::atoi(argv[++i]);
        } else if (arg == "--source" && i + 1 < argc) {
            const std::string source = argv[++i];
            options.source = source == "name" ? sorvanto::NameSource::FileName
                             : source == "v1" ? sorvanto::NameSource::Id3v1
                                              : sorvanto::NameSource::Id3v2;
        } else if (tree.empty() && !arg.starts_with("-")) {
            tree = arg;
        } else {
            return usage();
        }
    }
    if (tree.empty() || repeat < 1) return usage();

    // One list for the whole run, cleared before each scan, as the window's is.
    sorvanto::CatalogueList list;
    sorvanto::PosixDirectoryLister lister;
    sorvanto::TrackNaming naming(list);
    naming.options = options;
    std::printf("start: RSS %.1f MiB\n", mib(residentBytes()));
    double first = 0;
    double last = 0;
    double highest = 0;
    for (int i = 1; i <= repeat; ++i) {
        list.clear();
        const auto start = std::chrono::steady_clock::now();
        sorvanto::FolderScan walk(lister, list,
                                  [&](const std::string& p) { naming.writeTrackLine(p); });
        if (!walk.scan(tree)) {
            std::fprintf(stderr, "bench-scan-soak: cannot open %s: %s\n", tree.c_str(),
                         std::strerror(errno));
            return 2;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        last = residentBytes();
        if (i == 1) first = last;
        highest = std::max(highest, last);
        std::printf("scan %2d: %zu lines, %.2f s, RSS %.1f MiB\n", i, list.count(), took.count(),
                    mib(last));
        std::fflush(stdout);
    }
    const double growth = (last - first) / first;
    std::printf(
        "RSS after scan 1: %.1f MiB, after scan %d: %.1f MiB (%+.1f %%), highest %.1f MiB\n",
        mib(first), repeat, mib(last), growth * 100.0, mib(highest));
    std::printf("goal: at most %+.0f %% after the last scan: %s\n", kAllowedGrowth * 100.0,
                growth <= kAllowedGrowth ? "met" : "MISSED");
    return growth <= kAllowedGrowth ? 0 : 3;
}
