// SPDX-License-Identifier: GPL-3.0-or-later
// The four colours of the catalogue list.
#pragma once

namespace sorvanto {

// Album and track rows, each plain and selected; in this order wherever the
// four are listed.
enum class ColourSlot { Album, SelectedAlbum, Track, SelectedTrack };

}  // namespace sorvanto
