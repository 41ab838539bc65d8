// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/docxpackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <pugixml.hpp>

#include "catalogue/catalogueline.h"
#include "docxfixture.h"
#include "export/docxwriter.h"
#include "export/exportsession.h"
#include "fakeui.h"
#include "tempdir.h"
#include "workedexample.h"

namespace sorvanto {
namespace {

// Runs whole exports through the DOCX writer into a temporary folder and inspects the package that
// results. The DocxExport fixture supplies a catalogue, a fake user interface and a target path; a
// test prepares a template, calls exportWith() and reads parts of the saved file or the events the
// interface recorded. The tests cover the typed catalogue, the parts that must survive unchanged,
// the document's own properties and the failures of bad templates. The last test drives DocxWriter
// directly, without a session.
const std::string kCd1 = "<w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/><w:bookmarkEnd w:id=\"0\"/>";
// Its id differs from that of cd1 because many templates here hold both bookmarks.
const std::string kCd2 = "<w:bookmarkStart w:id=\"1\" w:name=\"cd2\"/><w:bookmarkEnd w:id=\"1\"/>";

// An export run with the DOCX writer into a temporary folder.
class DocxExport : public testing::Test {
protected:
    // Must stay above saved, whose initialiser asks it for the path; members are initialised in
    // the order they are declared.
    test::TempDir dir;
    test::FakeUi ui;
    CatalogueList list = test::workedExample();
    std::string saved = dir.path() + "/temp.docx";

