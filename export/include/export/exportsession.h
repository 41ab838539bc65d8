// SPDX-License-Identifier: GPL-3.0-or-later
// One export run as the user starts it with "Экспорт в Word", and the
// "Закрыть Word" command, bound to the window through ExportUi.
#pragma once

#include <string>

#include "catalogue/cataloguelist.h"
#include "export/exportui.h"
#include "export/wordautomation.h"
#include "export/wordconnection.h"

namespace sorvanto {

// Typed at the bookmark "cd2" when a run ends; the first letter is a Latin T.
inline constexpr const char* kClosingText = "Tеперь можно редактировать";

enum class ExportOutcome {
    Ignored,        // a run was already in progress
    Finished,       // the whole catalogue and the closing text were typed
    StoppedByUser,  // "Закрыть Word" during the run
    Abandoned,      // the word processor or the template could not be used
    Failed,         // a call failed; its text was reported
};

class ExportSession {
public:
    // templatePath: the document the export starts from; savePath: where the
    // document is saved when the word processor is closed (and, for a writer
    // that shows nothing, at the end of every run).
    ExportSession(const CatalogueList& list, ExportUi& ui, WordBackend backend,
                  std::string templatePath, std::string savePath);

    // exportCatalogue: one export run; a request while one runs is ignored.
    ExportOutcome exportCatalogue();
    // closeDocument: saves, closes and quits the word processor; may run from
    // inside a run's pause, which then stops at its next line. Whether the
    // document was saved.
    bool closeDocument() { return connection_.closeDocument(); }

    bool running() const { return running_; }
    WordConnection& connection() { return connection_; }
    // The text of the last failure of a run (the word processor's own words).
    const std::string& failureDetail() const { return failureDetail_; }

private:
    ExportOutcome run();
    ExportOutcome typeCatalogue();
    ExportOutcome finishRun(ExportOutcome outcome);
    ExportOutcome reportFailure(const std::exception& error);

    const CatalogueList& list_;
    ExportUi& ui_;
    WordConnection connection_;
    std::string templatePath_;
    bool running_ = false;
    std::string failureDetail_;
};

}  // namespace sorvanto
