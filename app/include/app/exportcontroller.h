// SPDX-License-Identifier: GPL-3.0-or-later
// The export page's commands: the three font samples, "Экспорт в Word" and
// "Закрыть Word", and the window's side of an export run.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <memory>

#include "export/exportsession.h"
#include "export/exportui.h"

namespace sorvanto {

class FontSampleButton;
class MainWindow;

class ExportController : public QObject, public ExportUi {
    Q_OBJECT
public:
    ExportController(MainWindow& form, WordBackend backend, QString templatePath, QString savePath);
    ~ExportController() override;

    // Refreshes the sample's Tag (its style byte) and hint from its font.
    void updateFontHint(FontSampleButton* button);
    // Lets the user choose the sample's font in the font dialog.
    void changeFont(FontSampleButton* button);
    ExportOutcome exportCatalogue();
    void closeDocument();
    bool running() const { return session_->running(); }
    ExportSession& session() { return *session_; }

    ExportOptions exportOptions() override;
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    void setExportVisible(bool visible) override;
    void setExitVisible(bool visible) override;
    void setBannerRunning(bool running) override;
    void pumpMessages() override;
    void openDocument(const std::string& path) override;

Q_SIGNALS:
    // A run has ended, however it ended.
    void runEnded();

private:
    MainWindow& form_;
    std::unique_ptr<ExportSession> session_;
    QElapsedTimer sincePump_;
};

}  // namespace sorvanto
