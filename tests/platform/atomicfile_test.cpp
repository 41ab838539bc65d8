// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "tempdir.h"

namespace sorvanto {
namespace {

using test::readFile;
using test::TempDir;

mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::size_t entriesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// A new file is made as any program makes one: 0666 less the umask, which a
// temporary file made private first would not give.
TEST(AtomicFile, NewFileGetsTheUmasksMode) {
    TempDir dir;
    const mode_t old = ::umask(027);
    std::error_code reason;
    const bool written = writeFileAtomically(dir.path() + "/new.docx", "bytes", reason);
    ::umask(old);
    ASSERT_TRUE(written) << reason.message();
    EXPECT_EQ(readFile(dir.path() + "/new.docx"), "bytes");
    EXPECT_EQ(modeOf(dir.path() + "/new.docx"), 0640u);
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFile, ReplacedFileKeepsItsMode) {
    TempDir dir;
    const std::string path = dir.write("temp.txt", "old contents, longer than the new");
    ::chmod(path.c_str(), 0604);
    std::error_code reason;
    ASSERT_TRUE(writeFileAtomically(path, "new", reason)) << reason.message();
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(modeOf(path), 0604u);
}

TEST(AtomicFile, FailureGivesTheReasonAndLeavesNothingBehind) {
    TempDir dir;
    const std::string folder = dir.mkdir("temp.docx");
    std::error_code reason;
    EXPECT_FALSE(writeFileAtomically(folder, "bytes", reason));
    EXPECT_EQ(reason, std::errc::is_a_directory);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(entriesIn(dir.path()), 1u);

    EXPECT_FALSE(writeFileAtomically(dir.path() + "/gone/temp.docx", "bytes", reason));
    EXPECT_EQ(reason, std::errc::no_such_file_or_directory);
    EXPECT_EQ(writeFailureMessage("/x/temp.txt", reason),
              "Не удалось записать файл \"/x/temp.txt\": No such file or directory");
}

}  // namespace
}  // namespace sorvanto
