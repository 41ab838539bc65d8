// SPDX-License-Identifier: GPL-3.0-or-later
// The list as the window shows it, for the list benches: a view on the
// offscreen screen with the list's commands and its undo wired to it.
#pragma once

#include <QListView>
#include <QMenu>
#include <QPushButton>

#include "catalogue/tracknaming.h"
#include "view/cataloguemodel.h"
#include "view/listcommands.h"
#include "view/listundo.h"

namespace sorvanto::bench {

struct ListWindow {
    QListView list;
    QMenu menu;
    QPushButton button;
    CatalogueModel model;
    ListUndo undo{&list, &model};
    TrackNaming naming{model.list()};
    ListCommands commands{{&list, &menu, &button},        &model,      &undo, naming,
                          [] { return NamingOptions{}; }, UiServices{}};

    ListWindow() {
        list.setModel(&model);
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list.setUniformItemSizes(true);
        list.resize(600, 400);
        list.show();
    }
};

}  // namespace sorvanto::bench
