// SPDX-License-Identifier: GPL-3.0-or-later
// A private folder for files that are made before they go where they belong.
#pragma once

#include <string>

namespace sorvanto {

// A new folder under $TMPDIR (or /tmp), only the user's, removed with all it
// holds when this ends.
class ScratchFolder {
public:
    // prefix: the start of the folder's name ("sorvanto-cli").
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when the folder could not be made; error() then says why.
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

}  // namespace sorvanto
