// SPDX-License-Identifier: GPL-3.0-or-later
// One export run and the close command.
#include "export/exportsession.h"

#include "export/exportwriter.h"

namespace sorvanto {

ExportSession::ExportSession(const CatalogueList& list, ExportUi& ui, WordBackend backend,
                             std::string templatePath, std::string savePath)
    : list_(list),
      ui_(ui),
      connection_(std::move(backend), ui, std::move(savePath)),
      templatePath_(std::move(templatePath)) {}

namespace {

// Marks a run in progress for as long as it lasts, however it ends.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

ExportOutcome ExportSession::exportCatalogue() {
    if (running_) return ExportOutcome::Ignored;
    RunningFlag running(running_);
    failureDetail_.clear();
    return run();
}

ExportOutcome ExportSession::reportFailure(const std::exception& error) {
    failureDetail_ = error.what();
    ui_.showError(failureDetail_);
    return ExportOutcome::Failed;
}

ExportOutcome ExportSession::run() {
    ui_.setExportVisible(false);
    ui_.setBannerRunning(false);
    connection_.setDocumentClosed(false);
    ui_.setCloseVisible(true);
    try {
        connection_.startWord();
        connection_.newDocument(templatePath_);
    } catch (const ExportAbandoned&) {
        // Once the messages are read the window is ready again: no document
        // is open, so there is nothing for "Закрыть Word" to close.
        failureDetail_ = connection_.failureDetail();
        connection_.setDocumentClosed(true);
        ui_.setCloseVisible(false);
        ui_.setBannerRunning(true);
        ui_.setExportVisible(true);
        return ExportOutcome::Abandoned;
    } catch (const std::exception& error) {
        return reportFailure(error);
    }
    return typeCatalogue();
}

ExportOutcome ExportSession::typeCatalogue() {
    WordApplication& word = connection_.word();
    ExportWriter writer(word, list_,
                        {[this] { return ui_.exportOptions(); }, [this] { ui_.pumpMessages(); },
                         [this] { return connection_.documentClosed(); }});
    try {
        writer.goToBookmark("cd1");
        writer.writeCatalogue();
    } catch (const std::exception& error) {
        // The run stops at the failing call; the buttons stay as they are.
        return reportFailure(error);
    }
    ui_.setBannerRunning(true);
    ui_.setExportVisible(true);
    if (connection_.documentClosed()) return ExportOutcome::StoppedByUser;
    ExportOutcome outcome = ExportOutcome::Finished;
    try {
        writer.goToBookmark("cd2");
        word.typeText("\r\n");
        word.typeText(kClosingText);
    } catch (const std::exception& error) {
        outcome = reportFailure(error);
    }
    return finishRun(outcome);
}

ExportOutcome ExportSession::finishRun(ExportOutcome outcome) {
    if (!connection_.backend().savesAtEnd) return outcome;
    // Nothing was on screen: the catalogue is shown by saving it and opening
    // it in the desktop's program for documents.
    if (!connection_.closeDocument()) {
        failureDetail_ = connection_.failureDetail();
        return ExportOutcome::Failed;
    }
    ui_.openDocument(connection_.savePath());
    return outcome;
}

}  // namespace sorvanto
