// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary folder, with dialogs and messages captured.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "tempdir.h"
#include "app/mainwindow.h"

namespace sorvanto::test {

class WindowFixture {
public:
    WindowFixture();
    // Writes the settings file the next window starts from.
    void writeSettings(const std::string& text) const;
    std::string settingsText() const;
    // A window over the settings file; the previous one is closed first.
    MainWindow& open();
    // A shown, active window whose list holds lines, with the list focused
    // and the rows named selected.
    MainWindow& openWithLines(const std::vector<std::string>& lines,
                          const std::vector<std::size_t>& selected = {});
    // Closes the window as the user does (the settings are written).
    void close();

    MainWindow& form() { return *form_; }
    const TempDir& dir() const { return dir_; }
    QStringList messages;
    QString chosenFolder;  // what the folder chooser answers; empty = cancel
    std::optional<std::pair<QFont, ColourValue>> chosenFont;  // what the font dialog answers
    QList<QUrl> opened;     // what was handed to the desktop
    QString templatePath;   // empty: the shipped template

private:
    TempDir dir_;
    std::unique_ptr<MainWindow> form_;
};

std::vector<std::string> listLines(const MainWindow& form);
std::vector<std::size_t> selectedListRows(const MainWindow& form);

// Makes path the working directory while it lives.
class WorkingDir {
public:
    explicit WorkingDir(const QString& path);
    ~WorkingDir();
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

private:
    QString old_;
};

}  // namespace sorvanto::test
