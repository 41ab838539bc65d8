// SPDX-License-Identifier: GPL-3.0-or-later
// The main part of a word-processing document with an insertion point.
#include "export/docxdocument.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "catalogue/textutil.h"
#include "export/runstyles.h"
#include "export/wordautomation.h"
#include "platform/messagelanguage.h"
#include "xmlstringwriter.h"

namespace sorvanto {

namespace {

// Whitespace-only text is kept only where it is an element's whole content:
// a w:t holding one blank must survive, indentation between elements need not.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_pi | pugi::parse_comments;

// Elements that mark a place between paragraphs without content of their own.
constexpr std::array<std::string_view, 7> kRangeMarkers{
    "bookmarkStart", "bookmarkEnd", "commentRangeStart", "commentRangeEnd",
    "permStart",     "permEnd",     "proofErr"};

wordml::Names load(pugi::xml_document& doc, std::string_view xml) {
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_auto);
    if (!result) {
        const std::string offset = std::to_string(result.offset);
        throw AutomationError(localText(
            std::string("Документ повреждён: ") + result.description() + " (байт " + offset + ")",
            std::string("the document is damaged: ") + result.description() + " (byte " + offset +
                ")"));
    }
    return wordml::Names::of(doc);
}

// The next node after n in document order, within root; iterative, so that a
// deeply nested document cannot exhaust the stack.
pugi::xml_node nextInOrder(pugi::xml_node n, pugi::xml_node root) {
    if (n.first_child()) return n.first_child();
    while (n && n != root) {
        if (n.next_sibling()) return n.next_sibling();
        n = n.parent();
    }
    return {};
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] + 32) : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

void moveSiblingsFrom(pugi::xml_node first, pugi::xml_node into) {
    for (pugi::xml_node n = first; n;) {
        const pugi::xml_node next = n.next_sibling();
        into.append_move(n);
        n = next;
    }
}

}  // namespace

// Paragraphs written out are kept in pieces of about this size, so that the
// text of a long catalogue needs no single block of memory as large as itself.
constexpr std::size_t kPieceSize = 1u << 20;

DocxDocument::DocxDocument(std::string_view xml) : w_(load(doc_, xml)), format_(w_) {
    // The mark of written-out paragraphs is a name the template does not hold
    // anywhere, in a comment say, where it would be taken for a mark.
    markName_ = "sorvanto-typed";
    while (xml.find(markName_) != std::string_view::npos) markName_ += 'x';
    const pugi::xml_node root = doc_.document_element();
    body_ = w_.is(root, "document") ? root.child(w_.body.c_str()) : pugi::xml_node{};
    if (!body_)
        throw AutomationError(localText("В документе нет основного текста (w:body)",
                                        "the document has no body (w:body)"));
    pugi::xml_node first = body_.first_child();
    while (first && !w_.is(first, "p")) first = nextInOrder(first, body_);
    if (!first) {
        const pugi::xml_node last = body_.last_child();
        first = w_.is(last, "sectPr") ? body_.insert_child_before(w_.p.c_str(), last)
                                      : body_.append_child(w_.p.c_str());
    }
    placeAtParagraphStart(first);
    inheritFormat();
    nextId_ = highestId() + 1;
}

long long DocxDocument::highestId() const {
    // New ids count up from the highest; an id past half the range cannot be
    // reached by counting up, so it is left out rather than counted past the
    // end of the range.
    constexpr long long kHighestCounted = std::numeric_limits<long long>::max() / 2;
    const auto counted = [](long long value) { return value <= kHighestCounted ? value : 0; };
    long long highest = 0;
    const std::string id = w_.q("id");
    for (pugi::xml_node n = doc_.first_child(); n; n = nextInOrder(n, doc_)) {
        if (n.type() != pugi::node_element) continue;
        highest = std::max(highest, counted(n.attribute(id.c_str()).as_llong()));
        if (w_.is(n, "id"))
            highest = std::max(highest, counted(n.attribute(w_.val.c_str()).as_llong()));
    }
    return highest;
}

