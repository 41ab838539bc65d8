// SPDX-License-Identifier: GPL-3.0-or-later
// Which document writer an export uses.
#include "libreoffice/writerchoice.h"

#include "catalogue/textutil.h"
#include "export/docxwriter.h"
#include "platform/messagelanguage.h"

#if SORVANTO_HAS_LIBREOFFICE
#include "libreoffice/libreofficebackend.h"
#endif

namespace sorvanto {

// Settles which document writer an export gets, from the text of a setting to a ready backend.
// Text is trimmed and upper-cased before matching, so " docx " gives Docx, and empty or unknown
// text gives Auto. chooseWriter then turns the setting into a kind, and that one kind should go to
// both writerBackend and savedDocumentName so that file name and writer agree.
WriterSetting writerSettingFromText(std::string_view text) {
    const std::string value = upperAscii(trimmed(text));
    if (value == "DOCX") return WriterSetting::Docx;
    if (value == "LIBREOFFICE") return WriterSetting::LibreOffice;
    return WriterSetting::Auto;
}

std::string writerSettingText(WriterSetting setting) {
    switch (setting) {
        case WriterSetting::Docx:
            return "docx";
        case WriterSetting::LibreOffice:
            return "libreoffice";
        case WriterSetting::Auto:
            break;
    }
    // Reached for Auto, and for a value outside the enumerators too.
    return "auto";
}

bool libreOfficeBuiltIn() {
    return SORVANTO_HAS_LIBREOFFICE != 0;
}

bool libreOfficeAvailable() {
#if SORVANTO_HAS_LIBREOFFICE
    return libreOfficeInstalled();
#else
    return false;
#endif
}

WriterKind chooseWriter(WriterSetting setting) {
    switch (setting) {
        case WriterSetting::Docx:
            return WriterKind::Docx;
        // An explicit choice is kept even where LibreOffice is unavailable: only Auto falls back
        // to Docx.
        case WriterSetting::LibreOffice:
            return WriterKind::LibreOffice;
        case WriterSetting::Auto:
            break;
    }
    return libreOfficeAvailable() ? WriterKind::LibreOffice : WriterKind::Docx;
}

WordBackend writerBackend(WriterKind kind, WriterDisplay display) {
    if (kind == WriterKind::Docx) return docxBackend();
#if SORVANTO_HAS_LIBREOFFICE
    LibreOfficeOptions options;
    options.headless = display == WriterDisplay::Headless;
    return libreOfficeBackend(options);
#else
    (void)display;
    // Starting it fails as a missing word processor does, with its messages.
    WordBackend backend;
    // The throw waits for create to be called, so picking this backend succeeds.
    backend.create = []() -> std::unique_ptr<WordApplication> {
        throw AutomationError(
            localText("Эта сборка программы не работает с LibreOffice",
                      "this build of the program does not work with LibreOffice"));
    };
    backend.lowestMajorVersion = 7;
    return backend;
#endif
}

std::string savedDocumentName(WriterKind kind) {
    // The extension matters: UnoWriter::saveAs chooses its filter by it, and "temp.doc" gives MS
    // Word 97.
    return kind == WriterKind::LibreOffice ? "temp.doc" : "temp.docx";
}

}  // namespace sorvanto
