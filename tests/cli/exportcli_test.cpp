// SPDX-License-Identifier: GPL-3.0-or-later
// sorvanto-cli as a user runs it: the real executable, in a portable copy of
// its own (its settings file and template beside it), on real files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "docxfixture.h"
#include "settings/inifile.h"
#include "settings/settingstable.h"
#include "tempdir.h"

// Runs the command-line program as a child process and checks what it leaves behind: exit status,
// standard output and error, and the document written. CliCopy gives each test a folder with its
// own executable, template, home, temporary folder and small music tree, and its run() starts the
// program there and collects the result. Tests that need settings save them before run(), since
// the program reads them from a file. Documents are opened as zip packages and judged by their
// paragraphs and text runs. Status 1 stands for a choice the program refuses, 2 for work that
// failed.
extern char** environ;

namespace sorvanto {
namespace {

namespace fs = std::filesystem;

struct CliResult {
    // Stays -1 when the program could not be started. A program ended by a signal gives 128 plus
    // the signal's number, as a shell reports it.
    int status = -1;
    // Filled only when run() chose the file for standard output itself; empty when the test named
    // a target.
    std::string out;
    std::string err;
};

// GoogleTest makes a new fixture object for each test, so no settings or outputs pass from one
// test to the next.
class CliCopy : public testing::Test {
protected:
    test::TempDir dir;
    std::string bin;
    std::string music;

    // The program and its template go into one folder, the music into another. The tracks hold a
    // single byte and so have no tag: their shown names come from the file names.
    void SetUp() override {
        bin = dir.mkdir("bin");
        fs::copy_file(SORVANTO_CLI, bin + "/sorvanto-cli");
        fs::copy_file(SORVANTO_TITLE_TEMPLATE, bin + "/title.docx");
        // Unpacked as a portable copy: its marker keeps its files beside it.
        dir.write("bin/sorvanto.portable", "");
        // run() points HOME here and TMPDIR at the next folder, so the real home is not used and
        // leftInTmp() can see what a run forgot to remove.
        dir.mkdir("home");
        dir.mkdir("tmp");
        dir.write("music/Rock/Album A/Song 1.mp3", "x");
        dir.write("music/Rock/Album A/Song 2.mp3", "x");
        dir.write("music/Rock/Album B/Song 3.mp3", "x");
        music = dir.path() + "/music";
    }

