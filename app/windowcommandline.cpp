// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line.
#include "app/windowcommandline.h"

#include <QCommandLineParser>
#include <filesystem>

#include "app/folderdrop.h"

namespace sorvanto {

// Describes the window's options to Qt and turns the raw arguments into the folder to scan at
// start. positionalArguments picks out the words that are not options, and startFolder makes one
// of them an absolute path. With single dash words read as long options, "-help" means "--help"
// and not a row of letters.
void describeWindowCommandLine(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Makes a printable catalogue of an MP3 collection: opens the window, "
                       "and scans FOLDER at once where one is given."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FOLDER"),
        QStringLiteral("A folder, disk or CD to scan at start; a file stands for its folder."),
        QStringLiteral("[FOLDER]"));
}

std::vector<std::string> positionalArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (const std::string& arg : arguments) {
        // Only the first "--" is dropped, and all after it is kept: "--help a -- -b" gives "a" and
        // "-b". A lone "-" is one character long and counts as positional.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The window's options take no values, so an option is one word.
        if (!optionsEnded && arg.size() > 1 && arg.front() == '-') continue;
        positional.push_back(arg);
    }
    return positional;
}

std::string startFolder(const std::string& given, const std::string& workingFolder) {
    std::filesystem::path path = given;
    // The path is worked out from its text alone, without resolving symbolic links: "music/.." in
    // "/home/u" becomes "/home/u/", then "/home/u". The length test below keeps the root "/"
    // whole.
    if (path.is_relative()) path = std::filesystem::path(workingFolder) / path;
    std::string absolute = path.lexically_normal().string();
    // "a/." normalises to "a/": the folder itself, without the slash.
    if (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    return scanPathForDrop(absolute);
}

}  // namespace sorvanto
