// SPDX-License-Identifier: GPL-3.0-or-later
// The live export into a real LibreOffice Writer, without a window: each test
// starts its own office on a profile of its own.
#include "libreoffice/unowriter.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <com/sun/star/style/ParagraphAdjust.hpp>

#include "cli/exportcommand.h"
#include "docxfixture.h"
#include "export/docxwriter.h"
#include "export/exportsession.h"
#include "fakeui.h"
#include "libreoffice/libreofficebackend.h"
#include "libreoffice/unooffice.h"
#include "tempdir.h"
#include "unoreader.h"
#include "workedexample.h"

namespace sorvanto {
namespace {

using test::ReadParagraph;
using test::ReadRun;

// Drives the live export against real office processes and examines what they save. The fixture
// gives a test its own folder, profile, sample catalogue and fake user interface; session() joins
// these to the LibreOffice backend. A typical test runs exportCatalogue, which leaves the document
// open, then closeDocument, which saves it and ends the office, and then reads the file back
// through a fresh office. The profile path ties it together: officesOn finds processes by it, and
// TearDown requires that none are left.
constexpr int kCentred = css::style::ParagraphAdjust_CENTER;
constexpr int kJustified = css::style::ParagraphAdjust_BLOCK;
const std::string kNotInstalled = "Microsoft Word не установлен";
const std::string kNotFound = "файл не найден";

// Fills ReadRun by position, so the order must follow its fields. The style bits become four
// flags: kStyleBold | kStyleUnderline gives true, false, true, false. The colour is in the
// office's order, 0xRRGGBB, not the export's.
ReadRun run(std::string text, std::string font, float size, int style, std::int32_t rgb) {
    return {std::move(text),
            font,
            size,
            (style & kStyleBold) != 0,
            (style & kStyleItalic) != 0,
            (style & kStyleUnderline) != 0,
            (style & kStyleStrikeOut) != 0,
            rgb};
}

// Processes running an office on the profile (ended ones have no command line).
int officesOn(const std::string& profile) {
    int count = 0;
    // Entries of /proc that are not processes, and processes that end during the walk, give no
    // readable cmdline; their text stays empty and they are not counted. The arguments are
    // separated by NUL bytes, which a std::string search passes over.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "cmdline");
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("UserInstallation=file://" + profile) != std::string::npos) ++count;
    }
    return count;
}

