// SPDX-License-Identifier: GPL-3.0-or-later
// Text between the program (UTF-8 bytes) and UNO (UTF-16 strings).
#pragma once

#include <string>
#include <string_view>

#include <rtl/ustring.hxx>

namespace sorvanto {

using rtl::OString;
using rtl::OUString;

// Bytes that are not UTF-8 are read as Windows-1251, as the catalogue shows them.
OUString toOUString(std::string_view text);
std::string fromOUString(const OUString& text);
// A path relative to the working folder made absolute; an absolute one as it is.
std::string absolutePath(const std::string& path);
// The file URL of a local path, relative ones taken from the working folder;
// throws an AutomationError for a path it cannot be made of.
OUString fileUrl(const std::string& path);

}  // namespace sorvanto
