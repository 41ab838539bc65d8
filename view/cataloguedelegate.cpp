// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the rows of the catalogue list in the four colours.
#include "view/cataloguedelegate.h"

#include <QApplication>
#include <QPainter>

#include "catalogue/catalogueline.h"
#include "view/cataloguemodel.h"
#include "view/colourswatch.h"

namespace sorvanto {

ColourSlot rowColourSlot(std::string_view line, bool selected) {
    if (isAlbumLine(line)) return selected ? ColourSlot::SelectedAlbum : ColourSlot::Album;
    return selected ? ColourSlot::SelectedTrack : ColourSlot::Track;
}

CatalogueDelegate::CatalogueDelegate(ColourOf colourOf, QObject* parent)
    : QStyledItemDelegate(parent), colourOf_(std::move(colourOf)) {}

void CatalogueDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QByteArray bytes = index.data(CatalogueModel::LineRole).toByteArray();
    const bool selected = option.state & QStyle::State_Selected;
    if (!bytes.isEmpty()) {
        const std::string_view line(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        painter->fillRect(option.rect, colourOf_(rowColourSlot(line, selected)));
        const QPalette& p = option.palette;
        painter->setPen(selected ? p.color(QPalette::HighlightedText) : p.color(QPalette::Text));
        painter->setFont(option.font);
        // The whole line as stored, TAB, marker and path included, from the
        // row's top-left corner.
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = option.palette.color(QPalette::Base);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QSize CatalogueDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {extent_, option.fontMetrics.height()};
}

}  // namespace sorvanto
