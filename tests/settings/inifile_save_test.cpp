// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tempdir.h"

namespace sorvanto {
namespace {

using test::readFile;
using test::TempDir;

// Checks IniFile against a real file system, with each test working in a temporary folder of its
// own. The round trips build settings in memory, save them, then compare the bytes on disk and the
// values that a fresh load gives. The refusal cases put something at the path that load will not
// read and look at the reason it hands back. The failure cases share one helper, which expects
// save to return false with a message. Directory listings, sorted because iteration order is
// unspecified, let several tests show that a save left no extra file behind.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The values are picked to be awkward: a negative number, a path with non-ASCII letters and a
// trailing blank, bare punctuation, and names holding blanks or dots. The half-way write test also
// needs this text to stay longer than 64 bytes.
IniFile someSettings() {
    IniFile file;
    file.writeInteger("SCR", "left", -20);
    file.writeString("sys", "path", "/home/u/Музыка/ with blanks ");
    file.writeString("sys", "R", ",^");
    file.writeBool("sys", "Sorvanto 1.1.1", false);
    file.writeInteger("col", "color1", -16777211);
    file.writeString("sys", "fon2.name", "Arbat-Bold");
    return file;
}

TEST(IniSave, WriteSaveLoadReadBack) {
    TempDir dir;
    const std::string path = dir.path() + "/sorvanto.ini";
    const IniFile written = someSettings();
    std::string error;
    ASSERT_TRUE(written.save(path, error)) << error;
    // Comparing the bytes first separates the two halves: if this holds and a read below fails,
    // the fault is in loading.
    EXPECT_EQ(readFile(path), written.text());

    const IniFile loaded = IniFile::load(path);
    // Section and key are spelled in another letter case than they were written, so lookup must
    // ignore case.
    EXPECT_EQ(loaded.readInteger("scr", "LEFT", 0), -20);
    EXPECT_EQ(loaded.readString("sys", "path", ""), "/home/u/Музыка/ with blanks ");
    EXPECT_EQ(loaded.readString("sys", "r", ""), ",^");
    // The default is the opposite of the stored value, so a key that was not found cannot pass for
    // a false that was read.
    EXPECT_FALSE(loaded.readBool("sys", "sorvanto 1.1.1", true));
    EXPECT_EQ(loaded.readInteger("col", "color1", 0), -16777211);
    EXPECT_EQ(loaded.readString("sys", "fon2.name", ""), "Arbat-Bold");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"sorvanto.ini"});
}

