// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue the export benches write.
#pragma once

#include <cstddef>
#include <string>

#include "catalogue/catalogueline.h"
#include "catalogue/cataloguelist.h"

namespace sorvanto::bench {

// A collection as a scan lists it: a folder per artist, albums of 12 tracks.
inline CatalogueList syntheticCatalogue(std::size_t lines) {
    CatalogueList list;
    for (std::size_t album = 0; list.count() < lines; ++album) {
        if (album % 8 == 0) list.append(albumLine("Artist " + std::to_string(album / 8)));
        const std::string name = "Album " + std::to_string(album);
        list.append(albumLine(name));
        for (int t = 1; t <= 12 && list.count() < lines; ++t) {
            const std::string title = "Track " + std::to_string(t) + " of the album " + name;
            list.append(trackLine(title, "/music/" + name + "/" + title + ".mp3"));
        }
    }
    return list;
}

}  // namespace sorvanto::bench
