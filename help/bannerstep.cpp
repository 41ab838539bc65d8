// SPDX-License-Identifier: GPL-3.0-or-later
// The banner's rules.
#include "help/bannerstep.h"

namespace sorvanto {

namespace {

// Steps a banner by plain arithmetic: the caller keeps offset, top and step, and passes them in
// again each time.
constexpr int kTopTurn = 4;
constexpr int kExportPage = 1;

}  // namespace

int nextBannerOffset(int offset, int length) {
    ++offset;
    return offset > length ? 1 : offset;
}

BannerBounce bounceBanner(int top, int step, int boxHeight, int labelHeight) {
    top += step;
    if (top <= kTopTurn) step = 1;
    // Tested last, so it wins when both limits hold; top itself is not clamped.
    if (top >= boxHeight - labelHeight) step = -1;
    return {top, step};
}

BannerSlice bannerSlice(int offset, int length) {
    // An empty text steps to offset 1, past length 0, and ends here.
    if (offset < 1 || offset > length) return {0, 0};
    return {offset - 1, length - offset};
}

bool bannerShouldRun(int activePage, bool exportButtonVisible) {
    return activePage == kExportPage && exportButtonVisible;
}

}  // namespace sorvanto
