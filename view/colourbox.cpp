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

// Offers colours in a drop-down where each row carries its ColourValue as item data, so the
// current row alone tells the chosen colour. Row 0 is the custom colour, whose value and icon are
// rewritten as needed; the fixed table follows it. A user's choice goes through onActivated(),
// which may ask for a mixed colour first, and ends in colourPicked. Closing the list is reported
// through closedUp, once per opening, with listOpen_ as the guard.
struct NamedColour {
    const char* name;
    ColourValue value;
};

// Red sits in the lowest byte, so Maroon is 0x000080 and Navy 0x800000. A top byte of 0xFF marks a
// system colour with its index in the low byte: 0xFF000005 is index 5. The names are only marked
// for translation here; the constructor looks them up with tr(). An entry at position i lands in
// row i + 1.
constexpr NamedColour kColours[] = {
    // Standard colours.
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "White"), 0xFFFFFF},
    // Extended colours.
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Money Green"), 0xC0DCC0},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Sky Blue"), 0xF0CAA6},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Cream"), 0xF0FBFF},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Medium Gray"), 0xA4A0A0},
    // System colours.
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Scroll Bar"), 0xFF000000},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Background"), 0xFF000001},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Active Caption"), 0xFF000002},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Inactive Caption"), 0xFF000003},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Menu"), 0xFF000004},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Window Background"), 0xFF000005},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Window Frame"), 0xFF000006},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Menu Text"), 0xFF000007},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Window Text"), 0xFF000008},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Caption Text"), 0xFF000009},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Active Border"), 0xFF00000A},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Inactive Border"), 0xFF00000B},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Application Workspace"), 0xFF00000C},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Highlight"), 0xFF00000D},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Highlight Text"), 0xFF00000E},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Button Face"), 0xFF00000F},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Button Shadow"), 0xFF000010},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Gray Text"), 0xFF000011},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Button Text"), 0xFF000012},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Inactive Caption Text"), 0xFF000013},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Button Highlight"), 0xFF000014},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "3D Dark Shadow"), 0xFF000015},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "3D Light"), 0xFF000016},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Info Text"), 0xFF000017},
    {QT_TRANSLATE_NOOP("sorvanto::ColourBox", "Info Background"), 0xFF000018},
};

// The constructor must add this row first, and the search in setCurrentColour() starts just after
// it.
constexpr int kCustomIndex = 0;

QIcon swatchIcon(ColourValue value) {
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(value));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given width and height, so 15 by 11 frames
    // the whole 16 by 12 pixmap.
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// The application's style, except that the list drops down as a list, with
// a scroll bar past maxVisibleItems, where the style would show all entries
// in a menu as high as the screen.
class ScrollingListStyle : public QProxyStyle {
public:
    // Built from the style's name, so the proxy gets an instance of its own. Given the
    // application's style object instead, it would take ownership of it.
    ScrollingListStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Zero asks the combo box for a list rather than a menu.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
    auto* style = new ScrollingListStyle;
    // setStyle() does not take ownership, so the box becomes the parent and deletes the style with
    // itself.
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(12);
    // Keeps the box out of the keyboard focus by default; an owner that wants it there sets
    // another policy, as FontChooser does.
    setFocusPolicy(Qt::NoFocus);
    addItem(swatchIcon(0), tr("Custom..."), QVariant::fromValue<uint>(0));
    for (const NamedColour& c : kColours)
        addItem(swatchIcon(c.value), tr(c.name), QVariant::fromValue<uint>(c.value));
    // activated comes from the user's choice only, so setCurrentColour() can change the row
    // without setting off colourPicked.
    connect(this, &QComboBox::activated, this, &ColourBox::onActivated);
    // The frame around the list is the popup window.
    popup_ = view()->window();
    popup_->installEventFilter(this);
}

// Selects the row that holds exactly this value, or else stores it in the custom row. 0x0000FF
// selects Red, while 0x123456 becomes the custom colour. Values are compared, not looks: the
// system window background and plain White can look the same but remain separate rows.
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
    // Set before the base call, so that a close during opening is still reported.
    listOpen_ = true;
    QComboBox::showPopup();
}

// The base call may hide the popup and so reach listClosed() through the event filter. The call
// after it then finds listOpen_ already false and emits nothing more.
void ColourBox::hidePopup() {
    QComboBox::hidePopup();
    listClosed();
}

void ColourBox::listClosed() {
    if (!listOpen_) return;
    // Cleared before the signal, so a slot that closes the list again cannot cause a second
    // closedUp.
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
        // asker_, when set, stands in for the colour dialog. An invalid colour means the user
        // cancelled: the custom value stays and no colour is reported.
        const QColor mixed = asker_ ? asker_(start) : QColorDialog::getColor(start, this);
        if (!mixed.isValid()) return;
        // A mixed colour that equals a table entry selects that entry: pure red ends on the Red
        // row, not on the custom one.
        setCurrentColour(fromRgb(mixed));
    }
    Q_EMIT colourPicked(currentColour());
}

}  // namespace sorvanto
