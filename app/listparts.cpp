// SPDX-License-Identifier: GPL-3.0-or-later
// The parts that work on the catalogue list of the main window.
#include "listparts.h"

#include <QGroupBox>

#include "folderdrop.h"
#include "tform1.h"
#include "view/listcommands.h"
#include "view/listeditor.h"

namespace sorvanto {

ListParts::ListParts(TForm1& form, TrackNaming& naming) : QObject(&form) {
    ScanPage* page = form.dxTabSheet1;
    const UiServices& services = form.services();
    editor_ = new ListEditor({page->Memo1, page->Edit1, page->gb6, page, form.dxTabSheet2->lVA2},
                             form.catalogue(), services.message, this);
    commands_ = new ListCommands(
        {page->Memo1, page->PMenu1, page->Refresh}, form.catalogue(), naming,
        [page] { return page->namingOptions(); }, services, this);
    drop_ = new FolderDrop(form, this);
    // Enter and Esc while a line is being edited.
    connect(&form, &TForm1::keyCommandRequested, this, [this](KeyCommand command) {
        if (command == KeyCommand::CommitEdit)
            editor_->edOnOff(2);
        else if (command == KeyCommand::CancelEdit)
            editor_->edOnOff(3);
    });
}

}  // namespace sorvanto
