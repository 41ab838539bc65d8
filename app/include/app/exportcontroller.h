// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of an export run: "Экспорт в Word" and "Закрыть Word" on
// the export page, the banner resting while a run types, the messages.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <memory>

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
        UiServices services;  // messages, and the desktop that opens a saved document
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
    ExportPage* page_;
    QTimer* bannerTimer_;
    UiServices services_;
    std::unique_ptr<ExportSession> session_;
    QElapsedTimer sincePump_;
};

}  // namespace sorvanto
