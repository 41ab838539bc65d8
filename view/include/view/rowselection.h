// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and setting the selected rows of a list in whole ranges. A
// selection of tens of thousands of single rows is cheap to read once but
// slow to change row by row, so every change here replaces it whole.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "catalogue/listhistory.h"

class QItemSelectionModel;

namespace sorvanto {

// The selected rows of column 0, ascending, each once.
std::vector<std::size_t> selectedRows(const QItemSelectionModel& selection);
std::size_t selectedCount(const QItemSelectionModel& selection);
// Makes exactly these rows (ascending) the selection; runs of rows become
// one range each. The current row is left alone.
void selectOnly(QItemSelectionModel& selection, std::span<const std::size_t> ascendingRows);
// The same with the rows given as ranges (ascending, apart); ranges beyond
// the model's rows are left out.
void selectRanges(QItemSelectionModel& selection, std::span<const RowRange> ranges);

}  // namespace sorvanto