void DocxDocument::giveNewIds(pugi::xml_node copy) {
    // A copied revision, content control or the like would repeat the id of
    // its original, which a word processor takes for a damaged document.
    const std::string id = w_.q("id");
    for (pugi::xml_node n = copy; n; n = nextInOrder(n, copy)) {
        if (n.type() != pugi::node_element) continue;
        if (pugi::xml_attribute a = n.attribute(id.c_str())) a.set_value(nextId_++);
        if (w_.is(n, "id") && w_.is(n.parent(), "sdtPr")) {
            pugi::xml_attribute value = n.attribute(w_.val.c_str());
            if (!value) value = n.append_attribute(w_.val.c_str());
            value.set_value(nextId_++);
        }
    }
}

void DocxDocument::placeAtParagraphStart(pugi::xml_node paragraph) {
    paragraph_ = paragraph;
    paragraphMade_ = false;
    pugi::xml_node first = paragraph.first_child();
    if (w_.is(first, "pPr")) first = first.next_sibling();
    cursor_ = {paragraph, first};
}

void DocxDocument::goToBookmark(std::string_view name) {
    flush();
    for (pugi::xml_node n = body_.first_child(); n; n = nextInOrder(n, body_)) {
        if (n.type() != pugi::node_element || w_.bookmarkStart != n.name()) continue;
        if (!equalIgnoringAsciiCase(n.attribute(w_.name.c_str()).value(), name)) continue;
        placeAtBookmark(n);
        // As in a word processor, text typed after a move takes the formatting found there.
        inheritFormat();
        return;
    }
    throw AutomationError(localText("Закладка «" + std::string(name) + "» не существует",
                                    "no bookmark \"" + std::string(name) + "\""));
}

void DocxDocument::placeAtBookmark(pugi::xml_node bookmark) {
    // Some writers put a bookmark inside a run: split the run around it.
    while (w_.is(bookmark.parent(), "r")) {
        const pugi::xml_node run = bookmark.parent();
        pugi::xml_node container = run.parent();
        pugi::xml_node tail = container.insert_child_after(w_.r.c_str(), run);
        if (const pugi::xml_node props = run.child(w_.rPr.c_str()))
            giveNewIds(tail.append_copy(props));
        moveSiblingsFrom(bookmark.next_sibling(), tail);
        container.insert_move_after(bookmark, run);
        const pugi::xml_node last = tail.last_child();
        if (!last || w_.is(last, "rPr")) container.remove_child(tail);
    }
    pugi::xml_node paragraph = bookmark.parent();
    while (paragraph && paragraph != body_ && !w_.is(paragraph, "p"))
        paragraph = paragraph.parent();
    if (w_.is(paragraph, "p")) {
        paragraph_ = paragraph;
        paragraphMade_ = false;
        cursor_ = {bookmark.parent(), bookmark.next_sibling()};
        return;
    }
    const pugi::xml_node container = bookmark.parent();
    if (w_.is(container, "tbl") || w_.is(container, "tr")) {
        // Between table rows or cells, where no paragraph may stand: the
        // next paragraph in the table, or one made after the table.
        for (pugi::xml_node n = nextInOrder(bookmark, body_); n; n = nextInOrder(n, body_)) {
            if (w_.is(n, "p")) return placeAtParagraphStart(n);
        }
        const pugi::xml_node table = w_.is(container, "tbl") ? container : container.parent();
        return placeAtParagraphStart(table.parent().insert_child_after(w_.p.c_str(), table));
    }
    // Between paragraphs: the start of the paragraph that follows, or a new one.
    pugi::xml_node next = bookmark.next_sibling();
    auto isMarker = [&](pugi::xml_node n) {
        for (std::string_view m : kRangeMarkers)
            if (w_.is(n, m)) return true;
        return false;
    };
    while (next && isMarker(next)) next = next.next_sibling();
    if (!w_.is(next, "p")) next = bookmark.parent().insert_child_after(w_.p.c_str(), bookmark);
    placeAtParagraphStart(next);
}

