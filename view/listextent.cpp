// SPDX-License-Identifier: GPL-3.0-or-later
// The scrollable width of the catalogue list.
#include "view/listextent.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "catalogue/textutil.h"
#include "view/linetext.h"

namespace sorvanto {

namespace {

// Advances of the characters met so far; a catalogue uses few distinct ones.
class AdvanceTable {
public:
    explicit AdvanceTable(const QFontMetricsF& metrics) : metrics_(metrics) {
        for (char16_t c = 0; c < ascii_.size(); ++c)
            ascii_[c] = metrics.horizontalAdvance(QChar(c));
    }

    double ascii(unsigned char c) const { return ascii_[c]; }

    double of(char32_t cp) {
        const auto it = other_.find(cp);
        if (it != other_.end()) return it->second;
        const QString text = QString::fromUcs4(&cp, 1);
        return other_[cp] = metrics_.horizontalAdvance(text);
    }

private:
    const QFontMetricsF& metrics_;
    std::array<double, 128> ascii_{};
    std::unordered_map<char32_t, double> other_;
};

// The sum of the advances of a line's characters, or -1 when the line is not
// UTF-8 (it is then shown, and measured, as Windows-1251).
double summedWidth(const std::string& line, AdvanceTable& table) {
    if (!isValidUtf8(line)) return -1;
    double width = 0;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            width += table.ascii(c);
            ++i;
            continue;
        }
        // Valid UTF-8 (checked above): the lead byte tells the length.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        char32_t cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        width += table.of(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return width;
}

}  // namespace

// Measuring 100,000 long lines one by one through the text layout costs more
// than the scan that made them. Lines are summed from a table of character
// advances; the lines that may be the widest are then measured exactly, so
// kerning cannot make the result too narrow.
int horizontalExtent(const CatalogueList& list, const QFont& font) {
    const QFontMetricsF metrics(font);
    AdvanceTable table(metrics);
    std::vector<double> estimates(list.count());
    double widest = 0;
    for (std::size_t row = 0; row < list.count(); ++row) {
        const std::string& line = list.at(row);
        double width = summedWidth(line, table);
        if (width < 0) width = metrics.horizontalAdvance(displayText(line));
        estimates[row] = width;
        widest = std::max(widest, width);
    }
    double exactWidest = 0;
    const double margin = 0.05 * widest + 4;
    for (std::size_t row = 0; row < estimates.size(); ++row) {
        if (estimates[row] + margin >= widest)
            exactWidest =
                std::max(exactWidest, metrics.horizontalAdvance(displayText(list.at(row))));
    }
    return static_cast<int>(std::ceil(std::max(exactWidest, widest))) + 2;
}

}  // namespace sorvanto
