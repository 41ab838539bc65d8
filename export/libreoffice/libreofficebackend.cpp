// SPDX-License-Identifier: GPL-3.0-or-later
// The live export into LibreOffice Writer as a backend of the export.
#include "libreoffice/libreofficebackend.h"

#include <unistd.h>

#include <cstdlib>

#include "libreoffice/unowriter.h"

namespace sorvanto {

namespace {

// The first version whose Writer has everything the export uses.
constexpr int kLowestMajorVersion = 7;

}  // namespace

std::string libreOfficeProgramDir() {
    return SORVANTO_LIBREOFFICE_PROGRAM;
}

bool libreOfficeInstalled(const std::string& programDir) {
    const std::string dir = programDir.empty() ? libreOfficeProgramDir() : programDir;
    // The launcher, and Writer itself: the office core alone opens no text.
    return ::access((dir + "/oosplash").c_str(), X_OK) == 0 &&
           ::access((dir + "/libswlo.so").c_str(), R_OK) == 0;
}

std::string defaultLibreOfficeProfile() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string base;
    if (cache && cache[0] == '/') {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] == '/' ? home : "/tmp") + "/.cache";
    }
    return base + "/sorvanto-lo-profile";
}

WordBackend libreOfficeBackend(LibreOfficeOptions options) {
    return {[options] { return std::make_unique<UnoWriter>(options); }, kLowestMajorVersion, false};
}

}  // namespace sorvanto
