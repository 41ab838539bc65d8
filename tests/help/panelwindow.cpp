// SPDX-License-Identifier: GPL-3.0-or-later
// A main window that keeps what it hands to the desktop.
#include "panelwindow.h"

#include "app/elidedbutton.h"
#include "export/docxwriter.h"

namespace sorvanto::test {

PanelWindow::PanelWindow(const std::string& settings) {
    if (!settings.empty()) dir_.write("sorvanto.ini", settings);
    StartupOptions options;
    options.settingsPath = QString::fromStdString(dir_.path() + "/sorvanto.ini");
    options.services.message = [this](const QString& text) { messages << text; };
    options.services.openUrl = [this](const QUrl& url) { opened << url; };
    options.services.chooseFolder = [](const QString&, const QString&) { return QString(); };
    options.services.chooseFont = [](const QFont&, ColourValue) { return std::nullopt; };
    options.backend = docxBackend();
    form_ = std::make_unique<MainWindow>(options);
}

PanelWindow::~PanelWindow() = default;

void PanelWindow::scanOneTrack() {
    dir_.write("cd/song.mp3", "x");
    form_->scanPage->pathButton->setText(QString::fromStdString(dir_.path() + "/cd"));
    form_->rescan();
}

}  // namespace sorvanto::test
