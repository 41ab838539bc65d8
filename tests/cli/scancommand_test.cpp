// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scancommand.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "catalogue/catalogueline.h"
#include "catalogue/textutil.h"
#include "folderfd.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// Held as a std::string so that the expected lines can be joined with +.
const std::string kMark(trackMark);

// GoogleTest builds a new fixture object for each test, so a test starts with its own folder and
// empty streams. Within one test the streams keep growing over several runs, which is why the
// tests empty them with str("") before they compare again.
class ScanCommand : public testing::Test {
protected:
    test::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;

    // settings is the path of the program's own settings file, as opposed to one named by
    // --settings in args. Tests that leave it out run without one.
    int run(std::vector<std::string> args, const std::string& settings = {}) {
        return cli::scanCommand(args, out, err, settings);
    }
};

std::string fixture(const std::string& name) {
    return test::readFile(std::string(SORVANTO_TEST_DATA) + "/encodings/files/" + name);
}

// Records ended by end; a last record without its end is returned as such.
std::vector<std::string> records(const std::string& text, char end) {
    std::vector<std::string> all;
    std::size_t start = 0;
    // Empty records are kept, since a wrong extra line end has to show in the comparison. "a\n\nb"
    // split at '\n' gives "a", "" and "b<unended>".
    for (std::size_t e; (e = text.find(end, start)) != std::string::npos; start = e + 1)
        all.push_back(text.substr(start, e - start));
    // Text that stops exactly at an end leaves start equal to the size, so no empty record is
    // added after it.
    if (start < text.size()) all.push_back(text.substr(start) + "<unended>");
    return all;
}

TEST_F(ScanCommand, NullEndsEveryLineSoThatNamesWithNewlinesStayWhole) {
    const test::FolderFd root(dir.path());
    const test::FolderFd album(root, "two\nlines");
    album.file("first\nsecond.mp3", "x");
    album.file("plain.mp3", "x");
    root.file("top\n.mp3", "x");
    const std::string r = dir.path();
    ASSERT_EQ(run({"--null", r}), 0) << err.str();
    // A newline in a name turns into a space in the shown part of a line, while the path after the
    // mark keeps it. The folder line carries no mark, and the track lying directly in the root
    // comes before the subfolder.
    EXPECT_EQ(
        records(out.str(), '\0'),
        (std::vector<std::string>{"top " + kMark + r + "/top\n.mp3", "\ttwo lines",
                                  "first second" + kMark + r + "/two\nlines/first\nsecond.mp3",
                                  "plain" + kMark + r + "/two\nlines/plain.mp3"}));
    // Without it the same catalogue comes newline-ended, and the four newlines
    // in the paths break records.
    out.str("");
    ASSERT_EQ(run({r}), 0);
    // Four lines end in a newline, and the paths hold one for top, two for first second and one
    // for plain: 4 + 4 = 8 records.
    EXPECT_EQ(records(out.str(), '\n').size(), 8u);
}

TEST_F(ScanCommand, NullOutputOfALargeCatalogueLosesNothingBetweenPieces) {
    const test::FolderFd root(dir.path());
    std::vector<std::string> expected;
    // Counting from 1000 to 2999 keeps the numbers at four digits, so the order by name is the
    // order of this loop and expected needs no sorting.
    for (int i = 1000; i < 3000; ++i) {
        const std::string base = "Track " + std::to_string(i) + std::string(60, '.');
        root.file(base + "\nend.mp3", "x");
        expected.push_back(base + " end" + kMark + dir.path() + "/" + base + "\nend.mp3");
    }
    ASSERT_EQ(run({"--null", dir.path()}), 0);
    // Without this check a smaller fixture could pass without testing a long output at all. A
    // record takes at least 153 bytes even before the mark and the folder path are counted, so
    // 2000 of them come to more than 306000, well over the 196608 asked for here.
    EXPECT_GT(out.str().size(), 3u * 64 * 1024);
    EXPECT_EQ(records(out.str(), '\0'), expected);
}

