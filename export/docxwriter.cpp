// SPDX-License-Identifier: GPL-3.0-or-later
// The document writer of this program.
#include "export/docxwriter.h"

#include "export/docxdocument.h"
#include "export/docxpackage.h"
#include "export/runstyles.h"
#include "platform/messagelanguage.h"

namespace sorvanto {

namespace {

// The range of font sizes a word processor accepts, in points.
constexpr int kMinFontSize = 1;
// At this limit setFontSize hands on 3276, since the document takes half-points.
constexpr int kMaxFontSize = 1638;

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the classes
// its unique_ptr members own, and deleting them needs the full types.
DocxWriter::DocxWriter() = default;
DocxWriter::~DocxWriter() = default;

// Nothing sets quit_ back to false, so a writer that has quit refuses for good.
void DocxWriter::checkRunning() const {
    if (quit_)
        throw AutomationError(
            localText("Редактор документов закрыт", "the document writer has quit"));
}

DocxDocument& DocxWriter::document() {
    checkRunning();
    // Tested after checkRunning, so a writer that has quit reports that rather than a missing
    // document.
    if (!document_)
        throw AutomationError(localText("Нет открытого документа", "no document is open"));
    return *document_;
}

void DocxWriter::setVisible(bool) {
    checkRunning();
}

std::string DocxWriter::version() {
    checkRunning();
    return "1.0";
}

void DocxWriter::documentsAdd(const std::string& templatePath) {
    checkRunning();
    // The new parts are built in locals, so a template that throws here leaves the document
    // already open untouched.
    auto package = std::make_unique<DocxPackage>(templatePath);
    auto document = std::make_unique<DocxDocument>(package->mainPartXml());
    // Equal formatting goes into the style sheet once, where there is one.
    auto styles =
        std::make_unique<RunStyles>(package->stylesPartXml(), wordml::Names::of(document->tree()));
    // The document keeps only a raw pointer to the styles. If they are unusable it gets none,
    // styles_ ends up null, and nameFormat then does nothing.
    if (styles->usable())
        document->useRunStyles(styles.get());
    else
        styles.reset();
    // The old document goes before the styles it points to. Moving the new styles into the member
    // keeps their address, so the pointer given above stays valid.
    document_.reset();
    styles_ = std::move(styles);
    package_ = std::move(package);
    document_ = std::move(document);
}

void DocxWriter::selectionGoTo(std::string_view bookmarkName) {
    document().goToBookmark(bookmarkName);
}

void DocxWriter::typeText(std::string_view utf8) {
    document().typeText(utf8);
}

void DocxWriter::setFontName(std::string_view name) {
    document().format().setFontName(name);
}

void DocxWriter::setFontBold(bool on) {
    document().format().setBold(on);
}

bool DocxWriter::fontBold() {
    return document().format().bold();
}

void DocxWriter::setFontItalic(bool on) {
    document().format().setItalic(on);
}

void DocxWriter::setFontStrikeThrough(bool on) {
    document().format().setStrikeThrough(on);
}

void DocxWriter::setFontUnderline(bool on) {
    document().format().setUnderline(on);
}

void DocxWriter::setFontColor(std::uint32_t bgr) {
    document().format().setColour(bgr);
}

void DocxWriter::setFontSize(int points) {
    DocxDocument& doc = document();
    if (points < kMinFontSize || points > kMaxFontSize) {
        throw AutomationError(localText("Значение вне допустимого диапазона: размер шрифта ",
                                        "value out of range: font size ") +
                              std::to_string(points));
    }
    // Half-points keep the size whole: 8 points become 16.
    doc.format().setHalfPoints(points * 2);
}

void DocxWriter::nameFormat(std::string_view name) {
    // Unlike the other setters this does not throw without a document or after quit; the name is
    // just dropped.
    if (styles_) styles_->setName(name);
}

void DocxWriter::setParagraphAlignment(int alignment) {
    document().setAlignment(alignment);
}

void DocxWriter::saveAs(const std::string& path) {
    DocxDocument& doc = document();
    // Must outlive the save call, because the pieces point into it.
    std::string tree;
    const std::vector<std::string_view> pieces = doc.xmlPieces(tree);
    // An empty string leaves the template's own style sheet in place.
    package_->save(path, pieces, styles_ ? styles_->xml() : std::string());
}

void DocxWriter::documentsClose() {
    checkRunning();
    document_.reset();
    styles_.reset();
    package_.reset();
}

void DocxWriter::quit() {
    checkRunning();
    documentsClose();
    // Set last, because documentsClose checks the flag itself and would throw.
    quit_ = true;
}

WordBackend docxBackend() {
    return {[] { return std::make_unique<DocxWriter>(); }, 0, true};
}

}  // namespace sorvanto
