// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the export's worked example: a folder, an album of two
// songs and an album of one.
#pragma once

#include <string>

#include "catalogue/catalogueline.h"
#include "catalogue/cataloguelist.h"

namespace sorvanto::test {

inline CatalogueList workedExample() {
    CatalogueList list;
    list.append(albumLine("Rock"));
    list.append(albumLine("Album A"));
    list.append(trackLine("Song 1", "/m/Rock/Album A/Song 1.mp3"));
    list.append(trackLine("Song 2", "/m/Rock/Album A/Song 2.mp3"));
    list.append(albumLine("Album B"));
    list.append(trackLine("Song 3", "/m/Rock/Album B/Song 3.mp3"));
    return list;
}

}  // namespace sorvanto::test