TEST(IniSave, ReplacesTheOldFileAndKeepsItsPermissions) {
    TempDir dir;
    const std::string path = dir.write("s.ini", "; mine\r\n[SCR]\r\nleft=1\r\n");
    ::chmod(path.c_str(), 0640);
    IniFile file = IniFile::load(path);
    file.writeInteger("SCR", "left", 2);
    std::string error;
    ASSERT_TRUE(file.save(path, error)) << error;
    EXPECT_EQ(readFile(path), "; mine\r\n[SCR]\r\nleft=2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits. 0640 differs from the 0600 of a mkstemp file and the 0644
    // usual under umask 022, so the old mode has to be carried over on purpose.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Settings kept with the other dot files in a folder of their own, linked
// from where the program looks: saving changes the file, the link stays.
TEST(IniSave, ALinkedSettingsFileIsWrittenWhereTheLinkLeads) {
    TempDir dir;
    const std::string kept = dir.write("dotfiles/sorvanto.ini", "; mine\n[SCR]\nleft=1\n");
    const std::string link = dir.mkdir("config") + "/sorvanto.ini";
    // A relative target is resolved from the link's own folder, config, and not from the working
    // directory.
    std::filesystem::create_symlink("../dotfiles/sorvanto.ini", link);
    IniFile file = IniFile::load(link);
    file.writeInteger("SCR", "left", 2);
    std::string error;
    ASSERT_TRUE(file.save(link, error)) << error;
    // Renaming a new file over the link would turn it into a regular file and leave the kept one
    // at left=1.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(kept), "; mine\n[SCR]\nleft=2\n");
    EXPECT_EQ(namesIn(dir.path() + "/dotfiles"), std::vector<std::string>{"sorvanto.ini"});
}

TEST(IniLoad, MissingOrUnreadableFileIsEmpty) {
    TempDir dir;
    // The second path exists but is a folder; both must load as empty without the caller asking
    // for a reason.
    for (const std::string& path : {dir.path() + "/none.ini", dir.mkdir("folder.ini")}) {
        const IniFile file = IniFile::load(path);
        EXPECT_EQ(file.text(), "") << path;
        EXPECT_EQ(file.readInteger("SCR", "width", 440), 440);
    }
}

TEST(IniLoad, AMissingFileIsNoRefusalAndAFileOfTheLargestSizeIsRead) {
    TempDir dir;
    // A non-empty start value shows that load clears the string when there is nothing to refuse.
    std::string refusal = "untouched";
    EXPECT_EQ(IniFile::load(dir.path() + "/none.ini", &refusal).text(), "");
    EXPECT_EQ(refusal, "");
    std::string text = "[SCR]\nleft=7\n;";
    // The last character before the padding is ';', so the file grows to exactly the limit with
    // one long comment and left=7 stays readable. The limit is therefore inclusive;
    // OneByteTooLarge below tests the next size up.
    text.resize(IniFile::kMaxFileSize, 'x');
    const std::string path = dir.write("largest.ini", text);
    const IniFile file = IniFile::load(path, &refusal);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(file.readInteger("SCR", "left", 0), 7);
}

// What can stand where the settings file should be, and the reason given.
struct RefusalCase {
    // Selects the set-up branch in the test and also becomes the test's name, so it must be unique
    // and made of letters and digits.
    const char* name;
    // Only a part of the message is given here; the path is checked separately.
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class IniLoadRefusal : public testing::TestWithParam<RefusalCase> {};

// Never waited on, never read whole: the load gives the defaults at once and
// says which file it did not read, and why.
TEST_P(IniLoadRefusal, GivesAnEmptyFileAndTheReason) {
    TempDir dir;
    // Copied to a std::string so that the comparisons below are by text and not by pointer.
    const std::string name = GetParam().name;
    std::string path = dir.path() + "/settings.ini";
    if (name == "Fifo") {
        // Opening a FIFO for reading normally blocks until a writer comes, and none ever does
        // here.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (name == "Folder") {
        dir.mkdir("settings.ini");
    } else if (name == "OneByteTooLarge") {
        dir.write("settings.ini", std::string(IniFile::kMaxFileSize + 1, ';'));
    } else if (name == "HugeSparseFile") {
        dir.write("settings.ini", "[SCR]\nleft=7\n");
        // Extends the file to 8 GiB as a hole, which takes almost no disk space. The cast comes
        // before the shift because 8 << 30 does not fit a 32-bit int. The start is valid text, so
        // reading just the beginning would give left=7 and fail the check for an empty file.
        ASSERT_EQ(::truncate(path.c_str(), off_t(8) << 30), 0);
    } else if (name == "UnderAFile") {
        // A regular file used as a folder gives ENOTDIR. Unlike a missing file, that counts as a
        // refusal.
        path = dir.write("file", "x") + "/settings.ini";
    }
    std::string refusal;
    const IniFile file = IniFile::load(path, &refusal);
    EXPECT_EQ(file.text(), "");
    EXPECT_NE(refusal.find("\"" + path + "\""), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(GetParam().reason), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(
    IniLoad, IniLoadRefusal,
    testing::Values(RefusalCase{"Fifo", "это не обычный файл"},
                    RefusalCase{"Folder", "это не обычный файл"},
                    RefusalCase{"OneByteTooLarge", "он больше 1 МБ"},
                    RefusalCase{"HugeSparseFile", "он больше 1 МБ"},
                    RefusalCase{"UnderAFile", std::generic_category().message(ENOTDIR)}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Each failure must name the file, give the system's reason, leave whatever
// was at the path as it was and no temporary file behind.
void expectFailedSave(const std::string& path, int expectedErrno) {
    std::string error;
    EXPECT_FALSE(someSettings().save(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(std::generic_category().message(expectedErrno)), std::string::npos)
        << error;
}

TEST(IniSaveFailure, PathIsAFolder) {
    TempDir dir;
    const std::string path = dir.mkdir("settings.ini");
    // A folder with something in it shows that the save neither removed nor emptied it.
    dir.write("settings.ini/inside", "keep");
    expectFailedSave(path, EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(readFile(path + "/inside"), "keep");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.ini"});
}

TEST(IniSaveFailure, FolderDoesNotExist) {
    TempDir dir;
    expectFailedSave(dir.path() + "/gone/settings.ini", ENOENT);
    // The missing parent folder must not be created as a side effect.
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

// A file size limit makes the write fail half-way, as a full disk does, and
// holds for root too.
TEST(IniSaveFailure, WriteStopsHalfWayOldFileStaysWhole) {
    TempDir dir;
    const std::string old = "[SCR]\nleft=1\n";
    const std::string path = dir.write("settings.ini", old);
    // A text within the 64-byte limit set below would be saved whole and nothing would fail.
    ASSERT_GT(someSettings().text().size(), 64u);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered, so
    // that write returns EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so a process without privileges can
    // raise the soft one again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The helper uses EXPECT and not ASSERT, and the limit and signal handler are put back right
    // after it, before anything else is checked.
    expectFailedSave(path, EFBIG);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.ini"});
}

TEST(IniSaveFailure, ReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    TempDir dir;
    const std::string old = "[SCR]\nleft=1\n";
    const std::string path = dir.write("ro/settings.ini", old);
    ::chmod((dir.path() + "/ro").c_str(), 0555);
    // The old file itself is still writable, but no new one can be created beside it. The save
    // must report that and not fall back to overwriting in place.
    expectFailedSave(path, EACCES);
    EXPECT_EQ(readFile(path), old);
}

}  // namespace
}  // namespace sorvanto
