// SPDX-License-Identifier: GPL-3.0-or-later
// The made-up catalogue the list benches work on.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogueline.h"

namespace sorvanto::bench {

// Albums of ten tracks with unpadded track numbers, the albums in no order,
// so that a sort has work to do; with someRussian one album in three is
// named in Russian. The same lines every time.
inline std::vector<std::string> madeUpCatalogue(std::size_t lines, bool someRussian) {
    std::vector<std::string> out;
    std::mt19937 random(7);
    for (int n = 0; out.size() < lines; ++n) {
        const bool russian = someRussian && n % 3 == 2;
        const std::string album =
            (russian ? "Альбом " : "Album ") + std::to_string(random() % 100000);
        out.push_back("\t" + album);
        for (int t = 1; t <= 10 && out.size() < lines; ++t) {
            const std::string name =
                std::to_string(t) + (russian ? " - Исполнитель " : " - Artist ") +
                std::to_string(random() % 5000) + (russian ? " - Песня_" : " - Title_") +
                std::to_string(random());
            out.push_back(trackLine(name, "/music/" + album + "/" + name + ".mp3"));
        }
    }
    return out;
}

}  // namespace sorvanto::bench
