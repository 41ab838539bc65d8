// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of an export run.
#include "app/exportcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include "app/exportpage.h"

namespace sorvanto {

ExportController::ExportController(Setup setup, QObject* parent)
    : QObject(parent),
      page_(setup.page),
      bannerTimer_(setup.bannerTimer),
      services_(std::move(setup.services)),
      session_(std::make_unique<ExportSession>(*setup.list, *this, std::move(setup.backend),
                                               QFile::encodeName(setup.templatePath).toStdString(),
                                               QFile::encodeName(setup.savePath).toStdString())) {
    connect(page_, &ExportPage::exportRequested, this, &ExportController::exportCatalogue);
    connect(page_, &ExportPage::closeRequested, this, &ExportController::closeDocument);
}

ExportController::~ExportController() = default;

ExportOutcome ExportController::exportCatalogue() {
    sincePump_.invalidate();
    const ExportOutcome outcome = session_->exportCatalogue();
    if (outcome != ExportOutcome::Ignored) Q_EMIT runEnded();
    return outcome;
}

void ExportController::closeDocument() {
    session_->closeDocument();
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
    // Once a line would cost more than the typing on long catalogues; a few
    // times a frame keeps the window as responsive.
    if (sincePump_.isValid() && sincePump_.elapsed() < 15) return;
    QCoreApplication::processEvents();
    sincePump_.start();
}

void ExportController::openDocument(const std::string& path) {
    services_.openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
}

}  // namespace sorvanto
