// SPDX-License-Identifier: GPL-3.0-or-later
// An office process of our own.
#include "libreoffice/libreofficeprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "export/wordautomation.h"

extern char** environ;

namespace sorvanto {

namespace {

// Processes whose owner went away while they still ran.
std::mutex orphansMutex;
std::vector<pid_t> orphans;

void reapOrphans() {
    std::lock_guard lock(orphansMutex);
    std::erase_if(orphans, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

int statusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// The environment of the office: ours, with file locking on as the office's
// own start script sets it, so that two offices never write one document.
std::vector<std::string> officeEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "SAL_ENABLE_FILE_LOCKING=", 24) != 0) env.emplace_back(*e);
    }
    env.emplace_back("SAL_ENABLE_FILE_LOCKING=1");
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

LibreOfficeProcess::LibreOfficeProcess(const std::string& program,
                                       const std::vector<std::string>& args) {
    reapOrphans();
    std::vector<std::string> argStrings = args;
    std::vector<std::string> envStrings = officeEnvironment();
    std::vector<char*> argv = pointers(argStrings);
    std::vector<char*> envp = pointers(envStrings);

    // The office is a program of its own: it gets none of our open files, and
    // its notes on the terminal (missing Java and the like) are not ours to show.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const int error =
        ::posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        pid_ = -1;
        throw AutomationError(program + ": " + std::strerror(error));
    }
}

LibreOfficeProcess::~LibreOfficeProcess() {
    if (pid_ <= 0 || exitStatus_) return;
    if (running()) {
        std::lock_guard lock(orphansMutex);
        orphans.push_back(pid_);
    }
}

bool LibreOfficeProcess::running() {
    if (pid_ <= 0 || exitStatus_) return false;
    int status = 0;
    const pid_t result = ::waitpid(pid_, &status, WNOHANG);
    if (result == 0) return true;
    exitStatus_ = result == pid_ ? statusOf(status) : -1;
    return false;
}

bool LibreOfficeProcess::waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (running()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace sorvanto
