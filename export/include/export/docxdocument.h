// SPDX-License-Identifier: GPL-3.0-or-later
// The main part of a word-processing document with an insertion point that
// text is typed at, as a user types into a word processor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "export/runformat.h"
#include "export/wordml.h"

namespace sorvanto {

class RunStyles;

class DocxDocument {
public:
    // Parses the main document part; throws an AutomationError when it is not
    // well-formed XML or has no document body. The insertion point starts at
    // the beginning of the first paragraph.
    explicit DocxDocument(std::string_view xml);

    // Puts the insertion point at the start of the bookmark (name compared
    // without regard to ASCII case); text already inside it stays. Throws an
    // AutomationError when the document has no such bookmark.
    void goToBookmark(std::string_view name);

    // Types text with the current formatting. "\r\n" (or a lone CR or LF)
    // ends the paragraph; the next one keeps its paragraph properties. A TAB
    // becomes a tab; other control characters are dropped. Text that is not
    // UTF-8 is read as Windows-1251.
    void typeText(std::string_view text);

    RunFormat& format() { return format_; }
    // Sets the alignment of the paragraph holding the insertion point; throws
    // an AutomationError for a value out of range.
    void setAlignment(int alignment);

    // The part as XML, everything typed included.
    std::string xml();
    // The same XML as pieces to be written one after another, so that a long
    // catalogue is not copied whole once more: they point into tree (which
    // this fills) and into the document, and hold until either changes.
    std::vector<std::string_view> xmlPieces(std::string& tree);

    // Formats typed runs through character styles of styles (which must
    // outlive the document) rather than each with properties of its own.
    void useRunStyles(RunStyles* styles) { styles_ = styles; }
    const pugi::xml_document& tree() const { return doc_; }

private:
    struct Cursor {
        pugi::xml_node parent;  // where typed runs go
        pugi::xml_node before;  // they go before this child; at the end when empty
    };

    void placeAtParagraphStart(pugi::xml_node paragraph);
    void placeAtBookmark(pugi::xml_node bookmark);
    void inheritFormat();
    pugi::xml_node insertAtCursor(const std::string& name);
    void append(std::string_view text);
    void flush();
    void newParagraph();
    pugi::xml_node splitInlineContainers();
    long long highestId() const;
    // Turns a paragraph that typing made and left into its XML text, in the
    // tree only as a mark: a long catalogue is held as text, not as nodes.
    void writeOut(pugi::xml_node paragraph);
    std::string paragraphStyle() const;
    bool insideTable() const;
    // Gives every id in copy (the element and all within) a number no other id has.
    void giveNewIds(pugi::xml_node copy);

    pugi::xml_document doc_;
    wordml::Names w_;
    pugi::xml_node body_;
    Cursor cursor_;
    pugi::xml_node paragraph_;
    RunFormat format_;
    // Typed text not yet written out: the run it goes to and its format version.
    pugi::xml_node pendingRun_;
    std::string pendingText_;
    unsigned pendingVersion_ = 0;
    // The next id no element of the document has.
    long long nextId_ = 1;
    RunStyles* styles_ = nullptr;
    // Whether paragraph_ was made by typing a paragraph break.
    bool paragraphMade_ = false;
    // Paragraphs written out: the text of each run of them, in pieces, by the
    // number of the processing instruction that marks their place.
    std::vector<std::vector<std::string>> writtenOut_;
    std::string markName_;
};

}  // namespace sorvanto
