// SPDX-License-Identifier: GPL-3.0-or-later
// A document read back through LibreOffice: its paragraphs with their
// alignment and the formatting of their text, for comparing exports.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <com/sun/star/text/XTextDocument.hpp>

namespace sorvanto {
class UnoOffice;
}

namespace sorvanto::test {

// One stretch of a paragraph's text in one format.
struct ReadRun {
    std::string text;
    std::string font;  // the first of the names the office keeps
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::int32_t colour = -1;  // 0xRRGGBB, -1 automatic
    bool operator==(const ReadRun&) const = default;
};

struct ReadParagraph {
    std::string text;
    int adjust = 0;             // com::sun::star::style::ParagraphAdjust
    std::vector<ReadRun> runs;  // neighbours in one format merged
    bool operator==(const ReadParagraph&) const = default;
};

void PrintTo(const ReadRun& run, std::ostream* out);
void PrintTo(const ReadParagraph& paragraph, std::ostream* out);

std::vector<ReadParagraph> readParagraphs(
    const css::uno::Reference<css::text::XTextDocument>& document);
// Opens the file in the office without showing it, reads it, closes it.
std::vector<ReadParagraph> readParagraphs(UnoOffice& office, const std::string& path);

// The texts only.
std::vector<std::string> texts(const std::vector<ReadParagraph>& paragraphs);

}  // namespace sorvanto::test
