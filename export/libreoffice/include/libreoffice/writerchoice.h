// SPDX-License-Identifier: GPL-3.0-or-later
// Which document writer an export uses: the user's setting (key "writer" in
// section "sys") and what this build and this computer have.
#pragma once

#include <string>
#include <string_view>

#include "export/wordautomation.h"

namespace sorvanto {

// The setting as the settings file holds it: "auto", "docx", "libreoffice".
enum class WriterSetting { Auto, Docx, LibreOffice };
// Any other text, and no text, reads as auto; letter case does not matter.
WriterSetting writerSettingFromText(std::string_view text);
std::string writerSettingText(WriterSetting setting);

enum class WriterKind { Docx, LibreOffice };

// Whether this build has the live export into LibreOffice Writer.
bool libreOfficeBuiltIn();
// Built in, and a LibreOffice with Writer is installed.
bool libreOfficeAvailable();

// Auto: LibreOffice when it is available, the DOCX writer otherwise. An
// explicit choice stands even when it cannot work: the run then says that
// the word processor is not installed.
WriterKind chooseWriter(WriterSetting setting);

enum class WriterDisplay { OnScreen, Headless };

// The backend of that kind. On screen, LibreOffice shows its window and the
// user closes it with "Закрыть Word"; headless it shows nothing (the command
// line, tests).
WordBackend writerBackend(WriterKind kind, WriterDisplay display = WriterDisplay::OnScreen);

// The name of the document saved when the word processor is closed:
// "temp.doc" from LibreOffice (Word 97 format), "temp.docx" from the DOCX writer.
std::string savedDocumentName(WriterKind kind);

}  // namespace sorvanto
