// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/exportcommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/guisettings.h"
#include "docxfixture.h"
#include "export/docxpackage.h"
#include "export/wordautomation.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// Runs the export command in-process against a small music tree in a temporary directory, then
// reads the written DOCX back to check its paragraphs, the messages and the exit status. run()
// writes a settings file and hands its path over with the arguments; texts() unpacks the output,
// so it makes sense only after a run that returned 0. Both streams belong to the fixture and
// collect text over several runs in one test. The later tests also call the settings readers
// directly, to check how keys of the settings file become export options and a choice of writer.
class ExportCommand : public testing::Test {
protected:
    test::TempDir dir;
    std::string music;
    std::string output;
    std::ostringstream out;
    std::ostringstream err;

    // Two albums of two tracks and one track are enough to tell the numbering modes apart: Song 3
    // is "1." per album but "3." when all tracks are counted. The files hold only "x", so the
    // titles expected below must come from the file names.
    void SetUp() override {
        dir.write("music/Rock/Album A/Song 1.mp3", "x");
        dir.write("music/Rock/Album A/Song 2.mp3", "x");
        dir.write("music/Rock/Album B/Song 3.mp3", "x");
        music = dir.path() + "/music";
        output = dir.path() + "/catalogue.docx";
    }
    // The settings choose the program's own writer: these tests need no office.
    int run(std::vector<std::string> args) {
        const std::string settings = dir.write("sorvanto.ini", "[sys]\nwriter=docx\n");
        return cli::exportCommand(args, out, err, settings);
    }
    // One entry per paragraph. The tracks of an album share a paragraph, so with this tree index 4
    // holds all of Album A and index 6 all of Album B.
    std::vector<std::string> texts() const {
        return test::paragraphTexts(test::zipEntry(output, "word/document.xml"));
    }
};

TEST_F(ExportCommand, DefaultsNumberEachAlbumAndSeparateWithACommaAndABlank) {
    ASSERT_EQ(run({"-o", output, music}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Каталог MP3", "альбомы и треки", "Rock", "Album A",
                                        "1. Song 1, 2. Song 2", "Album B", "1. Song 3", "",
                                        "Tеперь можно редактировать", ""}));
}

TEST_F(ExportCommand, NumberingAndALiteralSeparator) {
    // The carets must survive here, although ExportWriter itself turns a caret in its separator
    // into a blank. A separator given on the command line is therefore literal.
    ASSERT_EQ(run({"--numbering", "none", "--separator", "^ | ^", "--output", output, music}), 0)
        << err.str();
    EXPECT_EQ(texts().at(4), "Song 1^ | ^Song 2");
    // Writes over the first document. The count runs on through the albums: Album A uses 1 and 2,
    // so Song 3 gets 3.
    ASSERT_EQ(run({"--numbering", "all", "-o", output, music}), 0);
    EXPECT_EQ(texts().at(6), "3. Song 3");
}

TEST_F(ExportCommand, ABrokenTemplateIsAnErrorWithStatus2InOneEnglishLine) {
    const std::string broken = dir.write("broken.docx", "not a zip");
    // Status 2 means the arguments were well formed but a file or folder could not be used; a
    // wrong command line gives 1.
    EXPECT_EQ(run({"--template", broken, "-o", output, music}), 2);
    EXPECT_EQ(err.str(), "sorvanto-cli export: cannot use the template: \"" + broken +
                             "\" is not a DOCX document: Not a zip archive\n");
    EXPECT_FALSE(std::filesystem::exists(output));

    // This one is a readable package with a single empty paragraph, so opening it succeeds and the
    // failure comes from the search for the bookmark.
    test::writeZip(dir.path() + "/nocd1.docx", test::docxEntries("<w:p/>"));
    // The stream still holds the first message, and the comparison below is for the whole text.
    err.str("");
    EXPECT_EQ(run({"--template", dir.path() + "/nocd1.docx", "-o", output, music}), 2);
    EXPECT_EQ(err.str(), "sorvanto-cli export: no bookmark \"cd1\"\n");
}

// The language is the command's own: the window's texts stay Russian.
TEST_F(ExportCommand, TheEnglishOfTheCommandLineEndsWithIt) {
    // The status does not matter here. The run is made to fail on a missing template, so that the
    // test also covers restoring the language after an error.
    run({"--template", dir.path() + "/none.docx", "-o", output, music});
    try {
        DocxPackage package(dir.path() + "/none.docx");
        FAIL() << "a missing template was read";
    } catch (const AutomationError& e) {
        // rfind from position 0 can match only at the start, so this is a prefix test that leaves
        // the rest of the message open.
        EXPECT_EQ(std::string(e.what()).rfind("Не удалось открыть «", 0), 0u) << e.what();
    }
}

TEST_F(ExportCommand, WrongCommandLinesAndMissingFolders) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    for (const Case& c :
         {Case{{music}, 1}, Case{{"-o", output}, 1},
          Case{{"--numbering", "odd", "-o", output, music}, 1}, Case{{"--template"}, 1},
          Case{{"--bogus", "-o", output, music}, 1}, Case{{"-o", output, music, music}, 1},
          Case{{"--writer", "word", "-o", output, music}, 1},
          // LibreOffice writes the formats it has filters for; nothing is started for others.
          Case{{"--writer", "libreoffice", "-o", dir.path() + "/catalogue.txt", music}, 1},
          Case{{"--writer", "libreoffice", "-o", dir.path() + "/catalogue", music}, 1},
          Case{{"-o", output, dir.path() + "/no such folder"}, 2}}) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_FALSE(std::filesystem::exists(output));
    }
    // Help needs neither an output nor a folder, and goes to the normal stream with status 0.
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("--numbering none|all|album"), std::string::npos);
    EXPECT_NE(out.str().find("--writer docx|libreoffice"), std::string::npos);
}