TEST_F(ScanCommand, FoldersWithLeadingDashesAfterTheDoubleDash) {
    const test::FolderFd root(dir.path());
    test::FolderFd(root, "-rf").file("a.mp3", "x");
    test::FolderFd(root, "--null").file("b.mp3", "x");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string output;
    };
    const std::string r = dir.path();
    // The '\0' is added as a char because a literal "\0" would append nothing. The three cases
    // with status 1 name no folder: -rf without the double dash is taken as an option, and --null,
    // with or without the dashes after it, leaves nothing to scan.
    for (const Case& c :
         {Case{{"--null", "--", r + "/-rf"}, 0, "a" + kMark + r + "/-rf/a.mp3" + '\0'},
          Case{{"--", r + "/--null"}, 0, "b" + kMark + r + "/--null/b.mp3\n"}, Case{{"-rf"}, 1, ""},
          Case{{"--null"}, 1, ""}, Case{{"--null", "--"}, 1, ""}}) {
        out.str("");
        err.str("");
        EXPECT_EQ(run(c.args), c.status) << c.args.back() << err.str();
        EXPECT_EQ(out.str(), c.output) << c.args.back();
    }
}

TEST_F(ScanCommand, ReadsInFlightTakesANumberWithinItsLimits) {
    dir.write("a/1.mp3", "x");
    dir.write("b.mp3", "x");
    ASSERT_EQ(run({dir.path()}), 0);
    // The catalogue of a run without the option is the measure for the accepted values below: the
    // number of reads may change the speed but not the output.
    const std::string catalogue = out.str();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
    // Both ends of the range, 1 and 256, are accepted, and their neighbours 0 and 257 are refused.
    // In the last case the option stands at the end, so there is no value to take.
    for (const Case& c :
         {Case{{"--reads-in-flight", "1", dir.path()}, 0, ""},
          Case{{"--reads-in-flight", "256", dir.path()}, 0, ""},
          Case{{"--reads-in-flight", "0", dir.path()},
               1,
               "sorvanto-cli scan: --reads-in-flight takes a number from 1 to 256, not \"0\"\n"},
          Case{{"--reads-in-flight", "257", dir.path()},
               1,
               "sorvanto-cli scan: --reads-in-flight takes a number from 1 to 256, not \"257\"\n"},
          Case{{dir.path(), "--reads-in-flight"},
               1,
               "sorvanto-cli scan: --reads-in-flight needs a value\n"}}) {
        SCOPED_TRACE(c.args[1]);
        out.str("");
        err.str("");
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_EQ(err.str(), c.error);
        EXPECT_EQ(out.str(), c.status == 0 ? catalogue : "");
    }
    out.str("");
    ASSERT_EQ(run({"--help"}), 0);
    // The number comes from defaultReadsInFlight() and is not written out here, so the help text
    // is held to the value the program uses.
    EXPECT_NE(out.str().find("(default: " + std::to_string(cli::defaultReadsInFlight()) + ")"),
              std::string::npos);
}

TEST_F(ScanCommand, AFolderWithATrailingSlashJoinsPathsWithOneSlash) {
    dir.write("Album/a.mp3", "x");
    const std::string r = dir.path();
    ASSERT_EQ(run({r + "/"}), 0) << err.str();
    // Plain joining of the folder, a slash and the name would give "//Album" here.
    EXPECT_EQ(out.str(), "\tAlbum\na" + kMark + r + "/Album/a.mp3\n");
}

TEST_F(ScanCommand, AFolderThatCannotBeOpenedIsNamedWithTheReason) {
    // write returns the path of the new file, which serves below as a folder argument that exists
    // but is no folder.
    const std::string file = dir.write("plain file", "x");
    struct Case {
        std::string folder;
        int reason;
    };
    for (const Case& c : {Case{dir.path() + "/gone", ENOENT}, Case{file, ENOTDIR}}) {
        err.str("");
        // A folder that cannot be opened ends with status 2, unlike wrong options, which end with
        // 1.
        EXPECT_EQ(run({c.folder}), 2);
        EXPECT_EQ(err.str(), "sorvanto-cli: cannot open folder \"" + c.folder +
                                 "\": " + std::strerror(c.reason) + "\n");
    }
    // out is not emptied between the cases, so this one check covers both runs.
    EXPECT_EQ(out.str(), "");
}

