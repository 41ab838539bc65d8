// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command line's document goes.
#include "cli/documentoutput.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "catalogue/textutil.h"
#include "platform/atomicfile.h"

namespace sorvanto::cli {

namespace {

// The extension of the last component of path, upper case; empty when it has none.
std::string extensionOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    if (dot == (slash == std::string::npos ? 0 : slash + 1)) return {};  // ".hidden"
    return upperAscii(path.substr(dot + 1));
}

bool readWhole(const std::string& path, std::string& bytes, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            ::close(fd);
            return n == 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string outputRefusal(WriterKind writer, const std::string& output) {
    if (output == kStandardOutput) return {};
    const std::string ext = extensionOf(output);
    if (writer == WriterKind::Docx) {
        if (ext.empty() || ext == "DOCX") return {};
        return "the DOCX writer writes .docx documents, not \"" + output +
               "\" (for .doc and .odt: --writer libreoffice)";
    }
    if (ext == "DOC" || ext == "DOCX" || ext == "ODT") return {};
    return "LibreOffice writes .doc, .docx or .odt, not \"" + output + "\"";
}

std::string madeDocumentName(const std::string& output) {
    const std::string ext = output == kStandardOutput ? std::string() : extensionOf(output);
    if (ext == "DOC") return "catalogue.doc";
    if (ext == "ODT") return "catalogue.odt";
    return "catalogue.docx";
}

ScratchFolder::ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base && *base == '/' ? base : "/tmp") + "/sorvanto-cli-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot make a temporary folder in \"" + pattern.substr(0, pattern.rfind('/')) +
                 "\": " + std::strerror(errno);
        return;
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool deliverDocument(const std::string& made, const std::string& output, std::ostream& out,
                     std::string& error) {
    std::string bytes;
    int code = 0;
    if (!readWhole(made, bytes, code)) {
        error = "cannot read the document made in \"" + made + "\": " + std::strerror(code);
        return false;
    }
    if (output != kStandardOutput) {
        std::error_code reason;
        if (writeFileAtomically(output, bytes, reason)) return true;
        error = writeFailureMessage(output, reason);
        return false;
    }
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (out) return true;
    error = std::string("cannot write the document to standard output: ") +
            (errno ? std::strerror(errno) : "write error");
    return false;
}

}  // namespace sorvanto::cli