    // Runs the copy with args; its standard output goes to stdoutPath (a
    // file of the test's folder when empty), its standard error to a file.
    CliResult run(const std::vector<std::string>& args, std::string stdoutPath = {}) const {
        // Each run truncates and writes the same files again. That is harmless for earlier
        // results, because their texts were read into CliResult before run() returned.
        const std::string errPath = dir.path() + "/stderr";
        // Remembered before the path is filled in. A target named by the test may be a device such
        // as /dev/full, which gives zero bytes without end when read, so it must not be read back.
        const bool ownOut = stdoutPath.empty();
        if (ownOut) stdoutPath = dir.path() + "/stdout";
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Standard input is empty, so a program that asked for input would get end of file instead
        // of hanging the test.
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // These strings own the text that argv points into. The vector must be complete before the
        // first pointer is taken, as a later push_back could move the strings.
        std::vector<std::string> all{bin + "/sorvanto-cli"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The child gets this list alone and not the environment of the test run, so a developer's
        // own locale, home or other variables cannot change the result.
        std::vector<std::string> env{"HOME=" + dir.path() + "/home",
                                     "TMPDIR=" + dir.path() + "/tmp", "LANG=C.UTF-8"};
        // PATH is passed on when there is one; getenv returns null otherwise, and a std::string
        // must not be built from that.
        if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        CliResult result;
        // posix_spawn returns the error number itself, 0 for success. It does not search PATH, so
        // argv[0] has to be the path of the copy.
        const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        EXPECT_EQ(spawned, 0);
        // Without a child there is nothing to wait for; waiting on pid 0 would mean any child of
        // the process group.
        if (spawned != 0) return result;
        int status = 0;
        ::waitpid(pid, &status, 0);
        // For example, exit(2) gives 2 and an end by signal 11 gives 139, so a crash cannot pass
        // for one of the program's own statuses 1 and 2.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // Read only after waitpid, when the child has ended and its output is complete.
        if (ownOut) result.out = test::readFile(stdoutPath);
        result.err = test::readFile(errPath);
        return result;
    }

    // Writes settings the way the window keeps them, through its table.
    void saveSettings(const std::string& path,
                      const std::vector<std::pair<SettingKey, std::string>>& texts,
                      const std::vector<std::pair<SettingKey, int>>& integers = {}) const {
        const SettingsTable table;
        IniFile file;
        for (const auto& [key, value] : texts) table.writeText(file, key, value);
        for (const auto& [key, value] : integers) {
            // Flags and numbers share one list of integers for short test tables; the type in the
            // setting's own description decides how each is written, so NumberAll with 1 is saved
            // as a boolean.
            if (settingSpec(key).type == SettingType::Boolean)
                table.writeBoolean(file, key, value != 0);
            else
                table.writeInteger(file, key, value);
        }
        std::string error;
        // ASSERT_TRUE leaves only this helper, which is why it returns void. The calling test runs
        // on after a failed save, and is marked as failed.
        ASSERT_TRUE(file.save(path, error)) << error;
    }

    // Splits at newlines and marks a last line that lacks one: "a\nb" gives "a" and "b<unended>".
    // A comparison with plain lines thus also proves that the output ends with a newline. An empty
    // text gives no lines.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> all;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            all.push_back(text.substr(start, end - start));
        if (start < text.size()) all.push_back(text.substr(start) + "<unended>");
        return all;
    }

    // Returns the first run with this beginning, or null. A beginning is enough because a track's
    // run also holds the separator after it, as "Song 1 - ". The pointer leads into the given
    // vector and is good only as long as that is.
    static const test::RunInfo* runStarting(const std::vector<test::RunInfo>& runs,
                                            const std::string& text) {
        for (const test::RunInfo& r : runs)
            if (r.text.starts_with(text)) return &r;
        return nullptr;
    }

