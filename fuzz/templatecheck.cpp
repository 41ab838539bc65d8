// SPDX-License-Identifier: GPL-3.0-or-later
// One export run over a template file, as the DOCX targets drive it.
#include "templatecheck.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

#include "catalogue/catalogueline.h"
#include "catalogue/cataloguelist.h"
#include "export/docxpackage.h"
#include "export/docxwriter.h"
#include "export/exportwriter.h"
#include "export/wordml.h"
#include "fuzzsupport.h"

namespace sorvanto::fuzz {

namespace {

const CatalogueList& workedExample() {
    static const CatalogueList list = [] {
        CatalogueList l;
        const std::string mark(trackMark);
        for (const char* line : {"\tRock", "\tAlbum A"}) l.append(line);
        l.append("Song 1" + mark + "/music/Rock/Album A/Song 1.mp3");
        l.append("Song 2" + mark + "/music/Rock/Album A/Song 2.mp3");
        l.append("\tAlbum B");
        l.append("Song 3" + mark + "/music/Rock/Album B/Song 3.mp3");
        return l;
    }();
    return list;
}

// The runs the worked example types (numbered per album, ", " between
// tracks): each is one w:t of its own in the saved document.
constexpr std::string_view kTypedRuns[] = {"Rock",   "Album A", "1. ", "Song 1, ", "2. ",
                                           "Song 2", "Album B", "1. ", "Song 3"};

// The next node after n in document order.
pugi::xml_node nextInOrder(pugi::xml_node n) {
    if (n.first_child()) return n.first_child();
    for (; n; n = n.parent()) {
        if (n.next_sibling()) return n.next_sibling();
    }
    return {};
}

// The texts of all w:t elements of the document. Where they stand is not
// asked: a template may put its bookmarks where no text can show (inside run
// properties, between table rows outside any table), and a word processor
// would refuse it anyway; what counts is that nothing typed is lost.
std::multiset<std::string> runTexts(std::string_view xml) {
    pugi::xml_document doc;
    require(static_cast<bool>(doc.load_buffer(xml.data(), xml.size())),
            "the saved main part is not well-formed");
    const wordml::Names w = wordml::Names::of(doc);
    std::multiset<std::string> texts;
    for (pugi::xml_node n = doc.first_child(); n; n = nextInOrder(n)) {
        if (w.is(n, "t")) texts.insert(n.text().get());
    }
    return texts;
}

// How often each id a word processor needs unique occurs: those of
// annotations (an end marker repeats its start's id, so it is not counted)
// and of content controls.
std::map<std::string, int> idCounts(std::string_view xml) {
    pugi::xml_document doc;
    std::map<std::string, int> counts;
    if (!doc.load_buffer(xml.data(), xml.size())) return counts;
    const wordml::Names w = wordml::Names::of(doc);
    const std::string id = w.q("id");
    for (pugi::xml_node n = doc.first_child(); n; n = nextInOrder(n)) {
        if (n.type() != pugi::node_element) continue;
        if (const pugi::xml_attribute a = n.attribute(id.c_str());
            a && !std::string_view(n.name()).ends_with("End"))
            ++counts[a.value()];
        if (w.is(n, "id") && w.is(n.parent(), "sdtPr"))
            ++counts[std::string("sdt ") + n.attribute(w.val.c_str()).value()];
    }
    return counts;
}

// Types as an export run does; false when the template has no "cd1".
bool typeWorkedExample(WordApplication& word) {
    ExportWriter writer(word, workedExample());
    try {
        writer.goToBookmark("cd1");
    } catch (const AutomationError&) {
        return false;
    }
    writer.writeCatalogue();
    try {
        writer.goToBookmark("cd2");
        word.typeText("\r\n");
        word.typeText("Tеперь можно редактировать");
    } catch (const AutomationError&) {
    }
    return true;
}

}  // namespace

void checkTemplate(const std::string& path) {
    static const std::string output = scratchFolder() + "/temp.docx";
    DocxWriter writer;
    try {
        writer.documentsAdd(path);
    } catch (const AutomationError&) {
        return;  // refused, with a message for the user
    }
    const bool typed = typeWorkedExample(writer);
    try {
        writer.saveAs(output);
    } catch (const AutomationError&) {
        return;
    }
    const DocxPackage saved(output);
    DocxWriter reopened;
    reopened.documentsAdd(output);
    if (!typed) return;
    // Splitting paragraphs copies revisions, content controls and the like:
    // a copy has an id of its own, so no id is repeated more than the
    // template repeats it.
    const std::map<std::string, int> before = idCounts(DocxPackage(path).mainPartXml());
    for (const auto& [id, count] : idCounts(saved.mainPartXml())) {
        const auto old = before.find(id);
        require(count <= std::max(old == before.end() ? 0 : old->second, 1),
                "an id was repeated when the document was split");
    }
    const std::multiset<std::string> texts = runTexts(saved.mainPartXml());
    for (std::string_view run : kTypedRuns) {
        const auto typed = std::count(std::begin(kTypedRuns), std::end(kTypedRuns), run);
        require(static_cast<std::ptrdiff_t>(texts.count(std::string(run))) >= typed,
                "typed text is missing from the saved document");
    }
}

}  // namespace sorvanto::fuzz
