// SPDX-License-Identifier: GPL-3.0-or-later
// Tabs on the left edge whose captions wrap onto two lines.
#include "app/wrappedtabbar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace sorvanto {

namespace {

constexpr int kPadding = 8;

}  // namespace

WrappedTabBar::WrappedTabBar(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

QStringList WrappedTabBar::captionLines(const QString& caption) {
    const qsizetype middle = caption.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle))) best = i;
    }
    if (best < 0) return {caption};
    return {caption.left(best), caption.mid(best + 1)};
}

QSize WrappedTabBar::tabSizeHint(int index) const {
    const QStringList lines = captionLines(tabText(index));
    int longest = 0;
    // Measured as drawn: the "&" of a mnemonic takes no room.
    for (const QString& line : lines)
        longest = qMax(longest, fontMetrics().size(Qt::TextShowMnemonic, line).width());
    const int across = static_cast<int>(lines.size()) * fontMetrics().height() + kPadding;
    // The bar stands on the left edge: a tab is tall by its text's length.
    return {across, longest + 2 * kPadding};
}

QSize WrappedTabBar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

void WrappedTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect r = tabRect(i);
        painter.save();
        // Read from bottom to top, as captions on a left-hand tab are.
        painter.translate(r.left(), r.bottom());
        painter.rotate(-90);
        const QRect text(kPadding, 0, r.height() - 2 * kPadding, r.width());
        painter.setPen(palette().color(QPalette::WindowText));
        const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                                 ? Qt::TextShowMnemonic
                                 : Qt::TextHideMnemonic;
        painter.drawText(text, Qt::AlignCenter | mnemonic, captionLines(tabText(i)).join(u'\n'));
        painter.restore();
    }
}

}  // namespace sorvanto
