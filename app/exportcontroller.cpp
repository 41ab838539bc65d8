// SPDX-License-Identifier: GPL-3.0-or-later
// The export page's commands and the window's side of an export run.
#include "exportcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "fontsamplebutton.h"
#include "tform1.h"
#include "view/cataloguemodel.h"

namespace sorvanto {

namespace {

ExportFont exportFontOf(const FontSampleButton* button) {
    const SampleFont f = button->sampleFont();
    return {f.face.toStdString(), f.size, f.colour, button->tag()};
}

}  // namespace

ExportController::ExportController(TForm1& form, WordBackend backend, QString templatePath, QString savePath)
    : QObject(&form), form_(form),
      session_(std::make_unique<ExportSession>(form.catalogue()->list(), *this, std::move(backend),
                                               QFile::encodeName(templatePath).toStdString(),
                                               QFile::encodeName(savePath).toStdString())) {
    ExportPage* page = form.dxTabSheet2;
    for (FontSampleButton* b : {page->lFont1, page->lFont2, page->lFont3}) {
        connect(b, &QToolButton::clicked, this, [this, b] {
            changeFont(b);
            hintFont(b);
        });
    }
    connect(page->sbExport, &QToolButton::clicked, this, &ExportController::sbExportClick);
    connect(page->sbExit, &QToolButton::clicked, this, &ExportController::sbExitClick);
}

ExportController::~ExportController() = default;

void ExportController::hintFont(FontSampleButton* button) {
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

ExportOutcome ExportController::sbExportClick() {
    sincePump_.invalidate();
    const ExportOutcome outcome = session_->sbExportClick();
    if (outcome != ExportOutcome::Ignored) Q_EMIT runEnded();
    return outcome;
}

void ExportController::sbExitClick() { session_->sbExitClick(); }

ExportOptions ExportController::exportOptions() {
    ExportPage* page = form_.dxTabSheet2;
    ExportOptions options;
    options.fonts = {exportFontOf(page->lFont1), exportFontOf(page->lFont2), exportFontOf(page->lFont3)};
    options.numbering = page->chbNum2->isChecked() ? NumberingMode::PerAlbum
                        : page->chbNum->isChecked() ? NumberingMode::All
                                                    : NumberingMode::None;
    options.separator = page->edR->text().toStdString();
    options.caretMeansBlank = true;
    return options;
}

void ExportController::showMessage(const std::string& text) {
    form_.services().message(QString::fromStdString(text));
}

void ExportController::showError(const std::string& text) { showMessage(text); }

void ExportController::setExportVisible(bool visible) { form_.dxTabSheet2->sbExport->setVisible(visible); }

void ExportController::setExitVisible(bool visible) { form_.dxTabSheet2->sbExit->setVisible(visible); }

void ExportController::setBannerRunning(bool running) {
    if (running) form_.Timer1->start();
    else form_.Timer1->stop();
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
