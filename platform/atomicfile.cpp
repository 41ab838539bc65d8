// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's contents so that a failure never leaves it half written.
#include "platform/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sorvanto {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Opened with O_EXCL so that a stranger's file of the same name is never
// overwritten; the mode 0666 lets the umask decide as for any new file.
int createTemporary(const std::string& path, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A settings file made read-only or shared on purpose keeps its permissions.
void keepMode(int fd, const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself durable; a folder that cannot be synced is no failure
// of the write, which is already complete.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool fail(int code, std::error_code& reason) {
    reason = std::error_code(code, std::generic_category());
    return false;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& reason) {
    std::string temp;
    const int fd = createTemporary(path, temp);
    if (fd < 0) return fail(errno, reason);
    keepMode(fd, path);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(code, reason);
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return fail(code, reason);
    }
    syncFolder(folderOf(path));
    return true;
}

std::string writeFailureMessage(const std::string& path, std::error_code reason) {
    return "Не удалось записать файл \"" + path + "\": " + reason.message();
}

}  // namespace sorvanto
