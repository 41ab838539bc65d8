// SPDX-License-Identifier: GPL-3.0-or-later
// A word processor that only writes down what it is asked, for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/wordautomation.h"

namespace sorvanto {

// The calls of every recorder made with it, in order, as readable text such
// as `Selection.TypeText("Rock")` or `Selection.Font.Bold = true`.
struct CallLog {
    std::vector<std::string> calls;
    // Runs after each call is written down; it may throw an AutomationError
    // to make that call fail, or act as the user would meanwhile.
    std::function<void(const std::string& call)> onCall;
};

class RecordingWriter : public WordApplication {
public:
    explicit RecordingWriter(CallLog& log, std::string versionText = "16.0");

    void setVisible(bool visible) override;
    std::string version() override;
    void documentsAdd(const std::string& templatePath) override;
    void selectionGoTo(std::string_view bookmarkName) override;
    void typeText(std::string_view utf8) override;
    void setFontName(std::string_view name) override;
    void setFontBold(bool on) override;
    bool fontBold() override;
    void setFontItalic(bool on) override;
    void setFontStrikeThrough(bool on) override;
    void setFontUnderline(bool on) override;
    void setFontColor(std::uint32_t bgr) override;
    void setFontSize(int points) override;
    void setParagraphAlignment(int alignment) override;
    void saveAs(const std::string& path) override;
    void documentsClose() override;
    void quit() override;

    // How a text argument is written in the log: quoted, with CR, LF, TAB,
    // quotes and backslashes escaped.
    static std::string quoted(std::string_view text);

private:
    void record(std::string call);

    CallLog& log_;
    std::string version_;
    bool bold_ = false;
};

}  // namespace sorvanto
