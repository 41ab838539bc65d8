// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/docxdocument.h"

#include <gtest/gtest.h>

#include <map>

#include <pugixml.hpp>

#include "docxfixture.h"
#include "export/wordautomation.h"

namespace sorvanto {
namespace {

using test::documentXml;
using test::paragraphsOf;
using test::paragraphTexts;
using test::runsOf;

// Drives DocxDocument over small main document parts and checks the XML it gives back. A test
// builds a part, moves to a bookmark, types, and reads xml() through the fixture's paragraph and
// run readers, or searches the raw text where prefixes, ids or element order matter. Two tables
// feed parameterised suites: one varies where the bookmark stands, the other what encloses it. The
// document object keeps the typing position and the current format between calls, so the order of
// moves, format changes and typing is part of what a test says.
const std::string kCd1 = "<w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/><w:bookmarkEnd w:id=\"0\"/>";

// The text goes in unescaped, so callers pass only characters that are plain in XML.
// xml:space="preserve" keeps the outer blanks, which "Before " and " after" rely on.
std::string run(const std::string& text) {
    return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// The name also becomes part of the GoogleTest test name, so it must be unique in its table and
// use only letters, digits and underscores.
struct BookmarkCase {
    const char* name;
    std::string body;
    std::vector<std::string> paragraphs;  // after typing "X", a break, "Y" at cd1
};

// GoogleTest finds this by argument-dependent lookup and shows the case name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const BookmarkCase& c, std::ostream* os) {
    *os << c.name;
}

// Text before the bookmark ends up with X and text after it with Y: "Before " and " after" become
// "Before X" and "Y after". Where the bookmark stands outside a paragraph, X gets a paragraph of
// its own, and Y joins the start of the next one, as in "Ytwo" and "Yb", unless a table or the
// table's end follows. The table must stand below kCd1, since objects in one file are initialised
// in the order of their definitions.
const std::vector<BookmarkCase> kBookmarkCases{
    {"alone_in_an_empty_paragraph",
     "<w:p><w:pPr><w:pStyle w:val=\"Catalogue\"/></w:pPr>" + kCd1 + "</w:p>",
     {"X", "Y"}},
    {"between_runs_inside_text",
     "<w:p>" + run("Before ") + kCd1 + run(" after") + "</w:p>",
     {"Before X", "Y after"}},
    {"at_the_start_of_a_paragraph",
     "<w:p><w:pPr/><w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/>" + run("rest") +
         "<w:bookmarkEnd w:id=\"0\"/></w:p>",
     {"X", "Yrest"}},
    {"at_the_end_of_a_paragraph", "<w:p>" + run("Head") + kCd1 + "</w:p>", {"HeadX", "Y"}},
    {"inside_a_run",
     "<w:p><w:r><w:rPr><w:i/></w:rPr><w:t>ab</w:t><w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/>"
     "<w:bookmarkEnd w:id=\"0\"/><w:t>cd</w:t></w:r></w:p>",
     {"abX", "Ycd"}},
    {"between_paragraphs",
     "<w:p>" + run("one") + "</w:p><w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/><w:p>" + run("two") +
         "</w:p><w:bookmarkEnd w:id=\"0\"/>",
     {"one", "X", "Ytwo"}},
    {"before_a_table",
     kCd1 + "<w:tbl><w:tr><w:tc><w:p>" + run("cell") + "</w:p></w:tc></w:tr></w:tbl>",
     {"X", "Y", "cell"}},
    {"inside_a_hyperlink",
     "<w:p><w:hyperlink r:id=\"rId5\">" + run("link") + kCd1 + run("tail") + "</w:hyperlink></w:p>",
     {"linkX", "Ytail"}},
    {"between_table_rows",
     "<w:tbl><w:tr><w:tc><w:p>" + run("a") + "</w:p></w:tc></w:tr>" + kCd1 + "<w:tr><w:tc><w:p>" +
         run("b") + "</w:p></w:tc></w:tr></w:tbl>",
     {"a", "X", "Yb"}},
    {"after_the_last_table_row",
     "<w:tbl><w:tr><w:tc><w:p>" + run("a") + "</w:p></w:tc></w:tr>" + kCd1 + "</w:tbl>",
     {"a", "X", "Y"}},
    {"inside_a_table_cell",
     "<w:tbl><w:tr><w:tc><w:p>" + kCd1 + "</w:p></w:tc></w:tr></w:tbl>",
     {"X", "Y"}},
    {"name_in_another_letter_case",
     "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"_GoBack\"/><w:bookmarkEnd w:id=\"1\"/>" + run("a") +
         "<w:bookmarkStart w:id=\"0\" w:name=\"CD1\"/><w:bookmarkEnd w:id=\"0\"/></w:p>",
     {"aX", "Y"}},
};

class BookmarkPlace : public testing::TestWithParam<BookmarkCase> {};

// The break is typed in a call of its own, so it has to work without text on either side of it.
// The name asked for is lower case, while one case spells it CD1, so the lookup must ignore letter
// case.
TEST_P(BookmarkPlace, TypingGoesWhereTheBookmarkIs) {
    DocxDocument doc(documentXml(GetParam().body));
    doc.goToBookmark("cd1");
    doc.typeText("X");
    doc.typeText("\r\n");
    doc.typeText("Y");
    const std::string xml = doc.xml();
    EXPECT_EQ(paragraphTexts(xml), GetParam().paragraphs) << xml;
}

INSTANTIATE_TEST_SUITE_P(Cases, BookmarkPlace, testing::ValuesIn(kBookmarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A w:sectPr in a paragraph's properties ends a section at that paragraph. When the paragraph is
// split, it has to go with the last half: left on Album it would push Tracks into the next
// section, and copied to both it would make an extra section.
TEST(DocxDocument, SplitParagraphsKeepTheirPropertiesAndTheSectionBreakMovesToTheLast) {
    DocxDocument doc(documentXml("<w:p><w:pPr><w:pStyle w:val=\"Catalogue\"/><w:sectPr/></w:pPr>" +
                                 kCd1 + "</w:p><w:p>" + run("next section") + "</w:p>"));
    doc.goToBookmark("cd1");
    doc.setAlignment(1);
    doc.typeText("Album\r\nTracks");
    // By now the break has been typed, so this reaches only the second half. Album keeps the
    // centring set before it.
    doc.setAlignment(3);
    const std::string xml = doc.xml();
    EXPECT_EQ(paragraphsOf(xml), (std::vector<test::ParagraphInfo>{{"Album", "center", "Catalogue"},
                                                                   {"Tracks", "both", "Catalogue"},
                                                                   {"next section", "", ""}}));
    // This finds only the empty element from the test's own paragraph. The section properties that
    // documentXml() puts at the end of the body have children, so their tag is not written in this
    // short form.
    const std::size_t section = xml.find("<w:sectPr/>");
    EXPECT_NE(section, std::string::npos);
    // In the second paragraph's properties: after Album, before Tracks.
    EXPECT_GT(section, xml.find("Album"));
    EXPECT_LT(section, xml.find("Tracks"));
    EXPECT_EQ(xml.find("<w:sectPr/>", section + 1), std::string::npos);
}

// A paragraph break cannot stand inside a hyperlink, so the link element is split with the
// paragraph. The half after the break needs the same relationship id, or "b" would stop being a
// link.
TEST(DocxDocument, HyperlinkSplitKeepsTheLinkOnBothHalves) {
    DocxDocument doc(documentXml("<w:p><w:hyperlink r:id=\"rId5\">" + run("a") + kCd1 + run("b") +
                                 "</w:hyperlink></w:p>"));
    doc.goToBookmark("cd1");
    doc.typeText("\r\n");
    const std::string xml = doc.xml();
    // Counts occurrences of the attribute, one for each half. Each search starts one character
    // past the last match, so no match is counted twice.
    std::size_t links = 0;
    for (std::size_t at = xml.find("r:id=\"rId5\""); at != std::string::npos;
         at = xml.find("r:id=\"rId5\"", at + 1))
        ++links;
    EXPECT_EQ(links, 2u);
}

// There are no expected paragraphs here: the suite checks the same things in each case, whatever
// encloses the bookmark.
struct ContainerCase {
    const char* name;
    std::string body;
};

void PrintTo(const ContainerCase& c, std::ostream* os) {
    *os << c.name;
}

// An opening tag only; each case that uses it has to close w:ins itself.
const std::string kIns = "<w:ins w:id=\"7\" w:author=\"A\" w:date=\"2020-01-01T00:00:00Z\">";

// In these cases the element being split, or properties copied with it, carries an id: 7 on a
// tracked insertion, 42 on a content control, 8 on a property change, 9 on a bookmark within run
// properties. Copying them as they stand would put the same id in the part twice. The case with
// the largest id uses the top of the signed 64-bit range, where highest plus one would overflow.
const std::vector<ContainerCase> kContainerCases{
    {"tracked_insertion", "<w:p>" + kIns + run("a") + kCd1 + run("b") + "</w:ins></w:p>"},
    // New ids count up from the highest; one at the end of the range must
    // not make them run past it.
    {"tracked_insertion_beside_the_largest_id",
     "<w:p>" + kIns + run("a") + kCd1 + run("b") +
         "</w:ins></w:p><w:p><w:bookmarkStart w:id=\"9223372036854775807\" w:name=\"x\"/>"
         "<w:bookmarkEnd w:id=\"9223372036854775807\"/></w:p>"},
    {"tracked_insertion_in_a_hyperlink", "<w:p><w:hyperlink r:id=\"rId5\">" + kIns + run("a") +
                                             kCd1 + run("b") + "</w:ins></w:hyperlink></w:p>"},
    {"smart_tag_in_a_tracked_insertion",
     "<w:p>" + kIns + "<w:smartTag w:uri=\"urn:x\" w:element=\"place\">" + run("a") + kCd1 +
         run("b") + "</w:smartTag></w:ins></w:p>"},
    {"content_control", "<w:p><w:sdt><w:sdtPr><w:id w:val=\"42\"/></w:sdtPr><w:sdtContent>" +
                            run("a") + kCd1 + run("b") + "</w:sdtContent></w:sdt></w:p>"},
    {"inserted_paragraph_mark",
     "<w:p><w:pPr><w:rPr><w:ins w:id=\"7\" w:author=\"A\"/></w:rPr></w:pPr>" + run("a") + kCd1 +
         "</w:p>"},
    {"bookmark_left_in_run_properties",
     "<w:p><w:r><w:rPr><w:i/><w:bookmarkStart w:id=\"9\" w:name=\"note\"/></w:rPr><w:t>a</w:t>"
     "</w:r>" +
         kCd1 + "</w:p>"},
    {"changed_paragraph_properties",
     "<w:p><w:pPr><w:jc w:val=\"left\"/><w:pPrChange w:id=\"8\" w:author=\"A\"><w:pPr/>"
     "</w:pPrChange></w:pPr>" +
         kCd1 + "</w:p>"},
};

// Every id a word processor requires to be unique: those of annotations
// (an end marker repeats its start's id) and those of content controls.
std::vector<std::string> duplicateIds(const std::string& xml) {
    pugi::xml_document doc;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in a
    // function returning void.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::map<std::string, int> seen;
    // Annotations carry their id as an attribute, whereas a content control has a child element
    // w:id with the number in w:val, hence the two halves of the union.
    for (pugi::xpath_node found : doc.select_nodes("//*[@w:id] | //w:sdtPr/w:id")) {
        const pugi::xml_node n = found.node();
        const std::string_view name = n.name();
        // bookmarkStart and bookmarkEnd share an id by design; counting both would report each
        // proper pair as a duplicate.
        if (name.ends_with("End")) continue;
        // The "sdt " prefix keeps the two kinds of number apart, so a content control 7 beside an
        // insertion 7 is not a clash.
        ++seen[name == "w:id" ? "sdt " + std::string(n.attribute("w:val").value())
                              : std::string(n.attribute("w:id").value())];
    }
    std::vector<std::string> twice;
    for (const auto& [id, count] : seen)
        if (count > 1) twice.push_back(id);
    return twice;
}

class InlineContainer : public testing::TestWithParam<ContainerCase> {};

// Three breaks make four paragraphs, so the container is split repeatedly and the new ids must
// differ from each other too, not only from the first. The first and last texts depend on the
// case, for example "aAlbum" and "1. cb", so only the two in the middle are compared. Some cases
// have a further paragraph, hence at least four.
TEST_P(InlineContainer, SplittingItKeepsEveryIdUnique) {
    DocxDocument doc(documentXml(GetParam().body));
    doc.goToBookmark("cd1");
    doc.typeText("Album\r\n1. a, 2. b\r\nNext\r\n1. c");
    const std::string xml = doc.xml();
    EXPECT_EQ(duplicateIds(xml), std::vector<std::string>{}) << xml;
    const std::vector<std::string> texts = paragraphTexts(xml);
    ASSERT_GE(texts.size(), 4u) << xml;
    EXPECT_EQ(texts[1], "1. a, 2. b");
    EXPECT_EQ(texts[2], "Next");
}

INSTANTIATE_TEST_SUITE_P(Cases, InlineContainer, testing::ValuesIn(kContainerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocxDocument, MissingBookmarkAndBrokenPartsFailWithTheirText) {
    DocxDocument doc(documentXml("<w:p>" + kCd1 + "</w:p>"));
    try {
        doc.goToBookmark("cd2");
        // Reached only if the move did not throw; without it a silent success would pass the test.
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_STREQ(e.what(), "Закладка «cd2» не существует");
    }
    // In turn: a tag cut short, no text at all, crossed tags, the right root without a body, and a
    // body under the wrong root. The last two are well-formed XML, so parsing alone does not catch
    // them.
    for (const std::string& bad :
         {std::string("<w:document"), std::string(""), std::string("<a><b></a>"),
          std::string("<w:document "
                      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>"),
          std::string("<other><w:body/></other>")}) {
        SCOPED_TRACE(bad);
        // The braces matter: with parentheses the statement would declare a variable called bad
        // instead of building a document from the text.
        EXPECT_THROW(DocxDocument{bad}, AutomationError);
    }
}

TEST(DocxDocument, RunsCarryTheFormatAskedFor) {
    DocxDocument doc(documentXml("<w:p>" + kCd1 + "</w:p>"));
    doc.goToBookmark("cd1");
    // The reference is kept through all the steps, so typing must leave it valid.
    RunFormat& f = doc.format();
    struct Step {
        std::string font;
        int halfPoints;
        // Red is in the lowest byte, the reverse of the hexadecimal text in the file: 0x123456
        // comes out as "563412". The step with 0xFF in the top byte expects "auto" instead of a
        // colour.
        std::uint32_t bgr;
        bool bold, italic, strike, underline;
        std::string text;
        test::RunInfo expected;
    };
    const std::vector<Step> steps{
        {"Century Gothic",
         20,
         0x0000FF,
         true,
         false,
         false,
         true,
         "Rock",
         {"Rock", "Century Gothic", "20", "FF0000", "bu"}},
        {"Arbat-Bold",
         16,
         0xFF0000,
         true,
         true,
         false,
         false,
         "Album",
         {"Album", "Arbat-Bold", "16", "0000FF", "bi"}},
        {"Times New Roman",
         17,
         0x123456,
         false,
         false,
         true,
         false,
         "Song",
         {"Song", "Times New Roman", "17", "563412", "s"}},
        {"Times New Roman",
         16,
         0xFF000005,
         false,
         false,
         false,
         false,
         "Sys",
         {"Sys", "Times New Roman", "16", "auto", ""}},
    };
    // Each step sets every property because the format carries over: without setBold(false), Song
    // would still be bold from Album.
    for (const Step& s : steps) {
        f.setFontName(s.font);
        f.setHalfPoints(s.halfPoints);
        f.setColour(s.bgr);
        f.setBold(s.bold);
        f.setItalic(s.italic);
        f.setStrikeThrough(s.strike);
        f.setUnderline(s.underline);
        EXPECT_EQ(f.bold(), s.bold);
        doc.typeText(s.text);
    }
    std::vector<test::RunInfo> expected;
    for (const Step& s : steps) expected.push_back(s.expected);
    // Comparing the whole list also shows that no extra or empty runs were written between the
    // formats.
    EXPECT_EQ(runsOf(doc.xml()), expected);
}

// Setting a property to the value it already has must not start a new run. "a, " and "b" therefore
// merge into "a, b", and only the real change to bold opens the second run.
TEST(DocxDocument, TextInOneFormatStaysInOneRun) {
    DocxDocument doc(documentXml("<w:p>" + kCd1 + "</w:p>"));
    doc.goToBookmark("cd1");
    doc.format().setBold(false);
    doc.typeText("a, ");
    doc.format().setBold(false);  // no change: the run goes on
    doc.typeText("b");
    doc.format().setBold(true);
    doc.typeText("1. ");
    const std::vector<test::RunInfo> runs = runsOf(doc.xml());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "a, b");
    EXPECT_EQ(runs[1].text, "1. ");
    EXPECT_EQ(runs[1].styles, "b");
}

TEST(DocxDocument, TextIsMadeSafeForXml) {
    DocxDocument doc(documentXml("<w:p>" + kCd1 + "</w:p>"));
    doc.goToBookmark("cd1");
    // The length is given because the text holds a NUL, at which a plain C string would end after
    // two characters. The nine are a, 01, 00, z, &, <, >, the quote and the tab; the two control
    // characters are dropped, since XML 1.0 has no way to write them.
    doc.typeText(std::string("a\x01\x00z&<>\"\t", 9));
    // Well-formed UTF-8, but U+FFFF is not an XML character. It goes, and the bar after it stays.
    doc.typeText("\xEF\xBF\xBF|");  // U+FFFF
    // Not valid UTF-8, as CF needs a continuation byte and F0 is not one, so the bytes are read as
    // Windows-1251.
    doc.typeText("\xCF\xF0\xE8");   // Windows-1251 "При"
    // A lone CR and a lone LF each count as a break, just as the pair does.
    doc.typeText("\rb\nc");
    const std::string xml = doc.xml();
    EXPECT_EQ(paragraphTexts(xml), (std::vector<std::string>{"az&<>\"\t|При", "b", "c"}));
}

TEST(DocxDocument, AlignmentAndPropertiesStandInSchemaOrder) {
    DocxDocument doc(
        documentXml("<w:p><w:pPr><w:pStyle w:val=\"Catalogue\"/><w:spacing "
                    "w:after=\"0\"/><w:rPr><w:i/></w:rPr></w:pPr>" +
                    run("x") + kCd1 + "</w:p>"));
    doc.goToBookmark("cd1");
    doc.setAlignment(3);
    doc.format().setBold(true);
    doc.typeText("y");
    const std::string xml = doc.xml();
    // The schema fixes the order of the children of w:pPr: w:jc comes after w:spacing and before
    // w:rPr, so it can be neither put first nor simply appended.
    EXPECT_NE(xml.find("<w:pStyle w:val=\"Catalogue\"/><w:spacing w:after=\"0\"/><w:jc "
                       "w:val=\"both\"/><w:rPr>"),
              std::string::npos)
        << xml;
    // The typed run has bold alone. The italic in the paragraph's properties formats the paragraph
    // mark and must not leak into the text.
    EXPECT_NE(xml.find("<w:rPr><w:b/><w:bCs/></w:rPr><w:t xml:space=\"preserve\">y"),
              std::string::npos)
        << xml;
    for (int bad : {-1, 10}) EXPECT_THROW(doc.setAlignment(bad), AutomationError);
}

TEST(DocxDocument, TextAfterAMoveTakesTheFormattingFoundThere) {
    DocxDocument doc(documentXml(
        "<w:p><w:r><w:rPr><w:i/><w:color w:val=\"808080\"/></w:rPr><w:t>Made: </w:t></w:r>"
        "<w:bookmarkStart w:id=\"0\" w:name=\"cd2\"/><w:bookmarkEnd w:id=\"0\"/></w:p>"));
    // Set before the move on purpose: going to a bookmark replaces the current format with that of
    // the text there, so "now" comes out grey and italic, not bold.
    doc.format().setBold(true);
    doc.goToBookmark("cd2");
    doc.typeText("now");
    const std::vector<test::RunInfo> runs = runsOf(doc.xml());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], (test::RunInfo{"now", "", "", "808080", "i"}));
}

// The prefix is free to choose in XML, so elements must be matched and written with the one the
// part declares. The fixture's readers look for "w:" literally, hence the raw searches here. The
// bookmark has no end mark and is still found.
TEST(DocxDocument, AnotherPrefixForTheMainNamespace) {
    const std::string xml =
        "<ns:document "
        "xmlns:ns=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><ns:body>"
        "<ns:p><ns:bookmarkStart ns:id=\"0\" ns:name=\"cd1\"/></ns:p></ns:body></ns:document>";
    DocxDocument doc(xml);
    doc.goToBookmark("cd1");
    doc.format().setBold(true);
    doc.typeText("a\r\nb");
    const std::string out = doc.xml();
    EXPECT_NE(
        out.find("<ns:r><ns:rPr><ns:b/><ns:bCs/></ns:rPr><ns:t xml:space=\"preserve\">a</ns:t>"),
        std::string::npos)
        << out;
    EXPECT_EQ(out.find("w:"), std::string::npos);
}

// A long catalogue is held as text once its paragraphs are left; the part
// comes out as though every paragraph had stayed in the tree, and the typing
// can still come back to a bookmark it passed.
TEST(DocxDocument, ParagraphsLeftBehindComeOutWholeAndInPlace) {
    // The template's comment names the mark the document would use.
    DocxDocument doc(documentXml("<w:p><w:pPr><w:pStyle w:val=\"Catalogue\"/></w:pPr>" + kCd1 +
                                 "</w:p><!--<?sorvanto-typed 0?>--><w:p>" + run("tail") +
                                 "<w:bookmarkStart w:id=\"1\" w:name=\"cd2\"/>"
                                 "<w:bookmarkEnd w:id=\"1\"/></w:p>"));
    doc.goToBookmark("cd1");
    std::vector<test::ParagraphInfo> expected;
    // Alignment repeats every two paragraphs and bold every three, so neighbours differ and a lost
    // or swapped paragraph shows up. The "<&>" checks that escaped text is neither escaped again
    // nor unescaped on the way.
    for (int i = 0; i < 3000; ++i) {
        doc.setAlignment(i % 2 == 0 ? 1 : 3);
        doc.format().setBold(i % 3 == 0);
        doc.typeText("Line " + std::to_string(i) + " <&>\r\n");
        expected.push_back(
            {"Line " + std::to_string(i) + " <&>", i % 2 == 0 ? "center" : "both", "Catalogue"});
    }
    doc.goToBookmark("cd2");
    doc.typeText(" end");
    doc.goToBookmark("cd1");
    doc.typeText("again");
    const std::string xml = doc.xml();
    expected.front().text = "again" + expected.front().text;
    // The last break leaves an empty paragraph behind it, justified because the last pass, 2999,
    // is odd.
    expected.push_back({"", "both", "Catalogue"});
    expected.push_back({"tail end", "", ""});
    const std::vector<test::ParagraphInfo> paragraphs = paragraphsOf(xml);
    ASSERT_EQ(paragraphs.size(), expected.size());
    for (std::size_t i = 0; i < paragraphs.size(); ++i) ASSERT_EQ(paragraphs[i], expected[i]) << i;
    EXPECT_NE(xml.find("<!--<?sorvanto-typed 0?>-->"), std::string::npos);
    const std::vector<test::RunInfo> runs = runsOf(xml);
    // "again" in a run of its own before them.
    ASSERT_GT(runs.size(), 3000u);
    // With "again" as run 0, Line n is run n + 1. 2997 divides by three and is bold; 2998 does not
    // and is plain.
    EXPECT_EQ(runs[2998], (test::RunInfo{"Line 2997 <&>", "", "", "", "b"}));
    EXPECT_EQ(runs[2999], (test::RunInfo{"Line 2998 <&>", "", "", "", ""}));
    // Asked for twice, the part is the same.
    EXPECT_EQ(doc.xml(), xml);
}

// A search that calls itself for each level could run out of stack at this depth, and one that
// climbs back to the root for each element would take billions of steps. The nested elements come
// before the bookmark, so the search for it has to get past them.
TEST(DocxDocument, DeeplyNestedPartsNeitherCrashNorHang) {
    const int depth = 100000;
    std::string body;
    for (int i = 0; i < depth; ++i) body += "<x>";
    for (int i = 0; i < depth; ++i) body += "</x>";
    DocxDocument doc(documentXml(body + "<w:p>" + kCd1 + "</w:p>"));
    doc.goToBookmark("cd1");
    doc.typeText("deep");
    EXPECT_NE(doc.xml().find("deep"), std::string::npos);
}

}  // namespace
}  // namespace sorvanto
