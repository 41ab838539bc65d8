// SPDX-License-Identifier: GPL-3.0-or-later
// A window stand-in for export runs: it writes down what the run shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/exportui.h"

namespace sorvanto::test {

// Answers an export run's questions from plain fields and turns what the run shows into lines of
// text in one list, so a test can compare the order of events across different kinds of call.
// Tests set options before the run and read the list or the visibility flags after it.
class FakeUi : public ExportUi {
public:
    ExportOptions options = defaultExportOptions();
    std::vector<std::string> events;  // "message: ...", "error: ...", "export shown" ...
    // Lets a test act in the middle of a run, whenever the run pumps messages.
    std::function<void()> onPump;
    bool exportVisible = true;
    bool exitVisible = false;
    bool bannerRunning = true;

    ExportOptions exportOptions() override { return options; }
    void showMessage(const std::string& text) override { events.push_back("message: " + text); }
    void showError(const std::string& text) override { events.push_back("error: " + text); }
    void setExportVisible(bool visible) override {
        exportVisible = visible;
        events.push_back(visible ? "export shown" : "export hidden");
    }
    void setCloseVisible(bool visible) override {
        exitVisible = visible;
        events.push_back(visible ? "exit shown" : "exit hidden");
    }
    void setBannerRunning(bool running) override {
        bannerRunning = running;
        events.push_back(running ? "banner on" : "banner off");
    }
    void pumpMessages() override {
        // Calling an empty std::function throws, so a test that sets no hook needs this check.
        if (onPump) onPump();
    }
    void openDocument(const std::string& path) override { events.push_back("open " + path); }

    // Only the message boxes and error reports, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.starts_with("message: ") || e.starts_with("error: ")) out.push_back(e);
        return out;
    }
};

}  // namespace sorvanto::test
