// SPDX-License-Identifier: GPL-3.0-or-later
// The parts that work on the catalogue list of the main window.
#include "app/listparts.h"

#include <QGroupBox>

#include "app/folderdrop.h"
#include "app/mainwindow.h"
#include "view/listcommands.h"
#include "view/listeditor.h"

namespace sorvanto {

ListParts::ListParts(MainWindow& form, TrackNaming& naming) : QObject(&form) {
    ScanPage* page = form.scanPage;
    const UiServices& services = form.services();
    editor_ = new ListEditor({page->catalogueView, page->lineEditor, page->namingBox, page, form.exportPage->selectedAlbumSwatch},
                             form.catalogue(), services.message, this);
    commands_ = new ListCommands(
        {page->catalogueView, page->listMenu, page->rereadButton}, form.catalogue(), naming,
        [page] { return page->namingOptions(); }, services, this);
    drop_ = new FolderDrop(form, this);
    // Enter and Esc while a line is being edited.
    connect(&form, &MainWindow::keyCommandRequested, this, [this](KeyCommand command) {
        if (command == KeyCommand::CommitEdit)
            editor_->commitEdit();
        else if (command == KeyCommand::CancelEdit)
            editor_->cancelEdit();
    });
}

}  // namespace sorvanto
