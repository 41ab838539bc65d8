// SPDX-License-Identifier: GPL-3.0-or-later
// The character styles an export adds to a document's style sheet.
#include "export/runstyles.h"

#include <algorithm>
#include <array>

#include "xmlstringwriter.h"

namespace sorvanto {

namespace {

// The properties that a style reverses rather than sets where a style below
// it in the hierarchy sets them too.
constexpr std::array<std::string_view, 13> kToggles{
    "b",       "bCs",     "i",      "iCs",    "caps",    "smallCaps", "strike",
    "dstrike", "outline", "shadow", "emboss", "imprint", "vanish"};

bool isToggle(std::string_view local) {
    return std::find(kToggles.begin(), kToggles.end(), local) != kToggles.end();
}

// Raw output has no indentation or line breaks of its own, so equal properties in equal order give
// equal text. styleRun relies on that when it uses the result as part of a key.
std::string printed(pugi::xml_node node) {
    std::string out;
    StringWriter writer(out);
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return out;
}

// Without the second flag, an element holding nothing but blanks would lose them on parsing.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

}  // namespace

// usable_ is set only on the last line. An empty or unparsable sheet, another prefix or another
// root element leaves before that. source_ keeps the text as it came, because xml() builds its
// result from it and not from sheet_.
RunStyles::RunStyles(std::string_view stylesXml, wordml::Names names)
    : w_(std::move(names)), source_(stylesXml) {
    if (source_.empty() ||
        !sheet_.load_buffer(source_.data(), source_.size(), kParseOptions, pugi::encoding_auto))
        return;
    const pugi::xml_node root = sheet_.document_element();
    // The runs' properties are copied into the sheet as they are named in
    // the document: both must give the main namespace the same prefix.
    if (wordml::Names::of(sheet_).q("x") != w_.q("x") || !w_.is(root, "styles")) return;
    const std::string type = w_.q("type"), styleId = w_.q("styleId"), def = w_.q("default");
    // Only the presence of a toggle counts, not its value: one written with val="0" is recorded
    // too. Such a toggle later stays on the run itself.
    for (pugi::xml_node c : root.child(w_.q("docDefaults").c_str())
                                .child(w_.q("rPrDefault").c_str())
                                .child(w_.rPr.c_str())
                                .children())
        if (isToggle(w_.local(c))) defaultToggles_.insert(std::string(w_.local(c)));
    for (pugi::xml_node style : root.children()) {
        if (!w_.is(style, "style")) continue;
        StyleInfo info;
        info.type = style.attribute(type.c_str()).value();
        info.basedOn = style.child(w_.q("basedOn").c_str()).attribute(w_.val.c_str()).value();
        for (pugi::xml_node c : style.child(w_.rPr.c_str()).children())
            if (isToggle(w_.local(c))) info.toggles.insert(std::string(w_.local(c)));
        // A style without an id is filed under the empty string, which addToggles never looks up.
        // Of two styles with the same id, the later one replaces the earlier.
        const std::string id = style.attribute(styleId.c_str()).value();
        const std::string_view isDefault = style.attribute(def.c_str()).value();
        if (info.type == "paragraph" && (isDefault == "1" || isDefault == "true"))
            defaultParagraphStyle_ = id;
        // Names are gathered from styles of every type, so a name made in styleRun differs from
        // all of them.
        names_.insert(style.child(w_.name.c_str()).attribute(w_.val.c_str()).value());
        styles_[id] = std::move(info);
    }
    usable_ = true;
}

// Adds to out without clearing it, so styleRun can gather the defaults, the paragraph style and
// the character style in one set. An id the sheet doesn't define ends the chain, and what was
// found up to there stays.
void RunStyles::addToggles(const std::string& id, std::set<std::string>& out) const {
    // A chain of basedOn that loops ends where it comes back.
    std::set<std::string> seen;
    for (std::string at = id; !at.empty() && seen.insert(at).second;) {
        const auto it = styles_.find(at);
        if (it == styles_.end()) return;
        out.insert(it->second.toggles.begin(), it->second.toggles.end());
        at = it->second.basedOn;
    }
}

// Keeps only ASCII letters and digits: "My Text 2" gives "MyText2", and if that is taken,
// "MyText22". A name with none of these falls back to a fixed base. The id is entered in styles_
// at once, so the next call can't hand it out again.
std::string RunStyles::newId(const std::string& name) {
    std::string base;
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) base += c;
    if (base.empty()) base = "CatalogueText";
    std::string id = base;
    for (int n = 2; styles_.count(id) != 0; ++n) id = base + std::to_string(n);
    styles_[id] = StyleInfo{"character", {}, {}};
    return id;
}

