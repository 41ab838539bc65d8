// SPDX-License-Identifier: GPL-3.0-or-later
// WordprocessingML names and property order.
#include "export/wordml.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sorvanto::wordml {

namespace {

// Finds the prefix a document gives the WordprocessingML namespace, builds and recognises element
// names with it, and keeps property elements in schema order. Names::of accepts both the
// transitional and the strict namespace; q() adds the prefix and local() takes it off again.
// propertyChild combines these names with the order tables below to find or create a property in
// its right place. The remaining functions read and write property values, and the attribute
// setters report whether anything changed.
constexpr std::string_view kMainNamespace =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kStrictNamespace = "http://purl.oclc.org/ooxml/wordprocessingml/main";

// clang-format off
constexpr std::array<std::string_view, 36> kParagraphOrder{
    "pStyle",        "keepNext",       "keepLines",       "pageBreakBefore",   "framePr",
    "widowControl",  "numPr",          "suppressLineNumbers", "pBdr",           "shd",
    "tabs",          "suppressAutoHyphens", "kinsoku",    "wordWrap",          "overflowPunct",
    "topLinePunct",  "autoSpaceDE",    "autoSpaceDN",     "bidi",              "adjustRightInd",
    "snapToGrid",    "spacing",        "ind",             "contextualSpacing", "mirrorIndents",
    "suppressOverlap", "jc",           "textDirection",   "textAlignment",     "textboxTightWrap",
    "outlineLvl",    "divId",          "cnfStyle",        "rPr",               "sectPr",
    "pPrChange"};

// The position in this list decides where propertyChild inserts an element. RunFormat::reset also
// uses it as the list of known run properties, so a name taken out of here would be dropped from
// the copied format.
constexpr std::array<std::string_view, 44> kRunOrder{
    "ins",       "del",        "moveFrom", "moveTo",     "rStyle",   "rFonts",  "b",
    "bCs",       "i",          "iCs",      "caps",       "smallCaps", "strike", "dstrike",
    "outline",   "shadow",     "emboss",   "imprint",    "noProof",  "snapToGrid", "vanish",
    "webHidden", "color",      "spacing",  "w",          "kern",     "position", "sz",
    "szCs",      "highlight",  "u",        "effect",     "bdr",      "shd",     "fitText",
    "vertAlign", "rtl",        "cs",       "em",         "lang",     "eastAsianLayout",
    "specVanish", "oMath",     "rPrChange"};
// clang-format on

std::size_t rank(std::span<const std::string_view> order, std::string_view localName) {
    // A name not in the list gets the list's size as its rank, and so sorts after every known one.
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), localName) -
                                    order.begin());
}

}  // namespace

// The colon is stored with the prefix: "w" makes q("b") give "w:b", and an empty prefix gives
// plain "b".
Names::Names(std::string prefix) : prefix_(prefix.empty() ? "" : prefix + ":") {}

// Only the root element's declarations are looked at, and the first match wins. xmlns:w gives the
// prefix "w", a default xmlns gives none. A document that declares neither namespace there, or has
// no root, is treated as using "w".
Names Names::of(const pugi::xml_document& doc) {
    for (pugi::xml_attribute a : doc.document_element().attributes()) {
        const std::string_view attr = a.name();
        const std::string_view value = a.value();
        if (value != kMainNamespace && value != kStrictNamespace) continue;
        if (attr == "xmlns") return Names("");
        if (attr.starts_with("xmlns:")) return Names(std::string(attr.substr(6)));
    }
    return Names("w");
}

std::string Names::q(std::string_view local) const {
    return prefix_ + std::string(local);
}

// The result is empty for whatever isn't an element of the main namespace. With the prefix "w:",
// "w14:glow" fails the first test; with no prefix every name passes that one, and the search for a
// colon rejects it. The view points into the node's own name and must not outlive it.
std::string_view Names::local(pugi::xml_node node) const {
    if (node.type() != pugi::node_element) return {};
    const std::string_view full = node.name();
    if (!full.starts_with(prefix_)) return {};
    const std::string_view rest = full.substr(prefix_.size());
    return rest.find(':') == std::string_view::npos ? rest : std::string_view{};
}

// local() gives an empty text for foreign nodes, so an empty localName would match all of them if
// it weren't ruled out.
bool Names::is(pugi::xml_node node, std::string_view localName) const {
    return !localName.empty() && local(node) == localName;
}

std::span<const std::string_view> paragraphPropertyOrder() {
    return kParagraphOrder;
}
std::span<const std::string_view> runPropertyOrder() {
    return kRunOrder;
}

// An existing child is returned wherever it stands. Otherwise, with b (rank 6) and sz (rank 27)
// present, a new color (rank 22) passes b and goes in before sz.
pugi::xml_node propertyChild(pugi::xml_node props, const Names& w, std::string_view localName,
                             std::span<const std::string_view> order) {
    const std::string qualified = w.q(localName);
    if (pugi::xml_node existing = props.child(qualified.c_str())) return existing;
    const std::size_t mine = rank(order, localName);
    // Insert before the first child that the schema puts after this one;
    // elements of other namespaces (extensions) come after all of ours.
    for (pugi::xml_node child = props.first_child(); child; child = child.next_sibling()) {
        // Comments and text have no local name either and would be taken for extensions.
        if (child.type() != pugi::node_element) continue;
        const std::string_view other = w.local(child);
        if (other.empty() || rank(order, other) > mine)
            return props.insert_child_before(qualified.c_str(), child);
    }
    return props.append_child(qualified.c_str());
}

// A missing element is off, but an element without a value is on: the bare tag is the usual way to
// write bold.
bool isOn(pugi::xml_node toggle, const Names& w) {
    if (!toggle) return false;
    const pugi::xml_attribute value = toggle.attribute(w.val.c_str());
    if (!value) return true;
    const std::string_view v = value.value();
    return v != "0" && v != "false" && v != "off";
}

// Returns true only if the node changed. The test for the attribute itself matters: a missing one
// reads as an empty text, so setting an empty value would otherwise do nothing.
bool setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute a = node.attribute(name);
    if (a && value == a.value()) return false;
    if (!a) a = node.append_attribute(name);
    a.set_value(value.c_str());
    return true;
}

bool removeAttribute(pugi::xml_node node, const char* name) {
    return node.remove_attribute(name);
}

// Red is in the lowest byte: 0x00FF8000 has red 00, green 80 and blue FF and gives "0080FF". A
// value with anything in the top byte is no plain colour and becomes "auto".
std::string colourValue(std::uint32_t bgr) {
    if ((bgr >> 24) != 0) return "auto";
    static const char kHex[] = "0123456789ABCDEF";
    const unsigned rgb[3] = {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
    std::string out;
    for (unsigned byte : rgb) {
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

// Takes 0 to 4, where 3 is justified text, called "both" in the format. Other numbers give an
// empty string.
std::string alignmentValue(int alignment) {
    static const std::array<const char*, 5> kValues{"left", "center", "right", "both",
                                                    "distribute"};
    if (alignment < 0 || alignment >= static_cast<int>(kValues.size())) return {};
    return kValues[static_cast<std::size_t>(alignment)];
}

}  // namespace sorvanto::wordml
