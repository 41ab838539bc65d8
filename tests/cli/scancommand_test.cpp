// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scancommand.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "catalogue/catalogueline.h"
#include "folderfd.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

const std::string kMark(trackMark);

class ScanCommand : public testing::Test {
protected:
    test::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;

    int run(std::vector<std::string> args) { return cli::scanCommand(args, out, err); }
};

// Records ended by end; a last record without its end is returned as such.
std::vector<std::string> records(const std::string& text, char end) {
    std::vector<std::string> all;
    std::size_t start = 0;
    for (std::size_t e; (e = text.find(end, start)) != std::string::npos; start = e + 1)
        all.push_back(text.substr(start, e - start));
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
    EXPECT_EQ(
        records(out.str(), '\0'),
        (std::vector<std::string>{"top " + kMark + r + "/top\n.mp3", "\ttwo lines",
                                  "first second" + kMark + r + "/two\nlines/first\nsecond.mp3",
                                  "plain" + kMark + r + "/two\nlines/plain.mp3"}));
    // Without it the same catalogue comes newline-ended, and the four newlines
    // in the paths break records.
    out.str("");
    ASSERT_EQ(run({r}), 0);
    EXPECT_EQ(records(out.str(), '\n').size(), 8u);
}

TEST_F(ScanCommand, NullOutputOfALargeCatalogueLosesNothingBetweenPieces) {
    const test::FolderFd root(dir.path());
    std::vector<std::string> expected;
    for (int i = 1000; i < 3000; ++i) {
        const std::string base = "Track " + std::to_string(i) + std::string(60, '.');
        root.file(base + "\nend.mp3", "x");
        expected.push_back(base + " end" + kMark + dir.path() + "/" + base + "\nend.mp3");
    }
    ASSERT_EQ(run({"--null", dir.path()}), 0);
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
    const std::string catalogue = out.str();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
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
    EXPECT_NE(out.str().find("(default: " + std::to_string(cli::defaultReadsInFlight()) + ")"),
              std::string::npos);
}

TEST_F(ScanCommand, AFolderWithATrailingSlashJoinsPathsWithOneSlash) {
    dir.write("Album/a.mp3", "x");
    const std::string r = dir.path();
    ASSERT_EQ(run({r + "/"}), 0) << err.str();
    EXPECT_EQ(out.str(), "\tAlbum\na" + kMark + r + "/Album/a.mp3\n");
}

TEST_F(ScanCommand, AFolderThatCannotBeOpenedIsNamedWithTheReason) {
    const std::string file = dir.write("plain file", "x");
    struct Case {
        std::string folder;
        int reason;
    };
    for (const Case& c : {Case{dir.path() + "/gone", ENOENT}, Case{file, ENOTDIR}}) {
        err.str("");
        EXPECT_EQ(run({c.folder}), 2);
        EXPECT_EQ(err.str(), "sorvanto-cli: cannot open folder \"" + c.folder +
                                 "\": " + std::strerror(c.reason) + "\n");
    }
    EXPECT_EQ(out.str(), "");
}

// Names from an old CD (Windows-1251) beside UTF-8 ones: the paths keep their
// bytes, the plain-text form is UTF-8 as the window shows it.
TEST_F(ScanCommand, Windows1251NamesKeepTheirBytesAndReadInTheTextForm) {
    const std::string album = "\xC0\xEB\xFC\xE1\xEE\xEC";  // "Альбом"
    dir.write(album + "/\xCF\xE5\xF1\xED\xFF.mp3", "x");   // "Песня"
    dir.write(album + "/02 - Ещё.mp3", "x");
    const std::string r = dir.path();
    ASSERT_EQ(run({r}), 0) << err.str();
    EXPECT_EQ(out.str(), "\t" + album + "\n02 - Ещё" + kMark + r + "/" + album +
                             "/02 - Ещё.mp3\n\xCF\xE5\xF1\xED\xFF" + kMark + r + "/" + album +
                             "/\xCF\xE5\xF1\xED\xFF.mp3\n");
    out.str("");
    ASSERT_EQ(run({"--text", r}), 0);
    EXPECT_EQ(out.str(), "\tАльбом\n02 - Ещё \nПесня \n");
}

}  // namespace
}  // namespace sorvanto
