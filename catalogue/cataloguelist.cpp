// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: one ordered list of byte-string lines.
#include "catalogue/cataloguelist.h"

#include <algorithm>

namespace sorvanto {

namespace {

// A line never holds a NUL: the original list stored lines as C strings.
std::string cutAtNul(std::string line) {
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    return line;
}

// Reads one character for the case-blind order and folds it. Bytes that are
// not part of a two-byte Cyrillic sequence are compared as they stand.
char32_t foldedAt(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    }
    if ((c == 0xD0 || c == 0xD1) && i + 1 < s.size()) {
        const auto c2 = static_cast<unsigned char>(s[i + 1]);
        if ((c2 & 0xC0) == 0x80) {
            i += 2;
            char32_t cp = ((c & 0x1F) << 6) | (c2 & 0x3F);
            if (cp >= 0x0410 && cp <= 0x042F)
                cp += 0x20;  // А..Я
            else if (cp >= 0x0400 && cp <= 0x040F)
                cp += 0x50;  // Ѐ..Џ, Ё among them
            // Ё sorts with Е so that a catalogue reads as a Russian reader expects.
            if (cp == 0x0451) cp = 0x0435;
            return cp;
        }
    }
    ++i;
    return 0x110000 + c;  // stray bytes sort after every character
}

}  // namespace

void CatalogueList::append(std::string line) {
    lines_.push_back(cutAtNul(std::move(line)));
}

void CatalogueList::put(std::size_t index, std::string line) {
    if (index < lines_.size()) lines_[index] = cutAtNul(std::move(line));
}

std::vector<std::string> CatalogueList::removeRows(std::span<const std::size_t> ascendingRows) {
    std::vector<std::string> removed;
    removed.reserve(std::min(ascendingRows.size(), lines_.size()));
    std::size_t write = 0;
    std::size_t next = 0;
    for (std::size_t read = 0; read < lines_.size(); ++read) {
        while (next < ascendingRows.size() && ascendingRows[next] < read) ++next;
        if (next < ascendingRows.size() && ascendingRows[next] == read) {
            removed.push_back(std::move(lines_[read]));
            continue;
        }
        if (write != read) lines_[write] = std::move(lines_[read]);
        ++write;
    }
    lines_.resize(write);
    return removed;
}

void CatalogueList::insertRows(std::span<const std::size_t> ascendingRows,
                               std::vector<std::string> lines) {
    std::size_t taken = std::min(ascendingRows.size(), lines.size());
    for (std::size_t k = 1; k < taken; ++k)
        if (ascendingRows[k] <= ascendingRows[k - 1]) return;
    while (taken > 0 && ascendingRows[taken - 1] >= lines_.size() + taken) --taken;
    const std::size_t grown = lines_.size() + taken;
    std::size_t read = lines_.size();
    lines_.resize(grown);
    // From the end backwards, so that every line moves once; the lines before
    // the first row put in stay where they are.
    std::size_t next = taken;
    for (std::size_t write = grown; next > 0;) {
        --write;
        if (ascendingRows[next - 1] == write) {
            lines_[write] = cutAtNul(std::move(lines[--next]));
        } else {
            lines_[write] = std::move(lines_[--read]);
        }
    }
}

void CatalogueList::swapLine(std::size_t index, std::string& line) {
    if (index >= lines_.size()) return;
    line = cutAtNul(std::move(line));
    lines_[index].swap(line);
}

std::vector<std::uint32_t> CatalogueList::sortedOrder(LineOrder order) const {
    if (order == LineOrder::Natural) return naturalOrder(lines_);
    std::vector<std::uint32_t> rows(lines_.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(rows.begin(), rows.end(), [this](std::uint32_t a, std::uint32_t b) {
        return lessIgnoringCase(lines_[a], lines_[b]);
    });
    return rows;
}

void CatalogueList::reorder(std::span<const std::uint32_t> order) {
    if (order.size() != lines_.size()) return;
    std::vector<bool> seen(order.size());
    for (const std::uint32_t row : order) {
        if (row >= order.size() || seen[row]) return;
        seen[row] = true;
    }
    std::vector<std::string> moved(lines_.size());
    for (std::size_t i = 0; i < order.size(); ++i) moved[i] = std::move(lines_[order[i]]);
    lines_.swap(moved);
}

bool CatalogueList::lessIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Plain ASCII runs are the common case; compare them without decoding.
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            const int fa = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
            const int fb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
            if (fa != fb) return fa < fb;
            ++i;
            ++j;
            continue;
        }
        const char32_t fa = foldedAt(a, i);
        const char32_t fb = foldedAt(b, j);
        if (fa != fb) return fa < fb;
    }
    return (a.size() - i) < (b.size() - j);
}

}  // namespace sorvanto
