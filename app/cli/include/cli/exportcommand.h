// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli export": the catalogue of a folder as a document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "libreoffice/writerchoice.h"

namespace sorvanto::cli {

// configured: the writer chosen in the settings, used when --writer is not given.
int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  WriterSetting configured);

}  // namespace sorvanto::cli
