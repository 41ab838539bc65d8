// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's rules without any widget: where it opens, how its
// signature slides, and the colour it takes from its position.
#pragma once

#include <cstdint>
#include <optional>

namespace sorvanto {

struct HelpPosition {
    int left;
    int top;
};

// Over the centre of the main window (outer bounds), 10 pixels low; the help
// window is measured by its client area.
HelpPosition helpPlacement(int mainLeft, int mainTop, int mainWidth, int mainHeight, int helpWidth,
                           int helpHeight);

struct SignatureSlide {
    int left;
    int step;  // +2 to the right, -2 to the left
};

// One step of the signature: it runs to the window's right edge, turns, runs
// back to x 2, and so on.
SignatureSlide slideSignature(int left, int step, int windowWidth, int labelWidth);

// The colour (0x00BBGGRR) of Left * 100 + Top; nothing when that is no RGB
// colour (negative once the window is dragged past the screen's left edge):
// the window then keeps the colour it has.
std::optional<std::uint32_t> positionColour(int left, int top);

}  // namespace sorvanto
