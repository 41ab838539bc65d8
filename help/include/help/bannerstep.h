// SPDX-License-Identifier: GPL-3.0-or-later
// The banner's rules without any widget: how far the text has scrolled, where
// the label bounces to, and when the banner runs at all.
#pragma once

namespace sorvanto {

struct BannerState {
    int offset = 0;  // 1-based position of the first character shown; 0 before the first step
    int step = 1;    // pixels the label moves down per step (+1) or up (-1)
    bool off = false;
};

// The offset after one step through a text of the given length.
int nextBannerOffset(int offset, int length);

struct BannerBounce {
    int top;
    int step;
};

// Moves the label by its step and turns it at the top (4) or where its bottom
// meets the bottom of the box.
BannerBounce bounceBanner(int top, int step, int boxHeight, int labelHeight);

// The part of the text on show at an offset: 0-based start and length. The
// text's last character is never shown, and at offset == length nothing is.
struct BannerSlice {
    int start;
    int count;
};
BannerSlice bannerSlice(int offset, int length);

// The banner runs exactly while the export page is on show and an export can
// be started from it.
bool bannerShouldRun(int activePage, bool exportButtonVisible);

}  // namespace sorvanto
