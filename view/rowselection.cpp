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
    // Clearing first and then selecting into an empty selection keeps the
    // model from comparing old and new ranges pair by pair.
    selection.clearSelection();
    const QAbstractItemModel* model = selection.model();
    QItemSelection ranges;
    std::size_t i = 0;
    while (i < ascendingRows.size()) {
        std::size_t j = i;
        while (j + 1 < ascendingRows.size() && ascendingRows[j + 1] == ascendingRows[j] + 1) ++j;
        ranges.append(QItemSelectionRange(model->index(static_cast<int>(ascendingRows[i]), 0),
                                          model->index(static_cast<int>(ascendingRows[j]), 0)));
        i = j + 1;
    }
    if (!ranges.isEmpty()) selection.select(ranges, QItemSelectionModel::Select);
}

}  // namespace sorvanto