    // Names come in whatever order the folder gives them, so compare the result with an empty
    // list, or sort it first.
    std::vector<std::string> leftInTmp() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path() + "/tmp"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// What a user chose in the window: folder headings plain green Liberation
// Sans 14, album headings italic navy DejaVu Serif 12, tracks bold red
// Courier New 11, one numbering for all tracks, " - " between tracks.
const std::vector<std::pair<SettingKey, std::string>> kChosenTexts{
    {SettingKey::Writer, "docx"},
    {SettingKey::FolderFontFace, "Liberation Sans"},
    {SettingKey::AlbumFontFace, "DejaVu Serif"},
    {SettingKey::TrackFontFace, "Courier New"},
    {SettingKey::Separator, "^-^"},
};
// Colours hold red in the lowest byte: 0x0000FF is red and comes out as FF0000 in the document,
// 0x800000 is navy and becomes 000080. Style 0 is plain, 1 bold, 2 italic. Of the three numbering
// flags exactly one is set.
const std::vector<std::pair<SettingKey, int>> kChosenNumbers{
    {SettingKey::FolderFontStyle, 0},
    {SettingKey::FolderFontSize, 14},
    {SettingKey::FolderFontColour, 0x008000},
    {SettingKey::AlbumFontStyle, 2},
    {SettingKey::AlbumFontSize, 12},
    {SettingKey::AlbumFontColour, 0x800000},
    {SettingKey::TrackFontStyle, 1},
    {SettingKey::TrackFontSize, 11},
    {SettingKey::TrackFontColour, 0x0000FF},
    {SettingKey::NumberAll, 1},
    {SettingKey::NumberNone, 0},
    {SettingKey::NumberPerAlbum, 0},
};

class CliExport : public CliCopy {
protected:
    std::string output;
    // The base must come first: it makes the folders that the tests write to. The output is only
    // named here and does not exist until a test exports to it.
    void SetUp() override {
        CliCopy::SetUp();
        output = dir.path() + "/catalogue.docx";
    }
    std::string documentXml() const { return test::zipEntry(output, "word/document.xml"); }
};

TEST_F(CliExport, TheWindowsChoicesInItsSettingsCount) {
    saveSettings(bin + "/sorvanto.ini", kChosenTexts, kChosenNumbers);
    const CliResult r = run({"export", "-o", output, music});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string xml = documentXml();
    const std::vector<std::string> texts = test::paragraphTexts(xml);
    // Stops the test before the fixed indexes below could reach past the end. Paragraph 4 holds
    // the tracks of Album A and paragraph 6 those of Album B.
    ASSERT_GE(texts.size(), 7u);
    // Each caret of the saved separator "^-^" stands for a blank, which gives " - ". One numbering
    // runs through all albums, so Album B goes on with 3.
    EXPECT_EQ(texts[4], "1. Song 1 - 2. Song 2");
    EXPECT_EQ(texts[6], "3. Song 3");
    const std::vector<test::RunInfo> runs = test::runsOfPackage(output);
    const test::RunInfo* folder = runStarting(runs, "Rock");
    const test::RunInfo* album = runStarting(runs, "Album A");
    const test::RunInfo* track = runStarting(runs, "Song 1");
    // Any of them is null when no run starts with that text, and they are dereferenced just below.
    ASSERT_TRUE(folder && album && track);
    // The document counts font sizes in half points, so 14 is written as 28, 12 as 24 and 11 as
    // 22.
    EXPECT_EQ(*folder, (test::RunInfo{"Rock", "Liberation Sans", "28", "008000", ""}));
    EXPECT_EQ(*album, (test::RunInfo{"Album A", "DejaVu Serif", "24", "000080", "i"}));
    EXPECT_EQ(*track, (test::RunInfo{"Song 1 - ", "Courier New", "22", "FF0000", "b"}));
    EXPECT_EQ(leftInTmp(), std::vector<std::string>{});
}

TEST_F(CliExport, OptionsSetTheirOwnOverTheSettings) {
    saveSettings(bin + "/sorvanto.ini", kChosenTexts, kChosenNumbers);
    // A font option may leave fields out: ",16" changes only the size of the folder font, and
    // face, colour and style stay as saved. The track font gives all four, so its italic replaces
    // the saved bold and does not join it.
    const CliResult r =
        run({"export", "--numbering", "album", "--separator", "^; ", "--track-font",
             "Arial,9,italic,#00FF00", "--folder-font", ",16", "-o", output, music});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string xml = documentXml();
    const std::vector<std::string> texts = test::paragraphTexts(xml);
    ASSERT_GE(texts.size(), 7u);
    // Taken as it stands: a caret given on the command line is a caret.
    EXPECT_EQ(texts[4], "1. Song 1^; 2. Song 2");
    // Numbering by album starts again at 1, against the single numbering in the settings, where
    // this track is 3.
    EXPECT_EQ(texts[6], "1. Song 3");
    const std::vector<test::RunInfo> runs = test::runsOfPackage(output);
    const test::RunInfo* folder = runStarting(runs, "Rock");
    const test::RunInfo* track = runStarting(runs, "Song 1");
    ASSERT_TRUE(folder && track);
    EXPECT_EQ(*folder, (test::RunInfo{"Rock", "Liberation Sans", "32", "008000", ""}));
    // A colour on the command line is written red first, as in the document, unlike the integers
    // in the settings table.
    EXPECT_EQ(*track, (test::RunInfo{"Song 1^; ", "Arial", "18", "00FF00", "i"}));
}

TEST_F(CliExport, SettingsNamesAnotherSettingsFile) {
    // The file beside the program holds a different separator, so the result shows which of the
    // two was read.
    saveSettings(bin + "/sorvanto.ini",
                 {{SettingKey::Writer, "docx"}, {SettingKey::Separator, "+"}});
    saveSettings(
        dir.path() + "/other.ini", {{SettingKey::Writer, "docx"}, {SettingKey::Separator, "^|^"}},
        {{SettingKey::NumberAll, 0}, {SettingKey::NumberNone, 1}, {SettingKey::NumberPerAlbum, 0}});
    const CliResult r =
        run({"export", "--settings", dir.path() + "/other.ini", "-o", output, music});
    ASSERT_EQ(r.status, 0) << r.err;
    // The separator " | " and the missing numbers both come from the other file.
    EXPECT_EQ(test::paragraphTexts(documentXml()).at(4), "Song 1 | Song 2");

    const CliResult missing = run(
        {"export", "--settings", dir.path() + "/none.ini", "-o", dir.path() + "/x.docx", music});
    // A settings file asked for by name must exist. Without --settings a missing file is no error,
    // as WithoutSettingsTheDefaultsCount shows.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(lines(missing.err),
              std::vector<std::string>{"sorvanto-cli export: cannot read the settings \"" +
                                       dir.path() + "/none.ini\": No such file or directory"});
    EXPECT_FALSE(fs::exists(dir.path() + "/x.docx"));
}

TEST_F(CliExport, WithoutSettingsTheDefaultsCount) {
    const CliResult r = run({"export", "--writer", "docx", "-o", output, music});
    ASSERT_EQ(r.status, 0) << r.err;
    // The defaults are a comma and a blank between tracks, and numbers before them. at() throws on
    // a short document, which fails the test instead of reading past the end.
    EXPECT_EQ(test::paragraphTexts(documentXml()).at(4), "1. Song 1, 2. Song 2");
}

struct OutputCase {
    const char* name;
    std::string writer;
    // Relative to the test's folder. Its extension, or the lack of one, is what the chosen writer
    // judges.
    std::string output;
    int status;
    // "@" stands for the test's folder, whose path is known only at run time. The newline at the
    // end is left out here and added by the test.
    std::string message;  // the one line on standard error; empty for none
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

// The DOCX writer accepts its extension in any case and also a name without one, which it uses as
// given. A refused extension ends with status 1, and the message for the DOCX writer also names
// the writer to use instead.
const std::vector<OutputCase> kOutputCases{
    {"docx_writer_refuses_odt", "docx", "x.odt", 1,
     "sorvanto-cli export: the DOCX writer writes .docx documents, not \"@/x.odt\" (for .doc"
     ", .odt and .pdf: --writer libreoffice)"},
    {"docx_writer_refuses_doc", "docx", "x.doc", 1,
     "sorvanto-cli export: the DOCX writer writes .docx documents, not \"@/x.doc\" (for .doc"
     ", .odt and .pdf: --writer libreoffice)"},
    {"docx_writer_writes_docx_in_any_case", "docx", "X.DocX", 0, ""},
    {"docx_writer_writes_a_name_without_extension", "docx", "catalogue", 0, ""},
    {"libreoffice_refuses_txt", "libreoffice", "x.txt", 1,
     "sorvanto-cli export: LibreOffice writes .doc, .docx, .odt or .pdf, not \"@/x.txt\""},
};

// CliCopy already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CliOutput : public CliCopy, public testing::WithParamInterface<OutputCase> {};

TEST_P(CliOutput, TheWriterWritesOnlyWhatItCan) {
    const OutputCase& c = GetParam();
    const std::string output = dir.path() + "/" + c.output;
    const CliResult r = run({"export", "--writer", c.writer, "-o", output, music});
    EXPECT_EQ(r.status, c.status) << r.err;
    std::string message = c.message;
    // Replaces the first "@" only, which is enough for messages that name one path.
    if (const std::size_t at = message.find('@'); at != std::string::npos)
        message.replace(at, 1, dir.path());
    EXPECT_EQ(r.err, message.empty() ? "" : message + "\n");
    // A refusal must come before anything is created: the output exists exactly when the status is
    // 0.
    EXPECT_EQ(fs::exists(output), c.status == 0);
    if (c.status == 0) {
        EXPECT_EQ(test::paragraphTexts(test::zipEntry(output, "word/document.xml")).at(4),
                  "1. Song 1, 2. Song 2");
    }
}

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Cases, CliOutput, testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliExport, ADashWritesTheDocumentToStandardOutput) {
    const CliResult r = run({"export", "--writer", "docx", "-o", "-", music});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // A DOCX file is a zip archive and starts with "PK". Any message mixed into standard output
    // would show here, and the first 200 bytes are printed to tell what it was.
    ASSERT_TRUE(r.out.starts_with("PK")) << r.out.substr(0, 200);
    // Stored again because the zip helper opens a file by its path.
    const std::string received = dir.write("received.docx", r.out);
    EXPECT_EQ(test::paragraphTexts(test::zipEntry(received, "word/document.xml")).at(4),
              "1. Song 1, 2. Song 2");
    EXPECT_FALSE(fs::exists(dir.path() + "/-"));
    EXPECT_EQ(leftInTmp(), std::vector<std::string>{});
}

// The device a full disk looks like: made here, so that nothing of the
// machine's own is at stake.
std::string fullDevice(const std::string& path) {
    // On Linux the character device 1:7 is the one found at /dev/full: a write to it fails with
    // "No space left on device". Any failure of mknod, as without the needed rights, gives an
    // empty path, and the caller skips its test.
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) return {};
    return path;
}

bool isCharDevice(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so neither a link to a device nor a regular file put in its
    // place counts as one.
    return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

TEST_F(CliExport, AFullDiskIsReportedAndTheDeviceStays) {
    const std::string full = fullDevice(dir.path() + "/full");
    if (full.empty()) GTEST_SKIP() << "making a device node needs root";
    const CliResult r = run({"export", "--writer", "docx", "-o", full, music});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(lines(r.err), std::vector<std::string>{"sorvanto-cli export: cannot write \"" + full +
                                                     "\": No space left on device"});
    // Saving through a new file renamed over the output would succeed and replace the device. The
    // program has to write into the device itself, meet the error and leave it where it was.
    EXPECT_TRUE(isCharDevice(full));

    // The same device now serves as standard output. The message speaks of standard output because
    // the program was given no path to name.
    const CliResult toStdout = run({"export", "--writer", "docx", "-o", "-", music}, full);
    EXPECT_EQ(toStdout.status, 2);
    EXPECT_EQ(lines(toStdout.err),
              std::vector<std::string>{"sorvanto-cli export: cannot write the document to "
                                       "standard output: No space left on device"});
    EXPECT_EQ(leftInTmp(), std::vector<std::string>{});
}

TEST_F(CliExport, AnOutputLinkedElsewhereIsWrittenWhereItLeads) {
    dir.mkdir("documents");
    const std::string kept = dir.write("documents/catalogue.docx", "old");
    // The link's target is relative and so is looked up from the folder that holds the link, not
    // from the working folder of the program.
    fs::create_symlink("documents/catalogue.docx", output);
    const CliResult r = run({"export", "--writer", "docx", "-o", output, music});
    ASSERT_EQ(r.status, 0) << r.err;
    // The link itself must survive, and the document must replace the old text in the file it
    // leads to. Renaming a new file over the link would break both.
    EXPECT_TRUE(fs::is_symlink(output));
    EXPECT_EQ(test::paragraphTexts(test::zipEntry(kept, "word/document.xml")).at(4),
              "1. Song 1, 2. Song 2");
}

struct FailureCase {
    const char* name;
    // Placed after "export --writer docx" and before the music folder. A row without "-o" gets an
    // output of its own from the test.
    std::vector<std::string> args;  // "@" stands for the test's folder
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Three rows fail at the template: not a zip, not there, or a sound document without the bookmark
// "cd1". The last one fails at the output, and so brings its own "-o".
const std::vector<FailureCase> kFailureCases{
    {"template_not_a_zip",
     {"--template", "@/broken.docx"},
     "sorvanto-cli export: cannot use the template: \"@/broken.docx\" is not a DOCX document: "
     "Not a zip archive"},
    {"template_missing",
     {"--template", "@/none.docx"},
     "sorvanto-cli export: cannot use the template: cannot open \"@/none.docx\": No such file "
     "or directory"},
    {"template_without_cd1",
     {"--template", "@/nocd1.docx"},
     "sorvanto-cli export: no bookmark \"cd1\""},
    {"output_folder_missing",
     {"-o", "@/gone/x.docx"},
     "sorvanto-cli export: cannot write \"@/gone/x.docx\": No such file or directory"},
};

class CliFailure : public CliCopy, public testing::WithParamInterface<FailureCase> {};

// In English, like the help, and one line for one failure.
TEST_P(CliFailure, IsToldInOneEnglishLine) {
    // Both unusable templates are made for every row, so that a row needs nothing but its
    // arguments. The second is a readable document with one empty paragraph.
    dir.write("broken.docx", "not a zip");
    test::writeZip(dir.path() + "/nocd1.docx", test::docxEntries("<w:p/>"));
    const FailureCase& c = GetParam();
    // Replaces each "@" in turn until none is left. The folder's own path must therefore hold no
    // "@", or the loop would find it again and never end.
    auto expand = [&](std::string text) {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, dir.path());
        return text;
    };
    std::vector<std::string> args{"export", "--writer", "docx"};
    for (const std::string& a : c.args) args.push_back(expand(a));
    // The default output is added only when the row has none, so the row on a missing output
    // folder keeps its own path.
    if (std::find(args.begin(), args.end(), "-o") == args.end()) {
        args.push_back("-o");
        args.push_back(dir.path() + "/out.docx");
    }
    args.push_back(music);
    const CliResult r = run(args);
    EXPECT_EQ(r.status, 2);
    // The whole of standard error is compared, so a second line or a missing newline fails as
    // well.
    EXPECT_EQ(lines(r.err), std::vector<std::string>{expand(c.message)});
    EXPECT_FALSE(fs::exists(dir.path() + "/out.docx"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CliFailure, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliCopy, ScanTextEndsItsLinesWithANewline) {
    const CliResult r = run({"scan", "--text", music});
    ASSERT_EQ(r.status, 0) << r.err;
    // Headings start with a tab and tracks end with a blank. The folder given on the command line
    // gets no heading of its own: the list begins with what is in it.
    EXPECT_EQ(r.out, "\tRock\n\tAlbum A\nSong 1 \nSong 2 \n\tAlbum B\nSong 3 \n");
}

// Numbered folders and files in the order of their numbers, as a file manager
// shows them; --order plain gives the order of old, character by character.
TEST_F(CliCopy, TheOrderOfEntries) {
    dir.write("discs/Disc 10/1 - x.mp3", "x");
    dir.write("discs/Disc 9/10 - b.mp3", "x");
    dir.write("discs/Disc 9/2 - a.mp3", "x");
    const std::string discs = dir.path() + "/discs";
    // Numbers are compared by value, so 9 comes before 10 among the folders and 2 before 10 among
    // the files.
    const std::string natural = "\tDisc 9\n2 - a \n10 - b \n\tDisc 10\n1 - x \n";
    // Natural order is also the default, so both calls must give the same text.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"scan", "--text", discs},
          std::vector<std::string>{"scan", "--order", "natural", "--text", discs}}) {
        const CliResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, natural);
    }
    const CliResult plain = run({"scan", "--text", "--order", "plain", discs});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Character by character "1" comes before "9" and before "2", so Disc 10 leads and "10 - b"
    // stands ahead of "2 - a".
    EXPECT_EQ(plain.out, "\tDisc 10\n1 - x \n\tDisc 9\n10 - b \n2 - a \n");

    for (const char* command : {"scan", "export"}) {
        // The value is compared with its case, unlike the format names: "Plain" is refused, with
        // status 1 and a message that names the command in use.
        const CliResult wrong = run({command, "--order", "Plain", "-o", "-", discs});
        EXPECT_EQ(wrong.status, 1);
        EXPECT_EQ(lines(wrong.err),
                  std::vector<std::string>{std::string("sorvanto-cli ") + command +
                                           ": --order takes natural or plain, not \"Plain\""});
        // With nothing after it, the option must be reported as lacking a value, not passed over.
        const CliResult missing = run({command, discs, "--order"});
        EXPECT_EQ(missing.status, 1);
        EXPECT_EQ(lines(missing.err),
                  std::vector<std::string>{std::string("sorvanto-cli ") + command +
                                           ": --order needs a value"});
    }
}

TEST_F(CliCopy, AScanThatCannotBeWrittenSaysWhy) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"scan", music},
          std::vector<std::string>{"scan", "--text", music}}) {
        // A list this short can wait in a buffer until the program ends, so the error may show
        // only at the last flush. The status must be 2 even then, for both forms of the list.
        const CliResult r = run(args, "/dev/full");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(lines(r.err), std::vector<std::string>{"sorvanto-cli scan: cannot write the "
                                                         "catalogue: No space left on device"});
    }
}

