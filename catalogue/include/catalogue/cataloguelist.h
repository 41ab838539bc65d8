// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: one ordered list of byte-string lines shared by the scan, the
// view, the list commands and the export.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    // Removes the rows named in ascending order, in one pass.
    void removeRows(std::span<const std::size_t> ascendingRows);
    // Sorts all lines, ignoring letter case; equal lines keep their order.
    void sortLines();

    // The comparison the sort uses: ASCII and basic Cyrillic letters folded to
    // lower case, then code points compared.
    static bool lessIgnoringCase(std::string_view a, std::string_view b);

private:
    std::vector<std::string> lines_;
};

}  // namespace sorvanto
