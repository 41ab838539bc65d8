// SPDX-License-Identifier: GPL-3.0-or-later
// The live export into LibreOffice Writer as a backend of the export, for the
// rest of the program: no UNO types here.
#pragma once

#include <chrono>
#include <string>

#include "export/wordautomation.h"

namespace sorvanto {

struct LibreOfficeOptions {
    // The office's program folder (soffice, its type libraries); empty: the
    // office this program was built against.
    std::string programDir;
    // The user profile of our office; empty: defaultLibreOfficeProfile().
    std::string profileDir;
    // No window at all (tests, the command line).
    bool headless = false;
    // How long the office may take to answer after it is started. A first
    // start builds the profile, which takes several seconds.
    std::chrono::seconds startLimit{60};
};

// The program folder of the office this program was built against.
std::string libreOfficeProgramDir();
// Whether an office to start is there.
bool libreOfficeInstalled(const std::string& programDir = {});
// A profile folder of our own in the user's cache, so that an office the user
// runs for other documents is never touched, and quitting ours ends only ours.
std::string defaultLibreOfficeProfile();

// Each create starts (or joins) our office; a Writer accepted from 7.0 on.
// A run types while the user watches and leaves the document open.
WordBackend libreOfficeBackend(LibreOfficeOptions options = {});

}  // namespace sorvanto
