// SPDX-License-Identifier: GPL-3.0-or-later
// The character formatting of text typed next.
#include "export/runformat.h"

#include <algorithm>
#include <array>
#include <string>

namespace sorvanto {

namespace {

// Revision marks describe an edit of the source text, not a format to type with.
constexpr std::array<std::string_view, 5> kRevisionMarks{"ins", "del", "moveFrom", "moveTo",
                                                         "rPrChange"};

}  // namespace

RunFormat::RunFormat(wordml::Names names) : w_(std::move(names)) {
    rPr_ = doc_.append_child(w_.rPr.c_str());
}

void RunFormat::reset(pugi::xml_node source) {
    doc_.reset();
    rPr_ = doc_.append_child(w_.rPr.c_str());
    ++version_;
    if (!source) return;
    const std::span<const std::string_view> properties = wordml::runPropertyOrder();
    for (pugi::xml_node c = source.first_child(); c; c = c.next_sibling()) {
        bool revision = false;
        for (std::string_view mark : kRevisionMarks) revision = revision || w_.is(c, mark);
        // What is no run property (a bookmark a template left in there) is
        // no format either; extensions of other namespaces are kept.
        const std::string_view local = w_.local(c);
        const bool property =
            std::find(properties.begin(), properties.end(), local) != properties.end();
        if (c.type() != pugi::node_element || revision || (!local.empty() && !property)) continue;
        rPr_.append_copy(c);
    }
}

pugi::xml_node RunFormat::child(std::string_view localName) {
    return wordml::propertyChild(rPr_, w_, localName, wordml::runPropertyOrder());
}

void RunFormat::setFontName(std::string_view name) {
    const std::string value(name);
    pugi::xml_node fonts = child("rFonts");
    bool change = false;
    for (const char* slot : {"ascii", "hAnsi", "cs"})
        change = wordml::setAttribute(fonts, w_.q(slot).c_str(), value) || change;
    // A theme font would win over the name given here.
    for (const char* theme : {"asciiTheme", "hAnsiTheme", "cstheme"})
        change = wordml::removeAttribute(fonts, w_.q(theme).c_str()) || change;
    changed(change);
}

void RunFormat::setToggle(std::string_view localName, bool on) {
    const bool had = rPr_.child(w_.q(localName).c_str());
    pugi::xml_node toggle = child(localName);
    // Off is written out, so that it wins over a bold or italic style.
    const bool change = on ? wordml::removeAttribute(toggle, w_.val.c_str())
                           : wordml::setAttribute(toggle, w_.val.c_str(), "0");
    changed(change || !had);
}

void RunFormat::setBold(bool on) {
    setToggle("b", on);
    setToggle("bCs", on);
}

void RunFormat::setItalic(bool on) {
    setToggle("i", on);
    setToggle("iCs", on);
}

void RunFormat::setStrikeThrough(bool on) {
    setToggle("strike", on);
}

void RunFormat::setUnderline(bool on) {
    changed(wordml::setAttribute(child("u"), w_.val.c_str(), on ? "single" : "none"));
}

void RunFormat::setColour(std::uint32_t bgr) {
    pugi::xml_node colour = child("color");
    bool change = wordml::setAttribute(colour, w_.val.c_str(), wordml::colourValue(bgr));
    for (const char* theme : {"themeColor", "themeTint", "themeShade"})
        change = wordml::removeAttribute(colour, w_.q(theme).c_str()) || change;
    changed(change);
}

void RunFormat::setHalfPoints(int halfPoints) {
    const std::string value = std::to_string(halfPoints);
    const bool a = wordml::setAttribute(child("sz"), w_.val.c_str(), value);
    const bool b = wordml::setAttribute(child("szCs"), w_.val.c_str(), value);
    changed(a || b);
}

bool RunFormat::bold() const {
    return wordml::isOn(rPr_.child(w_.q("b").c_str()), w_);
}

}  // namespace sorvanto
