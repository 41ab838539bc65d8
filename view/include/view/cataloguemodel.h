// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue list as an item model: byte-string lines in, text out.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/cataloguelist.h"
#include "catalogue/listhistory.h"

namespace sorvanto {

class CatalogueModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { LineRole = Qt::UserRole + 1 };  // the raw bytes, as a QByteArray

    explicit CatalogueModel(QObject* parent = nullptr);

    // The lines themselves. Writers that append in bulk (the scan) append
    // here and call publishAppended() now and then, so that views learn of
    // many rows at once instead of one by one.
    CatalogueList& list() { return list_; }
    const CatalogueList& list() const { return list_; }
    const std::string& line(int row) const { return list_.at(static_cast<std::size_t>(row)); }

    void publishAppended();
    void clear();
    void append(std::string line);
    void setLines(std::span<const std::string> lines);
    // Replaces the line at row; for a line already replaced in list() by a
    // writer, lineChanged(row) tells the views.
    void putLine(int row, std::string line);
    void lineChanged(int row) { linesChanged(row, row); }
    // The same for the rows first to last, told to the views at once.
    void linesChanged(int first, int last);
    // Removes the rows and hands out their lines.
    std::vector<std::string> removeLines(std::span<const std::size_t> ascendingRows);
    // Sorts the lines and hands out the order they were put in (as
    // CatalogueList::reorder takes it).
    std::vector<std::uint32_t> sortLines(LineOrder order);
    // Empties the list and hands out what it held.
    std::vector<std::string> takeLines();

    // The way back from the changes of the lines. Lines put in by setLines
    // or clear start it afresh: its steps would not fit them.
    ListHistory& history() { return history_; }
    const ListHistory& history() const { return history_; }
    // Takes back the history's latest step, or makes its next undone step
    // again, telling the views; returns the step, nullptr when there is none.
    const ListStep* undo();
    const ListStep* redo();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Runs change on the lines, telling the views as its shape needs.
    enum class Direction { Forward, Backward };
    template <class Change>
    void changeShaped(const ListStep& step, Direction direction, Change change);
    // Moves what the views hold on to along with the lines that order moved:
    // forward, the line at row order[i] went to row i; backward, the other way.
    void moveIndexes(std::span<const std::uint32_t> order, Direction direction);

    CatalogueList list_;
    ListHistory history_;
    int published_ = 0;  // rows the views know of
};

}  // namespace sorvanto
