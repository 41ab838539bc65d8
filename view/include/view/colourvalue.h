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

// System colours follow the desktop's palette, as they did on the system the
// colour values come from.
QColor toQColor(ColourValue value, const QPalette& palette);
QColor toQColor(ColourValue value);
ColourValue fromRgb(const QColor& colour);

}  // namespace sorvanto
