// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of an export run.
#include "app/exportcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "app/exportpage.h"

namespace sorvanto {

namespace {

QString savedHint(const QString& path) {
    return QCoreApplication::translate("sorvanto::ExportController", "Документ сохранён: ") + path;
}

QString noProgramMessage(const QString& path) {
    return savedHint(path) +
           QCoreApplication::translate("sorvanto::ExportController",
                                       "\n\nНе нашлось программы, которая его откроет.");
}

}  // namespace

ExportController::ExportController(Setup setup, QObject* parent)
    : QObject(parent),
      page_(setup.page),
      bannerTimer_(setup.bannerTimer),
      list_(setup.list),
      services_(std::move(setup.services)),
      openDocument_(std::move(setup.openDocument)),
      showStatus_(std::move(setup.showStatus)),
      session_(std::make_unique<ExportSession>(*setup.list, *this, std::move(setup.backend),
                                               QFile::encodeName(setup.templatePath).toStdString(),
                                               QFile::encodeName(setup.savePath).toStdString())) {
    connect(page_, &ExportPage::exportRequested, this, &ExportController::exportCatalogue);
    connect(page_, &ExportPage::closeRequested, this, &ExportController::closeDocument);
}

ExportController::~ExportController() = default;

ExportOutcome ExportController::exportCatalogue() {
    // A request during a run leaves that run's progress alone.
    if (session_->running()) return ExportOutcome::Ignored;
    sincePump_.invalidate();
    linesToType_ = list_->count();
    linesTyped_ = 0;
    page_->showExportProgress(0, linesToType_);
    const ExportOutcome outcome = session_->exportCatalogue();
    // Lines that type nothing (an album with nothing after it) have no pause.
    if (outcome == ExportOutcome::Finished) page_->showExportProgress(linesToType_, linesToType_);
    if (outcome != ExportOutcome::Ignored) Q_EMIT runEnded();
    return outcome;
}

void ExportController::closeDocument() {
    if (session_->closeDocument()) announceSaved(session_->connection().savePath());
}

QString ExportController::announceSaved(const std::string& path) {
    const QString file = QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath();
    if (showStatus_) showStatus_(savedHint(file));
    return file;
}

ExportOptions ExportController::exportOptions() {
    return page_->exportOptions();
}

void ExportController::showMessage(const std::string& text) {
    services_.message(QString::fromStdString(text));
}

void ExportController::showError(const std::string& text) {
    showMessage(text);
}

void ExportController::setExportVisible(bool visible) {
    page_->setExportVisible(visible);
}

void ExportController::setCloseVisible(bool visible) {
    page_->setCloseVisible(visible);
}

void ExportController::setBannerRunning(bool running) {
    if (running)
        bannerTimer_->start();
    else
        bannerTimer_->stop();
}

void ExportController::pumpMessages() {
    page_->showExportProgress(++linesTyped_, linesToType_);
    // Once a line would cost more than the typing on long catalogues; a few
    // times a frame keeps the window as responsive.
    if (sincePump_.isValid() && sincePump_.elapsed() < 15) return;
    QCoreApplication::processEvents();
    sincePump_.start();
}

void ExportController::openDocument(const std::string& path) {
    const QString file = announceSaved(path);
    // The answer may come after this window, or this run, has gone.
    const QPointer<ExportController> self(this);
    openDocument_(file, [self, file] {
        if (self) self->services_.message(noProgramMessage(file));
    });
}

}  // namespace sorvanto
