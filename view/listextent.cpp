// SPDX-License-Identifier: GPL-3.0-or-later
// The scrollable width of the catalogue list.
#include "listextent.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "linetext.h"

namespace sorvanto {

// Measuring 100,000 long lines one by one through the text layout costs more
// than the scan that made them. ASCII lines are summed from a table of
// advances; the lines that may be the widest are then measured exactly, so
// kerning cannot make the result too narrow.
int horizontalExtent(const CatalogueList& list, const QFont& font) {
    const QFontMetricsF metrics(font);
    std::array<double, 128> advance{};
    for (int c = 0; c < 128; ++c) advance[c] = metrics.horizontalAdvance(QChar(c));

    std::vector<double> estimates(list.count());
    double widest = 0;
    for (std::size_t row = 0; row < list.count(); ++row) {
        const std::string& line = list.at(row);
        double width = 0;
        bool ascii = true;
        for (char ch : line) {
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 128) {
                ascii = false;
                break;
            }
            width += advance[c];
        }
        if (!ascii) width = metrics.horizontalAdvance(displayText(line));
        estimates[row] = width;
        widest = std::max(widest, width);
    }
    double exactWidest = 0;
    const double margin = 0.05 * widest + 4;
    for (std::size_t row = 0; row < estimates.size(); ++row) {
        if (estimates[row] + margin >= widest)
            exactWidest = std::max(exactWidest, metrics.horizontalAdvance(displayText(list.at(row))));
    }
    return static_cast<int>(std::ceil(std::max(exactWidest, widest))) + 2;
}

}  // namespace sorvanto
