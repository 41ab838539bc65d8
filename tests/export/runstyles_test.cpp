// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/runstyles.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "docxfixture.h"
#include "export/docxdocument.h"

namespace sorvanto {
namespace {

// Types text into a document that has a style sheet attached, and checks how the formatting is
// divided between new character styles and the runs themselves. The calls follow one order: build
// the document and the sheet, connect them, go to the bookmark, name the style, set the format,
// type, and then take the XML of both parts. The results are checked as raw XML, and through
// runsOf also as the formatting a reader would see, so a division that looks right but displays
// wrongly is noticed. The last test also calls styleRun directly.
const std::string kSheetStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";

std::string sheet(const std::string& content) {
    // The closing tag is 11 characters long, the length the byte comparison of the sheets cuts
    // off.
    return kSheetStart + content + "</w:styles>";
}

// Being the default paragraph style, it also applies to paragraphs that name no style.
const std::string kNormal =
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
    "w:val=\"Normal\"/></w:style>";

// Types "Text" bold and italic in Arial at cd1, in a paragraph of the style
// given, through the style sheet; the document part and the sheet after.
struct Typed {
    std::string document;
    std::string styles;
};

// Puts the paragraph with the bookmark where around has its % sign and types one word there. The
// sign must be present, since replace throws when find comes back empty-handed. The style name has
// to be set before the text is typed, and both parts are read after it.
Typed typeStyled(const std::string& stylesXml, const std::string& paragraphProps,
                 const std::string& around = "%") {
    DocxDocument doc(test::documentXml([&] {
        std::string body = around;
        body.replace(body.find('%'), 1,
                     "<w:p>" + paragraphProps +
                         "<w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/><w:bookmarkEnd "
                         "w:id=\"0\"/></w:p>");
        return body;
    }()));
    RunStyles styles(stylesXml, wordml::Names("w"));
    EXPECT_TRUE(styles.usable());
    // The sheet is passed by address, so it has to stay alive while text is typed.
    doc.useRunStyles(&styles);
    doc.goToBookmark("cd1");
    styles.setName("Catalogue Track");
    doc.format().setFontName("Arial");
    doc.format().setBold(true);
    doc.format().setItalic(true);
    doc.typeText("Text");
    return {doc.xml(), styles.xml()};
}

struct ToggleCase {
    // Also becomes part of the test's name, so it keeps to letters, digits and underscores.
    const char* name;
    std::string styles;     // the sheet's content
    std::string paragraph;  // the paragraph's properties
    std::string around;     // the body around the paragraph (% marks it)
    std::string onTheRun;   // the run's properties as written
};

// GoogleTest finds this through the namespace of ToggleCase and prints the case's name in place of
// the bytes of the struct.
void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

// The cases show that the decision is made property by property. Where Note sets w:i and w:iCs,
// those two stay on the run and bold moves to the style; where the default style sets just w:bCs,
// just w:bCs stays. Inside a table the four toggles stay on the run although no style in the sheet
// sets them. The vector uses kNormal and must stay below it, because globals of one source file
// are initialised in order.
const std::vector<ToggleCase> kToggleCases{
    {"nothing_else_sets_them", kNormal, "", "%",
     "<w:rPr><w:rStyle w:val=\"CatalogueTrack\"/></w:rPr>"},
    {"the_paragraph_style_sets_italic",
     kNormal + "<w:style w:type=\"paragraph\" w:styleId=\"Note\"><w:name w:val=\"Note\"/>"
               "<w:basedOn w:val=\"Normal\"/><w:rPr><w:i/><w:iCs/></w:rPr></w:style>",
     "<w:pPr><w:pStyle w:val=\"Note\"/></w:pPr>", "%",
     "<w:rPr><w:rStyle w:val=\"CatalogueTrack\"/><w:i/><w:iCs/></w:rPr>"},
    {"a_style_the_paragraph_style_is_based_on_sets_bold",
     "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
     "w:val=\"Normal\"/><w:rPr><w:b/><w:bCs/></w:rPr></w:style><w:style w:type=\"paragraph\" "
     "w:styleId=\"Note\"><w:name w:val=\"Note\"/><w:basedOn w:val=\"Normal\"/></w:style>",
     "<w:pPr><w:pStyle w:val=\"Note\"/></w:pPr>", "%",
     "<w:rPr><w:rStyle w:val=\"CatalogueTrack\"/><w:b/><w:bCs/></w:rPr>"},
    {"the_default_paragraph_style_sets_bold",
     "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
     "w:val=\"Normal\"/><w:rPr><w:bCs/></w:rPr></w:style>",
     "", "%", "<w:rPr><w:rStyle w:val=\"CatalogueTrack\"/><w:bCs/></w:rPr>"},
    {"the_document_defaults_set_italic",
     "<w:docDefaults><w:rPrDefault><w:rPr><w:i/></w:rPr></w:rPrDefault></w:docDefaults>" + kNormal,
     "", "%", "<w:rPr><w:rStyle w:val=\"CatalogueTrack\"/><w:i/></w:rPr>"},
    {"inside_a_table", kNormal, "", "<w:tbl><w:tr><w:tc>%</w:tc></w:tr></w:tbl>",
     "<w:rPr><w:rStyle w:val=\"CatalogueTrack\"/><w:b/><w:bCs/><w:i/><w:iCs/></w:rPr>"},
};

class ToggleOnTheRun : public testing::TestWithParam<ToggleCase> {};

// Bold and italic in a character style reverse what the paragraph's styles
// set: where those set them, they stay on the run and the text shows them
// as typed; the rest of the formatting is in the style either way.
TEST_P(ToggleOnTheRun, WhereAStyleWouldReverseIt) {
    const ToggleCase& c = GetParam();
    const Typed typed = typeStyled(sheet(c.styles), c.paragraph, c.around);
    // The text element is searched for directly behind the properties, and the properties are a
    // complete element, so anything extra left on the run, such as the font, makes the search
    // fail.
    EXPECT_NE(typed.document.find(c.onTheRun + "<w:t xml:space=\"preserve\">Text"),
              std::string::npos)
        << typed.document;
    // The visible result is the same in the different cases: Arial, bold and italic, wherever the
    // properties were put.
    EXPECT_EQ(test::runsOf(typed.document, typed.styles),
              (std::vector<test::RunInfo>{{"Text", "Arial", "", "", "bi"}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ToggleOnTheRun, testing::ValuesIn(kToggleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Six runs alternate between two formats and a seventh has another font, so three styles are
// expected. Because the template already uses the name and id of the track level, the first track
// style has to move on to the suffix 2.
TEST(RunStyles, EachFormattingOfALevelIsWrittenOnceUnderItsOwnName) {
    // The template has a style of the name and the id the first one would get.
    const std::string own =
        "<w:style w:type=\"character\" w:styleId=\"CatalogueTrack\"><w:name w:val=\"Catalogue "
        "Track\"/><w:rPr><w:u w:val=\"double\"/></w:rPr></w:style>";
    const std::string sheetXml = sheet(kNormal + own);
    DocxDocument doc(test::documentXml(
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/><w:bookmarkEnd w:id=\"0\"/></w:p>"));
    RunStyles styles(sheetXml, wordml::Names("w"));
    doc.useRunStyles(&styles);
    doc.goToBookmark("cd1");
    RunFormat& f = doc.format();
    f.setFontName("Arial");
    for (int i = 0; i < 3; ++i) {
        // The name is changed together with the boldness, since it is read when the text is typed.
        // Going back to a name and format used before must find the style made in the first round.
        styles.setName("Catalogue Track Number");
        f.setBold(true);
        doc.typeText(std::to_string(i + 1) + ". ");
        styles.setName("Catalogue Track");
        f.setBold(false);
        doc.typeText("Song, ");
    }
    styles.setName("Catalogue Track");
    f.setFontName("Courier New");  // the same level, other formatting
    doc.typeText("Last");
    const std::string document = doc.xml();
    const std::string after = styles.xml();

    // The template's sheet is there byte for byte, the new styles at its end.
    ASSERT_EQ(after.substr(0, sheetXml.size() - 11), sheetXml.substr(0, sheetXml.size() - 11));
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(after.c_str()));
    std::vector<std::pair<std::string, std::string>> made;
    // Walks the sheet in document order, so the comparison also covers where the new styles stand.
    for (pugi::xml_node s : parsed.document_element().children("w:style"))
        made.emplace_back(s.attribute("w:styleId").value(),
                          s.child("w:name").attribute("w:val").value());
    // The number style comes before CatalogueTrack2 because it was typed first. Courier New on the
    // same level gives the next free suffix, 3. The suffix is set off by a blank in the name but
    // not in the id.
    EXPECT_EQ(made, (std::vector<std::pair<std::string, std::string>>{
                        {"Normal", "Normal"},
                        {"CatalogueTrack", "Catalogue Track"},
                        {"CatalogueTrackNumber", "Catalogue Track Number"},
                        {"CatalogueTrack2", "Catalogue Track 2"},
                        {"CatalogueTrack3", "Catalogue Track 3"},
                    }));
    // None of the track runs shows an underline, so the template's own style with its double
    // underline was not taken for the new one.
    EXPECT_EQ(test::runsOf(document, after),
              (std::vector<test::RunInfo>{{"1. ", "Arial", "", "", "b"},
                                          {"Song, ", "Arial", "", "", ""},
                                          {"2. ", "Arial", "", "", "b"},
                                          {"Song, ", "Arial", "", "", ""},
                                          {"3. ", "Arial", "", "", "b"},
                                          {"Song, ", "Arial", "", "", ""},
                                          {"Last", "Courier New", "", "", ""}}));
}

TEST(RunStyles, AFormatBasedOnATemplatesStyleKeepsIt) {
    const std::string sheetXml =
        sheet(kNormal +
              "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:name w:val=\"Strong\"/>"
              "<w:rPr><w:b/><w:color w:val=\"112233\"/></w:rPr></w:style>");
    // Typed after a run of the template's style, the text keeps the style's
    // colour; its bold (off) stays on the run, where in the new style it
    // would leave the template style's bold on.
    DocxDocument doc(test::documentXml(
        "<w:p><w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t>a</w:t></w:r>"
        "<w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/><w:bookmarkEnd w:id=\"0\"/></w:p>"));
    RunStyles styles(sheetXml, wordml::Names("w"));
    doc.useRunStyles(&styles);
    doc.goToBookmark("cd1");
    styles.setName("Catalogue Album");
    doc.format().setItalic(true);
    doc.format().setBold(false);
    doc.typeText("b");
    const std::string document = doc.xml();
    const std::string after = styles.xml();
    // The link to Strong is what carries the colour over, as a run can name one character style.
    EXPECT_NE(after.find("<w:name w:val=\"Catalogue Album\"/><w:basedOn w:val=\"Strong\"/>"),
              std::string::npos)
        << after;
    EXPECT_NE(
        document.find("<w:rPr><w:rStyle w:val=\"CatalogueAlbum\"/><w:b w:val=\"0\"/></w:rPr>"),
        std::string::npos)
        << document;
    // The last run is the typed one. Its colour 112233 comes from Strong and italic from the new
    // style, while the bold of Strong is cancelled by the value 0 on the run.
    EXPECT_EQ(test::runsOf(document, after).back(), (test::RunInfo{"b", "", "", "112233", "i"}));
}

// The unusable sheets are an empty text, a tag that is cut off, a valid root whose prefix is s
// where w was asked for, and a root with another name. The second half covers a root without a
// closing tag, into which a style still has to fit.
TEST(RunStyles, SheetsItCannotWriteIntoStyleNothing) {
    for (const std::string& bad :
         {std::string(), std::string("<w:styles"),
          std::string("<s:styles xmlns:s=\"http://schemas.openxmlformats.org/wordprocessingml/"
                      "2006/main\"/>"),
          std::string("<other xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                      "main\"/>")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(RunStyles(bad, wordml::Names("w")).usable());
    }
    // An empty sheet written as one element takes the styles all the same.
    RunStyles empty(
        "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>",
        wordml::Names("w"));
    ASSERT_TRUE(empty.usable());
    // As long as no style has been made, the result is an empty string and not the unchanged
    // sheet.
    EXPECT_EQ(empty.xml(), "");
    // The nodes belong to these two documents, which therefore have to live until the call is
    // done.
    pugi::xml_document format;
    pugi::xml_node props = format.append_child("w:rPr");
    props.append_child("w:sz").append_attribute("w:val").set_value("20");
    pugi::xml_document run;
    // No style name was set beforehand, so the new style gets the name "Catalogue Text".
    empty.styleRun(props, "", false, run.append_child("w:rPr"));
    const std::string out = empty.xml();
    EXPECT_NE(out.find("<w:style w:type=\"character\" w:customStyle=\"1\" "
                       "w:styleId=\"CatalogueText\"><w:name w:val=\"Catalogue Text\"/>"),
              std::string::npos)
        << out;
}

}  // namespace
}  // namespace sorvanto
