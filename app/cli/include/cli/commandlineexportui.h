// SPDX-License-Identifier: GPL-3.0-or-later
// An export run from the command line: the choices fixed at the start, and
// what a window would show in message boxes kept back, so that a failure is
// told in one line of its own.
#pragma once

#include <string>
#include <vector>

#include "export/exportui.h"

namespace sorvanto::cli {

class CommandLineExportUi : public ExportUi {
public:
    explicit CommandLineExportUi(ExportOptions options) : options_(std::move(options)) {}

    ExportOptions exportOptions() override { return options_; }
    void showMessage(const std::string& text) override { shown_.push_back(text); }
    void showError(const std::string& text) override { shown_.push_back(text); }
    void setExportVisible(bool) override {}
    void setCloseVisible(bool) override {}
    void setBannerRunning(bool) override {}
    void pumpMessages() override {}
    void openDocument(const std::string&) override {}

    // What went wrong, in one line: the first message a window would have
    // shown, and detail (the writer's own words) where it adds to it.
    std::string failureLine(const std::string& detail) const;

private:
    ExportOptions options_;
    std::vector<std::string> shown_;
};

}  // namespace sorvanto::cli
