// SPDX-License-Identifier: GPL-3.0-or-later
// The character formatting of text typed next: a run-properties element that
// every new run gets a copy of.
#pragma once

#include <cstdint>
#include <string_view>

#include <pugixml.hpp>

#include "export/wordml.h"

namespace sorvanto {

class RunFormat {
public:
    explicit RunFormat(wordml::Names names);

    // Starts from the properties of source (a run's or a paragraph mark's),
    // less the marks of tracked changes and anything that is no run
    // property; from nothing when source is empty.
    void reset(pugi::xml_node source);

    void setFontName(std::string_view name);
    void setBold(bool on);
    void setItalic(bool on);
    void setStrikeThrough(bool on);
    void setUnderline(bool on);
    void setColour(std::uint32_t bgr);
    void setHalfPoints(int halfPoints);
    bool bold() const;

    // The properties element; it has no children while nothing is set.
    pugi::xml_node properties() const { return rPr_; }
    // Changes whenever the formatting does, so that text typed before and
    // after a change goes into different runs.
    unsigned version() const { return version_; }

private:
    pugi::xml_node child(std::string_view localName);
    void setToggle(std::string_view localName, bool on);
    void changed(bool yes) { version_ += yes ? 1 : 0; }

    wordml::Names w_;
    pugi::xml_document doc_;
    pugi::xml_node rPr_;
    unsigned version_ = 0;
};

}  // namespace sorvanto
