// SPDX-License-Identifier: GPL-3.0-or-later
// The one connection to the word processor: starting it and testing its
// version, making the export document from the template, the reports when it
// cannot be used, and closing it with the document saved.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "export/exportui.h"
#include "export/wordautomation.h"

namespace sorvanto {

// Thrown by fatalStop once its messages are shown: the export is given up.
// The program itself goes on.
class ExportAbandoned : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why an export cannot go on; the number is part of the second message.
enum class FatalStop { WordUnavailable = 1, TemplateUnusable = 2 };

// Major version from a version text: its leading decimal digits; -1 when it
// does not begin with one.
int leadingVersionNumber(const std::string& versionText);

class WordConnection {
public:
    // savePath: where closing the word processor saves the document.
    WordConnection(WordBackend backend, ExportUi& ui, std::string savePath);

    // Creates the application object anew, shows it and tests its version;
    // ends in fatalStop(WordUnavailable) when it is not usable.
    void startWord();
    std::string wordVersion();
    // Documents.Add from the template; ends in fatalStop(TemplateUnusable) on failure.
    void newDocument(const std::string& templatePath);
    // Shows message, then "Продолжение работы невозможно N " (N the kind's
    // number) with message, and throws ExportAbandoned.
    [[noreturn]] void fatalStop(FatalStop kind, const std::string& message);
    // The close command: saves, closes, quits and hides closeDocumentButton. A failing call
    // is reported and ends it, closeDocumentButton staying visible; returns whether it got through.
    bool closeDocument();

    // The application object; throws an AutomationError when none was started.
    WordApplication& word();
    const WordBackend& backend() const { return backend_; }
    const std::string& savePath() const { return savePath_; }

    // Whether the close command has run (or no document was opened): a run
    // in progress stops at its next line.
    bool documentClosed() const { return documentClosed_; }
    void setDocumentClosed(bool closed) { documentClosed_ = closed; }
    // The word processor's own text of the last failure behind a fatal report or a failed close.
    const std::string& failureDetail() const { return failureDetail_; }

private:
    WordBackend backend_;
    ExportUi& ui_;
    std::string savePath_;
    std::unique_ptr<WordApplication> wordApp_;
    bool documentClosed_ = false;
    std::string failureDetail_;
};

}  // namespace sorvanto
