// SPDX-License-Identifier: GPL-3.0-or-later
// The export page's commands and the window's side of an export run.
#include "app/exportcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "app/fontsamplebutton.h"
#include "app/mainwindow.h"
#include "view/cataloguemodel.h"

namespace sorvanto {

namespace {

ExportFont exportFontOf(const FontSampleButton* button) {
    const SampleFont f = button->sampleFont();
    return {f.face.toStdString(), f.size, f.colour, button->tag()};
}

}  // namespace

ExportController::ExportController(MainWindow& form, WordBackend backend, QString templatePath, QString savePath)
    : QObject(&form), form_(form),
      session_(std::make_unique<ExportSession>(form.catalogue()->list(), *this, std::move(backend),
                                               QFile::encodeName(templatePath).toStdString(),
                                               QFile::encodeName(savePath).toStdString())) {
    ExportPage* page = form.exportPage;
    for (FontSampleButton* b : {page->folderFontSample, page->albumFontSample, page->trackFontSample}) {
        connect(b, &QToolButton::clicked, this, [this, b] {
            changeFont(b);
            updateFontHint(b);
        });
    }
    connect(page->exportButton, &QToolButton::clicked, this, &ExportController::exportCatalogue);
    connect(page->closeDocumentButton, &QToolButton::clicked, this, &ExportController::closeDocument);
}

ExportController::~ExportController() = default;

void ExportController::updateFontHint(FontSampleButton* button) {
    const SampleFont f = button->sampleFont();
    button->setTag(FontSampleButton::styleOf(button->font()));
    button->setStatusTip(QStringLiteral("Сменить. ") + f.face + QStringLiteral(", ") + QString::number(f.size));
}

void ExportController::changeFont(FontSampleButton* button) {
    const SampleFont current = button->sampleFont();
    const auto chosen = form_.services().chooseFont(FontSampleButton::toQFont(current), current.colour);
    if (!chosen) return;
    const QFont& font = chosen->first;
    button->setSampleFont({font.family(), font.pointSize() > 0 ? font.pointSize() : current.size,
                           chosen->second, FontSampleButton::styleOf(font)});
}

ExportOutcome ExportController::exportCatalogue() {
    sincePump_.invalidate();
    const ExportOutcome outcome = session_->exportCatalogue();
    if (outcome != ExportOutcome::Ignored) Q_EMIT runEnded();
    return outcome;
}

void ExportController::closeDocument() { session_->closeDocument(); }

ExportOptions ExportController::exportOptions() {
    ExportPage* page = form_.exportPage;
    ExportOptions options;
    options.fonts = {exportFontOf(page->folderFontSample), exportFontOf(page->albumFontSample), exportFontOf(page->trackFontSample)};
    options.numbering = page->numberPerAlbum->isChecked() ? NumberingMode::PerAlbum
                        : page->numberAll->isChecked() ? NumberingMode::All
                                                    : NumberingMode::None;
    options.separator = page->separatorEdit->text().toStdString();
    options.caretMeansBlank = true;
    return options;
}

void ExportController::showMessage(const std::string& text) {
    form_.services().message(QString::fromStdString(text));
}

void ExportController::showError(const std::string& text) { showMessage(text); }

void ExportController::setExportVisible(bool visible) { form_.exportPage->exportButton->setVisible(visible); }

void ExportController::setExitVisible(bool visible) { form_.exportPage->closeDocumentButton->setVisible(visible); }

void ExportController::setBannerRunning(bool running) {
    if (running) form_.bannerTimer->start();
    else form_.bannerTimer->stop();
}

void ExportController::pumpMessages() {
    // Once a line would cost more than the typing on long catalogues; a few
    // times a frame keeps the window as responsive.
    if (sincePump_.isValid() && sincePump_.elapsed() < 15) return;
    QCoreApplication::processEvents();
    sincePump_.start();
}

void ExportController::openDocument(const std::string& path) {
    form_.services().openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
}

}  // namespace sorvanto
