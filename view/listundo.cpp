// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo for the catalogue list.
#include "view/listundo.h"

#include <QListView>

#include "view/cataloguemodel.h"
#include "view/rowselection.h"

namespace sorvanto {

// Steps through the model's history and puts selection and focus back along with the rows. A
// caller takes spot() before an edit and hands it to record() afterwards; undo() then restores
// that earlier spot and redo() the later one. The history is held by the model and reached through
// it.
ListUndo::ListUndo(QListView* list, CatalogueModel* model, QObject* parent)
    : QObject(parent), list_(list), model_(model) {
    // Lines put in from outside start the history afresh.
    connect(model_, &QAbstractItemModel::modelReset, this, &ListUndo::historyChanged);
}

ListSpot ListUndo::spot() const {
    ListSpot spot;
    spot.selection = rowRanges(selectedRows(*list_->selectionModel()));
    const QModelIndex current = list_->currentIndex();
    spot.focus = current.isValid() ? current.row() : -1;
    return spot;
}

void ListUndo::record(ListStep step, ListSpot before) {
    step.before = std::move(before);
    // Read at this moment, so the edit and its selection change must already be done.
    step.after = spot();
    if (model_->history().record(std::move(step), model_->list())) Q_EMIT historyChanged();
}

bool ListUndo::undo() {
    const ListStep* step = model_->undo();
    if (step == nullptr) return false;
    restore(step->before);
    announce(*step);
    return true;
}

bool ListUndo::redo() {
    const ListStep* step = model_->redo();
    if (step == nullptr) return false;
    restore(step->after);
    announce(*step);
    return true;
}

const ListHistory& ListUndo::history() const {
    return model_->history();
}

void ListUndo::setStepLimit(int steps) {
    // Clamped before the cast: -1 would otherwise wrap to the largest size_t, but here becomes 0.
    model_->history().setStepLimit(static_cast<std::size_t>(std::max(steps, 0)));
    Q_EMIT historyChanged();
}

void ListUndo::restore(const ListSpot& spot) {
    QItemSelectionModel& selection = *list_->selectionModel();
    // The model has already stepped, so the saved row is checked against the new count: with 5
    // rows, focus 5 clears the current index.
    if (spot.focus >= 0 && spot.focus < model_->rowCount()) {
        const QModelIndex focus = model_->index(spot.focus);
        // NoUpdate leaves the selection alone; selectRanges() sets it below.
        selection.setCurrentIndex(focus, QItemSelectionModel::NoUpdate);
        list_->scrollTo(focus);
    } else {
        selection.clearCurrentIndex();
    }
    selectRanges(selection, spot.selection);
}

void ListUndo::announce(const ListStep& step) {
    if (step.kind() == StepKind::Scan) Q_EMIT listReplaced();
    Q_EMIT historyChanged();
}

}  // namespace sorvanto