// Splits format in two: what a character style can carry goes into a new or reused style, the rest
// straight onto the run. A toggle that the defaults, the paragraph style or the base style also
// set would be reversed by a further style, so it stays on the run. In a table every toggle stays
// there, since no table style is looked up here.
void RunStyles::styleRun(pugi::xml_node format, std::string_view paragraphStyle, bool inTable,
                         pugi::xml_node runProperties) {
    const std::string based =
        format.child(w_.q("rStyle").c_str()).attribute(w_.val.c_str()).value();
    std::set<std::string> onRun = defaultToggles_;
    addToggles(paragraphStyle.empty() ? defaultParagraphStyle_ : std::string(paragraphStyle),
               onRun);
    addToggles(based, onRun);

    pugi::xml_document scratch;
    pugi::xml_node style = scratch.append_child(w_.q("style").c_str());
    pugi::xml_node props = style.append_child(w_.rPr.c_str());
    for (pugi::xml_node c : format.children()) {
        const std::string local(w_.local(c));
        if (local == "rStyle" || (isToggle(local) && (inTable || onRun.count(local)))) continue;
        props.append_copy(c);
    }
    // rStyle was left out of props but is copied here with the rest, so the run still refers to
    // its base style.
    if (!props.first_child()) {
        // Nothing a style would hold: the run keeps its formatting itself.
        for (pugi::xml_node c : format.children()) runProperties.append_copy(c);
        return;
    }
    // Runs with the same name, base and properties share one style. The base belongs in the key
    // because the same properties on another base give another look.
    const std::string key = name_ + '\n' + based + '\n' + printed(props);
    auto made = made_.find(key);
    if (made == made_.end()) {
        std::string name = name_;
        // If "Text" is taken, "Text 2" is tried, then "Text 3".
        for (int n = 2; names_.count(name) != 0; ++n) name = name_ + " " + std::to_string(n);
        names_.insert(name);
        const std::string id = newId(name);
        style.append_attribute(w_.q("type").c_str()).set_value("character");
        style.append_attribute(w_.q("customStyle").c_str()).set_value("1");
        style.append_attribute(w_.q("styleId").c_str()).set_value(id.c_str());
        // In schema order: the name, what it is based on, its place among
        // the quick styles, then the properties.
        style.insert_child_before(w_.name.c_str(), props)
            .append_attribute(w_.val.c_str())
            .set_value(name.c_str());
        // Each insertion lands directly before the properties, so the order of these calls is the
        // order of the elements in the style.
        if (!based.empty())
            style.insert_child_before(w_.q("basedOn").c_str(), props)
                .append_attribute(w_.val.c_str())
                .set_value(based.c_str());
        style.insert_child_before(w_.q("qFormat").c_str(), props);
        // Printed now because scratch ends with this call. sheet_ itself is not changed; xml()
        // adds the collected texts.
        added_.push_back(printed(style));
        made = made_.emplace(key, id).first;
    }
    // The schema wants rStyle ahead of the other run properties, so it is appended before the
    // toggles.
    runProperties.append_child(w_.q("rStyle").c_str())
        .append_attribute(w_.val.c_str())
        .set_value(made->second.c_str());
    // The counterpart of the test that filled props: apart from rStyle, each child goes to exactly
    // one place. With b and sz in format and b in the paragraph style, sz goes into the style and
    // b onto the run.
    for (pugi::xml_node c : format.children()) {
        const std::string local(w_.local(c));
        if (isToggle(local) && (inTable || onRun.count(local))) runProperties.append_copy(c);
    }
}

// An empty result means that no style was added and the sheet can stay as it is.
std::string RunStyles::xml() const {
    if (added_.empty()) return {};
    std::string styles;
    for (const std::string& s : added_) styles += s;
    // Spliced into the sheet's own text, which stays byte for byte as it was.
    const std::string close = std::string("</") + sheet_.document_element().name() + ">";
    // The last match is taken, because the root's end tag follows all the styles.
    const std::size_t at = source_.rfind(close);
    if (at != std::string::npos) {
        std::string out = source_;
        out.insert(at, styles);
        return out;
    }
    // A sheet written as one empty element.
    pugi::xml_document doc;
    // A UTF-16 sheet comes this way too, as its bytes don't contain the plain end tag. It is
    // parsed again and written as UTF-8.
    doc.load_buffer(source_.data(), source_.size(), kParseOptions, pugi::encoding_auto);
    doc.document_element().append_buffer(styles.data(), styles.size(), kParseOptions,
                                         pugi::encoding_utf8);
    // Parsing drops the sheet's own declaration, so one is written by hand, and the save below is
    // told not to add another.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    StringWriter writer(out);
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out;
}

}  // namespace sorvanto