// Names from an old CD (Windows-1251) beside UTF-8 ones: the paths keep their
// bytes, the plain-text form is UTF-8 as the window shows it.
TEST_F(ScanCommand, Windows1251NamesKeepTheirBytesAndReadInTheTextForm) {
    // The bytes are written as escapes because the source file itself is UTF-8.
    const std::string album = "\xC0\xEB\xFC\xE1\xEE\xEC";  // "Альбом"
    dir.write(album + "/\xCF\xE5\xF1\xED\xFF.mp3", "x");   // "Песня"
    dir.write(album + "/02 - Ещё.mp3", "x");
    const std::string r = dir.path();
    ASSERT_EQ(run({r}), 0) << err.str();
    // Without --text the shown name keeps its raw bytes too, not only the path. The name starting
    // with 0 sorts before the one starting with byte CF.
    EXPECT_EQ(out.str(), "\t" + album + "\n02 - Ещё" + kMark + r + "/" + album +
                             "/02 - Ещё.mp3\n\xCF\xE5\xF1\xED\xFF" + kMark + r + "/" + album +
                             "/\xCF\xE5\xF1\xED\xFF.mp3\n");
    out.str("");
    ASSERT_EQ(run({"--text", r}), 0);
    // The text form has no paths, and a track line ends in a space after its name. The name that
    // was UTF-8 already must come through unchanged, not be converted a second time.
    EXPECT_EQ(out.str(), "\tАльбом\n02 - Ещё \nПесня \n");
}

struct OptionError {
    std::vector<std::string> args;
    std::string message;
};

TEST_F(ScanCommand, WrongCodepagesAndFormatsAreToldInOneLine) {
    // One unknown format refuses the whole list even when the others are good, and a list of
    // nothing but a comma counts as empty. Status 1 and a message about the option alone show that
    // the folder x is not complained about.
    for (const OptionError& c :
         {OptionError{{"--codepage", "utf-8", "x"},
                      "sorvanto-cli scan: --codepage takes auto, cp1251, cp1252, latin1, koi8-r or "
                      "cp866, not \"utf-8\"\n"},
          OptionError{{"--formats", "mp3,wav", "x"},
                      "sorvanto-cli scan: --formats: \"wav\" is no format (mp3, flac, ogg, opus, "
                      "m4a, wma, ape, wv, all)\n"},
          OptionError{{"--formats", ",", "x"}, "sorvanto-cli scan: --formats names no format\n"},
          OptionError{{"x", "--codepage"}, "sorvanto-cli scan: --codepage needs a value\n"},
          OptionError{{"x", "--settings"}, "sorvanto-cli scan: --settings needs a value\n"}}) {
        err.str("");
        EXPECT_EQ(run(c.args), 1);
        EXPECT_EQ(err.str(), c.message);
    }
    EXPECT_EQ(out.str(), "");
}

// A collection of a Russian and a German track with tags in single bytes, a
// FLAC beside them, and the settings that the window wrote.
class ScanSettings : public ScanCommand {
protected:
    // The numbered file names fix the order of the tracks, which the expected texts of the tests
    // below rely on.
    void SetUp() override {
        dir.write("music/1.mp3", fixture("01-ru-v2-cp1251.mp3"));
        dir.write("music/2.mp3", fixture("21-de-v2-latin1.mp3"));
        dir.write("music/3.flac", fixture("21-de-utf8.flac"));
        settings = dir.write("sorvanto.ini", "[sys]\ncodepage=cp1251\nformats=mp3,flac\n");
    }

    // Reduces the catalogue to its track names, each followed by "|", so that the expectations
    // need no paths. It splits at newlines and so does not suit output made with --null.
    std::string names() const {
        std::string text;
        for (const std::string& line : records(out.str(), '\n'))
            text += std::string(namePart(line)) + "|";
        return text;
    }

    std::string settings;
};