    ExportOutcome exportWith(const std::string& templatePath) {
        // A new session for each call, but on the fixture's list and ui, so tests set options on
        // ui beforehand and look at both afterwards.
        ExportSession session(list, ui, docxBackend(), templatePath, saved);
        return session.exportCatalogue();
    }
    std::string savedXml() const { return test::zipEntry(saved, "word/document.xml"); }
};

TEST_F(DocxExport, ShippedTemplateGetsTheWorkedExample) {
    // With All the count runs on across albums, so the only track of Album B is number 3, not 1.
    ui.options.numbering = NumberingMode::All;
    ASSERT_EQ(exportWith(SORVANTO_TITLE_TEMPLATE), ExportOutcome::Finished);
    EXPECT_EQ(ui.events.back(), "open " + saved);
    const std::string xml = savedXml();
    const std::vector<test::ParagraphInfo> expected{
        {"Каталог MP3", "", "Title"},
        {"альбомы и треки", "", "Subtitle"},
        {"Rock", "center", "Catalogue"},
        {"Album A", "center", "Catalogue"},
        {"1. Song 1, 2. Song 2", "both", "Catalogue"},
        {"Album B", "center", "Catalogue"},
        {"3. Song 3", "both", "Catalogue"},
        {"", "", "CatalogueNote"},
        {"Tеперь можно редактировать", "", "CatalogueNote"},
        {"", "", ""},
    };
    EXPECT_EQ(test::paragraphsOf(xml), expected);
    // The formatting may sit in the character styles added by the export rather than on the runs,
    // so the runs are read together with the saved style sheet.
    const std::vector<test::RunInfo> runs = test::runsOfPackage(saved);
    ASSERT_GE(runs.size(), 12u);
    // Runs 0 and 1 are the title and subtitle of the template; the next nine are the catalogue.
    // The size check above keeps these iterators within the vector. Each number is a bold run of
    // its own, with the title and the comma after it in a plain one.
    const std::vector<test::RunInfo> catalogue(runs.begin() + 2, runs.begin() + 11);
    EXPECT_EQ(catalogue, (std::vector<test::RunInfo>{
                             {"Rock", "Century Gothic", "20", "FF0000", "bu"},
                             {"Album A", "Arbat-Bold", "16", "0000FF", "bi"},
                             {"1. ", "Times New Roman", "16", "000000", "b"},
                             {"Song 1, ", "Times New Roman", "16", "000000", ""},
                             {"2. ", "Times New Roman", "16", "000000", "b"},
                             {"Song 2", "Times New Roman", "16", "000000", ""},
                             {"Album B", "Arbat-Bold", "16", "0000FF", "bi"},
                             {"3. ", "Times New Roman", "16", "000000", "b"},
                             {"Song 3", "Times New Roman", "16", "000000", ""},
                         }));
}

// A style sheet less the character styles an export adds for the
// catalogue's levels: what the template held, byte for byte.
std::string withoutCatalogueStyles(std::string sheet) {
    // The text stops inside the attribute value, so it matches every character style whose id
    // begins with Catalogue. The template's own paragraph style Catalogue has another type and is
    // left in.
    const std::string start =
        "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"Catalogue";
    // After an erase the next style may start at the same position, so the search resumes at at,
    // not beyond it.
    for (std::size_t at = sheet.find(start); at != std::string::npos; at = sheet.find(start, at)) {
        const std::size_t end = sheet.find("</w:style>", at);
        if (end == std::string::npos) break;
        // 10 is the length of the closing tag "</w:style>", which has to go as well.
        sheet.erase(at, end + 10 - at);
    }
    return sheet;
}

TEST_F(DocxExport, EverythingButTheTypedTextSurvivesUntouched) {
    test::ZipEntries parts = test::docxEntries(
        "<w:p><w:pPr><w:pStyle w:val=\"Catalogue\"/></w:pPr><w:r><w:t>Title </w:t></w:r>"
        "<w:fldSimple w:instr=\" DATE \"><w:r><w:t>01.01.2000</w:t></w:r></w:fldSimple></w:p>"
        "<w:p>" +
        kCd1 + "</w:p><w:p>" + kCd2 + "</w:p>");
    // No relationship names the three extra parts, so a writer that kept only the parts it can
    // reach from the main one would lose them.
    parts.emplace_back(
        "word/header1.xml",
        "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/"
        "wordprocessingml/2006/main\"><w:p><w:fldSimple w:instr=\"PAGE\"/></w:p></w:hdr>");
    // The length is given because the data holds NUL bytes, at which a C string would end. It also
    // makes this part a check that binary data passes through.
    parts.emplace_back("word/media/image1.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    parts.emplace_back("docProps/custom.xml", "<Properties>x</Properties>");
    const std::string templatePath = dir.path() + "/custom.docx";
    test::writeZip(templatePath, parts);

    ASSERT_EQ(exportWith(templatePath), ExportOutcome::Finished);
    const test::ZipEntries out = test::readZip(saved);
    ASSERT_EQ(out.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(out[i].first, parts[i].first);
        if (parts[i].first == "word/styles.xml") {
            // The sheet has to differ, or the export added no styles, and has to be equal once
            // those are taken out.
            EXPECT_NE(out[i].second, parts[i].second);
            EXPECT_EQ(withoutCatalogueStyles(out[i].second), parts[i].second);
        } else if (parts[i].first != "word/document.xml") {
            EXPECT_EQ(out[i].second, parts[i].second) << parts[i].first;
        }
    }
    const std::string xml = savedXml();
    EXPECT_NE(
        xml.find("<w:fldSimple w:instr=\" DATE \"><w:r><w:t>01.01.2000</w:t></w:r></w:fldSimple>"),
        std::string::npos);
    EXPECT_EQ(test::paragraphTexts(xml).front(), "Title 01.01.2000");
}

// When the parts before the main one make up most of the package, libzip
// carries that beginning over into the saved package as it stands, and then
// frees it with the new package: it must not be memory that someone else frees
// too (found by fuzzing: a double free at the end of every such export).
TEST_F(DocxExport, ATemplateWhoseMainPartComesLastIsSavedWhole) {
    test::ZipEntries parts = test::docxEntries("<w:p>" + kCd1 + kCd2 + "</w:p>");
    // Moves the main part from index 2 to the end and keeps the others in order: relationships,
    // styles, document.
    std::rotate(parts.begin() + 2, parts.begin() + 3, parts.end());  // the main part last
    std::string noise;
    // Multiplying by one number and taking the remainder by another gives digits that look random
    // and compress badly, so this part stays large in the package, yet they are the same on each
    // run. About 34,000 passes are enough, and the product then stays near 270 million, within an
    // int.
    for (int i = 0; noise.size() < 200000; ++i) noise += std::to_string(i * 7919 % 104729) + ' ';
    parts.emplace(parts.begin() + 2, "word/media/noise.txt", noise);
    test::writeZip(dir.path() + "/last.docx", parts);

    ASSERT_EQ(exportWith(dir.path() + "/last.docx"), ExportOutcome::Finished);
    const test::ZipEntries out = test::readZip(saved);
    ASSERT_EQ(out.size(), parts.size());
    // The last entry is the main part, which the export changes, so the loop stops before it.
    // Taking the catalogue styles out matters only for the style sheet.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        EXPECT_EQ(out[i].first, parts[i].first);
        EXPECT_EQ(withoutCatalogueStyles(out[i].second), parts[i].second) << parts[i].first;
    }
    const std::vector<std::string> texts = test::paragraphTexts(out.back().second);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1. Song 1, 2. Song 2"), texts.end());
}

// A long catalogue goes into the package as many pieces of text (the
// paragraphs written out, and the template around them): every line must
// come out once, in its place.
TEST_F(DocxExport, ALongCatalogueIsSavedWholeAndInOrder) {
    list = CatalogueList();
    // Without numbers a track's paragraph is just "Song 0", so the expected texts can be built
    // from the same names.
    ui.options.numbering = NumberingMode::None;
    std::vector<std::string> expected{"Каталог MP3", "альбомы и треки"};
    for (int album = 0; album < 6000; ++album) {
        const std::string name = "Album " + std::to_string(album) + " <&> длинное название";
        // The name mixes characters that must be escaped with letters of two bytes each, so a
        // piece that ended inside either would damage the text.
        list.append(albumLine(name));
        list.append(trackLine("Song " + std::to_string(album), "/m/" + name + ".mp3"));
        expected.push_back(name);
        expected.push_back("Song " + std::to_string(album));
    }
    ASSERT_EQ(exportWith(SORVANTO_TITLE_TEMPLATE), ExportOutcome::Finished);
    const std::string xml = savedXml();
    // Guards the test itself: at 2 MiB or less the text might not be spread over several pieces,
    // and the test would pass without trying what it is for.
    ASSERT_GT(xml.size(), 2u << 20);  // pieces of written-out paragraphs are 1 MiB
    std::vector<std::string> texts = test::paragraphTexts(xml);
    ASSERT_GE(texts.size(), expected.size());
    // Cuts off the template's paragraphs after the catalogue. The check above ensures that this
    // can only shorten the list, never fill it up with empty texts.
    texts.resize(expected.size());
    EXPECT_EQ(texts, expected);
    pugi::xml_document parsed;
    EXPECT_TRUE(parsed.load_string(xml.c_str()));
}

TEST_F(DocxExport, ATemplateIsSavedAsADocument) {
    test::ZipEntries parts = test::docxEntries("<w:p>" + kCd1 + kCd2 + "</w:p>");
    std::string& types = parts[0].second;
    const std::string document = "wordprocessingml.document.main+xml";
    // Part 0 is the content types, and it is there, not in the file name, that a package says
    // whether its main part is a document or a template. The export has to turn this entry back,
    // since the result is saved as .docx.
    types.replace(types.find(document), document.size(), "wordprocessingml.template.main+xml");
    test::writeZip(dir.path() + "/title.dotx", parts);
    ASSERT_EQ(exportWith(dir.path() + "/title.dotx"), ExportOutcome::Finished);
    const std::string out = test::zipEntry(saved, "[Content_Types].xml");
    EXPECT_NE(out.find(document), std::string::npos);
    EXPECT_EQ(out.find("template.main"), std::string::npos);
}

// The time now as the core properties write it; such texts sort as the times do.
std::string utcNow() {
    // Whole seconds, so an export within the same second gives equal texts; the comparisons with
    // it therefore allow equality.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Nodes taken from the result point into the document, so the caller must keep it in a variable
// while using them.
pugi::xml_document parsedPart(const std::string& path, const std::string& name) {
    pugi::xml_document doc;
    const std::string xml = test::zipEntry(path, name);
    EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
    return doc;
}

// A template as another word processor left it: its dates, its maker, its
// description of itself.
test::ZipEntries templateWithProperties() {
    test::ZipEntries parts = test::docxEntries("<w:p>" + kCd1 + kCd2 + "</w:p>");
    std::string& types = parts[0].second;
    // Put in before the closing tag, so the new entries become children of the root. The
    // relationships below are added in the same way.
    types.insert(types.find("</Types>"),
                 "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/"
                 "vnd.openxmlformats-package.core-properties+xml\"/><Override "
                 "PartName=\"/docProps/app.xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.extended-properties+xml\"/>");
    std::string& rels = parts[1].second;
    // One target is relative and the other starts with a slash. Both are valid in a package, so
    // the export has to resolve either form to find the two parts.
    rels.insert(rels.find("</Relationships>"),
                "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
                "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
                "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
                "officeDocument/2006/relationships/extended-properties\" "
                "Target=\"/docProps/app.xml\"/>");
    parts.emplace_back(
        "docProps/core.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>Каталог MP3</dc:title>"
        "<dc:creator>Template Maker</dc:creator><cp:keywords>mp3</cp:keywords>"
        "<dc:description>Шаблон экспорта</dc:description>"
        "<cp:lastModifiedBy>Someone</cp:lastModifiedBy><cp:revision>7</cp:revision>"
        "<dcterms:created xsi:type=\"dcterms:W3CDTF\">2013-12-23T23:15:00Z</dcterms:created>"
        "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">2013-12-23T23:15:00Z</dcterms:modified>"
        "</cp:coreProperties>");
    parts.emplace_back(
        "docProps/app.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "extended-properties\"><Template>Normal.dotm</Template><TotalTime>12</TotalTime>"
        "<Pages>1</Pages><Words>0</Words><Application>Microsoft Macintosh Word</Application>"
        "<Company>Home</Company><AppVersion>14.0000</AppVersion></Properties>");
    return parts;
}

TEST_F(DocxExport, TheDocumentHasPropertiesOfItsOwn) {
    test::writeZip(dir.path() + "/props.docx", templateWithProperties());
    // Taken just before and just after the export, so that the dates written must lie between the
    // two, whatever the clock says.
    const std::string before = utcNow();
    ASSERT_EQ(exportWith(dir.path() + "/props.docx"), ExportOutcome::Finished);
    const std::string after = utcNow();

    const pugi::xml_document core = parsedPart(saved, "docProps/core.xml");
    const pugi::xml_node c = core.child("cp:coreProperties");
    for (const char* date : {"dcterms:created", "dcterms:modified"}) {
        SCOPED_TRACE(date);
        const std::string when = c.child_value(date);
        EXPECT_GE(when, before);
        EXPECT_LE(when, after);
        EXPECT_STREQ(c.child(date).attribute("xsi:type").value(), "dcterms:W3CDTF");
    }
    // What describes the content stays: title and keywords. What describes the template's own
    // history goes or starts afresh, so revision 7 becomes 1 and the author is dropped.
    EXPECT_STREQ(c.child_value("dc:title"), "Каталог MP3");
    EXPECT_STREQ(c.child_value("cp:keywords"), "mp3");
    EXPECT_STREQ(c.child_value("cp:revision"), "1");
    for (const char* gone : {"dc:description", "dc:creator", "cp:lastModifiedBy"})
        EXPECT_FALSE(c.child(gone)) << gone;

    const pugi::xml_document app = parsedPart(saved, "docProps/app.xml");
    const pugi::xml_node a = app.child("Properties");
    EXPECT_STREQ(a.child_value("Application"), "Sorvanto");
    EXPECT_STREQ(a.child_value("Company"), "Home");
    // Such values as the page count or editing time would be untrue of the new document, while
    // Company above is kept.
    for (const char* gone : {"Template", "TotalTime", "Pages", "AppVersion"})
        EXPECT_FALSE(a.child(gone)) << gone;
}

TEST_F(DocxExport, TheShippedTemplateGivesANewDocumentMadeBySorvanto) {
    const std::string before = utcNow();
    ASSERT_EQ(exportWith(SORVANTO_TITLE_TEMPLATE), ExportOutcome::Finished);
    const pugi::xml_document core = parsedPart(saved, "docProps/core.xml");
    const pugi::xml_node c = core.child("cp:coreProperties");
    // Wrapped in std::string so that the texts are compared; two C strings would be compared by
    // address.
    EXPECT_GE(std::string(c.child_value("dcterms:created")), before);
    EXPECT_FALSE(c.child("dc:description"));
    const pugi::xml_document app = parsedPart(saved, "docProps/app.xml");
    EXPECT_STREQ(app.child("Properties").child_value("Application"), "Sorvanto");
}

struct BadTemplate {
    const char* name;
    // A function rather than a path, because the folder exists only while a test runs and the
    // table is built before that.
    std::function<std::string(const test::TempDir&)> make;  // returns the template path
    ExportOutcome outcome;
    // The complete list, in order: an extra message fails the test as much as a missing one.
    std::vector<std::string> messages;
};

void PrintTo(const BadTemplate& c, std::ostream* os) {
    *os << c.name;
}

// A template that cannot be read for whatever reason is reported as a file not found, so all the
// abandoned cases share these two messages.
const std::vector<std::string> kNotFound{"message: файл не найден",
                                         "message: Продолжение работы невозможно 2 файл не найден"};

std::string zipWith(const test::TempDir& dir, const test::ZipEntries& entries) {
    test::writeZip(dir.path() + "/bad.docx", entries);
    return dir.path() + "/bad.docx";
}

// Leaves the package itself sound and replaces only the main part, at index 2, so a failure comes
// from that part and not from the zip around it.
std::string withDocument(const test::TempDir& dir, const std::string& documentXml) {
    test::ZipEntries parts = test::docxEntries("");
    parts[2].second = documentXml;
    return zipWith(dir, parts);
}

// The two outcomes mark two stages. Templates that cannot be opened or parsed are Abandoned,
// before anything is typed. Those that open but lack a bookmark are Failed, with a message that
// names it.
const std::vector<BadTemplate> kBadTemplates{
    {"missing", [](const test::TempDir& d) { return d.path() + "/nothing.docx"; },
     ExportOutcome::Abandoned, kNotFound},
    {"a_folder", [](const test::TempDir& d) { return d.mkdir("folder.docx"); },
     ExportOutcome::Abandoned, kNotFound},
    {"empty_file", [](const test::TempDir& d) { return d.write("empty.docx", ""); },
     ExportOutcome::Abandoned, kNotFound},
    {"not_a_zip", [](const test::TempDir& d) { return d.write("text.docx", "just some text\n"); },
     ExportOutcome::Abandoned, kNotFound},
    {"truncated_zip",
     [](const test::TempDir& d) {
         const std::string good = zipWith(d, test::docxEntries("<w:p/>"));
         const std::string bytes = test::readFile(good);
         // A zip keeps its directory at the end, so half the file has entries but no list of them.
         return d.write("cut.docx", bytes.substr(0, bytes.size() / 2));
     },
     ExportOutcome::Abandoned, kNotFound},
    {"no_document_part",
     [](const test::TempDir& d) {
         return zipWith(d, {{"word/styles.xml", "<x/>"}});
     },
     ExportOutcome::Abandoned, kNotFound},
    {"broken_xml",
     [](const test::TempDir& d) { return withDocument(d, "<w:document><w:body><w:p>"); },
     ExportOutcome::Abandoned, kNotFound},
    {"not_a_word_document",
     [](const test::TempDir& d) { return withDocument(d, "<html><body/></html>"); },
     ExportOutcome::Abandoned, kNotFound},
    {"zip_bomb",
     [](const test::TempDir& d) {
         // Blanks compress to almost nothing, so the file on disk is small and only the unpacked
         // size tells that the part is over the limit.
         return withDocument(d,
                             test::documentXml(std::string(DocxPackage::kMaxPartBytes + 1, ' ')));
     },
     ExportOutcome::Abandoned, kNotFound},
    {"no_cd1",
     [](const test::TempDir& d) {
         return zipWith(d, test::docxEntries("<w:p>" + kCd2 + "</w:p>"));
     },
     ExportOutcome::Failed,
     {"error: Закладка «cd1» не существует"}},
    {"no_cd2",
     [](const test::TempDir& d) {
         return zipWith(d, test::docxEntries("<w:p>" + kCd1 + "</w:p>"));
     },
     ExportOutcome::Failed,
     {"error: Закладка «cd2» не существует"}},
};

// DocxExport is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BadTemplates : public DocxExport, public testing::WithParamInterface<BadTemplate> {};

TEST_P(BadTemplates, GiveTheirMessagesAndLeaveTheCatalogueAndChoicesAlone) {
    const BadTemplate& c = GetParam();
    // A copy taken before the export, since the session works on the fixture's own list.
    const CatalogueList before = list;
    EXPECT_EQ(exportWith(c.make(dir)), c.outcome);
    EXPECT_EQ(ui.messages(), c.messages);
    EXPECT_EQ(list.lines(), before.lines());
    EXPECT_EQ(ui.options.separator, defaultExportOptions().separator);
    EXPECT_EQ(ui.options.fonts[0].name, defaultExportOptions().fonts[0].name);
    if (c.outcome == ExportOutcome::Abandoned) {
        // Ready for the next export, nothing left to close.
        EXPECT_TRUE(ui.exportVisible && ui.bannerRunning && !ui.exitVisible);
        // Checked for abandoned exports only: a failed one may already have saved its catalogue,
        // as the next test shows for a missing cd2.
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTemplates, testing::ValuesIn(kBadTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

// cd1 is found and the catalogue typed before cd2 is looked for, so the work done by then is kept
// and opened although the outcome is Failed.
TEST_F(DocxExport, MissingSecondBookmarkStillSavesAndOpensTheCatalogue) {
    ASSERT_EQ(exportWith(zipWith(dir, test::docxEntries("<w:p>" + kCd1 + "</w:p>"))),
              ExportOutcome::Failed);
    EXPECT_EQ(ui.events.back(), "open " + saved);
    // Index 2 comes after the genre and the album. at() throws if there are fewer paragraphs,
    // where [] would read past the end.
    EXPECT_EQ(test::paragraphTexts(savedXml()).at(2), "1. Song 1, 2. Song 2");
}

TEST(DocxWriterSave, ReplacesWholeOrFailsWithoutLeavingFiles) {
    test::TempDir dir;
    const std::string templatePath = dir.path() + "/t.docx";
    test::writeZip(templatePath, test::docxEntries("<w:p>" + kCd1 + "</w:p>"));
    DocxWriter writer;
    writer.documentsAdd(templatePath);
    writer.selectionGoTo("cd1");
    writer.typeText("first");
    // The target already exists, as 100,000 bytes of something else. Writing over it in place
    // could leave a tail of them behind the package.
    const std::string out = dir.write("out.docx", std::string(100000, 'x'));
    writer.saveAs(out);
    // Saving leaves the document open and the typing position where it was, so the second save
    // holds both texts in one paragraph.
    writer.typeText(" second");
    writer.saveAs(out);
    EXPECT_EQ(test::paragraphTexts(test::zipEntry(out, "word/document.xml")),
              std::vector<std::string>{"first second"});
    // The folder does not exist, so the save has to throw. The listing below then shows that
    // neither this attempt nor the two good ones left a temporary file in dir.
    EXPECT_THROW(writer.saveAs(dir.path() + "/missing/out.docx"), AutomationError);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.docx", "t.docx"}));
    writer.quit();
    // After quit() there is no document to type into, and the call reports that by throwing.
    EXPECT_THROW(writer.typeText("x"), AutomationError);
}

}  // namespace
}  // namespace sorvanto
