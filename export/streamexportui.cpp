// SPDX-License-Identifier: GPL-3.0-or-later
// An export without a window.
#include "export/streamexportui.h"

#include <ostream>

namespace sorvanto {

StreamExportUi::StreamExportUi(ExportOptions options, std::ostream& out, std::string prefix)
    : options_(std::move(options)), out_(out), prefix_(std::move(prefix)) {}

void StreamExportUi::showMessage(const std::string& text) {
    out_ << prefix_ << text << '\n';
}

}  // namespace sorvanto
