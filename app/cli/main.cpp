// SPDX-License-Identifier: GPL-3.0-or-later
// sorvanto-cli: the catalogue engine on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/exportcommand.h"
#include "cli/guisettings.h"
#include "cli/scancommand.h"

namespace {

// Picks the command named by the first argument and hands it the remaining arguments, the standard
// streams and the path of the desktop program's settings; what the command returns becomes the
// exit status.
const char* const kUsage =
    "Usage: sorvanto-cli COMMAND [OPTIONS] FOLDER\n"
    "Commands:\n"
    "  scan     print the catalogue of a folder of audio files\n"
    "  export   write the catalogue of a folder as a document\n"
    "Run \"sorvanto-cli COMMAND --help\" for the options of a command,\n"
    "\"sorvanto-cli --version\" for the version.\n";

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the first output. From here on, C stdio output mixed with these streams
    // could appear out of order.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    // The empty test comes first because args[0] exists only after it.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        (args.empty() ? std::cerr : std::cout) << kUsage;
        return args.empty() ? sorvanto::cli::kExitUsage : sorvanto::cli::kExitOk;
    }
    if (args[0] == "--version" || args[0] == "-v") {
        std::cout << "sorvanto-cli " << SORVANTO_VERSION << '\n';
        return sorvanto::cli::kExitOk;
    }
    // A copy, because the erase below would invalidate a reference to the first element.
    const std::string command = args[0];
    args.erase(args.begin());
    if (command == "scan") {
        using namespace sorvanto::cli;
        return scanCommand(args, std::cout, std::cerr, guiSettingsPath());
    }
    if (command == "export") {
        using namespace sorvanto::cli;
        return exportCommand(args, std::cout, std::cerr, guiSettingsPath());
    }
    std::cerr << "sorvanto-cli: unknown command \"" << command << "\"\n" << kUsage;
    return sorvanto::cli::kExitUsage;
}
