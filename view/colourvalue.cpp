// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the settings file and the export store them.
#include "view/colourvalue.h"

#include <QApplication>

namespace sorvanto {

namespace {

// The system colour indices a stored value may name, and the palette role
// that plays the same part on this desktop.
QColor systemColour(int index, const QPalette& p) {
    switch (index) {
        case 0:
            return p.color(QPalette::Dark);  // scroll bar
        case 1:
            return p.color(QPalette::Window);  // desktop
        case 2:
        case 27:
            return p.color(QPalette::Highlight);  // active caption
        case 3:
        case 28:
            return p.color(QPalette::Mid);  // inactive caption
        case 4:
            return p.color(QPalette::Window);  // menu
        case 5:
            return p.color(QPalette::Base);  // window background
        case 6:
            return p.color(QPalette::Shadow);  // window frame
        case 7:
            return p.color(QPalette::WindowText);  // menu text
        case 8:
            return p.color(QPalette::Text);  // window text
        case 9:
            return p.color(QPalette::HighlightedText);  // caption text
        case 10:
        case 11:
            return p.color(QPalette::Mid);  // borders
        case 12:
            return p.color(QPalette::Dark);  // application workspace
        case 13:
            return p.color(QPalette::Highlight);
        case 14:
            return p.color(QPalette::HighlightedText);
        case 15:
            return p.color(QPalette::Button);  // button face
        case 16:
            return p.color(QPalette::Dark);  // button shadow
        case 17:
            return p.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 18:
            return p.color(QPalette::ButtonText);
        case 19:
            return p.color(QPalette::Disabled, QPalette::WindowText);
        case 20:
            return p.color(QPalette::Light);  // button highlight
        case 21:
            return p.color(QPalette::Shadow);  // 3D dark shadow
        case 22:
            return p.color(QPalette::Midlight);  // 3D light
        case 23:
            return p.color(QPalette::ToolTipText);
        case 24:
            return p.color(QPalette::ToolTipBase);
        case 26:
            return p.color(QPalette::Link);  // hot light
        case 29:
            return p.color(QPalette::Highlight);  // menu highlight
        case 30:
            return p.color(QPalette::Window);  // menu bar
        default:
            return p.color(QPalette::Window);
    }
}

}  // namespace

QColor toQColor(ColourValue value, const QPalette& palette) {
    if (isSystemColour(value)) return systemColour(static_cast<int>(value & 0xFF), palette);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QColor toQColor(ColourValue value) {
    return toQColor(value, QApplication::palette());
}

ColourValue fromRgb(const QColor& colour) {
    return static_cast<ColourValue>(colour.red()) |
           (static_cast<ColourValue>(colour.green()) << 8) |
           (static_cast<ColourValue>(colour.blue()) << 16);
}

}  // namespace sorvanto