void DocxDocument::inheritFormat() {
    pugi::xml_node source;
    pugi::xml_node n =
        cursor_.before ? cursor_.before.previous_sibling() : cursor_.parent.last_child();
    for (; n; n = n.previous_sibling()) {
        if (w_.is(n, "r")) break;
    }
    if (n) {
        source = n.child(w_.rPr.c_str());
    } else if (cursor_.parent == paragraph_) {
        source = paragraph_.child(w_.pPr.c_str()).child(w_.rPr.c_str());
    }
    format_.reset(source);
}

pugi::xml_node DocxDocument::insertAtCursor(const std::string& name) {
    return cursor_.before ? cursor_.parent.insert_child_before(name.c_str(), cursor_.before)
                          : cursor_.parent.append_child(name.c_str());
}

void DocxDocument::typeText(std::string_view text) {
    const std::string utf8 = utf8OrCp1251(text);
    std::string piece;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\r' || c == '\n') {
            append(piece);
            piece.clear();
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            newParagraph();
            continue;
        }
        // XML cannot hold other control characters, nor U+FFFE and U+FFFF.
        if (c < 0x20 && c != '\t') continue;
        if (c == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE) {
            i += 2;
            continue;
        }
        piece += utf8[i];
    }
    append(piece);
}

void DocxDocument::append(std::string_view text) {
    if (text.empty()) return;
    if (pendingRun_ && pendingVersion_ == format_.version()) {
        pendingText_ += text;
        return;
    }
    flush();
    pendingRun_ = insertAtCursor(w_.r);
    if (format_.properties().first_child()) {
        if (styles_) {
            const pugi::xml_node props = pendingRun_.append_child(w_.rPr.c_str());
            styles_->styleRun(format_.properties(), paragraphStyle(), insideTable(), props);
            giveNewIds(props);
        } else {
            giveNewIds(pendingRun_.append_copy(format_.properties()));
        }
    }
    pendingVersion_ = format_.version();
    pendingText_.assign(text);
}

void DocxDocument::flush() {
    if (!pendingRun_) return;
    std::size_t start = 0;
    while (start <= pendingText_.size()) {
        std::size_t tab = pendingText_.find('\t', start);
        if (tab == std::string::npos) tab = pendingText_.size();
        if (tab > start) {
            pugi::xml_node t = pendingRun_.append_child(w_.t.c_str());
            t.append_attribute("xml:space").set_value("preserve");
            t.append_child(pugi::node_pcdata)
                .set_value(pendingText_.substr(start, tab - start).c_str());
        }
        if (tab < pendingText_.size()) pendingRun_.append_child(w_.tab.c_str());
        start = tab + 1;
    }
    pendingRun_ = {};
    pendingText_.clear();
}

void DocxDocument::newParagraph() {
    flush();
    const pugi::xml_node from = splitInlineContainers();
    pugi::xml_node next = paragraph_.parent().insert_child_after(w_.p.c_str(), paragraph_);
    if (pugi::xml_node props = paragraph_.child(w_.pPr.c_str())) {
        giveNewIds(next.append_copy(props));
        // A section ends with its last paragraph: the break goes to the new one.
        if (pugi::xml_node section = props.child(w_.q("sectPr").c_str()))
            props.remove_child(section);
    }
    moveSiblingsFrom(from, next);
    const pugi::xml_node left = paragraph_;
    const bool leftWasMade = paragraphMade_;
    placeAtParagraphStart(next);
    paragraphMade_ = true;
    if (leftWasMade) writeOut(left);
}

std::string DocxDocument::paragraphStyle() const {
    return paragraph_.child(w_.pPr.c_str())
        .child(w_.q("pStyle").c_str())
        .attribute(w_.val.c_str())
        .value();
}

bool DocxDocument::insideTable() const {
    for (pugi::xml_node n = paragraph_.parent(); n; n = n.parent())
        if (w_.is(n, "tbl")) return true;
    return false;
}

