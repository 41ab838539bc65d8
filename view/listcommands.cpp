// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue list's commands and their menu.
#include "view/listcommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "catalogue/catalogueline.h"
#include "catalogue/plaintext.h"
#include "platform/atomicfile.h"
#include "view/cataloguemodel.h"
#include "view/listundo.h"
#include "view/rowselection.h"

namespace sorvanto {

namespace {

// Puts the target back to -1 on each way out of the scope it is created in, an exception included,
// so a later track line written through the same naming does not inherit the row of a finished
// re-read.
struct TargetReset {
    TrackNaming& naming;
    ~TargetReset() { naming.rereadTarget = -1; }
};

QString undoCaption(const ListStep* step) {
    if (step == nullptr) return ListCommands::tr("Нечего отменять");
    switch (step->kind()) {
        case StepKind::Edit:
            return ListCommands::tr("Отменить правку");
        case StepKind::Delete:
            return ListCommands::tr("Отменить удаление");
        case StepKind::Sort:
            return ListCommands::tr("Отменить сортировку");
        case StepKind::Reread:
            return ListCommands::tr("Отменить перечитывание");
        case StepKind::Scan:
            return ListCommands::tr("Отменить сканирование");
    }
    // Reached only by a kind that has no case above; the caption then names no particular command.
    return ListCommands::tr("Отменить");
}

// The counterpart of undoCaption: a null step means there is nothing to redo and gives the caption
// for the disabled item.
QString redoCaption(const ListStep* step) {
    if (step == nullptr) return ListCommands::tr("Нечего возвращать");
    switch (step->kind()) {
        case StepKind::Edit:
            return ListCommands::tr("Вернуть правку");
        case StepKind::Delete:
            return ListCommands::tr("Вернуть удаление");
        case StepKind::Sort:
            return ListCommands::tr("Вернуть сортировку");
        case StepKind::Reread:
            return ListCommands::tr("Вернуть перечитывание");
        case StepKind::Scan:
            return ListCommands::tr("Вернуть сканирование");
    }
    return ListCommands::tr("Вернуть");
}

}  // namespace

// Writes the track lines at the given rows again, one at a time, and returns the rows that were
// rewritten. They come back in the order given, so ascending input gives ascending output, which
// rereadSelection relies on for its range, its set difference and its pairing with the old lines.
std::vector<std::size_t> rereadRows(TrackNaming& naming, const CatalogueList& list,
                                    std::span<const std::size_t> ascendingRows) {
    const TargetReset reset{naming};
    std::vector<std::size_t> replaced;
    for (const std::size_t row : ascendingRows) {
        // A row past the end of the list is passed over rather than read.
        if (row >= list.count()) continue;
        const std::string& line = list.at(row);
        const std::size_t p = markPosition(line);
        // An empty name leaves nothing to tell the track by; such lines stay.
        if (p == std::string::npos || p == 0) continue;
        // The path is copied into a string of its own because line refers into the list, and the
        // write below may replace that very line.
        const std::string path(pathPart(line));
        // The target has to be set before writeTrackLine, which is given only the path and so
        // learns the row from here.
        naming.rereadTarget = static_cast<int>(row);
        naming.writeTrackLine(path);
        // The naming writes a line for a file of the formats it lists only.
        if (naming.options.formats.holdsPath(path)) replaced.push_back(row);
    }
    return replaced;
}

ListCommands::ListCommands(Controls controls, CatalogueModel* model, ListUndo* undo,
                           TrackNaming& naming, std::function<NamingOptions()> options,
                           UiServices services, QObject* parent)
    : QObject(parent),
      c_(controls),
      viewport_(controls.list->viewport()),
      model_(model),
      undo_(undo),
      naming_(naming),
      options_(std::move(options)),
      services_(std::move(services)) {
    // Items appear in the menu in the order of these calls, with the separator dividing the list
    // commands from undo and redo.
    rereadAction = addItem(tr("Перечитать выделенное"), QKeySequence(Qt::Key_F5));
    rereadAction->setObjectName(QStringLiteral("rereadAction"));
    rereadAction->setStatusTip(tr("Перечитать выделенное с новыми параметрами сканирования."));
    sortAction = addItem(tr("Сортировать"), QKeySequence(Qt::SHIFT | Qt::Key_S));
    sortAction->setObjectName(QStringLiteral("sortAction"));
    deleteAction = addItem(tr("Удалить"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    deleteAction->setObjectName(QStringLiteral("deleteAction"));
    textCopyAction = addItem(tr("в Блокнот"), QKeySequence(Qt::SHIFT | Qt::Key_N));
    textCopyAction->setObjectName(QStringLiteral("textCopyAction"));
    c_.menu->addSeparator();
    undoAction = addItem(tr("Нечего отменять"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setStatusTip(tr("Вернуть список, каким он был до последней перемены."));
    redoAction = addItem(tr("Нечего возвращать"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Replaces the single key given to addItem, so that both Ctrl+Shift+Z and Ctrl+Y redo.
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setStatusTip(tr("Сделать отменённое снова."));
    connect(rereadAction, &QAction::triggered, this, &ListCommands::rereadSelection);
    connect(sortAction, &QAction::triggered, this, &ListCommands::sortLines);
    connect(deleteAction, &QAction::triggered, this, &ListCommands::deleteSelection);
    connect(textCopyAction, &QAction::triggered, this, &ListCommands::writeTextCopy);
    connect(undoAction, &QAction::triggered, this, &ListCommands::undo);
    connect(redoAction, &QAction::triggered, this, &ListCommands::redo);
    connect(undo_, &ListUndo::historyChanged, this, &ListCommands::updateUndoItems);
    // The signal reports later changes only; this call brings captions and enabled state in line
    // with the history as it stands now.
    updateUndoItems();
    connect(c_.button, &QPushButton::clicked, this, &ListCommands::rereadSelection);
    connect(c_.menu, &QMenu::aboutToShow, this, &ListCommands::updateMenu);

    c_.list->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the list, the requested position is in viewport coordinates, hence
    // the mapping through the viewport and not through the list itself.
    connect(c_.list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { c_.menu->popup(c_.list->viewport()->mapToGlobal(pos)); });
    // Mouse events of an item view arrive at its viewport, so a filter on the list would not see
    // the presses and releases that eventFilter handles.
    viewport_->installEventFilter(this);
}

QAction* ListCommands::addItem(const QString& caption, const QKeySequence& shortcut) {
    QAction* item = c_.menu->addAction(caption);
    item->setShortcut(shortcut);
    // The keys belong to the list: they act only while it has the focus, and
    // a key taken by them goes no further.
    item->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut acts only in widgets the action has been added to; being in the menu alone
    // would not make the key work in the list.
    c_.list->addAction(item);
    return item;
}

void ListCommands::updateMenu() {
    const bool any = selectedCount(*c_.list->selectionModel()) >= 1;
    rereadAction->setText(any ? tr("Перечитать выделенное") : tr("Надо что-то выделить"));
    deleteAction->setText(any ? tr("Удалить") : QStringLiteral(" "));
    rereadAction->setEnabled(any);
    deleteAction->setEnabled(any);
    updateUndoItems();
}

// Matches both items to the steps at the ends of the history. A null step gives the "nothing to
// do" caption and a disabled item. It runs on historyChanged as well as before the menu shows,
// because the keys work without the menu.
void ListCommands::updateUndoItems() {
    const ListStep* undoable = undo_->history().nextUndo();
    const ListStep* redoable = undo_->history().nextRedo();
    undoAction->setText(undoCaption(undoable));
    redoAction->setText(redoCaption(redoable));
    undoAction->setEnabled(undoable != nullptr);
    redoAction->setEnabled(redoable != nullptr);
}

void ListCommands::undo() {
    undo_->undo();
}

void ListCommands::redo() {
    undo_->redo();
}

// The button is offered from two selected rows up; for a single row the menu item and F5 remain.
void ListCommands::updateRereadButton() {
    c_.button->setVisible(selectedCount(*c_.list->selectionModel()) > 1);
}

// Re-reads the selected lines in place. The order matters: the spot and the old lines are saved
// first, then the options are refreshed, the lines rewritten, the model told, the selection
// reduced and the step recorded. Nothing is recorded when no line was replaced.
void ListCommands::rereadSelection() {
    c_.button->hide();
    QItemSelectionModel& selection = *c_.list->selectionModel();
    const std::vector<std::size_t> rows = selectedRows(selection);
    if (rows.empty()) return;
    const ListSpot before = undo_->spot();
    std::vector<std::string> oldLines;
    oldLines.reserve(rows.size());
    // Copies, not references: rereadRows writes over these lines, and undo needs the former text.
    for (const std::size_t row : rows) oldLines.push_back(model_->list().at(row));
    // Fetched at each re-read so the current settings apply; rereadRows also tests the file
    // formats against these options.
    naming_.options = options_();
    std::vector<std::size_t> replaced = rereadRows(naming_, model_->list(), rows);
    if (replaced.empty()) return;
    // One range from the first to the last replaced row. With rows 2 and 7 replaced it spans 2 to
    // 7, including the untouched rows between them.
    model_->linesChanged(static_cast<int>(replaced.front()), static_cast<int>(replaced.back()));
    // A re-read line is a new line in the old place: it is not selected.
    std::vector<std::size_t> kept;
    kept.reserve(rows.size() - replaced.size());
    // Both ranges must be ascending for this. With 2, 5 and 7 selected and 2 and 7 replaced, only
    // 5 stays selected.
    std::set_difference(rows.begin(), rows.end(), replaced.begin(), replaced.end(),
                        std::back_inserter(kept));
    selectOnly(selection, kept);
    // Only what the re-read replaced goes into the history.
    std::vector<std::string> replacedLines;
    replacedLines.reserve(replaced.size());
    // Walks both row lists once. Since replaced is an ascending part of rows, the inner loop
    // always finds its row before the end: for rows 2, 5, 7 and replaced 2, 7, the index goes from
    // 0 to 2 and picks the first and third old lines.
    std::size_t at = 0;
    for (const std::size_t row : replaced) {
        while (rows[at] != row) ++at;
        replacedLines.push_back(std::move(oldLines[at]));
    }
    undo_->record(
        ListStep::replaced(StepKind::Reread, std::move(replaced), std::move(replacedLines)),
        before);
}

// Removes the selected lines and records them with their rows for undo. The focus row and the
// scroll position are read beforehand, since removing rows can move both.
void ListCommands::deleteSelection() {
    std::vector<std::size_t> rows = selectedRows(*c_.list->selectionModel());
    if (rows.empty()) return;
    const ListSpot before = undo_->spot();
    const int current = c_.list->currentIndex().row();
    const int scroll = c_.list->verticalScrollBar()->value();
    std::vector<std::string> removed = model_->removeLines(rows);
    // The focus row stays on the line that now stands where it stood.
    if (current >= 0 && model_->rowCount() > 0) {
        // Counts the removed rows above the focus. With focus on 6 and rows 2, 4 and 6 removed,
        // two lie above it, so the focus goes to 4, where the line formerly at 7 now stands. When
        // the end of the list was removed, the result is held to the last remaining row.
        const auto gone =
            std::lower_bound(rows.begin(), rows.end(), static_cast<std::size_t>(current));
        const int row =
            std::min(current - static_cast<int>(gone - rows.begin()), model_->rowCount() - 1);
        // NoUpdate moves the focus without selecting the row, so a second delete does not take the
        // next line by accident.
        c_.list->selectionModel()->setCurrentIndex(model_->index(row),
                                                   QItemSelectionModel::NoUpdate);
    }
    c_.list->verticalScrollBar()->setValue(scroll);
    // The rows are moved away only here, after the count above has used them.
    undo_->record(ListStep::removed(std::move(rows), std::move(removed)), before);
}

// Sorts the whole list whatever is selected, and hands the order returned by the model to the
// history, so the step is recorded without a copy of the lines.
void ListCommands::sortLines() {
    const ListSpot before = undo_->spot();
    // Cleared before the lines move, so no selection has to follow them.
    c_.list->selectionModel()->clearSelection();
    const int scrolled = c_.list->verticalScrollBar()->value();
    std::vector<std::uint32_t> order = model_->sortLines(sortOrder_);
    // The focus went along with its line; the user stays where they were in
    // the list, the focus row and the rows in sight.
    if (before.focus >= 0)
        c_.list->selectionModel()->setCurrentIndex(model_->index(before.focus),
                                                   QItemSelectionModel::NoUpdate);
    c_.list->verticalScrollBar()->setValue(scrolled);
    undo_->record(ListStep::sorted(std::move(order)), before);
}

// Built from the working directory at each call, so it follows a change of that directory. It is
// absolute because a local file URL is made from it.
QString ListCommands::textCopyPath() {
    return QDir::current().absoluteFilePath(QStringLiteral("temp.txt"));
}

// Writes the list as text and opens the file. An empty list does nothing at all; a failed write
// shows the reason and opens nothing, so an older copy is not mistaken for a new one.
void ListCommands::writeTextCopy() {
    if (model_->list().empty()) return;
    const QString path = textCopyPath();
    // The writer takes the path as bytes, so it is converted to the encoding the system uses for
    // file names.
    const std::string bytesPath = QFile::encodeName(path).toStdString();
    std::error_code reason;
    if (!writeFileAtomically(bytesPath, textCopyOf(model_->list()), reason)) {
        services_.message(QString::fromStdString(writeFailureMessage(bytesPath, reason)));
        return;
    }
    services_.openUrl(QUrl::fromLocalFile(path));
}

bool ListCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_) return false;
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // As in a list box, the right button leaves the selection alone: the
        // menu it opens works on the rows selected before.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && !handlingRelease_) {
        // The list settles its selection on release; look at it afterwards.
        handlingRelease_ = true;
        QCoreApplication::sendEvent(watched, event);
        handlingRelease_ = false;
        updateRereadButton();
        return true;
    }
    return false;
}

}  // namespace sorvanto
