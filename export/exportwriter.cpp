// SPDX-License-Identifier: GPL-3.0-or-later
// Types the catalogue into a document.
#include "export/exportwriter.h"

#include <algorithm>

#include "catalogue/catalogueline.h"
#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

// The names of the character styles the DOCX writer gathers each level's
// formatting into, by ExportLevel; the number before a track has its own.
constexpr std::string_view kLevelFormatNames[] = {"Catalogue Folder", "Catalogue Album",
                                                  "Catalogue Track"};
constexpr std::string_view kNumberFormatName = "Catalogue Track Number";

}  // namespace

std::string exportLineText(std::string_view line) {
    const std::size_t mark = isAlbumLine(line) ? std::string_view::npos : markPosition(line);
    if (mark == std::string_view::npos) return trimmed(line);
    if (mark > 0) return trimmed(line.substr(0, mark));
    // No shown name: the file's name from the path, less ".mp3". Not trimmed,
    // so a name made of blanks still types as it is on disk.
    const std::string_view less =
        line.substr(0, line.size() - std::min<std::size_t>(4, line.size()));
    return std::string(lastPathComponent(less));
}

ExportWriter::ExportWriter(WordApplication& word, const CatalogueList& list,
                           ExportWriterHooks hooks)
    : word_(word), list_(list), hooks_(std::move(hooks)) {}

ExportOptions ExportWriter::options() const {
    return hooks_.options ? hooks_.options() : defaultExportOptions();
}

void ExportWriter::goToBookmark(std::string_view name) {
    word_.selectionGoTo(name);
}

void ExportWriter::setBold(bool on) {
    word_.setFontBold(on);
}
void ExportWriter::setItalic(bool on) {
    word_.setFontItalic(on);
}
void ExportWriter::setStrikeThrough(bool on) {
    word_.setFontStrikeThrough(on);
}
void ExportWriter::setUnderline(bool on) {
    word_.setFontUnderline(on);
}

bool ExportWriter::trackAt(std::size_t i) const {
    return i < list_.count() && !isAlbumLine(list_.at(i));
}

void ExportWriter::writeCatalogue() {
    exportSeparator = exportSeparatorOf(options());
    trackNumber = 1;
    tracksOpen_ = false;
    const std::size_t n = list_.count();
    for (std::size_t i = 0; i < n; ++i) {
        if (!writePosition(i)) return;
    }
}

bool ExportWriter::writePosition(std::size_t i) {
    // An album line with nothing after it has no level: it is not written.
    if (i >= list_.count() || (isAlbumLine(list_.at(i)) && i + 1 == list_.count())) return false;
    if (hooks_.pump) hooks_.pump();
    if (hooks_.documentClosed && hooks_.documentClosed()) return false;
    // The pause may have changed the list; what counts is what stands there now.
    if (i >= list_.count()) return false;
    const std::string line = list_.at(i);
    const bool album = isAlbumLine(line);
    if (album && i + 1 == list_.count()) return false;

    const std::string text = exportLineText(line);
    const ExportOptions now = options();
    if (album) {
        // Every album line ends the tracks before it, even one whose name
        // types nothing: tracks of different folders never share a paragraph.
        if (tracksOpen_) {
            word_.typeText("\r\n");
            tracksOpen_ = false;
        }
        if (now.numbering == NumberingMode::PerAlbum) trackNumber = 1;
        if (text.empty()) return true;
        const ExportLevel level = trackAt(i + 1) ? kLevelAlbum : kLevelFolder;
        const ExportFont& font = now.fonts[level];
        writeLine(text, font, true, font.style, now.numbering, kLevelFormatNames[level]);
        word_.typeText("\r\n");
        return true;
    }
    if (text.empty()) return true;
    const ExportFont& font = now.fonts[kLevelTrack];
    writeLine(text, font, false, font.style, now.numbering, kLevelFormatNames[kLevelTrack]);
    tracksOpen_ = true;
    if (!trackAt(i + 1)) {
        ++trackNumber;
        return true;
    }
    // A separator that cannot be typed costs the run nothing; the number is
    // raised only once it went through.
    try {
        word_.typeText(exportSeparator);
        ++trackNumber;
    } catch (const AutomationError&) {
    }
    return true;
}

void ExportWriter::writeLine(std::string_view text, const ExportFont& font, bool album, int style) {
    writeLine(text, font, album, style, options().numbering,
              kLevelFormatNames[album ? kLevelAlbum : kLevelTrack]);
}

void ExportWriter::writeLine(std::string_view text, const ExportFont& font, bool album, int style,
                             NumberingMode numbering, std::string_view formatName) {
    word_.nameFormat(formatName);
    word_.setFontName(font.name);
    setBold(false);
    setItalic(false);
    setStrikeThrough(false);
    setUnderline(false);
    if (style >= 0 && style <= 15) {
        if (style & kStyleBold) setBold(true);
        if (style & kStyleItalic) setItalic(true);
        if (style & kStyleStrikeOut) setStrikeThrough(true);
        if (style & kStyleUnderline) setUnderline(true);
    }
    word_.setFontColor(typedColour(font.colour));
    word_.setFontSize(font.size);
    word_.setParagraphAlignment(album ? kAlignCentre : kAlignJustify);
    if (!album && numbering != NumberingMode::None) {
        // The number stands out by the opposite boldness of the level font.
        word_.nameFormat(kNumberFormatName);
        word_.setFontBold(!word_.fontBold());
        word_.typeText(std::to_string(trackNumber) + ". ");
        word_.setFontBold(!word_.fontBold());
        word_.nameFormat(formatName);
    }
    word_.typeText(text);
}

}  // namespace sorvanto
