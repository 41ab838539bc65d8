// SPDX-License-Identifier: GPL-3.0-or-later
// Making word-processing packages for tests and reading back what the
// writer made of them.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace sorvanto::test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

void writeZip(const std::string& path, const ZipEntries& entries);
ZipEntries readZip(const std::string& path);
std::string zipEntry(const std::string& path, const std::string& name);

// A main document part as Word writes it, around the content of w:body.
std::string documentXml(const std::string& body);
// The parts of a small package, with documentXml(body) as its main part.
ZipEntries docxEntries(const std::string& body);

struct ParagraphInfo {
    std::string text;   // w:t texts, w:tab as TAB
    std::string align;  // w:jc
    std::string style;  // w:pStyle
    bool operator==(const ParagraphInfo&) const = default;
};
inline void PrintTo(const ParagraphInfo& p, std::ostream* os) {
    *os << "{\"" << p.text << "\", " << p.align << ", " << p.style << "}";
}
std::vector<ParagraphInfo> paragraphsOf(const std::string& documentXml);
std::vector<std::string> paragraphTexts(const std::string& documentXml);

struct RunInfo {
    std::string text;
    std::string font;    // w:rFonts w:ascii
    std::string size;    // w:sz, half-points
    std::string colour;  // w:color
    std::string styles;  // "b", "i", "s", "u" for each style that is on
    bool operator==(const RunInfo&) const = default;
};
inline void PrintTo(const RunInfo& r, std::ostream* os) {
    *os << "{\"" << r.text << "\", " << r.font << ", " << r.size << ", " << r.colour << ", "
        << r.styles << "}";
}
// The runs with the formatting they show: their own properties, and for those
// they do not set, the character style they name (and the styles it is based
// on) in the style sheet stylesXml.
std::vector<RunInfo> runsOf(const std::string& documentXml, const std::string& stylesXml = {});
// The same for a saved package: its main part and its style sheet.
std::vector<RunInfo> runsOfPackage(const std::string& path);

}  // namespace sorvanto::test
