// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files are.
#include "platform/datafiles.h"

#include <unistd.h>

#include <filesystem>

namespace sorvanto {

std::string executableDir() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error).string();
    return exe.parent_path().string();
}

std::string findDataFile(const std::string& name) {
    const std::filesystem::path dir = executableDir();
    const std::filesystem::path beside = dir / name;
    const std::filesystem::path installed = dir / ".." / "share" / "sorvanto" / name;
    std::error_code error;
    if (std::filesystem::exists(beside, error)) return beside.string();
    if (std::filesystem::exists(installed, error)) return installed.lexically_normal().string();
    return beside.string();
}

bool executableDirWritable() {
    return ::access(executableDir().c_str(), W_OK) == 0;
}

}  // namespace sorvanto
