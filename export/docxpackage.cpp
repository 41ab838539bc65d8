// SPDX-License-Identifier: GPL-3.0-or-later
// A word-processing package made from a template.
#include "export/docxpackage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "export/wordautomation.h"
#include "platform/atomicfile.h"

namespace sorvanto {

namespace {

constexpr std::string_view kTemplateType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr std::string_view kDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr const char* kContentTypesName = "[Content_Types].xml";

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

std::string quote(const std::string& path) {
    return "«" + path + "»";
}

// Opens an archive over bytes. One opened for writing works on a copy of its
// own: saving may carry the unchanged beginning of the old package over into
// the new one and free it with the new one later, and libzip 1.7 does so even
// with memory it was told to leave alone (a double free of the template's
// bytes). Read-only archives never write, so they read the bytes in place.
ZipArchive openArchive(const std::string& bytes, int flags, zip_source_t*& source,
                       std::string& error) {
    zip_error_t status;
    zip_error_init(&status);
    const bool owned = !(flags & ZIP_RDONLY);
    void* data = const_cast<char*>(bytes.data());
    if (owned) {
        data = std::malloc(bytes.size() + 1);
        if (data == nullptr) zip_error_set(&status, ZIP_ER_MEMORY, 0);
        if (data != nullptr) std::memcpy(data, bytes.data(), bytes.size());
    }
    source = data ? zip_source_buffer_create(data, bytes.size(), owned ? 1 : 0, &status) : nullptr;
    if (!source && owned) std::free(data);
    zip_t* archive = source ? zip_open_from_source(source, flags, &status) : nullptr;
    if (!archive) {
        error = zip_error_strerror(&status);
        if (source) zip_source_free(source);
        source = nullptr;
    }
    zip_error_fini(&status);
    return ZipArchive(archive);
}

std::string readEntry(zip_t* archive, zip_int64_t index, const std::string& what) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) == 0 &&
        (st.valid & ZIP_STAT_SIZE) && st.size > DocxPackage::kMaxPartBytes) {
        throw AutomationError(what + " слишком велика");
    }
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) throw AutomationError(what + " не читается: " + zip_strerror(archive));
    std::string data;
    char buffer[65536];
    // The size in the directory may lie: the cap holds for what inflates.
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            const std::string reason = zip_file_strerror(file);
            zip_fclose(file);
            throw AutomationError(what + " не читается: " + reason);
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        if (data.size() > DocxPackage::kMaxPartBytes) {
            zip_fclose(file);
            throw AutomationError(what + " слишком велика");
        }
    }
    zip_fclose(file);
    return data;
}

// Reads an optional small part; empty when the package has none.
std::string readOptional(zip_t* archive, const char* name) {
    const zip_int64_t index = zip_name_locate(archive, name, ZIP_FL_NOCASE);
    return index < 0 ? std::string() : readEntry(archive, index, std::string("Часть ") + name);
}

std::string_view localName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The main part named by the package relationships; word/document.xml when they name none.
std::string mainPartName(const std::string& rels) {
    pugi::xml_document doc;
    if (!rels.empty() && doc.load_buffer(rels.data(), rels.size())) {
        for (pugi::xml_node rel : doc.document_element().children()) {
            const std::string_view type = rel.attribute("Type").value();
            if (localName(rel) != "Relationship" || !type.ends_with("/officeDocument")) continue;
            if (std::string_view(rel.attribute("TargetMode").value()) == "External") continue;
            std::string_view target = rel.attribute("Target").value();
            while (target.starts_with("/") || target.starts_with("./")) target.remove_prefix(1);
            if (!target.empty()) return std::string(target);
        }
    }
    return "word/document.xml";
}

// A template's main part declared as a document's, so that the copy opens as
// one; empty when nothing needs changing.
std::string asDocumentTypes(const std::string& types, const std::string& mainName) {
    pugi::xml_document doc;
    if (types.empty() || !doc.load_buffer(types.data(), types.size())) return {};
    bool changed = false;
    for (pugi::xml_node entry : doc.document_element().children()) {
        if (localName(entry) != "Override") continue;
        pugi::xml_attribute type = entry.attribute("ContentType");
        std::string_view part = entry.attribute("PartName").value();
        if (part.starts_with("/")) part.remove_prefix(1);
        if (type.value() != kTemplateType || part != mainName) continue;
        type.set_value(std::string(kDocumentType).c_str());
        changed = true;
    }
    if (!changed) return {};
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// The file at path, if it is a regular file of at most limit bytes.
std::string readTemplateFile(const std::string& path, std::size_t limit) {
    // Non-blocking, so that a named pipe given as template cannot hang the export.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw AutomationError("Не удалось открыть " + quote(path) + ": " + std::strerror(errno));
    std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
        ::close(*f);
        delete f;
    });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw AutomationError(quote(path) + " не является файлом");
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        throw AutomationError(quote(path) + " слишком велик");
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw AutomationError("Не удалось прочесть " + quote(path) + ": " +
                                  std::strerror(errno));
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit) throw AutomationError(quote(path) + " слишком велик");
    }
}

}  // namespace

DocxPackage::DocxPackage(const std::string& path)
    : bytes_(readTemplateFile(path, kMaxPackageBytes)) {
    zip_source_t* source = nullptr;
    std::string error;
    ZipArchive archive = openArchive(bytes_, ZIP_RDONLY, source, error);
    if (!archive) throw AutomationError(quote(path) + " не является документом DOCX: " + error);
    mainName_ = mainPartName(readOptional(archive.get(), "_rels/.rels"));
    const zip_int64_t index = zip_name_locate(archive.get(), mainName_.c_str(), ZIP_FL_NOCASE);
    if (index < 0) throw AutomationError("В " + quote(path) + " нет основной части документа");
    mainXml_ = readEntry(archive.get(), index, "Основная часть документа " + quote(path));
    contentTypes_ = asDocumentTypes(readOptional(archive.get(), kContentTypesName), mainName_);
}

void DocxPackage::save(const std::string& path, std::string_view mainXml) const {
    const std::string failed = "Не удалось сохранить " + quote(path) + ": ";
    zip_source_t* source = nullptr;
    std::string error;
    ZipArchive archive = openArchive(bytes_, 0, source, error);
    if (!archive) throw AutomationError(failed + error);
    // The buffer holding the new package must outlive the archive's close.
    zip_source_keep(source);
    std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> keep(source, zip_source_free);

    auto replace = [&](const std::string& name, std::string_view data) {
        const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), ZIP_FL_NOCASE);
        zip_source_t* part = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        if (index < 0 || !part ||
            zip_file_replace(archive.get(), static_cast<zip_uint64_t>(index), part, 0) != 0) {
            if (part) zip_source_free(part);
            throw AutomationError(failed + zip_strerror(archive.get()));
        }
    };
    replace(mainName_, mainXml);
    if (!contentTypes_.empty()) replace(kContentTypesName, contentTypes_);
    if (zip_close(archive.get()) != 0) throw AutomationError(failed + zip_strerror(archive.get()));
    archive.release();

    std::string package;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(source, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) package.reserve(st.size);
    if (zip_source_open(source) != 0) throw AutomationError(failed + "zip");
    char buffer[65536];
    zip_int64_t n = 0;
    while ((n = zip_source_read(source, buffer, sizeof buffer)) > 0)
        package.append(buffer, static_cast<std::size_t>(n));
    zip_source_close(source);
    if (n < 0) throw AutomationError(failed + "zip");
    std::error_code reason;
    if (!writeFileAtomically(path, package, reason))
        throw AutomationError(failed + reason.message());
}

}  // namespace sorvanto
