// SPDX-License-Identifier: GPL-3.0-or-later
// Which copy of the program an executable belongs to, and where that copy
// reads its own files and writes the user's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/datafiles.h"
#include "platform/userfolders.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

struct Layout {
    const char* name;
    std::vector<const char*> files;  // below the prefix
    CopyKind kind;
    // Where title.docx is read from, below the prefix.
    const char* templateAt;
};

class CopyLayout : public testing::TestWithParam<Layout> {};

TEST_P(CopyLayout, DecidesWhereFilesAre) {
    const Layout& c = GetParam();
    const test::TempDir prefix;
    prefix.mkdir("bin");
    for (const char* file : c.files) prefix.write(file, "x");
    const std::string bin = prefix.path() + "/bin";
    EXPECT_EQ(copyKindOf(bin), c.kind);
    EXPECT_EQ(dataFileIn(bin, "title.docx"), prefix.path() + "/" + c.templateAt);
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, CopyLayout,
    testing::Values(
        // An install prefix, writable or not: the marker alone makes a copy portable.
        Layout{"Installed",
               {"share/sorvanto/title.docx"},
               CopyKind::Installed,
               "share/sorvanto/title.docx"},
        // Files left beside an installed executable do not make it portable,
        // and the installed template wins over them.
        Layout{"InstalledWithStrayFiles",
               {"bin/title.docx", "bin/sorvanto.ini", "share/sorvanto/title.docx"},
               CopyKind::Installed,
               "share/sorvanto/title.docx"},
        Layout{"InstalledWithoutData", {}, CopyKind::Installed, "share/sorvanto/title.docx"},
        // A lone executable with its template beside it still finds it.
        Layout{"LoneCopy", {"bin/title.docx"}, CopyKind::Installed, "bin/title.docx"},
        Layout{"Portable",
               {"bin/sorvanto.portable", "bin/title.docx"},
               CopyKind::Portable,
               "bin/title.docx"},
        // A portable copy never reaches out of its folder, not even for a
        // file it lacks.
        Layout{"PortableInsidePrefix",
               {"bin/sorvanto.portable", "share/sorvanto/title.docx"},
               CopyKind::Portable,
               "bin/title.docx"}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(UserFiles, GoBesideAPortableCopyAndIntoTheXdgFoldersOtherwise) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string oldConfig = config ? config : "", oldData = data ? data : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("XDG_DATA_HOME", "/dat", 1);
    EXPECT_EQ(settingsFilePathFor(CopyKind::Portable, "/opt/s/bin", "sorvanto"),
              "/opt/s/bin/sorvanto.ini");
    EXPECT_EQ(documentFolderFor(CopyKind::Portable, "/opt/s/bin", "sorvanto"), "/opt/s/bin");
    EXPECT_EQ(settingsFilePathFor(CopyKind::Installed, "/home/u/.local/bin", "sorvanto"),
              "/cfg/sorvanto/sorvanto.ini");
    EXPECT_EQ(documentFolderFor(CopyKind::Installed, "/home/u/.local/bin", "sorvanto"),
              "/dat/sorvanto");
    config ? ::setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    data ? ::setenv("XDG_DATA_HOME", oldData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

// The tests run from the build folder, which is a portable copy by its marker.
TEST(RunningCopy, TheBuildFolderIsPortable) {
    EXPECT_EQ(copyKind(), CopyKind::Portable);
    EXPECT_EQ(settingsFilePath("sorvanto"), executableDir() + "/sorvanto.ini");
}

}  // namespace
}  // namespace sorvanto
