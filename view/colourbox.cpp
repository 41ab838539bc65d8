// SPDX-License-Identifier: GPL-3.0-or-later
// A colour drop-down: standard, extended and system colours and a custom one.
#include "view/colourbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>

namespace sorvanto {

namespace {

struct NamedColour {
    const char* name;
    ColourValue value;
};

constexpr NamedColour kColours[] = {
    // Standard colours.
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
    // Extended colours.
    {"Money Green", 0xC0DCC0},
    {"Sky Blue", 0xF0CAA6},
    {"Cream", 0xF0FBFF},
    {"Medium Gray", 0xA4A0A0},
    // System colours.
    {"Scroll Bar", 0xFF000000},
    {"Background", 0xFF000001},
    {"Active Caption", 0xFF000002},
    {"Inactive Caption", 0xFF000003},
    {"Menu", 0xFF000004},
    {"Window Background", 0xFF000005},
    {"Window Frame", 0xFF000006},
    {"Menu Text", 0xFF000007},
    {"Window Text", 0xFF000008},
    {"Caption Text", 0xFF000009},
    {"Active Border", 0xFF00000A},
    {"Inactive Border", 0xFF00000B},
    {"Application Workspace", 0xFF00000C},
    {"Highlight", 0xFF00000D},
    {"Highlight Text", 0xFF00000E},
    {"Button Face", 0xFF00000F},
    {"Button Shadow", 0xFF000010},
    {"Gray Text", 0xFF000011},
    {"Button Text", 0xFF000012},
    {"Inactive Caption Text", 0xFF000013},
    {"Button Highlight", 0xFF000014},
    {"3D Dark Shadow", 0xFF000015},
    {"3D Light", 0xFF000016},
    {"Info Text", 0xFF000017},
    {"Info Background", 0xFF000018},
};

constexpr int kCustomIndex = 0;

QIcon swatchIcon(ColourValue value) {
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(value));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// The application's style, except that the list drops down as a list, with
// a scroll bar past maxVisibleItems, where the style would show all entries
// in a menu as high as the screen.
class ScrollingListStyle : public QProxyStyle {
public:
    ScrollingListStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
    auto* style = new ScrollingListStyle;
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(12);
    setFocusPolicy(Qt::NoFocus);
    addItem(swatchIcon(0), tr("Custom..."), QVariant::fromValue<uint>(0));
    for (const NamedColour& c : kColours)
        addItem(swatchIcon(c.value), QString::fromLatin1(c.name),
                QVariant::fromValue<uint>(c.value));
    connect(this, &QComboBox::activated, this, &ColourBox::onActivated);
    // The frame around the list is the popup window.
    popup_ = view()->window();
    popup_->installEventFilter(this);
}

void ColourBox::setCurrentColour(ColourValue value) {
    for (int i = 1; i < count(); ++i) {
        if (itemData(i).toUInt() == value) {
            setCurrentIndex(i);
            return;
        }
    }
    setItemData(kCustomIndex, QVariant::fromValue<uint>(value));
    setItemIcon(kCustomIndex, swatchIcon(value));
    setCurrentIndex(kCustomIndex);
}

ColourValue ColourBox::currentColour() const {
    return itemData(currentIndex()).toUInt();
}

void ColourBox::showPopup() {
    listOpen_ = true;
    QComboBox::showPopup();
}

void ColourBox::hidePopup() {
    QComboBox::hidePopup();
    listClosed();
}

void ColourBox::listClosed() {
    if (!listOpen_) return;
    listOpen_ = false;
    Q_EMIT closedUp();
}

bool ColourBox::eventFilter(QObject* watched, QEvent* event) {
    // The popup may also be closed past hidePopup(): Qt closes it when
    // another window takes the focus.
    if (watched == popup_ && event->type() == QEvent::Hide) listClosed();
    return QComboBox::eventFilter(watched, event);
}

void ColourBox::onActivated(int index) {
    if (index == kCustomIndex) {
        const QColor start = toQColor(itemData(kCustomIndex).toUInt());
        const QColor mixed = asker_ ? asker_(start) : QColorDialog::getColor(start, this);
        if (!mixed.isValid()) return;
        setCurrentColour(fromRgb(mixed));
    }
    Q_EMIT colourPicked(currentColour());
}

}  // namespace sorvanto
