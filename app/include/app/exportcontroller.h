// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of an export run: "Экспорт в Word" and "Закрыть Word" on
// the export page, the banner resting while a run types, the progress, the
// messages, and where the document was saved.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <memory>

#include "app/documentopener.h"
#include "catalogue/cataloguelist.h"
#include "export/exportsession.h"
#include "export/exportui.h"
#include "view/uiservices.h"

class QTimer;

namespace sorvanto {

class ExportPage;

class ExportController : public QObject, public ExportUi {
    Q_OBJECT
public:
    struct Setup {
        ExportPage* page;     // the choices and the two commands
        QTimer* bannerTimer;  // rests while a run types
        const CatalogueList* list;
        UiServices services;          // messages
        DocumentOpener openDocument;  // the desktop that opens a saved document
        // Shows a line in the status bar: where a document was saved.
        std::function<void(const QString&)> showStatus;
        WordBackend backend;
        QString templatePath;
        QString savePath;
    };

    explicit ExportController(Setup setup, QObject* parent = nullptr);
    ~ExportController() override;

    ExportOutcome exportCatalogue();
    void closeDocument();
    bool running() const { return session_->running(); }
    ExportSession& session() { return *session_; }

    ExportOptions exportOptions() override;
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    void setExportVisible(bool visible) override;
    void setCloseVisible(bool visible) override;
    void setBannerRunning(bool running) override;
    void pumpMessages() override;
    void openDocument(const std::string& path) override;

Q_SIGNALS:
    // A run has ended, however it ended.
    void runEnded();

private:
    // The saved document's full path, in the status bar; path as the session has it.
    QString announceSaved(const std::string& path);

    ExportPage* page_;
    QTimer* bannerTimer_;
    const CatalogueList* list_;
    UiServices services_;
    DocumentOpener openDocument_;
    std::function<void(const QString&)> showStatus_;
    std::unique_ptr<ExportSession> session_;
    QElapsedTimer sincePump_;
    // The progress of a run: a pause comes before each line typed.
    std::size_t linesToType_ = 0;
    std::size_t linesTyped_ = 0;
};

}  // namespace sorvanto
