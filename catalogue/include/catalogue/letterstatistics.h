// SPDX-License-Identifier: GPL-3.0-or-later
// How much a text looks like words of a real language: the measure by which
// the tag reading chooses a codepage and decides on a repair.
#pragma once

#include <string_view>

namespace sorvanto {

struct TextShape {
    // In half-bits, the higher the likelier: how probable each letter is
    // after the one before it in words of its script (Latin or Cyrillic),
    // less penalties for letters of two scripts in one word, case patterns
    // no language writes ("лЙОП"), symbols between letters, control
    // characters and characters of rare blocks.
    int likelihood = 0;
    int latinLetters = 0;
    int cyrillicLetters = 0;
    // A word whose letters belong to both scripts ("Motцrhead").
    bool mixedWord = false;
    // Control characters, U+FFFD, private use or unpaired surrogates.
    int brokenCharacters = 0;
    // Symbols that tags hardly hold (box drawing, "¨", "³") and characters
    // of rare blocks.
    int oddCharacters = 0;
};

TextShape textShape(std::u32string_view text);

}  // namespace sorvanto
