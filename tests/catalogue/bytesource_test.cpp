// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/bytesource.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "catalogue/fileaccess.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// Bytes that differ from their neighbours at every offset, so that a read from
// the wrong place shows.
std::string patternBytes(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131) ^ (i >> 8));
    return bytes;
}

// Reads in the order a tag reader makes them: the header, frames straddling
// the end of the head, frames far behind a picture (one after another, then
// back and forth), the ID3v1 block, reads cut by the end of the file or
// wholly beyond it, empty ones.
const std::vector<std::pair<std::uint64_t, std::size_t>> kReads{
    {0, 10},      {10, 30},     {4090, 10}, {4096, 100}, {0, 4096},    {9000, 10},
    {9010, 200},  {8190, 4},    {12287, 2}, {9000, 10},  {5000, 9000}, {100, 0},
    {19872, 128}, {19990, 100}, {20000, 5}, {25000, 1},  {3, 1},       {16380, 8},
};

class FileByteSourceReads : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FileByteSourceReads, AgreeWithTheFileBytesInAnyOrder) {
    test::TempDir dir;
    const std::string bytes = patternBytes(GetParam());
    const std::string path = dir.write("f.mp3", bytes);
    std::uint64_t size = 12345;
    const int fd = openRegularFile(path, &size);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(size, bytes.size());
    MemoryByteSource expected(bytes);
    FileByteSource known(fd, size);
    FileByteSource sized(fd);
    EXPECT_EQ(sized.size(), bytes.size());
    for (const auto& [offset, length] : kReads) {
        const std::string want = expected.read(offset, length);
        EXPECT_EQ(known.read(offset, length), want) << offset << "+" << length;
        EXPECT_EQ(sized.read(offset, length), want) << offset << "+" << length;
    }
    closeFile(fd);
}

// Empty, shorter than the head, exactly the head, one byte more, several blocks.
INSTANTIATE_TEST_SUITE_P(Sizes, FileByteSourceReads, ::testing::Values(0, 100, 4096, 4097, 20000));

TEST(FileByteSource, AFileThatShrankGivesWhatIsLeft) {
    test::TempDir dir;
    const std::string bytes = patternBytes(20000);
    const std::string path = dir.write("f.mp3", bytes);
    std::uint64_t size = 0;
    const int fd = openRegularFile(path, &size);
    ASSERT_GE(fd, 0);
    FileByteSource source(fd, size);
    ASSERT_EQ(::truncate(path.c_str(), 6000), 0);
    EXPECT_EQ(source.read(0, 10), bytes.substr(0, 10));
    EXPECT_EQ(source.read(5990, 20), bytes.substr(5990, 10));
    EXPECT_EQ(source.read(9000, 10), "");
    EXPECT_EQ(source.read(19872, 128), "");
    closeFile(fd);
}

TEST(FileAccess, OnlyRegularFilesOpen) {
    test::TempDir dir;
    std::uint64_t size = 7;
    EXPECT_EQ(openRegularFile(dir.mkdir("folder.mp3"), &size), -1);
    EXPECT_EQ(openRegularFile(dir.path() + "/missing.mp3", &size), -1);
    EXPECT_EQ(size, 7u);
    const int fd = openRegularFile(dir.write("empty.mp3", ""), &size);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(size, 0u);
    closeFile(fd);
}

}  // namespace
}  // namespace sorvanto
