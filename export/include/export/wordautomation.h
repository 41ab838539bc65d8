// SPDX-License-Identifier: GPL-3.0-or-later
// The word processor as the export drives it: one call per automation member
// the export uses. Word through OLE, a document writer of our own and a
// recorder for tests all stand behind this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvanto {

// A failing call; what() is the word processor's own text, shown to the user as it stands.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Paragraph alignments as the automation interface numbers them.
inline constexpr int kAlignCentre = 1;
inline constexpr int kAlignJustify = 3;

// The application object. Selection calls act on the insertion point of the
// active document; font calls set the properties of the text typed next.
class WordApplication {
public:
    virtual ~WordApplication() = default;

    virtual void setVisible(bool visible) = 0;
    // Text whose leading decimal digits give the major version.
    virtual std::string version() = 0;
    // Documents.Add: a new document from the template, holding the selection.
    virtual void documentsAdd(const std::string& templatePath) = 0;
    // Selection.GoTo with What = -1 (a bookmark), Which and Count empty.
    virtual void selectionGoTo(std::string_view bookmarkName) = 0;
    // Selection.TypeText; "\r\n" starts a new paragraph.
    virtual void typeText(std::string_view utf8) = 0;
    virtual void setFontName(std::string_view name) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual bool fontBold() = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual void setFontStrikeThrough(bool on) = 0;
    virtual void setFontUnderline(bool on) = 0;
    // 0x00BBGGRR, red in the lowest byte; 0 is black.
    virtual void setFontColor(std::uint32_t bgr) = 0;
    virtual void setFontSize(int points) = 0;
    // What the formatting set from now on stands for ("Catalogue Track"): a
    // writer that gathers equal formatting into styles names them so. Word
    // has no such member; a writer that makes no styles ignores it.
    virtual void nameFormat(std::string_view) {}
    // Alignment of the paragraph that holds the selection (kAlignCentre, kAlignJustify, ...).
    virtual void setParagraphAlignment(int alignment) = 0;
    // ActiveDocument.SaveAs.
    virtual void saveAs(const std::string& path) = 0;
    virtual void documentsClose() = 0;
    virtual void quit() = 0;
};

// "Create Word.Application": a new application object; throws (an
// AutomationError or anything else) when the word processor is unavailable.
using WordFactory = std::function<std::unique_ptr<WordApplication>()>;

// A kind of word processor and how a run treats it.
struct WordBackend {
    WordFactory create;
    // Lowest accepted major version; 0 takes any version text (a writer in
    // this program has nothing to test).
    int lowestMajorVersion = 9;
    // A writer that shows nothing on screen: a run that leaves a document
    // ends by saving it and handing it to the desktop's default program.
    bool savesAtEnd = false;
};

}  // namespace sorvanto
