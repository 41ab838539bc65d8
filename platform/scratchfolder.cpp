// SPDX-License-Identifier: GPL-3.0-or-later
// A private folder for files that are made before they go where they belong.
#include "platform/scratchfolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/messagelanguage.h"

namespace sorvanto {

// Makes a uniquely named folder through mkdtemp() and deletes it with its contents on destruction.
// An empty path_ marks a failed creation, so the destructor then removes nothing.
ScratchFolder::ScratchFolder(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    const std::string folder = base && *base == '/' ? base : "/tmp";
    // mkdtemp() overwrites the six X's in place, so pattern names a real folder only after it
    // succeeds.
    std::string pattern = folder + "/" + prefix + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        const std::string reason = std::strerror(errno);
        error_ = localText("Не удалось создать временную папку в \"" + folder + "\": " + reason,
                           "cannot make a temporary folder in \"" + folder + "\": " + reason);
        return;
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sorvanto
