// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's rules.
#include "help/helpplacement.h"

namespace sorvanto {

namespace {

// Works out the help window's position, its sliding signature and a colour from plain integers;
// the caller carries left and step from one slide to the next.
constexpr int kBelowCentre = 10;
constexpr int kSignatureStep = 2;
constexpr int kSignatureMargin = 2;

}  // namespace

HelpPosition helpPlacement(int mainLeft, int mainTop, int mainWidth, int mainHeight, int helpWidth,
                           int helpHeight) {
    // Integer division truncates, as the placement has always done.
    return {mainLeft + mainWidth / 2 - helpWidth / 2,
            mainTop + mainHeight / 2 - helpHeight / 2 + kBelowCentre};
}

SignatureSlide slideSignature(int left, int step, int windowWidth, int labelWidth) {
    left += step;
    // Sets the direction instead of negating it, so a label still beyond the margin does not turn
    // back again.
    if (left <= kSignatureMargin) step = kSignatureStep;
    if (left >= windowWidth - labelWidth - kSignatureMargin) step = -kSignatureStep;
    return {left, step};
}

std::optional<std::uint32_t> positionColour(int left, int top) {
    // Widened before multiplying, so a large left cannot overflow int; left 300 and top 200 give
    // 30200.
    const long long value = static_cast<long long>(left) * 100 + top;
    if (value < 0 || value > 0xFFFFFF) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace sorvanto
