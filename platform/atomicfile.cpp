// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's contents so that a failure never leaves it half written.
#include "platform/atomicfile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/messagelanguage.h"

namespace sorvanto {

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

class TargetErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "write target"; }
    std::string message(int) const override {
        return localText("не файл, не устройство и не канал",
                         "not a file, a character device or a named pipe");
    }
};

// The file a write to path lands on: path itself, or where its symbolic
// links lead. Writing "over" a link must change the file it points to (dot
// files kept in another folder), never the link.
bool followLinks(std::string& path, int& error) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return true;  // a new file
            error = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode)) return true;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof target) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string to(target, static_cast<std::size_t>(n));
        path = to.starts_with('/') ? to : folderOf(path) + "/" + to;
    }
    error = ELOOP;
    return false;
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

// A settings file made read-only or shared on purpose keeps its permissions,
// and, where the system lets this process give it away, its owner.
void keepOwnerAndMode(int fd, const struct stat& old) {
    [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
    ::fchmod(fd, old.st_mode & 07777);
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

bool replaceFile(const std::string& path, const struct stat* old, std::string_view bytes,
                 std::error_code& reason) {
    std::string temp;
    const int fd = createTemporary(path, temp);
    if (fd < 0) return fail(errno, reason);
    if (old) keepOwnerAndMode(fd, *old);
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

// A device or a pipe takes the bytes as they come; there is nothing to
// replace. Opened without waiting, so that a pipe with no reader fails
// (ENXIO) instead of hanging the program.
bool writeDirectly(const std::string& path, std::string_view bytes, std::error_code& reason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(errno, reason);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!writeAll(fd, bytes)) {
        const int code = errno;
        ::close(fd);
        return fail(code, reason);
    }
    if (::close(fd) != 0) return fail(errno, reason);
    return true;
}

}  // namespace

std::error_code notWritableTargetError() {
    static const TargetErrorCategory category;
    return {1, category};
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& reason) {
    std::string target = path;
    int error = 0;
    if (!followLinks(target, error)) return fail(error, reason);
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno != ENOENT) return fail(errno, reason);
        return replaceFile(target, nullptr, bytes, reason);
    }
    if (S_ISREG(st.st_mode)) return replaceFile(target, &st, bytes, reason);
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return writeDirectly(target, bytes, reason);
    if (S_ISDIR(st.st_mode)) return fail(EISDIR, reason);
    reason = notWritableTargetError();
    return false;
}

bool copyFileAtomically(const std::string& from, const std::string& path, std::error_code& reason) {
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno, reason);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return fail(code, reason);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return writeFileAtomically(path, bytes, reason);
}

std::string writeFailureMessage(const std::string& path, std::error_code reason) {
    return localText("Не удалось записать файл \"" + path + "\": " + reason.message(),
                     "cannot write \"" + path + "\": " + reason.message());
}

}  // namespace sorvanto