TEST_F(ExportCommand, AFolderNamedLikeAnOptionAfterTheDoubleDash) {
    dir.write("--numbering/Album/Song.mp3", "x");
    ASSERT_EQ(run({"-o", output, "--", dir.path() + "/--numbering"}), 0) << err.str();
    // There is no folder above the album here, so the album heading is paragraph 2 and its tracks
    // are paragraph 3, one earlier than in the fixture's tree.
    EXPECT_EQ(texts().at(3), "1. Song");
    // After "--" nothing is an option: a second argument is a second folder.
    EXPECT_EQ(run({"-o", output, "--", music, "--numbering"}), 1);
}

struct NumberingCase {
    std::string keys;  // num, num1 and num2 as the window saved them
    NumberingMode mode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. PrintToString in the trace below then shows the keys.
void PrintTo(const NumberingCase& c, std::ostream* os) {
    *os << c.keys;
}

// The window's three numbering buttons are loaded in the file's order, one
// turned on turning the others off; the command line reads them as it does.
TEST(ConfiguredExportOptions, NumberingAsTheWindowReadsItsThreeButtons) {
    // With num=1 and num1=1, num is turned on first and num1 then turns it off, which leaves None.
    // A lone num=1 still gives PerAlbum, the same as no keys at all: a missing num2 counts as on
    // and is read last. Three explicit zeros give None.
    for (const NumberingCase& c :
         {NumberingCase{"", NumberingMode::PerAlbum},
          NumberingCase{"num=1\nnum1=0\nnum2=0\n", NumberingMode::All},
          NumberingCase{"num=0\nnum1=1\nnum2=0\n", NumberingMode::None},
          NumberingCase{"num=0\nnum1=0\nnum2=1\n", NumberingMode::PerAlbum},
          NumberingCase{"num=1\nnum1=1\nnum2=0\n", NumberingMode::None},
          NumberingCase{"num=0\nnum1=0\nnum2=0\n", NumberingMode::None},
          NumberingCase{"num=1\n", NumberingMode::PerAlbum}}) {
        SCOPED_TRACE(testing::PrintToString(c));
        const IniFile file = IniFile::parse("[sys]\n" + c.keys);
        EXPECT_EQ(cli::configuredExportOptions(file).numbering, c.mode);
    }
}

TEST(ConfiguredExportOptions, WithoutSettingsTheWindowsDefaults) {
    const ExportOptions options = cli::configuredExportOptions(IniFile());
    const ExportOptions defaults = defaultExportOptions();
    for (std::size_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(options.fonts[level].name, defaults.fonts[level].name);
        EXPECT_EQ(options.fonts[level].size, defaults.fonts[level].size);
        EXPECT_EQ(options.fonts[level].colour, defaults.fonts[level].colour);
        EXPECT_EQ(options.fonts[level].style, defaults.fonts[level].style);
    }
    EXPECT_EQ(exportSeparatorOf(options), ", ");
}

TEST_F(ExportCommand, AutoIsTheProgramsOwnWriterEvenWhereLibreOfficeIsInstalled) {
    // Were an office started after all, it would live here and not in the user's cache.
    const std::string cache = dir.path() + "/cache";
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.c_str(), 1), 0);
    const std::string settings = dir.write("sorvanto.ini", "[sys]\nwriter=auto\n");
    // Called directly because run() would overwrite the settings with writer=docx.
    const int status = cli::exportCommand({"-o", output, music}, out, err, settings);
    ::unsetenv("XDG_CACHE_HOME");
    // The variable is removed before this check, since a failing ASSERT leaves the test at once
    // and would pass the changed environment on to later tests.
    ASSERT_EQ(status, 0) << err.str();
    // An office suite names itself in this part of the package, so it shows who wrote the file.
    EXPECT_EQ(test::zipEntry(output, "docProps/app.xml").find("LibreOffice"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_EQ(texts().at(4), "1. Song 1, 2. Song 2");
}

TEST_F(ExportCommand, TheDefaultWriterIsTheOneInTheDesktopProgramsSettings) {
    struct Case {
        std::string file;
        WriterSetting setting;
    };
    // The value may be in mixed case, as in "LibreOffice", but the key counts only under [sys]:
    // the same line under [SCR] leaves Auto. A settings file that does not exist gives Auto too.
    for (const Case& c : {Case{"[sys]\nwriter=docx\n", WriterSetting::Docx},
                          Case{"[sys]\nwriter=LibreOffice\n", WriterSetting::LibreOffice},
                          Case{"[sys]\nwriter=auto\n", WriterSetting::Auto},
                          Case{"[SCR]\nwriter=docx\n", WriterSetting::Auto}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(cli::configuredWriter(dir.write("sorvanto.ini", c.file)), c.setting);
    }
    EXPECT_EQ(cli::configuredWriter(dir.path() + "/none.ini"), WriterSetting::Auto);
}

}  // namespace
}  // namespace sorvanto
