// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder per test, removed afterwards.
#include "tempdir.h"

#include <fcntl.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "folderfd.h"

namespace sorvanto::test {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& base) {
    std::string pattern = (std::filesystem::path(base) / "sorvanto-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// Folder by folder through descriptors: tests build trees deeper and paths
// longer than a removal by path could reach.
TempDir::~TempDir() {
    removeTree(AT_FDCWD, path_);
}

std::string TempDir::write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + full.string());
    return full.string();
}

std::string TempDir::mkdir(std::string_view relative) const {
    const std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full);
    return full.string();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace sorvanto::test
