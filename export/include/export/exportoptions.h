// SPDX-License-Identifier: GPL-3.0-or-later
// What the user chooses for an export: a font per level, the numbering and the
// separator between tracks. The window fills it from its controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sorvanto {

// Style byte bits of a level font.
inline constexpr int kStyleBold = 1;
inline constexpr int kStyleItalic = 2;
inline constexpr int kStyleUnderline = 4;
inline constexpr int kStyleStrikeOut = 8;

// Colour values: 0x00BBGGRR, or 0xFF000000 plus the index of a system colour.
inline constexpr std::uint32_t kWindowTextColour = 0xFF000008;

struct ExportFont {
    std::string name;
    int size = 0;  // whole points
    std::uint32_t colour = 0;
    int style = 0;  // style byte, 0 to 15
};

enum class NumberingMode { None, All, PerAlbum };

// Catalogue levels: folder, album folder, file name.
enum ExportLevel { kLevelFolder = 0, kLevelAlbum = 1, kLevelTrack = 2 };

struct ExportOptions {
    std::array<ExportFont, 3> fonts;  // indexed by ExportLevel
    NumberingMode numbering = NumberingMode::PerAlbum;
    // The separator as the window shows it: "^" stands for a blank. When
    // caretMeansBlank is false (the command line) the text is used as it stands.
    std::string separator;
    bool caretMeansBlank = true;
};

// The choices of a first start: the settings file's defaults.
ExportOptions defaultExportOptions();

// The separator a run types between tracks.
std::string exportSeparatorOf(const ExportOptions& options);

// The colour handed to the word processor: the system colour of window text
// is typed black; every other value goes as it is.
std::uint32_t typedColour(std::uint32_t colour);

}  // namespace sorvanto
