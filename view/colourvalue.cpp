// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the settings file and the export store them.
#include "view/colourvalue.h"

#include <cmath>
#include <iterator>

namespace sorvanto {

namespace {

// The system colours a stored value may name, by index, as the classic
// desktop the values come from shows them. Fixed values rather than the
// style's palette: the palette roles that look alike differ from style to
// style (a style's "midlight" can be all but the silver of a selected track).
constexpr QRgb kSystemColours[] = {
    0xC8C8C8,  // scroll bar
    0x000000,  // desktop
    0x99B4D1,  // active caption
    0xBFCDDB,  // inactive caption
    0xF0F0F0,  // menu
    0xFFFFFF,  // window background
    0x646464,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0x000000,  // caption text
    0xB4B4B4,  // active border
    0xF4F7FC,  // inactive border
    0xABABAB,  // application workspace
    0x3399FF,  // highlight
    0xFFFFFF,  // highlight text
    0xF0F0F0,  // button face
    0xA0A0A0,  // button shadow
    0x6D6D6D,  // gray text
    0x000000,  // button text
    0x434E54,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x696969,  // 3D dark shadow
    0xE3E3E3,  // 3D light
    0x000000,  // info text
    0xFFFFE1,  // info background
    0x000000,  // (unused)
    0x0066CC,  // hot light
    0xB9D1EA,  // active caption gradient
    0xD7E4F2,  // inactive caption gradient
    0x3399FF,  // menu highlight
    0xF0F0F0,  // menu bar
};

// An index no system colour has: the window background, as before.
constexpr std::size_t kUnknownSystemColour = 5;

}  // namespace

QColor toQColor(ColourValue value) {
    if (isSystemColour(value)) {
        std::size_t index = value & 0xFFu;
        if (index >= std::size(kSystemColours)) index = kUnknownSystemColour;
        return QColor::fromRgb(kSystemColours[index]);
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

ColourValue fromRgb(const QColor& colour) {
    return static_cast<ColourValue>(colour.red()) |
           (static_cast<ColourValue>(colour.green()) << 8) |
           (static_cast<ColourValue>(colour.blue()) << 16);
}

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The guidelines' minimum for body text.
constexpr double kReadable = 4.5;

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColourOn(const QColor& background, const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor highlighted = palette.color(QPalette::HighlightedText);
    const double textRatio = contrastRatio(text, background);
    const double highlightedRatio = contrastRatio(highlighted, background);
    const QColor& better = highlightedRatio > textRatio ? highlighted : text;
    if (std::max(textRatio, highlightedRatio) >= kReadable) return better;
    // One of black and white always reaches it.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

}  // namespace sorvanto
