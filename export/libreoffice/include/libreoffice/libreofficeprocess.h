// SPDX-License-Identifier: GPL-3.0-or-later
// An office process of our own: started without a shell, watched while we
// connect to it, and waited for when it is told to end. POSIX only; no UNO.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace sorvanto {

class LibreOfficeProcess {
public:
    // Starts program with args (args[0] names the program as it sees itself)
    // in a session of its own, so that it outlives a terminal closed under us.
    // Throws an AutomationError when the program cannot be started.
    LibreOfficeProcess(const std::string& program, const std::vector<std::string>& args);
    // A process still running is left to run: the user may be editing in it.
    // It is waited for later, so that it does not linger as a zombie.
    ~LibreOfficeProcess();
    LibreOfficeProcess(const LibreOfficeProcess&) = delete;
    LibreOfficeProcess& operator=(const LibreOfficeProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Whether the process still runs; once it has ended, its exit status is kept.
    bool running();
    // The exit status of an ended process (a signal number counts as 128 + it).
    std::optional<int> exitStatus() const { return exitStatus_; }
    // Waits at most limit for the process to end; whether it has ended.
    bool waitForExit(std::chrono::milliseconds limit);

private:
    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
};

}  // namespace sorvanto
