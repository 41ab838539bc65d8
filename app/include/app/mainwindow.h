// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it builds the two pages and the status bar, and wires the
// catalogue, the scan, the keys, the export and the settings together.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <chrono>
#include <optional>
#include <string>

#include "app/documentopener.h"
#include "app/keyrules.h"
#include "catalogue/tracknaming.h"
#include "libreoffice/writerchoice.h"
#include "view/uiservices.h"

class QTabWidget;
class QTimer;

namespace sorvanto {

class CatalogueModel;
class ExportController;
class ExportPage;
class FolderScan;
class HelpWindow;
class HintTracker;
class KeyPreview;
class ScanPage;
class StatusStrip;

// The program's own icon, in every size it ships.
QIcon programIcon();

struct StartupOptions {
    QString settingsPath;    // the settings file, read at start and written at close
    QString fontPath;        // the private font file, registered while the window lives
    QString documentFolder;  // where an export saves its document ("temp.docx")
    QString
        templatePath;  // the export's template; empty: "title.docx" where the program's files are
    // The document writer to use whatever the settings say (tests: the DOCX writer).
    std::optional<WordBackend> backend;
    // How slow reads must be for a scan to read ahead; empty: the scan's own
    // measure (tests: zero, to read ahead on a fast disk too).
    std::optional<std::chrono::microseconds> slowRead;
    UiServices services;          // empty members are filled with the desktop's own
    DocumentOpener openDocument;  // empty: the desktop's own (xdg-open)
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(StartupOptions options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Commands, each also reachable by its key.
    void openFolder();
    void rescan();
    void handleKey(Key key, Modifiers modifiers);
    void showHelp();
    // Scans a folder given from outside (the command line, the launcher)
    // as a drop of it would be: a file stands for its folder.
    void scanGivenFolder(const std::string& path);

    // Whether a scan runs: exactly while the list is hidden.
    bool scanRunning() const;
    KeyState keyState() const;
    CatalogueModel* catalogue() const { return model_; }
    bool fontAdded() const { return fontAdded_; }
    // The document writer the user chose in the settings file (key "writer").
    WriterSetting writerSetting() const { return writerSetting_; }
    WriterKind writerKind() const { return writerKind_; }
    // Files and folders a scan reads at once on slow storage (key "readsInFlight").
    int readsInFlight() const { return readsInFlight_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What waits for a scan or an export to end before the window closes.
    enum class PendingClose { None, AfterScan, AfterExport };

    void buildPages();
    // The export page can be reached only while its tab shows: before the
    // first scan there is nothing to export.
    void setExportTabShown(bool shown);
    void setupExport();
    void setupKeysAndHints();
    void loadSettings();
    void saveSettings();
    void registerFont();
    void unregisterFont();
    void finishClose();
    void scan(const std::string& path);
    // Brings the window wholly onto the screen it overlaps most.
    void placeOnScreen();
    // The smallest size the window always had, or more where a large font
    // or style needs more to show every control whole.
    void fitMinimumSize();
    void applyOpacity(int value);

    StartupOptions options_;
    CatalogueModel* model_;
    TrackNaming naming_;
    QTabWidget* pages_ = nullptr;
    ScanPage* scanPage_ = nullptr;
    ExportPage* exportPage_ = nullptr;
    StatusStrip* statusStrip_ = nullptr;
    QTimer* bannerTimer_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    ExportController* export_ = nullptr;
    KeyPreview* keyPreview_ = nullptr;
    HintTracker* hints_ = nullptr;
    FolderScan* activeScan_ = nullptr;
    PendingClose pendingClose_ = PendingClose::None;
    bool fontAdded_ = false;
    // The settings file was there but not read: it is left as it is at close.
    bool settingsRefused_ = false;
    // Placing the window on the screen waits for the first show and then
    // for the window manager's frame.
    bool shownBefore_ = false;
    bool awaitingFrame_ = false;
    WriterSetting writerSetting_ = WriterSetting::Auto;
    WriterKind writerKind_ = WriterKind::Docx;
    int fontId_ = -1;
    int readsInFlight_ = 1;  // set from the settings on loading
};

}  // namespace sorvanto
