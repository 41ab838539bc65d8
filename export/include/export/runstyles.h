// SPDX-License-Identifier: GPL-3.0-or-later
// The character styles an export adds to a document's style sheet: each
// formatting of a catalogue level written once, as a style its runs name.
// The document looks as it would with the formatting on every run, and the
// user can restyle a whole level of the catalogue in one place.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "export/wordml.h"

namespace sorvanto {

class RunStyles {
public:
    // Reads the style sheet (the styles part's XML). One that cannot be read,
    // or that names the main namespace otherwise than the document does
    // (names), styles nothing: usable() is then false.
    RunStyles(std::string_view stylesXml, wordml::Names names);

    bool usable() const { return usable_; }

    // The name the next new style gets ("Catalogue Track"); one already
    // taken gets a number.
    void setName(std::string_view name) { name_ = name; }

    // Fills runProperties (an empty run-properties element of the document)
    // for a run formatted as format (run properties of the document's
    // names) in a paragraph of paragraphStyle (empty: the default one):
    // a reference to the style of that formatting, made when new. A toggle
    // property (bold, italic ...) that the paragraph's styles or the style
    // the format is based on set too stays on the run itself: in a style it
    // would reverse theirs rather than set its own. In a table every toggle
    // stays on the run, for the table's style may set any.
    void styleRun(pugi::xml_node format, std::string_view paragraphStyle, bool inTable,
                  pugi::xml_node runProperties);

    // The style sheet with the styles made; empty when none were.
    std::string xml() const;

private:
    struct StyleInfo {
        std::string type;
        std::string basedOn;
        std::set<std::string> toggles;  // toggle properties its run properties set
    };
    // Toggle properties set by style id and the styles it is based on.
    void addToggles(const std::string& id, std::set<std::string>& out) const;
    std::string newId(const std::string& name);

    wordml::Names w_;
    std::string source_;
    pugi::xml_document sheet_;
    bool usable_ = false;
    std::string defaultParagraphStyle_;
    std::set<std::string> defaultToggles_;
    std::map<std::string, StyleInfo> styles_;
    std::set<std::string> names_;
    std::string name_ = "Catalogue Text";
    // Style id by what it was made from: name, paragraph context and format.
    std::map<std::string, std::string> made_;
    std::vector<std::string> added_;  // the new styles' XML, in the order made
};

}  // namespace sorvanto