TEST_F(ScanSettings, TheCodepageAndFormatsComeFromTheSettingsUnlessGiven) {
    const std::string music = dir.path() + "/music";
    ASSERT_EQ(run({"--source", "v2", music}, settings), 0) << err.str();
    // The cp1251 from the settings is applied to the German track as well: its byte C4 is Ä in
    // Latin-1 but Д in cp1251. The FLAC holds UTF-8, so the codepage leaves it alone.
    EXPECT_EQ(names(),
              "Кино - Звезда по имени Солнце|Die Дrzte - Mдnner sind Schweine|"
              "Die Ärzte - Männer sind Schweine|");
    out.str("");
    // Both options override the settings: auto reads the German track correctly, and mp3 alone
    // drops the FLAC, leaving two names.
    ASSERT_EQ(run({"--source", "v2", "--codepage", "auto", "--formats", "mp3", music}, settings),
              0);
    EXPECT_EQ(names(), "Кино - Звезда по имени Солнце|Die Ärzte - Männer sind Schweine|");
    // No settings file: the guess and MP3 only.
    out.str("");
    ASSERT_EQ(run({"--source", "v2", music}), 0);
    EXPECT_EQ(names(), "Кино - Звезда по имени Солнце|Die Ärzte - Männer sind Schweine|");
    // --settings names another file than the program's own.
    out.str("");
    const std::string other = dir.write("other.ini", "[sys]\nformats=flac\n");
    // The file named by --settings replaces the program's own and is not merged with it:
    // formats=mp3,flac would otherwise still let the MP3 tracks in.
    ASSERT_EQ(run({"--source", "v2", "--settings", other, music}, settings), 0);
    EXPECT_EQ(names(), "Die Ärzte - Männer sind Schweine|");
    // The settings of a version that read every tag as Windows-1251 keep it.
    out.str("");
    const std::string older = dir.write("older.ini", "[SCR]\nleft=10\n[sys]\nScan=2\n");
    ASSERT_EQ(run({"--source", "v2", "--settings", older, music}, settings), 0);
    // The older file lists no formats, so the FLAC is missing here as it is without settings.
    EXPECT_EQ(names(), "Кино - Звезда по имени Солнце|Die Дrzte - Mдnner sind Schweine|");
}

TEST_F(ScanSettings, ASettingsFileThatCannotBeReadEndsTheCommand) {
    // The folder does hold tracks, so the empty output checked below shows that the command stops
    // without listing them under default settings.
    EXPECT_EQ(run({"--settings", dir.path() + "/missing.ini", dir.path()}), 2);
    EXPECT_EQ(err.str(), "sorvanto-cli scan: cannot read the settings \"" + dir.path() +
                             "/missing.ini\": " + std::strerror(ENOENT) + "\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScanSettings, ExplainTellsTheTagTheEncodingAndTheRepairOfEveryTrack) {
    dir.write("music/4.mp3", fixture("01-ru-cp1251-as-latin1-utf16.mp3"));
    // An empty file has no tag to read, so artist and title come from the file name, split at " -
    // ".
    dir.write("music/Artist - Song.mp3", "");
    const std::string music = dir.path() + "/music";
    // auto overrides the cp1251 of the settings, which is why single-byte tags are reported as
    // guessed. The formats still come from the settings and let the FLAC in.
    ASSERT_EQ(run({"--source", "v2", "--codepage", "auto", "--explain", music}, settings), 0)
        << err.str();
    // Only encodings that the tag does not state are marked as guessed; UTF-8 and UTF-16LE stand
    // without it. Track 4 yields the same name as track 1 only after its repair, from text that
    // was cp1251 but had been stored as if it were Latin-1.
    EXPECT_EQ(out.str(),
              music +
                  "/1.mp3\n"
                  "    name    Кино - Звезда по имени Солнце\n"
                  "    artist  Кино  (ID3v2.3 TPE1, cp1251, guessed)\n"
                  "    title   Звезда по имени Солнце  (ID3v2.3 TIT2, cp1251, guessed)\n" +
                  music +
                  "/2.mp3\n"
                  "    name    Die Ärzte - Männer sind Schweine\n"
                  "    artist  Die Ärzte  (ID3v2.3 TPE1, Latin-1, guessed)\n"
                  "    title   Männer sind Schweine  (ID3v2.3 TIT2, Latin-1, guessed)\n" +
                  music +
                  "/3.flac\n"
                  "    name    Die Ärzte - Männer sind Schweine\n"
                  "    artist  Die Ärzte  (Vorbis comment ARTIST, UTF-8)\n"
                  "    title   Männer sind Schweine  (Vorbis comment TITLE, UTF-8)\n" +
                  music +
                  "/4.mp3\n"
                  "    name    Кино - Звезда по имени Солнце\n"
                  "    artist  Кино  (ID3v2.3 TPE1, UTF-16LE, repaired: cp1251 read as "
                  "Latin-1)\n"
                  "    title   Звезда по имени Солнце  (ID3v2.3 TIT2, UTF-16LE, repaired: "
                  "cp1251 read as Latin-1)\n" +
                  music +
                  "/Artist - Song.mp3\n"
                  "    name    Artist - Song\n"
                  "    artist  Artist  (file name)\n"
                  "    title   Song  (file name)\n");
}

}  // namespace
}  // namespace sorvanto
