// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli export": the catalogue of a folder as a document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sorvanto::cli {

// settingsPath: sorvanto's settings file, whose choices (fonts, numbering,
// separator, writer) count where the command line gives none and names no
// other file with --settings. The document goes to out for "-o -"; every
// message goes to err, in English, one line each.
int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::string& settingsPath);

}  // namespace sorvanto::cli
