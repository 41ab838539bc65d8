// SPDX-License-Identifier: GPL-3.0-or-later
// Collections of MP3 beside FLAC, Ogg Vorbis, Opus, M4A, WMA and WavPack
// files (made by real encoders and taggers, tests/data/encodings), scanned
// as the program scans them: the real walk, the real naming, TagLib.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "catalogue/catalogueline.h"
#include "catalogue/directorylister.h"
#include "catalogue/folderscan.h"
#include "catalogue/tracknaming.h"
#include "folderfd.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

std::string fixture(const std::string& name) {
    return test::readFile(std::string(SORVANTO_TEST_DATA) + "/encodings/files/" + name);
}

// The 128-byte ID3v1 block id3lib appends to any file, FLAC included.
std::string id3v1Block(const std::string& title, const std::string& artist) {
    std::string block = "TAG";
    for (const std::string* field : {&title, &artist}) {
        std::string f = field->substr(0, 30);
        f.resize(30, '\0');
        block += f;
    }
    block.resize(128, '\0');
    return block;
}

std::vector<std::string> scanned(const std::string& folder, const NamingOptions& options) {
    CatalogueList list;
    TrackNaming naming(list);
    naming.options = options;
    PosixDirectoryLister lister;
    FolderScan walk(lister, list, [&](const std::string& path) { naming.writeTrackLine(path); });
    EXPECT_TRUE(walk.scan(folder));
    std::vector<std::string> names;
    for (const std::string& line : list.lines())
        names.push_back(lineKind(line) == LineKind::Track ? std::string(namePart(line)) : line);
    return names;
}

class MixedCollection : public ::testing::Test {
protected:
    void SetUp() override {
        const test::FolderFd root(dir.path());
        // Awkward names: blanks, brackets, quotes, a second dot, capitals.
        const test::FolderFd album(root, "Кино [1986] «Ночь»");
        album.file("01 - track.mp3", fixture("01-ru-v2-cp1251.mp3"));
        album.file("02 - track.flac", fixture("01-ru-cp1251-as-latin1.flac"));
        album.file("03 - track.OGG", fixture("01-ru-cp1251-as-cp1252.ogg"));
        album.file("04 - track.opus", fixture("01-ru-utf8.opus"));
        album.file("05 - track.m4a", fixture("01-ru-utf8.m4a"));
        album.file("06 - track.wma", fixture("01-ru-cp1251-as-latin1.wma"));
        album.file("07 - track.v2.wv", fixture("21-de-utf8.wv"));
        album.file("cover.jpg", "\xFF\xD8\xFF\xE0");
        album.file("notes.txt", "x");
    }

    test::TempDir dir;
};

TEST_F(MixedCollection, AllFormatsGiveALineEachNamedFromItsTag) {
    NamingOptions options;
    options.source = NameSource::Id3v2;
    options.formats = AudioFormats::all();
    const std::string star = "Кино - Звезда по имени Солнце";
    EXPECT_EQ(scanned(dir.path(), options),
              (std::vector<std::string>{"\tКино [1986] «Ночь»", star, star, star, star, star, star,
                                        "Die Ärzte - Männer sind Schweine"}));
}

TEST_F(MixedCollection, TheDefaultScanStillListsMp3Only) {
    NamingOptions options;
    options.source = NameSource::Id3v2;
    EXPECT_EQ(scanned(dir.path(), options),
              (std::vector<std::string>{"\tКино [1986] «Ночь»", "Кино - Звезда по имени Солнце"}));
}

TEST_F(MixedCollection, TheFileNameSourceNamesEveryFormatByItsName) {
    NamingOptions options;
    options.formats = AudioFormats::all();
    options.cutNumber = true;
    EXPECT_EQ(scanned(dir.path(), options),
              (std::vector<std::string>{"\tКино [1986] «Ночь»", "track", "track", "track", "track",
                                        "track", "track", "track.v2"}));
}

// A fixed codepage leaves the double-encoded texts of the other formats as
// they are stored, as it does an MP3's.
TEST_F(MixedCollection, AFixedCodepageRepairsNothing) {
    NamingOptions options;
    options.source = NameSource::Id3v2;
    options.formats = *AudioFormats::fromList("flac");
    options.codepage = Codepage::Cp1251;
    EXPECT_EQ(scanned(dir.path(), options),
              (std::vector<std::string>{"\tКино [1986] «Ночь»", "Êèíî - Çâåçäà ïî èìåíè Ñîëíöå"}));
}

// The ID3v1 mode reads the block where a format may end in one, and names
// the other formats by their file names.
TEST(OtherFormats, Id3v1WhereTheFormatHasIt) {
    test::TempDir dir;
    const test::FolderFd root(dir.path());
    const std::string cp1251Title = "\xCF\xEE\xE2\xEE\xF0\xEE\xF2";  // "Поворот"
    const std::string cp1251Artist = "\xCC\xE0\xF8\xE8\xED\xE0";     // "Машина"
    root.file("a.flac", fixture("21-de-utf8.flac") + id3v1Block(cp1251Title, cp1251Artist));
    root.file("b.wv", fixture("21-de-utf8.wv") + id3v1Block(cp1251Title, cp1251Artist));
    root.file("c.ogg", fixture("21-de-utf8.ogg"));
    root.file("d.m4a", fixture("21-de-utf8.m4a"));
    NamingOptions options;
    options.formats = AudioFormats::all();
    options.source = NameSource::Id3v1;
    EXPECT_EQ(scanned(dir.path(), options),
              (std::vector<std::string>{"Машина - Поворот", "Машина - Поворот", "c", "d"}));
    // The format's own tag comes first in the ID3v2 mode.
    options.source = NameSource::Id3v2;
    EXPECT_EQ(scanned(dir.path(), options),
              (std::vector<std::string>{
                  "Die Ärzte - Männer sind Schweine", "Die Ärzte - Männer sind Schweine",
                  "Die Ärzte - Männer sind Schweine", "Die Ärzte - Männer sind Schweine"}));
}

// What is no file of its format, or no regular file, is named by its name
// and read without waiting.
TEST(OtherFormats, BrokenFilesAndFifosAreNamedByTheirNames) {
    test::TempDir dir;
    const test::FolderFd root(dir.path());
    root.file("empty.flac", "");
    root.file("junk.m4a", std::string(5000, '\xFF'));
    root.file("mp3 inside.ogg", fixture("01-ru-utf8.mp3"));
    root.file("truncated.wma", fixture("01-ru-utf16.wma").substr(0, 300));
    root.file("truncated.flac", fixture("21-de-utf8.flac").substr(0, 60));
    root.fifo("waiting.opus");
    NamingOptions options;
    options.formats = AudioFormats::all();
    options.source = NameSource::Id3v2;
    auto scan = std::async(std::launch::async, [&] { return scanned(dir.path(), options); });
    ASSERT_EQ(scan.wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << "the scan waited on a FIFO";
    EXPECT_EQ(scan.get(), (std::vector<std::string>{"empty", "junk", "mp3 inside", "truncated",
                                                    "truncated", "waiting"}));
}

}  // namespace
}  // namespace sorvanto
