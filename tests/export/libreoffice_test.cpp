// SPDX-License-Identifier: GPL-3.0-or-later
// Exported documents read by a real word processor: LibreOffice converts them
// to PDF and pdftotext reads the text back, in page order.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "catalogue/catalogueline.h"
#include "docxfixture.h"
#include "export/docxwriter.h"
#include "export/exportsession.h"
#include "fakeui.h"
#include "tempdir.h"
#include "workedexample.h"

// Exports the worked example to .docx files, has LibreOffice turn them into PDF, and checks that
// the expected pieces of text occur in the right order. The steps are tied together by a file's
// base name: exported saves it, convert writes the PDF into a folder, and pdfText looks for it in
// the folder named pdf. The external programs are started through runProgram and append their
// output to one log in the fixture's temporary folder, which is printed when a conversion fails.
// The variable declared here hands the test's own environment to those programs.
extern char** environ;

namespace sorvanto {
namespace {

// Runs a program with its arguments (no shell), output to logFile; its exit
// status, -1 when it cannot be started, -2 when it ran out of time.
int runProgram(const std::vector<std::string>& args, const std::string& logFile,
               std::chrono::seconds limit = std::chrono::seconds(240)) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is standard output. Opening with O_APPEND keeps the output of earlier programs
    // in the same log.
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    // File actions run in the order they were added, so standard error is copied from descriptor 1
    // after that one already points to the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new process group whose id is its pid. On a timeout
    // the kill of -pid then reaches the processes it started too, and not the test itself.
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlive the call. The cast is needed
    // because the argv parameter is not declared with const characters.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The p variant looks the program up in PATH. Failure comes back as an error number, not as -1
    // with errno.
    const int started = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (started != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG waitpid returns 0 as long as the child is still running, so the loop can watch
    // the deadline between polls.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The killed child has been waited for by now, so it does not stay behind as a zombie.
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A program ended by a signal has no exit status and gives -3.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

// Whitespace runs of the extracted text become single blanks.
std::string squeezed(const std::string& text) {
    // Leading blanks are dropped and a trailing run leaves one: "\n a\f\nb " becomes "a b ". Form
    // feeds count as blanks because pdftotext writes them between pages.
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

class LibreOffice : public testing::Test {
protected:
    test::TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::string log = dir.path() + "/tools.log";

    void SetUp() override {
        // The first program must exit with 0, while for pdftotext it is enough that it starts and
        // ends by itself: any exit status counts, and just the negative results of runProgram lead
        // to a skip.
        if (runProgram({"soffice", "--version"}, log) != 0 ||
            runProgram({"pdftotext", "-v"}, log) < 0)
            GTEST_SKIP() << "soffice or pdftotext is not installed";
    }
    // Converts files into folder with LibreOffice to format ("pdf", "docx:...").
    void convert(const std::vector<std::string>& files, const std::string& format,
                 const std::string& folder) {
        // A profile inside the temporary folder keeps the run apart from the user's settings and
        // from a LibreOffice that is already open.
        std::vector<std::string> args{
            "soffice",      "-env:UserInstallation=file://" + dir.path() + "/profile",
            "--headless",   "--norestore",
            "--convert-to", format,
            "--outdir",     folder};
        args.insert(args.end(), files.begin(), files.end());
        // ASSERT leaves this function but not the calling test, which goes on to read a PDF that
        // may not exist.
        ASSERT_EQ(runProgram(args, log), 0) << test::readFile(log);
    }
    std::string exported(const std::string& templatePath, NumberingMode mode,
                         const std::string& name) {
        const CatalogueList list = test::workedExample();
        test::FakeUi ui;
        ui.options.numbering = mode;
        const std::string saved = dir.path() + "/" + name + ".docx";
        ExportSession session(list, ui, docxBackend(), templatePath, saved);
        EXPECT_EQ(session.exportCatalogue(), ExportOutcome::Finished)
            << testing::PrintToString(ui.events);
        return saved;
    }
    // The text of a converted document, squeezed.
    std::string pdfText(const std::string& name) {
        const std::string text = dir.path() + "/" + name + ".txt";
        EXPECT_EQ(
            runProgram({"pdftotext", "-enc", "UTF-8", dir.path() + "/pdf/" + name + ".pdf", text},
                       log),
            0)
            << test::readFile(log);
        return squeezed(test::readFile(text));
    }
    static void expectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
        // The search resumes behind the piece just found, so a piece listed twice has to occur
        // twice.
        std::size_t at = 0;
        for (const std::string& piece : pieces) {
            const std::size_t found = text.find(piece, at);
            ASSERT_NE(found, std::string::npos)
                << "\"" << piece << "\" not found in order in: " << text;
            at = found + piece.size();
        }
    }
};

// A template as Word writes it: revision ids, paragraph ids, a bookmark
// between runs in the middle of a line and one inside a run.
std::string wordLikeTemplate(const test::TempDir& dir) {
    const std::string ids =
        " w14:paraId=\"1A2B3C4D\" w14:textId=\"77777777\" w:rsidR=\"00A13F2C\" "
        "w:rsidRDefault=\"00A13F2C\"";
    // The first bookmark lies between "Начало " and " конец", the second between "Итог:" and "
    // точка", so text typed at the wrong place would show up on the wrong side of these words.
    test::ZipEntries parts = test::docxEntries(
        "<w:p" + ids +
        "><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r w:rsidRPr=\"00B2\"><w:rPr><w:b/>"
        "<w:sz w:val=\"32\"/></w:rPr><w:t>Моя коллекция</w:t></w:r></w:p>"
        "<w:p" +
        ids +
        "><w:pPr><w:pStyle w:val=\"Catalogue\"/></w:pPr><w:r><w:t xml:space=\"preserve\">Начало "
        "</w:t></w:r>"
        "<w:bookmarkStart w:id=\"0\" w:name=\"cd1\"/><w:bookmarkEnd w:id=\"0\"/><w:proofErr "
        "w:type=\"spellStart\"/>"
        "<w:r><w:t xml:space=\"preserve\"> конец</w:t></w:r><w:proofErr w:type=\"spellEnd\"/></w:p>"
        "<w:p" +
        ids +
        "><w:r><w:rPr><w:i/></w:rPr><w:t>Итог:</w:t><w:bookmarkStart w:id=\"1\" w:name=\"cd2\"/>"
        "<w:bookmarkEnd w:id=\"1\"/><w:t xml:space=\"preserve\"> точка</w:t></w:r></w:p>");
    test::writeZip(dir.path() + "/wordlike.docx", parts);
    return dir.path() + "/wordlike.docx";
}

TEST_F(LibreOffice, WorkedExampleReadsInOrderInEveryNumberingModeAndTemplate) {
    const std::vector<std::string> docs{
        exported(SORVANTO_TITLE_TEMPLATE, NumberingMode::All, "all"),
        exported(SORVANTO_TITLE_TEMPLATE, NumberingMode::PerAlbum, "album"),
        exported(SORVANTO_TITLE_TEMPLATE, NumberingMode::None, "none"),
        exported(wordLikeTemplate(dir), NumberingMode::PerAlbum, "wordlike")};
    // One LibreOffice run converts the four documents; their different names keep the PDFs apart.
    convert(docs, "pdf", dir.path() + "/pdf");
    const std::vector<std::string> head{"Каталог MP3", "альбомы и треки", "Rock", "Album A"};
    auto withHead = [&](std::vector<std::string> rest) {
        rest.insert(rest.begin(), head.begin(), head.end());
        rest.push_back("Tеперь можно редактировать");
        return rest;
    };
    expectInOrder(pdfText("all"), withHead({"1. Song 1, 2. Song 2", "Album B", "3. Song 3"}));
    expectInOrder(pdfText("album"), withHead({"1. Song 1, 2. Song 2", "Album B", "1. Song 3"}));
    const std::string none = pdfText("none");
    expectInOrder(none, withHead({"Song 1, Song 2", "Album B", "Song 3"}));
    // The search for "Song 1, Song 2" could not rule out a number in front of Song 1, so its
    // absence is checked separately.
    EXPECT_EQ(none.find("1. "), std::string::npos);
    // The list starts right after "Начало" and the rest of that line follows Song 3; the closing
    // text likewise lands before "точка".
    expectInOrder(pdfText("wordlike"),
                  {"Моя коллекция", "Начало Rock", "Album A", "1. Song 1, 2. Song 2", "Album B",
                   "1. Song 3 конец", "Итог:", "Tеперь можно редактировать точка"});
}

TEST_F(LibreOffice, TemplateSavedByLibreOfficeWorksToo) {
    convert({SORVANTO_TITLE_TEMPLATE}, "docx:MS Word 2007 XML", dir.path() + "/lo");
    const std::string resaved = dir.path() + "/lo/title.docx";
    // Checks that the bookmark survived the conversion, so that a template without it fails here
    // and not later as missing text.
    ASSERT_NE(test::zipEntry(resaved, "word/document.xml").find("w:name=\"cd2\""),
              std::string::npos);
    convert({exported(resaved, NumberingMode::PerAlbum, "lo")}, "pdf", dir.path() + "/pdf");
    expectInOrder(pdfText("lo"), {"Каталог MP3", "Rock", "Album A", "1. Song 1, 2. Song 2",
                                  "Album B", "1. Song 3", "Tеперь можно редактировать"});
}

}  // namespace
}  // namespace sorvanto
