// SPDX-License-Identifier: GPL-3.0-or-later
// A main window in a temporary folder that keeps what it hands to the
// desktop, and can reach its export page with a scan of a one-track folder.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <string>

#include "app/mainwindow.h"
#include "tempdir.h"

class QTabWidget;
class QTimer;

namespace sorvanto {

class ExportPage;
class HelpWindow;
class InfoPanel;
class StatusStrip;

namespace test {

class PanelWindow {
public:
    // settings: the text of the settings file the window starts from.
    explicit PanelWindow(const std::string& settings = {});
    ~PanelWindow();

    MainWindow& form() { return *form_; }
    const TempDir& dir() const { return dir_; }
    // Scans a folder of one track: the export page and "Экспорт в Word" appear.
    void scanOneTrack();

    // The parts of the window the help and the info panel work with.
    QTabWidget* pages() const;
    QTimer* bannerTimer() const;
    ExportPage* exportPage() const;
    StatusStrip* statusStrip() const;
    InfoPanel* infoPanel() const;
    HelpWindow* helpWindow() const;

    QStringList messages;
    QList<QUrl> opened;

private:
    TempDir dir_;
    std::unique_ptr<MainWindow> form_;
};

}  // namespace test
}  // namespace sorvanto
