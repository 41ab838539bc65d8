// SPDX-License-Identifier: GPL-3.0-or-later
// The one connection to the word processor.
#include "export/wordconnection.h"

#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

const char* const kNotInstalled = "Microsoft Word не установлен";
const char* const kTooOld = "Требуется WORD 2000/XP или выше";
const char* const kTemplateNotFound = "файл не найден";
const char* const kCannotGoOn = "Продолжение работы невозможно ";

}  // namespace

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
    if (!wordApp_) throw AutomationError("Редактор документов не запущен");
    return *wordApp_;
}

void WordConnection::startWord() {
    failureDetail_.clear();
    try {
        std::unique_ptr<WordApplication> app = backend_.create ? backend_.create() : nullptr;
        if (!app) throw AutomationError("no document writer");
        wordApp_ = std::move(app);
        wordApp_->setVisible(true);
    } catch (const std::exception& e) {
        failureDetail_ = e.what();
        fatalStop(FatalStop::WordUnavailable, kNotInstalled);
    }
    if (backend_.lowestMajorVersion <= 0) return;
    // A version text without digits says nothing usable: it fails the test.
    if (leadingVersionNumber(trimmed(wordVersion())) < backend_.lowestMajorVersion)
        fatalStop(FatalStop::WordUnavailable, kTooOld);
}

std::string WordConnection::wordVersion() {
    return word().version();
}

void WordConnection::newDocument(const std::string& templatePath) {
    try {
        word().documentsAdd(templatePath);
    } catch (const std::exception& e) {
        failureDetail_ = e.what();
        fatalStop(FatalStop::TemplateUnusable, kTemplateNotFound);
    }
}

void WordConnection::fatalStop(FatalStop kind, const std::string& message) {
    ui_.showMessage(message);
    ui_.showMessage(kCannotGoOn + std::to_string(static_cast<int>(kind)) + " " + message);
    throw ExportAbandoned(message);
}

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
