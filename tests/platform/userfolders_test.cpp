// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/userfolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sorvanto {
namespace {

// Sets or unsets an environment variable for the life of the object.
class EnvironmentValue {
public:
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // returned. old_ stays empty if the variable was unset, which differs from one set to "".
    EnvironmentValue(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentValue() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps after another object had changed
    // it.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* name;
    // nullopt unsets the variable, while "" sets it to an empty value.
    std::optional<std::string> home, config, data;
    std::string expectedConfig, expectedData;
};

class UserFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(UserFolders, FollowTheXdgRules) {
    const FolderCase& c = GetParam();
    // These objects must be named: a temporary would restore the variable at the end of its own
    // line, before the folders are read.
    const EnvironmentValue home("HOME", c.home);
    const EnvironmentValue config("XDG_CONFIG_HOME", c.config);
    const EnvironmentValue data("XDG_DATA_HOME", c.data);
    EXPECT_EQ(configHome(), c.expectedConfig);
    EXPECT_EQ(dataHome(), c.expectedData);
}

// Trailing slashes go before the suffix is added, so "/home/u/" gives "/home/u/.local/share" and
// "/cfg//" gives "/cfg". A home of "/" shrinks to nothing, which gives "/.config", the same as
// with no home.
INSTANTIATE_TEST_SUITE_P(
    Environment, UserFolders,
    testing::Values(FolderCase{"UnderHome", "/home/u", std::nullopt, std::nullopt,
                               "/home/u/.config", "/home/u/.local/share"},
                    FolderCase{"AbsoluteVariablesWin", "/home/u", "/cfg", "/dat", "/cfg", "/dat"},
                    FolderCase{"EmptyVariablesAreUnset", "/home/u", "", "", "/home/u/.config",
                               "/home/u/.local/share"},
                    // A relative value would make the folder depend on where the program started.
                    FolderCase{"RelativeVariablesAreIgnored", "/home/u", "cfg", "./dat",
                               "/home/u/.config", "/home/u/.local/share"},
                    FolderCase{"TrailingSlashesGo", "/home/u/", "/cfg//", std::nullopt, "/cfg",
                               "/home/u/.local/share"},
                    FolderCase{"NoHomeMeansTheRoot", std::nullopt, std::nullopt, std::nullopt,
                               "/.config", "/.local/share"},
                    FolderCase{"HomeIsTheRoot", "/", std::nullopt, std::nullopt, "/.config",
                               "/.local/share"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvanto
