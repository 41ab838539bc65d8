// SPDX-License-Identifier: GPL-3.0-or-later
// An export run from the command line.
#include "cli/commandlineexportui.h"

namespace sorvanto::cli {

namespace {

// A message that spans lines (an office's report often does) as one line.
std::string oneLine(const std::string& text) {
    std::string line;
    bool blank = false;
    for (const char c : text) {
        const bool breakHere = c == '\r' || c == '\n';
        if (breakHere) {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

}  // namespace

std::string CommandLineExportUi::failureLine(const std::string& detail) const {
    const std::string first = shown_.empty() ? std::string() : oneLine(shown_.front());
    const std::string why = oneLine(detail);
    if (first.empty()) return why.empty() ? "the export failed" : why;
    if (why.empty() || first.find(why) != std::string::npos) return first;
    return first + ": " + why;
}

}  // namespace sorvanto::cli
