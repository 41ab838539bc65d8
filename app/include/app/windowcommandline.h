// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line: sorvanto [--help] [--version] [FOLDER].
#pragma once

#include <string>
#include <vector>

class QCommandLineParser;

namespace sorvanto {

// Declares the window's options and its FOLDER. A word after a single dash
// is one long option ("-reverse" is Qt's, not -r -e -v...).
void describeWindowCommandLine(QCommandLineParser& parser);

// The arguments that are no options, as the bytes given: a folder named in
// Windows-1251 stays that folder. Everything after "--" is one of them; "-"
// alone is one too.
std::vector<std::string> positionalArguments(const std::vector<std::string>& arguments);

// The folder a FOLDER argument asks to scan, as a drop of it would be (a
// file stands for its folder), made absolute against workingFolder so that a
// rescan finds it wherever the program started.
std::string startFolder(const std::string& given, const std::string& workingFolder);

}  // namespace sorvanto
