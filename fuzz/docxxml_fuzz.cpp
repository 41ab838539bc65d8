// SPDX-License-Identifier: GPL-3.0-or-later
// Any XML as the main part of a template (and, split off by the fuzzer, as its
// package relationships and content types), packed into a sound zip so that
// every input reaches the XML readers and the typing.
#include <fuzzer/FuzzedDataProvider.h>
#include <zip.h>

#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "templatecheck.h"

using namespace sorvanto;
using fuzz::require;

namespace {

const char* const kRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>";

// A stored (uncompressed) zip of the given parts; parts with empty data are left out.
std::string zipOf(const std::string (&parts)[3][2]) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    require(buffer != nullptr, "zip_source_buffer_create");
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    require(archive != nullptr, "zip_open_from_source");
    for (const auto& [name, data] : parts) {
        if (data.empty()) continue;
        zip_source_t* part = zip_source_buffer(archive, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), part, ZIP_FL_OVERWRITE);
        require(index >= 0, "zip_file_add");
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    require(zip_close(archive) == 0, "zip_close");
    std::string bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    require(zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0, "zip read back");
    bytes.resize(st.size);
    require(zip_source_read(buffer, bytes.data(), st.size) == static_cast<zip_int64_t>(st.size),
            "zip read back");
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile file;
    FuzzedDataProvider input(data, size);
    const std::string document = input.ConsumeRandomLengthString(size);
    std::string relationships = input.ConsumeRandomLengthString(size);
    const std::string contentTypes = input.ConsumeRemainingBytesAsString();
    if (relationships.empty()) relationships = kRelationships;
    const std::string parts[3][2] = {{"[Content_Types].xml", contentTypes},
                                     {"_rels/.rels", relationships},
                                     {"word/document.xml", document}};
    file.assign(zipOf(parts));
    fuzz::checkTemplate(file.path());
    return 0;
}
