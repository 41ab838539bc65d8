// SPDX-License-Identifier: GPL-3.0-or-later
// Any file as the export's template: the zip layer first of all (directory,
// sizes, names, compression), then whatever XML it holds.
#include <cstdint>
#include <string_view>

#include "fuzzsupport.h"
#include "templatecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static sorvanto::fuzz::MemoryFile file;
    file.assign(std::string_view(reinterpret_cast<const char*>(data), size));
    sorvanto::fuzz::checkTemplate(file.path());
    return 0;
}