// Makes a folder the working directory while it lives.
class WorkingDirectory {
public:
    // The old directory is stored before the change, so the destructor has it to go back to. If
    // the change throws, no object exists and the directory is as it was.
    explicit WorkingDirectory(const std::string& path) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    // A local of this type ends before the fixture's members do, so the process has left the
    // temporary folder by the time the folder's own object is destroyed.
    ~WorkingDirectory() { std::filesystem::current_path(old_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path old_;
};

// Compares only the first eight bytes. That tells the format apart from a .docx or an empty file
// but says nothing of the text, which the tests check through readBack.
bool isWord97(const std::string& path) {
    return test::readFile(path).starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

class LiveWriter : public testing::Test {
protected:
    // Must stay the first member: profile is initialised from its path, and members are
    // initialised in the order of declaration.
    test::TempDir dir;
    LibreOfficeOptions options;
    std::string profile = dir.path() + "/profile";
    CatalogueList list = test::workedExample();
    test::FakeUi ui;

    void SetUp() override {
        // The skip leaves SetUp and the test body does not run, but GoogleTest still calls
        // TearDown, which is why that asks IsSkipped first.
        if (!libreOfficeInstalled()) GTEST_SKIP() << "LibreOffice Writer is not installed";
        options.headless = true;
        options.profileDir = profile;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        EXPECT_EQ(officesOn(profile), 0) << "an office was left running";
    }
    std::unique_ptr<ExportSession> session(const std::string& saveAs) {
        return std::make_unique<ExportSession>(list, ui, libreOfficeBackend(options),
                                               SORVANTO_TITLE_TEMPLATE, saveAs);
    }
    // Reads documents back in an office of their own, ended afterwards.
    std::vector<std::vector<ReadParagraph>> readBack(const std::vector<std::string>& paths) {
        // Uses the same options and therefore the same profile as the export, so the office has to
        // be ended before returning or TearDown would count it. The results follow the order of
        // the paths.
        UnoOffice reader(options);
        std::vector<std::vector<ReadParagraph>> out;
        for (const std::string& path : paths) out.push_back(test::readParagraphs(reader, path));
        reader.quit();
        return out;
    }
};

TEST_F(LiveWriter, WorkedExampleIsTypedIntoWriterAndClosingWordSavesItAsWord97) {
    // Numbers run on through the whole catalogue in this mode, so the only track of Album B is 3;
    // with PerAlbum it is 1.
    ui.options.numbering = NumberingMode::All;
    const std::string saved = dir.path() + "/temp.doc";
    auto s = session(saved);
    ASSERT_EQ(s->exportCatalogue(), ExportOutcome::Finished) << testing::PrintToString(ui.events);
    EXPECT_TRUE(ui.exitVisible);
    EXPECT_FALSE(std::filesystem::exists(saved)) << "saved before the user closed Word";
    EXPECT_EQ(officesOn(profile), 2);  // the launcher and the office

    // The save and the end of both processes must be complete when this returns, as the checks
    // below do not wait.
    s->closeDocument();
    EXPECT_FALSE(ui.exitVisible);
    EXPECT_TRUE(ui.messages().empty()) << testing::PrintToString(ui.messages());
    EXPECT_EQ(officesOn(profile), 0);
    ASSERT_TRUE(isWord97(saved));

    const std::vector<ReadParagraph> doc = readBack({saved}).at(0);
    EXPECT_EQ(test::texts(doc),
              (std::vector<std::string>{"Каталог MP3", "альбомы и треки", "Rock", "Album A",
                                        "1. Song 1, 2. Song 2", "Album B", "3. Song 3", "",
                                        "Tеперь можно редактировать", ""}));
    // Tracks need no combined style: only the number is bold, so each track makes two runs, and
    // the ", " between tracks belongs to the run of the title before it.
    const int folder = kStyleBold | kStyleUnderline;
    const int album = kStyleBold | kStyleItalic;
    // Red is 0x0000FF to the export and 0xFF0000 to the office; blue the other way round.
    const std::vector<ReadParagraph> catalogue{
        {"Rock", kCentred, {run("Rock", "Century Gothic", 10, folder, 0xFF0000)}},
        {"Album A", kCentred, {run("Album A", "Arbat-Bold", 8, album, 0x0000FF)}},
        {"1. Song 1, 2. Song 2",
         kJustified,
         {run("1. ", "Times New Roman", 8, kStyleBold, 0),
          run("Song 1, ", "Times New Roman", 8, 0, 0),
          run("2. ", "Times New Roman", 8, kStyleBold, 0),
          run("Song 2", "Times New Roman", 8, 0, 0)}},
        {"Album B", kCentred, {run("Album B", "Arbat-Bold", 8, album, 0x0000FF)}},
        {"3. Song 3",
         kJustified,
         {run("3. ", "Times New Roman", 8, kStyleBold, 0),
          run("Song 3", "Times New Roman", 8, 0, 0)}}};
    // Stops the test before the iterators below could pass the end of a shorter document.
    ASSERT_GE(doc.size(), 7u);
    // Takes the paragraphs with indexes 2 to 6, the five of the catalogue. The two title lines
    // before them and the closing lines after them are checked by text only.
    EXPECT_EQ(std::vector<ReadParagraph>(doc.begin() + 2, doc.begin() + 7), catalogue);
}

TEST_F(LiveWriter, BothBackendsGiveTheSameParagraphsFontsAndAlignments) {
    ui.options.numbering = NumberingMode::PerAlbum;
    // Each level gets its own font, size and colour, so a backend that mixed up two levels would
    // give a different document.
    ui.options.fonts[kLevelFolder] = {"DejaVu Sans", 14, 0x00FF00, 15};
    ui.options.fonts[kLevelAlbum] = {"Liberation Serif", 12, kWindowTextColour, kStyleItalic};
    // The colour has three different bytes, so its order shows: the office should hold 0x563412
    // for it. Pure green above reads the same both ways.
    ui.options.fonts[kLevelTrack] = {"Liberation Mono", 9, 0x123456, kStyleBold | kStyleStrikeOut};
    const std::string docx = dir.path() + "/temp.docx";
    // This session gets no closeDocument before the file is read back, so its file has to be
    // complete when exportCatalogue returns.
    ExportSession inProcess(list, ui, docxBackend(), SORVANTO_TITLE_TEMPLATE, docx);
    ASSERT_EQ(inProcess.exportCatalogue(), ExportOutcome::Finished);
    const std::string doc = dir.path() + "/temp.doc";
    auto live = session(doc);
    ASSERT_EQ(live->exportCatalogue(), ExportOutcome::Finished);
    live->closeDocument();
    ASSERT_TRUE(ui.messages().empty()) << testing::PrintToString(ui.messages());

    // One office reads both files, so a difference comes from the files or their formats and not
    // from the reader's settings.
    const auto read = readBack({docx, doc});
    EXPECT_EQ(read.at(1), read.at(0));
    // Not two empty documents: the catalogue is there, numbered per album.
    EXPECT_EQ(test::texts(read.at(1)).at(6), "1. Song 3");
}

// A document made from the template is a new one, whoever writes it.
TEST_F(LiveWriter, TheSavedDocumentIsNewNotTheTemplate) {
    // Taken before the export starts, in UTC as the document's own date is, to be the lower bound
    // for the creation date.
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char before[32];
    std::strftime(before, sizeof before, "%Y-%m-%dT%H:%M:%S", &utc);
    // A template another program made long ago and described.
    test::ZipEntries parts = test::readZip(SORVANTO_TITLE_TEMPLATE);
    for (auto& [name, data] : parts) {
        if (name != "docProps/core.xml") continue;
        const std::size_t created = data.find("<dcterms:created");
        ASSERT_NE(created, std::string::npos);
        // The opening tag carries attributes, so the date starts after the next '>' and ends at
        // the '<' of the closing tag. Only the text between them is replaced, which keeps the XML
        // well formed.
        const std::size_t date = data.find('>', created) + 1;
        data.replace(date, data.find('<', date) - date, "2013-12-23T23:15:00Z");
    }
    const std::string templatePath = dir.path() + "/old-template.docx";
    test::writeZip(templatePath, parts);
    // Saved as .docx, because its properties can then be read straight from the zip.
    const std::string saved = dir.path() + "/temp.docx";
    ExportSession s(list, ui, libreOfficeBackend(options), templatePath, saved);
    ASSERT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    s.closeDocument();
    ASSERT_TRUE(ui.messages().empty()) << testing::PrintToString(ui.messages());
    const std::string core = test::zipEntry(saved, "docProps/core.xml");
    const std::size_t at = core.find("<dcterms:created");
    ASSERT_NE(at, std::string::npos) << core;
    // Nineteen characters cover the date and time to the second, as in 2013-12-23T23:15:00, and
    // leave out the Z, to match the form of before.
    const std::string created = core.substr(core.find('>', at) + 1, 19);
    // Text in this form sorts in order of time. Equality is allowed because the export may create
    // the document within the same second.
    EXPECT_GE(created, std::string(before)) << core;
    // The template's own description must not pass into the new document either.
    EXPECT_EQ(core.find("Шаблон экспорта"), std::string::npos) << core;
}

// The document is written as every file of the program: through a link to
// where it leads, onto a device directly, and a full disk is a failure.
TEST_F(LiveWriter, SavingFollowsLinksAndNeverReplacesADevice) {
    dir.mkdir("documents");
    const std::string kept = dir.write("documents/catalogue.doc", "old");
    const std::string link = dir.path() + "/temp.doc";
    // The target is relative, so it is resolved from the folder of the link, not from the working
    // directory.
    std::filesystem::create_symlink("documents/catalogue.doc", link);
    auto linked = session(link);
    ASSERT_EQ(linked->exportCatalogue(), ExportOutcome::Finished);
    linked->closeDocument();
    ASSERT_TRUE(ui.messages().empty()) << testing::PrintToString(ui.messages());
    // A save that renamed a new file over the path would have turned the link into a regular file
    // and left the old text in its target.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(isWord97(kept));

    const std::string full = dir.path() + "/full.doc";
    // Without the right to create a device node the test ends here, with the link part already
    // checked and its office closed.
    if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) return;  // needs root
    auto onDevice = session(full);
    ASSERT_EQ(onDevice->exportCatalogue(), ExportOutcome::Finished);
    onDevice->closeDocument();
    const std::vector<std::string> messages = ui.messages();
    ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
    EXPECT_NE(messages[0].find("No space left on device"), std::string::npos) << messages[0];
    // lstat looks at the path itself, so this shows that the device node is still there and no
    // regular file took its place.
    struct stat st {};
    EXPECT_EQ(::lstat(full.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // The failed save leaves the document open and the office running. The document has to go
    // first, since quit ends only an office that holds no other document; otherwise TearDown would
    // find the processes.
    onDevice->connection().word().documentsClose();
    onDevice->connection().word().quit();
}

TEST_F(LiveWriter, ClosingWordDuringTheRunStopsItAndSavesWhatWasTyped) {
    int pauses = 0;
    const std::string saved = dir.path() + "/temp.doc";
    auto s = session(saved);
    // The fourth pause comes before "Song 2" is typed.
    ui.onPump = [&] {
        // Closes the document from inside exportCatalogue, as a click during a pause would, so the
        // session has to bear being called again in the middle of its run.
        if (++pauses == 4) s->closeDocument();
    };
    EXPECT_EQ(s->exportCatalogue(), ExportOutcome::StoppedByUser);
    // The count staying at 4 shows that the run stops at once, with no further pause.
    EXPECT_EQ(pauses, 4);
    EXPECT_TRUE(ui.messages().empty()) << testing::PrintToString(ui.messages());
    EXPECT_FALSE(ui.exitVisible);
    EXPECT_TRUE(ui.exportVisible);
    ASSERT_TRUE(isWord97(saved));
    // The separator was typed together with "Song 1", so it is in the file. The closing line about
    // editing is missing, as the run never reached it.
    EXPECT_EQ(test::texts(readBack({saved}).at(0)),
              (std::vector<std::string>{"Каталог MP3", "альбомы и треки", "Rock", "Album A",
                                        "1. Song 1, ", "", ""}));
}

TEST_F(LiveWriter, AnOfficeKilledDuringTheRunIsAnErrorReportAndTheNextRunStartsAnother) {
    // Kept to show below that a failed run leaves the catalogue unchanged.
    const std::vector<std::string> before = list.lines();
    const std::string saved = dir.path() + "/temp.doc";
    auto s = session(saved);
    int pauses = 0;
    ui.onPump = [&] {
        if (++pauses != 3) return;
        auto& writer = dynamic_cast<UnoWriter&>(s->connection().word());
        // Guards the kill below. The group is -1 for a writer that joined a running office, and
        // negating that would signal process 1; a 0 would signal the test's own group. A negative
        // argument reaches the whole group, so the launcher and the office die together.
        ASSERT_GT(writer.officeProcessGroup(), 0);
        ::kill(-writer.officeProcessGroup(), SIGKILL);
    };
    // The kill itself reports nothing to the export; the run fails when it next needs the office
    // that is gone.
    EXPECT_EQ(s->exportCatalogue(), ExportOutcome::Failed);
    ASSERT_EQ(ui.messages().size(), 1u) << testing::PrintToString(ui.messages());
    EXPECT_TRUE(ui.messages()[0].starts_with("error: ")) << ui.messages()[0];
    EXPECT_FALSE(s->failureDetail().empty());
    // Abandoned by the error: the export button stays hidden, "Закрыть Word" shown.
    EXPECT_FALSE(ui.exportVisible);
    EXPECT_TRUE(ui.exitVisible);
    EXPECT_EQ(list.lines(), before);

    // Closing Word now is an error too, and the button stays.
    ui.events.clear();
    s->closeDocument();
    EXPECT_EQ(ui.messages().size(), 1u) << testing::PrintToString(ui.messages());
    EXPECT_TRUE(ui.exitVisible);
    EXPECT_FALSE(std::filesystem::exists(saved));

    // The killed office asks nothing at the next start: no recovery, no lock.
    ui.events.clear();
    ui.onPump = nullptr;
    // The same session and profile are used again, so this also shows that the session lets go of
    // its dead connection and starts a new office.
    ASSERT_EQ(s->exportCatalogue(), ExportOutcome::Finished) << testing::PrintToString(ui.events);
    s->closeDocument();
    EXPECT_TRUE(ui.messages().empty()) << testing::PrintToString(ui.messages());
    EXPECT_TRUE(isWord97(saved));
}

TEST_F(LiveWriter, QuitEndsTheOfficeOnlyWhenItHoldsNoOtherDocument) {
    // Uses the writer directly, without a session, to control the order in which two of them share
    // one office.
    UnoWriter first(options);
    first.documentsAdd(SORVANTO_TITLE_TEMPLATE);
    first.selectionGoTo("cd1");
    first.typeText("first");
    {
        // A second export while the first Writer is open joins that office.
        UnoWriter second(options);
        // It started no process of its own, so it has no group to give.
        EXPECT_EQ(second.officeProcessGroup(), -1);
        second.documentsAdd(SORVANTO_TITLE_TEMPLATE);
        second.documentsClose();
        // The first writer's document is still open, so this only ends the second writer's link:
        // its next call throws, while the office keeps running.
        second.quit();
        EXPECT_THROW(second.typeText("x"), AutomationError);
    }
    first.typeText(" still typed");
    // Reads the open model directly; nothing is saved and no second office is needed.
    const std::vector<std::string> texts = test::texts(test::readParagraphs(first.document()));
    // The two pieces form one paragraph, so the second writer moved neither the cursor nor the
    // text of the first.
    EXPECT_EQ(texts.at(2), "first still typed");
    EXPECT_EQ(officesOn(profile), 2);
    first.documentsClose();
    first.quit();
    EXPECT_EQ(officesOn(profile), 0);
}

TEST_F(LiveWriter, NoOfficeOrNoTemplateGiveTheConnectionsTwoMessagesAndNoOfficeStaysBehind) {
    struct Case {
        std::string programDir;
        std::string templatePath;
        std::string message;
        int kind;
    };
    // The first case names a program folder that does not exist. The second leaves the folder
    // empty, so the installed office is found and only the template is missing.
    for (const Case& c :
         {Case{dir.path() + "/no-office", SORVANTO_TITLE_TEMPLATE, kNotInstalled, 1},
          Case{"", dir.path() + "/title.docx", kNotFound, 2}}) {
        SCOPED_TRACE(c.message);
        ui.events.clear();
        // Has to be set before the session is made, because the backend is built from these
        // options.
        options.programDir = c.programDir;
        ExportSession s(list, ui, libreOfficeBackend(options), c.templatePath,
                        dir.path() + "/temp.doc");
        EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Abandoned);
        // The reason comes first and then the general message with the number and the reason
        // again, for example "Продолжение работы невозможно 2 файл не найден".
        EXPECT_EQ(ui.messages(),
                  (std::vector<std::string>{"message: " + c.message,
                                            "message: Продолжение работы невозможно " +
                                                std::to_string(c.kind) + " " + c.message}));
        EXPECT_FALSE(s.failureDetail().empty());
        // Unlike a failure in the middle of a run, this gives the export button back, so the user
        // can try again.
        EXPECT_TRUE(ui.exportVisible);
        EXPECT_FALSE(ui.exitVisible);
        EXPECT_EQ(officesOn(profile), 0);
    }
}

TEST_F(LiveWriter, CommandLineWritesTheFormatOfTheOutputsExtensionAtARelativePath) {
    // Gives the same folder, albums and tracks as the worked example, so the expected texts match
    // the first test apart from the numbering.
    dir.write("music/Rock/Album A/Song 1.mp3", "x");
    dir.write("music/Rock/Album A/Song 2.mp3", "x");
    dir.write("music/Rock/Album B/Song 3.mp3", "x");
    // The command line's office lives in the user's cache.
    const std::string cache = dir.path() + "/cache";
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.c_str(), 1), 0);
    // Points officesOn and TearDown at the profile the command uses; with the fixture's own they
    // would count nothing and pass.
    profile = cache + "/sorvanto-lo-profile";
    // Every path as a user types it, relative to where the command runs.
    const WorkingDirectory here(dir.path());
    std::ostringstream out;
    std::ostringstream err;
    // Runs the command with a relative output name and returns the absolute path. The settings
    // file does not exist, so the defaults apply, among them numbering per album.
    auto exported = [&](const std::string& name) {
        EXPECT_EQ(cli::exportCommand({"--writer", "libreoffice", "-o", name, "music"}, out, err,
                                     dir.path() + "/no-settings.ini"),
                  0)
            << err.str();
        EXPECT_EQ(officesOn(profile), 0);
        return dir.path() + "/" + name;
    };
    // Word 97 comes from the same save as "temp.doc" above.
    const std::string odt = exported("catalogue.odt");
    EXPECT_EQ(test::zipEntry(odt, "mimetype"), "application/vnd.oasis.opendocument.text");
    const std::string pdf = test::readFile(exported("catalogue.pdf"));
    EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 40);
    // Looks for the end mark in the last 16 bytes. For a shorter file the subtraction wraps to a
    // huge position, find gives npos and the check fails as it should.
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);

    // The upper-case extension shows that its case does not matter when the format is chosen.
    const std::string xml = test::zipEntry(exported("catalogue.DOCX"), "word/document.xml");
    EXPECT_EQ(test::paragraphTexts(xml),
              (std::vector<std::string>{"Каталог MP3", "альбомы и треки", "Rock", "Album A",
                                        "1. Song 1, 2. Song 2", "Album B", "1. Song 3", "",
                                        "Tеперь можно редактировать", ""}));
    // Each run carries its own font, as a word processor that follows the
    // format reads it: not only the paragraph mark.
    const auto formatOf = [](std::string text, std::string font, std::string size,
                             std::string colour, std::string styles) {
        return test::RunInfo{std::move(text), std::move(font), std::move(size), std::move(colour),
                             std::move(styles)};
    };
    // Sizes in WordprocessingML are in half points, so 20 is the 10 pt of the folder and 16 the 8
    // pt of albums and tracks. Colours are written as RRGGBB.
    const std::vector<test::RunInfo> catalogue{
        formatOf("Rock", "Century Gothic", "20", "FF0000", "bu"),
        formatOf("Album A", "Arbat-Bold", "16", "0000FF", "bi"),
        formatOf("1. ", "Times New Roman", "16", "000000", "b"),
        formatOf("Song 1, ", "Times New Roman", "16", "000000", ""),
        formatOf("2. ", "Times New Roman", "16", "000000", "b"),
        formatOf("Song 2", "Times New Roman", "16", "000000", ""),
        formatOf("Album B", "Arbat-Bold", "16", "0000FF", "bi"),
        formatOf("1. ", "Times New Roman", "16", "000000", "b"),
        formatOf("Song 3", "Times New Roman", "16", "000000", "")};
    // Runs that name no font of their own are left out; the rest must be exactly the typed
    // catalogue, in order.
    std::vector<test::RunInfo> typed;
    for (const test::RunInfo& r : test::runsOf(xml))
        if (!r.font.empty()) typed.push_back(r);
    EXPECT_EQ(typed, catalogue);
    EXPECT_EQ(err.str(), "");
    ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(LiveWriter, RelativePathsReachTheOfficeWholeAndItsFailuresAreToldInWords) {
    dir.write("templates/title.docx", test::readFile(SORVANTO_TITLE_TEMPLATE));
    dir.write("not a folder", "x");
    // The office is a process with a working directory of its own, so a relative path has to be
    // made absolute on this side before it is sent.
    const WorkingDirectory here(dir.path());
    UnoWriter writer(options);
    writer.documentsAdd("templates/title.docx");
    writer.selectionGoTo("cd1");
    writer.typeText("typed");
    // The space in the name checks that the path survives being turned into a URL.
    writer.saveAs("saved here.doc");
    EXPECT_TRUE(isWord97(dir.path() + "/saved here.doc"));

    struct Case {
        std::string path;
        std::string message;
    };
    dir.mkdir("a folder");
    // Told as every file the program writes is told, whoever made its contents.
    const std::string writing = "Не удалось записать файл \"" + dir.path();
    // One path runs through a regular file as if it were a folder, the other names an existing
    // folder. Both messages must carry the absolute path although a relative one was given.
    for (const Case& c : {Case{"not a folder/catalogue.doc",
                               writing + "/not a folder/catalogue.doc\": Not a directory"},
                          Case{"a folder", writing + "/a folder\": Is a directory"}}) {
        SCOPED_TRACE(c.path);
        try {
            // The same writer and document serve both cases, so a failed save must leave the
            // document open and usable.
            writer.saveAs(c.path);
            ADD_FAILURE() << "saved";
        } catch (const AutomationError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // A failed save may not leave its partial file beside the target.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/a folder.part"));
    try {
        // Comes after a good document is open, so the two calls at the end still have that one to
        // close before the office can quit.
        writer.documentsAdd("no such template.docx");
        ADD_FAILURE() << "opened";
    } catch (const AutomationError& error) {
        EXPECT_EQ(std::string(error.what()), "Не удалось открыть шаблон «" + dir.path() +
                                                 "/no such template.docx»: нет такого файла");
    }
    writer.documentsClose();
    writer.quit();
}

}  // namespace
}  // namespace sorvanto
