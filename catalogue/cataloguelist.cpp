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

void CatalogueList::removeRows(std::span<const std::size_t> ascendingRows) {
    std::size_t write = 0;
    std::size_t next = 0;
    for (std::size_t read = 0; read < lines_.size(); ++read) {
        while (next < ascendingRows.size() && ascendingRows[next] < read) ++next;
        if (next < ascendingRows.size() && ascendingRows[next] == read) continue;
        if (write != read) lines_[write] = std::move(lines_[read]);
        ++write;
    }
    lines_.resize(write);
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

void CatalogueList::sortLines() {
    std::stable_sort(lines_.begin(), lines_.end(), lessIgnoringCase);
}

}  // namespace sorvanto
