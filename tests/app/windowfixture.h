// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary folder, with dialogs and messages captured.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "tempdir.h"
#include "tform1.h"

namespace sorvanto::test {

class WindowFixture {
public:
    WindowFixture();
    // Writes the settings file the next window starts from.
    void writeSettings(const std::string& text) const;
    std::string settingsText() const;
    // A window over the settings file; the previous one is closed first.
    TForm1& open();
    // Closes the window as the user does (the settings are written).
    void close();

    TForm1& form() { return *form_; }
    const TempDir& dir() const { return dir_; }
    QStringList messages;
    QList<QUrl> openedUrls;  // what was handed to the desktop to open
    QString chosenFolder;  // what the folder chooser answers; empty = cancel

private:
    TempDir dir_;
    std::unique_ptr<TForm1> form_;
};

std::vector<std::string> listLines(const TForm1& form);

}  // namespace sorvanto::test
