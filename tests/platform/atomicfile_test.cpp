// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "tempdir.h"

namespace sorvanto {
namespace {

using test::readFile;
using test::TempDir;

// Runs writeFileAtomically against real files, links, devices, pipes and a socket, with the files
// made in a temporary folder of the test's own. A test sets up the target, writes to it, and then
// checks the result, the reason for a failure and what kind of thing the target still is. Most of
// the tests also count the folder's entries, since a leftover temporary file would show as one too
// many. File modes are compared without the file type bits, so a mode reads as plain octal
// permissions.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Counts the names directly in the folder, links included and hidden files too. The iterator
// leaves out "." and "..", so an empty folder gives 0.
std::size_t entriesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// A new file is made as any program makes one: 0666 less the umask, which a
// temporary file made private first would not give.
TEST(AtomicFile, NewFileGetsTheUmasksMode) {
    TempDir dir;
    // The umask belongs to the whole process, so it is put back before ASSERT_TRUE, which can
    // leave the test early and would carry 027 into later tests.
    const mode_t old = ::umask(027);
    std::error_code reason;
    const bool written = writeFileAtomically(dir.path() + "/new.docx", "bytes", reason);
    ::umask(old);
    ASSERT_TRUE(written) << reason.message();
    EXPECT_EQ(readFile(dir.path() + "/new.docx"), "bytes");
    // 0666 with the bits of 027 cleared is 0640: the group loses writing and others lose
    // everything. A private temporary file renamed into place would show 0600.
    EXPECT_EQ(modeOf(dir.path() + "/new.docx"), 0640u);
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// 0604 is neither the private 0600 nor what the common umask 022 gives a new file, 0644, so it can
// only come from the old file. The old text is longer than the new, so a write that failed to cut
// it would leave a tail.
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
    // A folder stands where the file should go, so the write must fail and leave the folder as it
    // was.
    EXPECT_FALSE(writeFileAtomically(folder, "bytes", reason));
    EXPECT_EQ(reason, std::errc::is_a_directory);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(entriesIn(dir.path()), 1u);

    // Here the parent folder is missing. The same reason object is used again, so this also shows
    // that a second failure replaces the first reason.
    EXPECT_FALSE(writeFileAtomically(dir.path() + "/gone/temp.docx", "bytes", reason));
    EXPECT_EQ(reason, std::errc::no_such_file_or_directory);
    EXPECT_EQ(writeFailureMessage("/x/temp.txt", reason),
              "Не удалось записать файл \"/x/temp.txt\": No such file or directory");
}

namespace fs = std::filesystem;

// One arrangement of links and the file a write through them must reach. A leading "@" in a link's
// destination stands for the test's folder, whose path is not known when the table is built.
struct LinkCase {
    const char* name;
    // Links to make, each (link, where it points), relative to the test's folder.
    std::vector<std::pair<std::string, std::string>> links;
    std::string written;  // the path written to
    std::string target;   // the file that must hold the bytes
};

// googletest finds this by argument lookup, so it must stay in the namespace of LinkCase. Without
// it a failure would print the parameter as raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<LinkCase> kLinkCases{
    {"absolute_link_into_another_folder",
     {{"home/sorvanto.ini", "@/dotfiles/sorvanto.ini"}},
     "home/sorvanto.ini",
     "dotfiles/sorvanto.ini"},
    {"relative_link",
     {{"home/temp.txt", "../dotfiles/temp.txt"}},
     "home/temp.txt",
     "dotfiles/temp.txt"},
    {"chain_of_links",
     {{"home/a.docx", "b.docx"}, {"home/b.docx", "@/dotfiles/c.docx"}},
     "home/a.docx",
     "dotfiles/c.docx"},
    {"link_to_a_file_not_made_yet",
     {{"home/new.docx", "../dotfiles/made.docx"}},
     "home/new.docx",
     "dotfiles/made.docx"},
};

class WriteThroughLink : public testing::TestWithParam<LinkCase> {};

// Dot files kept in another folder: the link stays, the file it leads to
// gets the bytes, and no temporary file is left in either folder.
TEST_P(WriteThroughLink, WritesTheFileTheLinkLeadsTo) {
    const LinkCase& c = GetParam();
    TempDir dir;
    dir.mkdir("home");
    dir.mkdir("dotfiles");
    // The made.docx case starts without its target, so the link dangles and the write has to
    // create the file. The other targets get mode 0600, to see that it survives the write.
    if (c.target != "dotfiles/made.docx") {
        dir.write(c.target, "old contents");
        ::chmod((dir.path() + "/" + c.target).c_str(), 0600);
    }
    for (const auto& [link, to] : c.links) {
        // "@/dotfiles/c.docx" becomes an absolute path in the test's folder. Other destinations
        // are stored as they are and resolve from the link's own folder: "../dotfiles/temp.txt" in
        // home leads to dotfiles/temp.txt.
        const std::string where = to.starts_with('@') ? dir.path() + to.substr(1) : to;
        fs::create_symlink(where, dir.path() + "/" + link);
    }
    std::error_code reason;
    ASSERT_TRUE(writeFileAtomically(dir.path() + "/" + c.written, "new", reason))
        << reason.message();
    EXPECT_EQ(readFile(dir.path() + "/" + c.target), "new");
    // symlink_status does not follow links, so the target itself must be a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() + "/" + c.target)));
    if (c.target != "dotfiles/made.docx") {
        EXPECT_EQ(modeOf(dir.path() + "/" + c.target), 0600u);
    }
    for (const auto& [link, to] : c.links) {
        EXPECT_TRUE(fs::is_symlink(dir.path() + "/" + link)) << link;
        EXPECT_EQ(fs::read_symlink(dir.path() + "/" + link).string(),
                  to.starts_with('@') ? dir.path() + to.substr(1) : to);
    }
    // home must hold just the links, two for the chain and one for the other cases, and dotfiles
    // just the target.
    EXPECT_EQ(entriesIn(dir.path() + "/home"), c.links.size());
    EXPECT_EQ(entriesIn(dir.path() + "/dotfiles"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteThroughLink, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// a leads to b and b back to a, so following them never reaches a file. The two entries counted at
// the end are the links themselves.
TEST(AtomicFile, ALoopOfLinksFailsWithItsReason) {
    TempDir dir;
    fs::create_symlink("b", dir.path() + "/a");
    fs::create_symlink("a", dir.path() + "/b");
    std::error_code reason;
    EXPECT_FALSE(writeFileAtomically(dir.path() + "/a", "x", reason));
    EXPECT_EQ(reason, std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/a"));
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

// What is not a regular file is never replaced by one.
class SpecialTarget : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so the folder starts empty and the reason
    // starts clear.
    TempDir dir;
    std::error_code reason;

    // Makes a character device in the test's folder and returns its path, or an empty string when
    // mknod fails, as it does without the needed privilege. Callers skip on the empty string and
    // show errno, so nothing that may change errno should come between.
    std::string device(const char* name, unsigned minor) {
        const std::string path = dir.path() + "/" + name;
        // Memory devices: 1,3 is null, 1,7 is full.
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) return {};
        return path;
    }
    // lstat looks at the name itself, so a link to a device does not count as one.
    static bool isCharDevice(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
    }
};

// The full device refuses bytes with "no space". Had the write gone to a temporary file renamed
// over the node, it would have succeeded and the device would be gone.
TEST_F(SpecialTarget, AFullDeviceIsWrittenDirectlyAndItsFailureReported) {
    const std::string full = device("full", 7);
    if (full.empty()) GTEST_SKIP() << "making a device node needs root: " << std::strerror(errno);
    EXPECT_FALSE(writeFileAtomically(full, "bytes", reason));
    EXPECT_EQ(reason, std::errc::no_space_on_device);
    EXPECT_TRUE(isCharDevice(full));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST_F(SpecialTarget, ANullDeviceTakesTheBytesAndStaysADevice) {
    const std::string null = device("null", 3);
    if (null.empty()) GTEST_SKIP() << "making a device node needs root: " << std::strerror(errno);
    EXPECT_TRUE(writeFileAtomically(null, "bytes", reason)) << reason.message();
    EXPECT_TRUE(isCharDevice(null));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// Uses the system's own nodes, so it needs no privilege to make one. The check on /dev/null
// matters when the tests run as root, who could replace it.
TEST_F(SpecialTarget, ALinkToTheSystemsDevicesReachesThem) {
    fs::create_symlink("/dev/full", dir.path() + "/full.docx");
    fs::create_symlink("/dev/null", dir.path() + "/null.docx");
    EXPECT_FALSE(writeFileAtomically(dir.path() + "/full.docx", "bytes", reason));
    EXPECT_EQ(reason, std::errc::no_space_on_device);
    EXPECT_TRUE(writeFileAtomically(dir.path() + "/null.docx", "bytes", reason))
        << reason.message();
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/full.docx"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/null.docx"));
    EXPECT_TRUE(isCharDevice("/dev/null"));
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST_F(SpecialTarget, ANamedPipeIsWrittenToItsReader) {
    const std::string pipe = dir.path() + "/catalogue.docx";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reading end is open before the write starts; more bytes than the
    // pipe holds, so the writer waits for the reader in between.
    const int readEnd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    const std::string bytes(300000, 'x');
    std::string received;
    // A read gives 0 while no writer has the pipe open and -1 while an open pipe is empty. Both
    // mean "not yet" here, so the loop sleeps and tries again. The deadline lets join() return
    // even if the bytes never come.
    std::thread reader([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        char buffer[65536];
        while (received.size() < bytes.size() && std::chrono::steady_clock::now() < deadline) {
            const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
            if (n > 0)
                received.append(buffer, static_cast<std::size_t>(n));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // This must not be an ASSERT: leaving the test with the thread still joinable would end the
    // program. The received string is read only after join(), so the two threads do not race on
    // it.
    EXPECT_TRUE(writeFileAtomically(pipe, bytes, reason)) << reason.message();
    reader.join();
    ::close(readEnd);
    EXPECT_EQ(received.size(), bytes.size());
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// Opening a pipe for writing normally waits for a reader. This error is what a non-blocking open
// gives when there is none, so the test would hang if the open blocked.
TEST_F(SpecialTarget, ANamedPipeWithoutReaderFailsAtOnce) {
    const std::string pipe = dir.path() + "/settings.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(writeFileAtomically(pipe, "bytes", reason));
    EXPECT_EQ(reason, std::errc::no_such_device_or_address);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST_F(SpecialTarget, ASocketIsRefused) {
    const std::string path = dir.path() + "/socket";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size, and the copy below includes the closing NUL, so the path must be
    // strictly shorter than the array.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_FALSE(writeFileAtomically(path, "bytes", reason));
    // The reason carries the program's own wording, so the test compares the message and not a
    // system error code.
    EXPECT_EQ(reason.message(), "не файл, не устройство и не канал");
    EXPECT_TRUE(fs::is_socket(path));
    ::close(fd);
}

}  // namespace
}  // namespace sorvanto
