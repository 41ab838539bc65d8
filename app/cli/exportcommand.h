// SPDX-License-Identifier: GPL-3.0-or-later
// "sorvanto-cli export": the catalogue of a folder as a DOCX document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sorvanto::cli {

int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sorvanto::cli
