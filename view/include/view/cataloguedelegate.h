// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the rows of the catalogue list in the four colours.
#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <string_view>

#include "view/colourslot.h"

namespace sorvanto {

// The colour of a row: album or track line, selected or not. Only an album
// line stands apart; the greeting and blank lines take the track colours.
ColourSlot rowColourSlot(std::string_view line, bool selected);

class CatalogueDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using ColourOf = std::function<QColor(ColourSlot)>;

    // colourOf is asked at every paint: the colours live where the user picks them.
    explicit CatalogueDelegate(ColourOf colourOf, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The scrollable width of every row, set after a scan from the longest line.
    void setExtent(int width) { extent_ = width; }
    int extent() const { return extent_; }

private:
    ColourOf colourOf_;
    int extent_ = 2;
};

}  // namespace sorvanto