void DocxDocument::writeOut(pugi::xml_node paragraph) {
    // A paragraph holding the start of a bookmark stays a node: the typing
    // may come back to it.
    for (pugi::xml_node n = paragraph; n; n = nextInOrder(n, paragraph))
        if (n.type() == pugi::node_element && w_.bookmarkStart == n.name()) return;
    pugi::xml_node mark = paragraph.previous_sibling();
    if (mark.type() != pugi::node_pi || markName_ != mark.name()) {
        mark = paragraph.parent().insert_child_before(pugi::node_pi, paragraph);
        mark.set_name(markName_.c_str());
        mark.set_value(std::to_string(writtenOut_.size()).c_str());
        writtenOut_.emplace_back();
    }
    std::vector<std::string>& pieces = writtenOut_[std::stoul(mark.value())];
    if (pieces.empty() || pieces.back().size() >= kPieceSize) {
        if (!pieces.empty()) pieces.back().shrink_to_fit();
        pieces.emplace_back();
    }
    StringWriter writer(pieces.back());
    paragraph.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    paragraph.parent().remove_child(paragraph);
}

pugi::xml_node DocxDocument::splitInlineContainers() {
    // The insertion point may sit inside a hyperlink, a content control or
    // the like: each of them is split in two, the second half going along
    // with the new paragraph.
    pugi::xml_node container = cursor_.parent;
    pugi::xml_node before = cursor_.before;
    while (container && container != paragraph_) {
        pugi::xml_node outer = container.parent();
        pugi::xml_node clone = outer.insert_child_after(container.name(), container);
        for (pugi::xml_attribute a : container.attributes()) clone.append_copy(a);
        for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling()) {
            if (w_.local(c).ends_with("Pr")) clone.append_copy(c);
        }
        giveNewIds(clone);
        const bool moving = static_cast<bool>(before);
        moveSiblingsFrom(before, clone);
        before = clone;
        if (!moving) {
            before = clone.next_sibling();
            outer.remove_child(clone);
        }
        container = outer;
    }
    return before;
}

void DocxDocument::setAlignment(int alignment) {
    const std::string value = wordml::alignmentValue(alignment);
    if (value.empty()) {
        throw AutomationError(localText("Значение вне допустимого диапазона: выравнивание ",
                                        "value out of range: alignment ") +
                              std::to_string(alignment));
    }
    pugi::xml_node props = paragraph_.child(w_.pPr.c_str());
    if (!props) props = paragraph_.prepend_child(w_.pPr.c_str());
    wordml::setAttribute(wordml::propertyChild(props, w_, "jc", wordml::paragraphPropertyOrder()),
                         w_.val.c_str(), value);
}

std::vector<std::string_view> DocxDocument::xmlPieces(std::string& tree) {
    flush();
    tree.clear();
    StringWriter writer(tree);
    doc_.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    static constexpr std::string_view kDeclaration =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    std::vector<std::string_view> pieces{kDeclaration};
    auto add = [&pieces](std::string_view piece) {
        if (!piece.empty()) pieces.push_back(piece);
    };
    // The marks of written-out paragraphs give way to their text.
    const std::string_view all(tree);
    const std::string mark = "<?" + markName_ + " ";
    std::size_t from = 0;
    for (std::size_t at = all.find(mark); at != std::string_view::npos; at = all.find(mark, from)) {
        add(all.substr(from, at - from));
        const std::size_t number = at + mark.size();
        const std::size_t end = all.find("?>", number);
        for (const std::string& piece :
             writtenOut_.at(std::stoul(std::string(all.substr(number, end - number)))))
            add(piece);
        from = end + 2;
    }
    add(all.substr(from));
    return pieces;
}

std::string DocxDocument::xml() {
    std::string tree;
    const std::vector<std::string_view> pieces = xmlPieces(tree);
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string out;
    out.reserve(size);
    for (std::string_view piece : pieces) out += piece;
    return out;
}

}  // namespace sorvanto
