// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the rows of the catalogue list in the four colours.
#include "view/cataloguedelegate.h"

#include <QPainter>

#include "catalogue/catalogueline.h"
#include "view/cataloguemodel.h"
#include "view/colourvalue.h"

namespace sorvanto {

namespace {

// A dotted frame just inside rect, every other pixel in ink.
void drawFocusFrame(QPainter* painter, const QRect& rect, const QColor& ink) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ink, 1);
    pen.setDashPattern({1.0, 1.0});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace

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
    // An empty line is not filled: the list's own background shows.
    QColor background = option.palette.color(QPalette::Base);
    if (!bytes.isEmpty()) {
        const std::string_view line(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        background = colourOf_(rowColourSlot(line, selected));
        painter->fillRect(option.rect, background);
    }
    // The user picks the backgrounds, the style the text colours: whichever
    // reads best on this row.
    const QColor ink = textColourOn(background, option.palette);
    if (!bytes.isEmpty()) {
        painter->setPen(ink);
        painter->setFont(option.font);
        // The whole line as stored, TAB, marker and path included, from the
        // row's top-left corner.
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }
    // The focus row is where the editor opens and where delete and sort
    // leave the caret: it is marked whenever the list has the focus, also
    // after a click (styles draw their focus frame after keyboard use only).
    if (option.state & QStyle::State_HasFocus) drawFocusFrame(painter, option.rect, ink);
}

QSize CatalogueDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {extent_, option.fontMetrics.height()};
}

}  // namespace sorvanto
