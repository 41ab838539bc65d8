// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fontoption.h"

#include <gtest/gtest.h>

namespace sorvanto {
namespace {

struct FontCase {
    std::string text;
    ExportFont expected;  // applied over {"Times New Roman", 8, 0x000000, 0}
};

// GoogleTest finds this by the argument's type and prints the option text in place of the bytes of
// the struct when a case fails.
void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.text;
}

class FontOption : public testing::TestWithParam<FontCase> {};

TEST_P(FontOption, ChangesWhatItNamesAndKeepsTheRest) {
    cli::FontChange change;
    std::string error;
    ASSERT_TRUE(cli::parseFontChange(GetParam().text, change, error)) << error;
    // The underline is set beforehand so that both outcomes show: a case that names no style must
    // keep it, while "plain" must bring the style down to 0.
    ExportFont font{"Times New Roman", 8, 0x000000, kStyleUnderline};
    cli::applyFontChange(change, font);
    const ExportFont& e = GetParam().expected;
    EXPECT_EQ(font.name, e.name);
    EXPECT_EQ(font.size, e.size);
    EXPECT_EQ(font.colour, e.colour);
    EXPECT_EQ(font.style, e.style);
}

// The colour is stored with red in the lowest byte, so #1F3A5F becomes 0x5F3A1F and #ff0000
// becomes 0x0000FF. Styles that are named replace the old underline and combine with each other,
// an empty first part keeps the font name, and spaces around a part are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontOption,
    testing::Values(FontCase{"Arial", {"Arial", 8, 0, kStyleUnderline}},
                    FontCase{"Arial,12,bold,#1F3A5F", {"Arial", 12, 0x5F3A1F, kStyleBold}},
                    FontCase{" DejaVu Sans , Italic , strikeout ",
                             {"DejaVu Sans", 8, 0, kStyleItalic | kStyleStrikeOut}},
                    FontCase{",14", {"Times New Roman", 14, 0, kStyleUnderline}},
                    FontCase{",#ff0000,plain", {"Times New Roman", 8, 0x0000FF, 0}},
                    FontCase{"Mono,1638", {"Mono", 1638, 0, kStyleUnderline}}));

TEST(FontOptionErrors, NameThePartThatMeansNothing) {
    // 0 and 1639 lie just outside the sizes 1 to 1638, and #12345 is one digit short.
    for (const std::string text : {"Arial,0", "Arial,1639", "Arial,12pt", "Arial,#12345",
                                   "Arial,#GG0000", "Arial,heavy", "", " "}) {
        SCOPED_TRACE(text);
        cli::FontChange change;
        std::string error;
        EXPECT_FALSE(cli::parseFontChange(text, change, error));
        EXPECT_FALSE(error.empty());
    }
    cli::FontChange change;
    std::string error;
    cli::parseFontChange("Arial,heavy", change, error);
    EXPECT_EQ(error,
              "\"heavy\" in the font \"Arial,heavy\" is no size (1 to 1638), colour (#RRGGBB) or "
              "style (bold, italic, underline, strikeout, plain)");
}

}  // namespace
}  // namespace sorvanto
