// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo for the catalogue list: the model's history of its changes,
// and the selection and focus row that go with each.
#pragma once

#include <QObject>

#include "catalogue/listhistory.h"

class QListView;

namespace sorvanto {

class CatalogueModel;

class ListUndo : public QObject {
    Q_OBJECT
public:
    ListUndo(QListView* list, CatalogueModel* model, QObject* parent = nullptr);

    // Where the user stands in the list now: its selection and focus row.
    ListSpot spot() const;
    // Keeps step, a change just made to the lines; before is the spot
    // before it, the spot now the one after it.
    void record(ListStep step, ListSpot before);

    // Each puts the lines, the selection and the focus row back as they were
    // before the latest step, or after the next undone one; false when there
    // is none.
    bool undo();
    bool redo();

    const ListHistory& history() const;
    // At most this many steps are kept (0: none).
    void setStepLimit(int steps);

Q_SIGNALS:
    // A step was kept, undone or redone.
    void historyChanged();
    // Undo or redo put a whole other list in place (a scan taken back).
    void listReplaced();

private:
    void restore(const ListSpot& spot);
    void announce(const ListStep& step);

    QListView* list_;
    CatalogueModel* model_;
};

}  // namespace sorvanto