std::string encodingFixture(const std::string& name) {
    return test::readFile(std::string(SORVANTO_TEST_DATA) + "/encodings/files/" + name);
}

// A collection of every format with Russian tags in the double encodings old
// converters left; the copy's own settings, as the window saved them, list
// every format and read with the guess; the export takes the same choices.
TEST_F(CliCopy, TheSettingsFormatsAndCodepageCountForScanAndExport) {
    const std::string mixed = dir.path() + "/mixed";
    for (const char* name :
         {"01-ru-cp1251-as-latin1-utf16.mp3", "01-ru-cp1251-as-latin1.flac",
          "01-ru-cp1251-as-cp1252.ogg", "01-ru-utf8.opus", "01-ru-cp1251-as-latin1.m4a"})
        dir.write(std::string("mixed/Кино/") + name, encodingFixture(name));
    saveSettings(bin + "/sorvanto.ini",
                 {{SettingKey::Formats, "all"}, {SettingKey::Codepage, "auto"}},
                 {{SettingKey::NameSource, 2}});
    const CliResult scan = run({"scan", "--text", "--source", "v2", mixed});
    ASSERT_EQ(scan.status, 0) << scan.err;
    // The blank at the end belongs to the line, as after each track in the text form. All five
    // files must come out with the same name, however their tags were encoded.
    const std::string star = "Кино - Звезда по имени Солнце ";
    EXPECT_EQ(lines(scan.out), (std::vector<std::string>{"\tКино", star, star, star, star, star}));
    // The option outweighs the saved "all": of the five files only the MP3 is left. The codepage
    // still comes from the settings, as no option sets it here.
    const CliResult mp3Only = run({"scan", "--text", "--source", "v2", "--formats", "mp3", mixed});
    EXPECT_EQ(lines(mp3Only.out), (std::vector<std::string>{"\tКино", star}));

    const std::string output = dir.path() + "/mixed.docx";
    const CliResult r = run({"export", "--source", "v2", "-o", output, mixed});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string xml = test::zipEntry(output, "word/document.xml");
    std::size_t count = 0;
    // Counts the title in the document's XML. Each search starts one byte after the last hit, so
    // no hit is counted twice, and one for each of the five files is expected.
    for (std::size_t at = 0; (at = xml.find("Звезда по имени Солнце", at)) != std::string::npos;
         ++at)
        ++count;
    EXPECT_EQ(count, 5u);
}

}  // namespace
}  // namespace sorvanto
