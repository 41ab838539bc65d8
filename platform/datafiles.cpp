// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files are.
#include "platform/datafiles.h"

#include <filesystem>

namespace sorvanto {

std::string executableDir() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error).string();
    return exe.parent_path().string();
}

CopyKind copyKindOf(const std::string& executableFolder) {
    std::error_code error;
    // A marker that cannot be seen counts as none: the copy then writes
    // where an installed one does, never into a folder it was not meant to.
    return std::filesystem::exists(std::filesystem::path(executableFolder) / kPortableMarker, error)
               ? CopyKind::Portable
               : CopyKind::Installed;
}

CopyKind copyKind() {
    return copyKindOf(executableDir());
}

std::string dataFileIn(const std::string& executableFolder, const std::string& name) {
    const std::filesystem::path dir = executableFolder;
    const std::filesystem::path beside = dir / name;
    if (copyKindOf(executableFolder) == CopyKind::Portable) return beside.string();
    const std::filesystem::path installed =
        (dir / ".." / "share" / "sorvanto" / name).lexically_normal();
    std::error_code error;
    if (!std::filesystem::exists(installed, error) && std::filesystem::exists(beside, error))
        return beside.string();
    return installed.string();
}

std::string findDataFile(const std::string& name) {
    return dataFileIn(executableDir(), name);
}

}  // namespace sorvanto
