// SPDX-License-Identifier: GPL-3.0-or-later
// WordprocessingML as the document writer needs it: element names under the
// prefix a document uses, and property elements kept in the order the schema
// fixes (Word refuses a document whose properties stand out of order).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace sorvanto::wordml {

// Names in the main namespace under the prefix the document binds it to.
class Names {
    std::string prefix_;  // with its ":"; empty for the default namespace

public:
    explicit Names(std::string prefix = "w");
    // The prefix bound on the root element of doc ("w" when none is).
    static Names of(const pugi::xml_document& doc);

    std::string q(std::string_view local) const;
    // The local name of an element of the main namespace; empty for others.
    std::string_view local(pugi::xml_node node) const;
    bool is(pugi::xml_node node, std::string_view localName) const;

    std::string p = q("p"), r = q("r"), t = q("t"), tab = q("tab"), pPr = q("pPr"), rPr = q("rPr"),
                body = q("body"), bookmarkStart = q("bookmarkStart"), val = q("val"),
                name = q("name");
};

// Schema order of the children of paragraph and run properties.
std::span<const std::string_view> paragraphPropertyOrder();
std::span<const std::string_view> runPropertyOrder();

// The child localName of props, made at its place in order when missing.
pugi::xml_node propertyChild(pugi::xml_node props, const Names& w, std::string_view localName,
                             std::span<const std::string_view> order);
// Whether a toggle property (w:b, w:i ...) is on: present, with no value or a true one.
bool isOn(pugi::xml_node toggle, const Names& w);
// Sets attribute name to value; false when it held that value already.
bool setAttribute(pugi::xml_node node, const char* name, const std::string& value);
// Removes attribute name; false when there was none.
bool removeAttribute(pugi::xml_node node, const char* name);

// w:color's value for a colour 0x00BBGGRR: "RRGGBB"; a system colour is "auto".
std::string colourValue(std::uint32_t bgr);
// w:jc's value for an automation alignment number; empty when out of range.
std::string alignmentValue(int alignment);

}  // namespace sorvanto::wordml
