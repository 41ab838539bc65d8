// SPDX-License-Identifier: GPL-3.0-or-later
// The one connection to the word processor.
#include "export/wordconnection.h"

#include "catalogue/textutil.h"
#include "platform/messagelanguage.h"

namespace sorvanto {

namespace {

// Starts a word processor through the backend, opens a document from a template, and finally saves
// it and quits. startWord must succeed first, because word(), which the other calls go through,
// throws while there is no application. A failed start, a version that is too old or an unusable
// template ends in fatalStop, which tells the user and throws ExportAbandoned. A failure while
// closing is only shown and returned as false. failureDetail_ keeps the text of the exception
// caught last.
std::string notInstalled() {
    return localText("Microsoft Word не установлен", "cannot start the document writer");
}
std::string tooOld() {
    return localText("Требуется WORD 2000/XP или выше", "the document writer is too old");
}
std::string templateNotFound() {
    return localText("файл не найден", "cannot use the template");
}
std::string cannotGoOn() {
    return localText("Продолжение работы невозможно ", "cannot go on ");
}

}  // namespace

// "16.0" gives 16; an empty text or one that starts with a letter gives -1. The cap is applied
// after each digit, so the next multiplication by ten can't overflow.
int leadingVersionNumber(const std::string& versionText) {
    long number = -1;
    for (char c : versionText) {
        if (c < '0' || c > '9') break;
        number = (number < 0 ? 0 : number) * 10 + (c - '0');
        if (number > 1000000) number = 1000000;  // a long digit run is a very new version
    }
    return static_cast<int>(number);
}

WordConnection::WordConnection(WordBackend backend, ExportUi& ui, std::string savePath)
    : backend_(std::move(backend)), ui_(ui), savePath_(std::move(savePath)) {}

WordApplication& WordConnection::word() {
    if (!wordApp_)
        throw AutomationError(
            localText("Редактор документов не запущен", "no document writer runs"));
    return *wordApp_;
}

void WordConnection::startWord() {
    failureDetail_.clear();
    try {
        std::unique_ptr<WordApplication> app = backend_.create ? backend_.create() : nullptr;
        // Thrown to reach the handler below, so a backend without a create function ends like a
        // failed start.
        if (!app) throw AutomationError("no document writer");
        wordApp_ = std::move(app);
        wordApp_->setVisible(true);
    } catch (const std::exception& e) {
        failureDetail_ = e.what();
        fatalStop(FatalStop::WordUnavailable, notInstalled());
    }
    // A lowest version of zero or less switches the check off, and the version isn't asked for.
    if (backend_.lowestMajorVersion <= 0) return;
    // A version text without digits says nothing usable: it fails the test.
    if (leadingVersionNumber(trimmed(wordVersion())) < backend_.lowestMajorVersion)
        fatalStop(FatalStop::WordUnavailable, tooOld());
}

std::string WordConnection::wordVersion() {
    return word().version();
}

void WordConnection::newDocument(const std::string& templatePath) {
    try {
        word().documentsAdd(templatePath);
    } catch (const std::exception& e) {
        failureDetail_ = e.what();
        fatalStop(FatalStop::TemplateUnusable, templateNotFound());
    }
}

// Never returns, and callers count on that: startWord reaches its version check only with an
// application in hand.
void WordConnection::fatalStop(FatalStop kind, const std::string& message) {
    ui_.showMessage(message);
    ui_.showMessage(cannotGoOn() + std::to_string(static_cast<int>(kind)) + " " + message);
    throw ExportAbandoned(message);
}

// documentClosed_ is set before anything is tried, so it holds after a failure too. The save comes
// first: if it throws, the document is neither closed nor the application told to quit.
bool WordConnection::closeDocument() {
    documentClosed_ = true;
    try {
        WordApplication& app = word();
        app.saveAs(savePath_);
        app.documentsClose();
        app.quit();
    } catch (const std::exception& e) {
        failureDetail_ = e.what();
        ui_.showError(failureDetail_);
        return false;
    }
    ui_.setCloseVisible(false);
    return true;
}

}  // namespace sorvanto
