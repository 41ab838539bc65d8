// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it builds the two pages and the status bar, and wires the
// catalogue, the scan, the keys and the settings together.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "catalogue/tracknaming.h"
#include "libreoffice/writerchoice.h"
#include "app/exportpage.h"
#include "app/keyrules.h"
#include "app/scanpage.h"
#include "app/statusstrip.h"
#include "view/uiservices.h"

class QTabWidget;
class QTimer;

namespace sorvanto {

class CatalogueDelegate;
class CatalogueModel;
class ExportController;
class FolderScan;
class HintTracker;
class InfoPanel;
class KeyPreview;
class ListColours;
class HelpWindow;
class ListParts;

struct StartupOptions {
    QString settingsPath;  // the settings file, read at start and written at close
    QString fontPath;      // the private font file, registered while the window lives
    QString documentFolder;  // where an export saves its document ("temp.docx")
    QString templatePath;    // the export's template; empty: "title.docx" where the program's files are
    // The document writer to use whatever the settings say (tests: the DOCX writer).
    std::optional<WordBackend> backend;
    UiServices services;   // empty members are filled with the desktop's own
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
    void applyOpacity();
    void showHelp();

    // Whether a scan runs: exactly while the list is hidden.
    bool scanRunning() const;
    KeyState keyState() const;
    CatalogueModel* catalogue() const { return model_; }
    CatalogueDelegate* listDelegate() const { return delegate_; }
    ListColours* listColours() const { return colours_; }
    ExportController* exportController() const { return export_; }
    ListParts* listParts() const { return listParts_; }
    const QString& settingsPath() const { return options_.settingsPath; }
    const UiServices& services() const { return options_.services; }
    bool fontAdded() const { return fontAdded_; }
    // The document writer the user chose in the settings file (key "writer").
    WriterSetting writerSetting() const { return writerSetting_; }
    void setWriterSetting(WriterSetting setting) { writerSetting_ = setting; }
    WriterKind writerKind() const { return writerKind_; }
    InfoPanel* infoPanel() const { return info_; }

    QTabWidget* pages;
    ScanPage* scanPage;
    ExportPage* exportPage;
    StatusStrip* statusStrip;
    QTimer* bannerTimer;
    HelpWindow* helpWindow = nullptr;

Q_SIGNALS:
    // A command reached by a key that belongs to the editing, export or help parts.
    void keyCommandRequested(sorvanto::KeyCommand command);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void finishClose();
    void scan(const QString& path);
    void setupList();
    void setupExport();
    void loadSettings();
    void saveSettings();
    void registerFont();
    void unregisterFont();

    StartupOptions options_;
    CatalogueModel* model_;
    CatalogueDelegate* delegate_ = nullptr;
    ListColours* colours_ = nullptr;
    ExportController* export_ = nullptr;
    KeyPreview* keyPreview_ = nullptr;
    HintTracker* hints_ = nullptr;
    InfoPanel* info_ = nullptr;
    ListParts* listParts_ = nullptr;
    TrackNaming naming_;
    FolderScan* activeScan_ = nullptr;
    bool closeAfterScan_ = false;
    bool closeAfterExport_ = false;
    bool fontAdded_ = false;
    WriterSetting writerSetting_ = WriterSetting::Auto;
    WriterKind writerKind_ = WriterKind::Docx;
    int fontId_ = -1;
};

}  // namespace sorvanto
