// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: one ordered list of byte-string lines shared by the scan, the
// view, the list commands and the export.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/lineorder.h"

namespace sorvanto {

class CatalogueList {
public:
    void clear() { lines_.clear(); }
    void append(std::string line);
    // Replaces the line at index; indices outside the list change nothing.
    void put(std::size_t index, std::string line);
    const std::string& at(std::size_t index) const { return lines_.at(index); }
    std::size_t count() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }

    // Removes the rows named in ascending order, in one pass, and hands their
    // lines out in the same order.
    std::vector<std::string> removeRows(std::span<const std::size_t> ascendingRows);
    // Puts lines back in at the rows named in ascending order, the rows they
    // take in the longer list, in one pass: what removeRows takes back. Rows
    // beyond the longer list's end are left out; rows out of order change nothing.
    void insertRows(std::span<const std::size_t> ascendingRows, std::vector<std::string> lines);
    // Exchanges the line at index with line; indices outside the list change nothing.
    void swapLine(std::size_t index, std::string& line);
    // Exchanges the whole list with lines.
    void swapLines(std::vector<std::string>& lines) { lines_.swap(lines); }

    // The order sortLines(order) would give: element i is the row whose line
    // goes to row i.
    std::vector<std::uint32_t> sortedOrder(LineOrder order) const;
    // Moves the lines into the order given as sortedOrder gives it; an order
    // that is not one of this list's rows changes nothing.
    void reorder(std::span<const std::uint32_t> order);
    // Sorts all lines. The plain order ignores letter case and keeps equal
    // lines in their order; the natural one is naturalLess.
    void sortLines(LineOrder order) { reorder(sortedOrder(order)); }

    // The comparison the plain sort uses: ASCII and basic Cyrillic letters
    // folded to lower case, then code points compared.
    static bool lessIgnoringCase(std::string_view a, std::string_view b);

private:
    std::vector<std::string> lines_;
};

}  // namespace sorvanto
