// SPDX-License-Identifier: GPL-3.0-or-later
// Types the catalogue into a document: album lines as centred headings, the
// tracks of an album as one justified paragraph, numbered and separated.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/cataloguelist.h"
#include "export/exportoptions.h"
#include "export/wordautomation.h"

namespace sorvanto {

// How a run reaches the window: the current choices, the pause once per line
// in which pending window messages run, and whether the user closed the word
// processor meanwhile. Empty functions mean the defaults, no pause, never closed.
struct ExportWriterHooks {
    std::function<ExportOptions()> options;
    std::function<void()> pump;
    std::function<bool()> documentClosed;
};

// The text a line contributes: an album line trimmed; a track line's name
// before the marker, trimmed; a track with an empty name gets its file name
// without the extension; any other line is trimmed whole.
std::string exportLineText(std::string_view line);

class ExportWriter {
public:
    ExportWriter(WordApplication& word, const CatalogueList& list, ExportWriterHooks hooks = {});

    void goToBookmark(std::string_view name);

    // Writes the whole list at the selection. The count of lines is taken
    // once; a line is read only after the pause before it, so edits made in
    // a pause reach the document, and a run whose next position no longer
    // exists (lines deleted in a pause) ends there as if the list ended.
    // An empty line counts as a track line with no text: nothing is typed.
    void writeCatalogue();

    // Formats and types one line; the numbering mode is read from the options.
    void writeLine(std::string_view text, const ExportFont& font, bool album, int style);

    void setBold(bool on);
    void setItalic(bool on);
    void setStrikeThrough(bool on);
    void setUnderline(bool on);

    // The number the next numbered track gets; every run starts at 1.
    int trackNumber = 1;
    // The separator of the current run, taken once at its start.
    std::string exportSeparator;

private:
    ExportOptions options() const;
    // Writes position i; false when the run ends there.
    bool writePosition(std::size_t i);
    void writeLine(std::string_view text, const ExportFont& font, bool album, int style,
                   NumberingMode numbering, std::string_view formatName);
    // Whether a line stands at i and is not an album line.
    bool trackAt(std::size_t i) const;

    WordApplication& word_;
    const CatalogueList& list_;
    ExportWriterHooks hooks_;
    // Whether the paragraph at the insertion point holds tracks typed in this run.
    bool tracksOpen_ = false;
};

}  // namespace sorvanto
