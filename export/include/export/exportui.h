// SPDX-License-Identifier: GPL-3.0-or-later
// What an export needs from the window that runs it. The main window
// implements it with its controls; the command line and the tests with
// plain stand-ins.
#pragma once

#include <string>

#include "export/exportoptions.h"

namespace sorvanto {

class ExportUi {
public:
    virtual ~ExportUi() = default;

    // The fonts, style bytes, numbering and separator as the controls hold them now.
    virtual ExportOptions exportOptions() = 0;
    // A plain message box: the text, an OK button, no icon; waits for the user.
    virtual void showMessage(const std::string& text) = 0;
    // The application's report of an error nobody handled: the error's text.
    virtual void showError(const std::string& text) = 0;
    virtual void setExportVisible(bool visible) = 0;  // "Экспорт в Word"
    virtual void setCloseVisible(bool visible) = 0;   // "Закрыть Word"
    virtual void setBannerRunning(bool running) = 0;  // the info panel's banner
    // Lets pending window messages run; closeDocument may run from here.
    virtual void pumpMessages() = 0;
    // Hands a saved document to the desktop's default program for it.
    virtual void openDocument(const std::string& path) = 0;
};

}  // namespace sorvanto
