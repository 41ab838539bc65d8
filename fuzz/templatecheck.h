// SPDX-License-Identifier: GPL-3.0-or-later
// One export run over a template file, as the DOCX targets drive it.
#pragma once

#include <string>

namespace sorvanto::fuzz {

// Uses the file at path as the export's template. Either the writer refuses
// it with an automation error, or the worked example's catalogue is typed at
// "cd1" (when there is one), the document saved, and the saved package opens
// again as a template that holds every piece of text typed. Anything else
// (another exception, a saved file that does not open, text that went
// missing) aborts.
void checkTemplate(const std::string& path);

}  // namespace sorvanto::fuzz
