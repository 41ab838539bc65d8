// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command line's document goes.
#include "cli/documentoutput.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

#include "catalogue/textutil.h"
#include "platform/atomicfile.h"

namespace sorvanto::cli {

namespace {

// The extension of the last component of path, upper case; empty when it has none.
std::string extensionOf(const std::string& path) {
    // Both searches run from the end, so only the last component and its last dot count:
    // "a.tar.gz" gives "GZ", and "name." gives an empty extension just as "name" does.
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // In "/a.b/song" the dot is at 2 and the slash at 4, so the dot belongs to a folder and there
    // is no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    if (dot == (slash == std::string::npos ? 0 : slash + 1)) return {};  // ".hidden"
    return upperAscii(path.substr(dot + 1));
}

}  // namespace

std::string outputRefusal(WriterKind writer, const std::string& output) {
    if (output == kStandardOutput) return {};
    const std::string ext = extensionOf(output);
    if (writer == WriterKind::Docx) {
        if (ext.empty() || ext == "DOCX") return {};
        return "the DOCX writer writes .docx documents, not \"" + output +
               "\" (for .doc, .odt and .pdf: --writer libreoffice)";
    }
    // Unlike the DOCX writer above, LibreOffice needs an extension to choose a format, so a name
    // without one is refused.
    if (ext == "DOC" || ext == "DOCX" || ext == "ODT" || ext == "PDF") return {};
    return "LibreOffice writes .doc, .docx, .odt or .pdf, not \"" + output + "\"";
}

std::string madeDocumentName(const std::string& output) {
    const std::string ext = output == kStandardOutput ? std::string() : extensionOf(output);
    if (ext == "DOC") return "catalogue.doc";
    if (ext == "ODT") return "catalogue.odt";
    if (ext == "PDF") return "catalogue.pdf";
    return "catalogue.docx";
}

bool deliverDocument(const std::string& made, const std::string& output, std::ostream& out,
                     std::string& error) {
    if (output != kStandardOutput) {
        std::error_code reason;
        if (copyFileAtomically(made, output, reason)) return true;
        error = writeFailureMessage(output, reason);
        return false;
    }
    std::ifstream in(made, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed and bytes empty; this stops the run
    // before an empty document goes out as a success.
    if (!in && !in.eof()) {
        error = "cannot read the document made in \"" + made + "\"";
        return false;
    }
    // Cleared so that a reason left by an earlier call is not reported for this write; when it
    // stays 0, the general "write error" is used.
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Without the flush, a failure on buffered bytes would show only after true had been returned.
    out.flush();
    if (out) return true;
    error = std::string("cannot write the document to standard output: ") +
            (errno ? std::strerror(errno) : "write error");
    return false;
}

}  // namespace sorvanto::cli
