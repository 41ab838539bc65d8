// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the settings file and the export store them: 0x00BBGGRR for an
// RGB colour (red in the low byte), or 0xFF000000 plus a system colour index.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace sorvanto {

using ColourValue = std::uint32_t;

inline constexpr ColourValue clWindow = 0xFF000005;
inline constexpr ColourValue clWindowText = 0xFF000008;
inline constexpr ColourValue cl3DLight = 0xFF000016;
inline constexpr ColourValue clSkyBlue = 0xF0CAA6;
inline constexpr ColourValue clMoneyGreen = 0xC0DCC0;
inline constexpr ColourValue clSilver = 0xC0C0C0;
inline constexpr ColourValue clGray = 0x808080;

inline bool isSystemColour(ColourValue v) {
    return (v & 0xFF000000u) == 0xFF000000u;
}

// A system colour is drawn in the value the classic desktop gives it, the
// same under every style.
QColor toQColor(ColourValue value);
ColourValue fromRgb(const QColor& colour);

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);
// The one of the palette's two text colours (text, highlighted text) that
// stands out more on background; when neither reaches 4.5:1, black or white.
QColor textColourOn(const QColor& background, const QPalette& palette);

}  // namespace sorvanto
