// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command line's document goes: the writer makes it in a private
// folder, and it is then written where -o says, as every file the program
// writes is, or to standard output for "-".
#pragma once

#include <iosfwd>
#include <string>

#include "libreoffice/writerchoice.h"

namespace sorvanto::cli {

// -o's value for standard output.
inline constexpr const char* kStandardOutput = "-";

// Why writer cannot write output (one line), or empty when it can: the DOCX
// writer writes .docx (or a name without extension, such as a device), and
// LibreOffice the formats it has filters for: .doc, .docx and .odt.
std::string outputRefusal(WriterKind writer, const std::string& output);

// The name, in the private folder, the document is made under: the same
// extension as output (for LibreOffice, which chooses its format by it),
// .docx for standard output and for a name without one.
std::string madeDocumentName(const std::string& output);

// Writes the document at made to output, or to out for "-"; false with a
// line telling why when it could not be written whole.
bool deliverDocument(const std::string& made, const std::string& output, std::ostream& out,
                     std::string& error);

}  // namespace sorvanto::cli
