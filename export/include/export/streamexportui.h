// SPDX-License-Identifier: GPL-3.0-or-later
// An export without a window: fixed choices, messages written to a stream,
// nothing to show, hide or open.
#pragma once

#include <iosfwd>
#include <string>

#include "export/exportui.h"

namespace sorvanto {

class StreamExportUi : public ExportUi {
public:
    // Each message goes to out as one line, after prefix.
    StreamExportUi(ExportOptions options, std::ostream& out, std::string prefix = {});

    ExportOptions exportOptions() override { return options_; }
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override { showMessage(text); }
    void setExportVisible(bool) override {}
    void setCloseVisible(bool) override {}
    void setBannerRunning(bool) override {}
    void pumpMessages() override {}
    void openDocument(const std::string&) override {}

private:
    ExportOptions options_;
    std::ostream& out_;
    std::string prefix_;
};

}  // namespace sorvanto
