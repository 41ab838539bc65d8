// SPDX-License-Identifier: GPL-3.0-or-later
// A main window that keeps what it hands to the desktop.
#include "panelwindow.h"

#include <QTabWidget>
#include <QTimer>

#include "app/exportpage.h"
#include "app/scanpage.h"
#include "app/statusstrip.h"
#include "export/docxwriter.h"
#include "help/helpwindow.h"
#include "help/infopanel.h"
#include "windowfixture.h"

namespace sorvanto::test {

// Builds a main window for tests whose messages and opened links land in the lists of this object,
// while its folder and font choosers answer at once with an empty string and with no font. The
// options are complete before the window is made from them. Its callbacks hold a pointer to this
// object, and form_ is declared after the lists and the folder, so the window is destroyed while
// they still exist. The accessors look parts up in the live window on each call.
PanelWindow::PanelWindow(const std::string& settings) {
    // With empty settings no file is written, yet the path below still names it, so the window
    // starts from a missing file.
    if (!settings.empty()) dir_.write("sorvanto.ini", settings);
    StartupOptions options;
    options.settingsPath = QString::fromStdString(dir_.path() + "/sorvanto.ini");
    options.services.message = [this](const QString& text) { messages << text; };
    options.services.openUrl = [this](const QUrl& url) { opened << url; };
    options.services.chooseFolder = [](const QString&, const std::string&) {
        return std::string();
    };
    options.services.chooseFont = [](const QFont&, ColourValue) { return std::nullopt; };
    options.backend = docxBackend();
    form_ = std::make_unique<MainWindow>(options);
}

PanelWindow::~PanelWindow() = default;

// The track and the scan path must both be in place before rescan(), which has nothing to find
// otherwise.
void PanelWindow::scanOneTrack() {
    dir_.write("cd/song.mp3", "x");
    child<ScanPage>(*form_, "scanPage")->setScanPath(dir_.path() + "/cd");
    form_->rescan();
}

QTabWidget* PanelWindow::pages() const {
    return child<QTabWidget>(*form_, "pages");
}

QTimer* PanelWindow::bannerTimer() const {
    return child<QTimer>(*form_, "bannerTimer");
}

ExportPage* PanelWindow::exportPage() const {
    return child<ExportPage>(*form_, "exportPage");
}

StatusStrip* PanelWindow::statusStrip() const {
    return child<StatusStrip>(*form_, "statusStrip");
}

InfoPanel* PanelWindow::infoPanel() const {
    return child<InfoPanel>(*form_);
}

HelpWindow* PanelWindow::helpWindow() const {
    return child<HelpWindow>(*form_);
}

}  // namespace sorvanto::test
