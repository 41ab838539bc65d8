// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue list as an item model.
#include "view/cataloguemodel.h"

#include <QByteArray>
#include <algorithm>

#include "view/linetext.h"

namespace sorvanto {

// Presents the lines of list_ to Qt views as a flat list, with published_ as the row count the
// views have been told of. A change that alters the count updates published_ between Qt's begin
// and end calls, so rowCount() and the notifications agree. undo() and redo() let changeShaped()
// choose the mildest notification that fits the step, and moveIndexes() keeps selections on their
// lines when rows only trade places.
CatalogueModel::CatalogueModel(QObject* parent) : QAbstractListModel(parent) {}

// Brings the views up to date by comparing the list's length with published_. With 3 rows
// published and 5 lines in the list, it announces rows 3 to 4, both ends included.
void CatalogueModel::publishAppended() {
    const int total = static_cast<int>(list_.count());
    if (total < published_) {
        // Someone shrank the list behind our back; start the views afresh.
        beginResetModel();
        published_ = total;
        endResetModel();
        return;
    }
    // Without this return, the range below would end before it starts.
    if (total == published_) return;
    beginInsertRows({}, published_, total - 1);
    published_ = total;
    endInsertRows();
}

void CatalogueModel::clear() {
    beginResetModel();
    list_.clear();
    history_.clear();
    published_ = 0;
    endResetModel();
}

void CatalogueModel::append(std::string line) {
    list_.append(std::move(line));
    publishAppended();
}

void CatalogueModel::setLines(std::span<const std::string> lines) {
    beginResetModel();
    list_.clear();
    history_.clear();
    for (const std::string& l : lines) list_.append(l);
    published_ = static_cast<int>(list_.count());
    endResetModel();
}

void CatalogueModel::putLine(int row, std::string line) {
    // Checked before the cast below, which would turn a negative row into a huge index.
    if (row < 0 || row >= published_) return;
    list_.put(static_cast<std::size_t>(row), std::move(line));
    lineChanged(row);
}

// Clamps the range to the published rows: -2 to 10 with 4 rows becomes 0 to 3. In an empty model
// last becomes -1, so nothing is emitted.
void CatalogueModel::linesChanged(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, published_ - 1);
    if (first > last) return;
    Q_EMIT dataChanged(index(first), index(last));
}

std::vector<std::string> CatalogueModel::removeLines(std::span<const std::size_t> ascendingRows) {
    if (ascendingRows.empty()) return {};
    // One reset instead of a removal per row: deleting half of 100,000 rows
    // one by one would move the rest of the list each time.
    beginResetModel();
    std::vector<std::string> removed = list_.removeRows(ascendingRows);
    published_ = static_cast<int>(list_.count());
    endResetModel();
    return removed;
}

std::vector<std::uint32_t> CatalogueModel::sortLines(LineOrder order) {
    // Has to come before the reorder: views note their persistent indexes on this signal, while
    // the old rows still hold.
    Q_EMIT layoutAboutToBeChanged();
    std::vector<std::uint32_t> sorted = list_.sortedOrder(order);
    list_.reorder(sorted);
    moveIndexes(sorted, Direction::Forward);
    Q_EMIT layoutChanged();
    return sorted;
}

std::vector<std::string> CatalogueModel::takeLines() {
    beginResetModel();
    std::vector<std::string> lines;
    list_.swapLines(lines);
    published_ = 0;
    endResetModel();
    return lines;
}

// Runs change() inside the notification that suits the step's shape. step is read again after
// change() in some cases, so it must stay alive while the history moves past it.
template <class Change>
void CatalogueModel::changeShaped(const ListStep& step, Direction direction, Change change) {
    switch (step.shape()) {
        case StepShape::LinesReplaced:
            change();
            linesChanged(static_cast<int>(step.firstRow()), static_cast<int>(step.lastRow()));
            return;
        case StepShape::LinesMoved:
            Q_EMIT layoutAboutToBeChanged();
            change();
            moveIndexes(step.order(), direction);
            Q_EMIT layoutChanged();
            return;
        case StepShape::RowsChanged:
            beginResetModel();
            change();
            // Recounted before the reset ends, because views ask for rowCount() as soon as it
            // does.
            published_ = static_cast<int>(list_.count());
            endResetModel();
            return;
    }
}

void CatalogueModel::moveIndexes(std::span<const std::uint32_t> order, Direction direction) {
    const QModelIndexList from = persistentIndexList();
    if (from.isEmpty()) return;
    // order[i] is the old row of the line now at row i. Going backward, that is already the map
    // needed. Going forward it is inverted: order {2, 0, 1} gives rowNow {1, 2, 0}, so an index on
    // old row 2 moves to row 0.
    std::vector<std::uint32_t> rowNow(order.begin(), order.end());
    if (direction == Direction::Forward)
        for (std::size_t i = 0; i < order.size(); ++i)
            rowNow[order[i]] = static_cast<std::uint32_t>(i);
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& was : from) {
        const auto row = static_cast<std::size_t>(was.row());
        to.append(row < rowNow.size() ? index(static_cast<int>(rowNow[row])) : QModelIndex());
    }
    changePersistentIndexList(from, to);
}

// Returns the step undone, or null when there is none.
const ListStep* CatalogueModel::undo() {
    const ListStep* step = history_.nextUndo();
    if (step == nullptr) return nullptr;
    changeShaped(*step, Direction::Backward, [this] { history_.undo(list_); });
    return step;
}

const ListStep* CatalogueModel::redo() {
    const ListStep* step = history_.nextRedo();
    if (step == nullptr) return nullptr;
    changeShaped(*step, Direction::Forward, [this] { history_.redo(list_); });
    return step;
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
    // Lines have no children. The published count is returned rather than the list's own, so lines
    // not yet announced stay out of the views' reach.
    return parent.isValid() ? 0 : published_;
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= published_) return {};
    const std::string& l = line(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return displayText(l);
        case LineRole:
            // LineRole gives the line's own bytes, copied by length, while the display role gives
            // text made for reading.
            return QByteArray(l.data(), static_cast<qsizetype>(l.size()));
        default:
            return {};
    }
}

}  // namespace sorvanto
