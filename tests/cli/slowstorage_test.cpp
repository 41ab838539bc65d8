// SPDX-License-Identifier: GPL-3.0-or-later
// The scan where every request to the storage waits, as on a network share:
// a collection shown through slowfs (bench/slowstorage), scanned by the
// command line in order and reading ahead. Skipped where FUSE is not to be had.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "catalogue/catalogueline.h"
#include "cli/scancommand.h"
#include "tempdir.h"

extern char** environ;

namespace sorvanto {
namespace {

// Runs a program with its arguments, no shell between; its exit status.
int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string tagged(const std::string& title, const std::string& artist) {
    std::string block = "TAG" + title + std::string(30 - title.size(), '\0') + artist +
                        std::string(30 - artist.size(), '\0');
    block.resize(128, '\0');
    return std::string(300, 'U') + block;
}

class SlowStorage : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(SORVANTO_SLOWFS) || ::access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "no slowfs or no /dev/fuse here";
        for (int a = 0; a < 3; ++a)
            for (int t = 0; t < 12; ++t)
                source.write("Artist/Album " + std::to_string(a) + "/" + std::to_string(t) + ".mp3",
                             tagged("Song " + std::to_string(t), "Band " + std::to_string(a)));
        source.write("Artist/notes.txt", "x");
        mount = mountDir.path();
        // 2 ms a request: slow enough that the scan starts reading ahead.
        if (runProgram({SORVANTO_SLOWFS, source.path(), mount, "-o", "latency_us=2000", "-o",
                        "max_threads=32"}) != 0)
            GTEST_SKIP() << "slowfs does not mount here";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) runProgram({"fusermount3", "-u", mount});
    }

    std::string scan(const std::string& folder, const std::string& reads) {
        std::ostringstream out, err;
        EXPECT_EQ(
            cli::scanCommand({"--source", "v1", "--reads-in-flight", reads, folder}, out, err), 0)
            << err.str();
        return out.str();
    }

    test::TempDir source;
    test::TempDir mountDir;
    std::string mount;
    bool mounted = false;
};

TEST_F(SlowStorage, ReadingAheadGivesTheSameCatalogueAsReadingInOrder) {
    const std::string inOrder = scan(mount, "1");
    const std::string ahead = scan(mount, "16");
    EXPECT_EQ(ahead, inOrder);
    // And the same as the collection scanned where it lies, but for the folder.
    std::string local = scan(source.path(), "1");
    for (std::size_t at = local.find(source.path()); at != std::string::npos;
         at = local.find(source.path(), at + mount.size()))
        local.replace(at, source.path().size(), mount);
    EXPECT_EQ(inOrder, local);
    EXPECT_NE(inOrder.find("Band 2 - Song 11" + std::string(trackMark) + mount +
                           "/Artist/Album 2/11.mp3\n"),
              std::string::npos)
        << inOrder;
}

}  // namespace
}  // namespace sorvanto
