// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and setting the selected rows of a list in whole ranges.
#include "view/rowselection.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace sorvanto {

std::vector<std::size_t> selectedRows(const QItemSelectionModel& selection) {
    std::vector<std::size_t> rows;
    const QItemSelection ranges = selection.selection();
    for (const QItemSelectionRange& r : ranges) {
        // Rows only: a range of a removed row reads -1 and is skipped. (The
        // range's own validity test asks the model for parents, twice per range.)
        if (r.top() < 0 || r.bottom() < r.top() || r.left() > 0) continue;
        for (int row = r.top(); row <= r.bottom(); ++row)
            rows.push_back(static_cast<std::size_t>(row));
    }
    // Ranges come in the order they were made and may overlap.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::size_t selectedCount(const QItemSelectionModel& selection) {
    return selectedRows(selection).size();
}

void selectOnly(QItemSelectionModel& selection, std::span<const std::size_t> ascendingRows) {
    selectRanges(selection, rowRanges(ascendingRows));
}

void selectRanges(QItemSelectionModel& selection, std::span<const RowRange> ranges) {
    // Clearing first and then selecting into an empty selection keeps the
    // model from comparing old and new ranges pair by pair.
    selection.clearSelection();
    const QAbstractItemModel* model = selection.model();
    const auto rows = static_cast<std::uint32_t>(model->rowCount());
    QItemSelection chosen;
    for (const RowRange& r : ranges) {
        if (r.first >= rows || r.last < r.first) continue;
        const std::uint32_t last = std::min(r.last, rows - 1);
        chosen.append(QItemSelectionRange(model->index(static_cast<int>(r.first), 0),
                                          model->index(static_cast<int>(last), 0)));
    }
    if (!chosen.isEmpty()) selection.select(chosen, QItemSelectionModel::Select);
}

}  // namespace sorvanto
