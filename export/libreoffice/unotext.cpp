// SPDX-License-Identifier: GPL-3.0-or-later
// Text between the program and UNO.
#include "libreoffice/unotext.h"

#include <filesystem>

#include <osl/file.hxx>

#include "catalogue/textutil.h"
#include "export/wordautomation.h"
#include "platform/messagelanguage.h"

namespace sorvanto {

OUString toOUString(std::string_view text) {
    const std::string utf8 = utf8OrCp1251(text);
    return OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

std::string fromOUString(const OUString& text) {
    const OString utf8 = OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(utf8.getStr(), static_cast<std::size_t>(utf8.getLength()));
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    // The office runs in a folder of its own: a relative path would be taken
    // from there, or refused as a relative URL.
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    if (error) throw AutomationError(localText("Неверный путь: ", "not a usable path: ") + path);
    return (here / path).string();
}

OUString fileUrl(const std::string& path) {
    OUString url;
    if (osl::FileBase::getFileURLFromSystemPath(toOUString(absolutePath(path)), url) !=
        osl::FileBase::E_None)
        throw AutomationError(localText("Неверный путь: ", "not a usable path: ") + path);
    return url;
}

}  // namespace sorvanto
