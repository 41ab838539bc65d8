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
#include <ctime>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "export/wordautomation.h"
#include "platform/atomicfile.h"
#include "platform/messagelanguage.h"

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
    return localText("«" + path + "»", "\"" + path + "\"");
}

std::string tooLarge(const std::string& what) {
    return localText(what + " слишком велика", what + " is too large");
}

std::string unreadable(const std::string& what, const std::string& reason) {
    return localText(what + " не читается: " + reason, "cannot read " + what + ": " + reason);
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
        throw AutomationError(tooLarge(what));
    }
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) throw AutomationError(unreadable(what, zip_strerror(archive)));
    std::string data;
    char buffer[65536];
    // The size in the directory may lie: the cap holds for what inflates.
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            const std::string reason = zip_file_strerror(file);
            zip_fclose(file);
            throw AutomationError(unreadable(what, reason));
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        if (data.size() > DocxPackage::kMaxPartBytes) {
            zip_fclose(file);
            throw AutomationError(tooLarge(what));
        }
    }
    zip_fclose(file);
    return data;
}

// Reads an optional small part; empty when the package has none.
std::string readOptional(zip_t* archive, const char* name) {
    const zip_int64_t index = zip_name_locate(archive, name, ZIP_FL_NOCASE);
    return index < 0 ? std::string()
                     : readEntry(archive, index, localText("Часть ", "part ") + name);
}

std::string_view localName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The part the package relationships name for a relationship type ending in
// typeEnd; empty when they name none.
std::string packagePartName(const std::string& rels, std::string_view typeEnd) {
    pugi::xml_document doc;
    if (!rels.empty() && doc.load_buffer(rels.data(), rels.size())) {
        for (pugi::xml_node rel : doc.document_element().children()) {
            const std::string_view type = rel.attribute("Type").value();
            if (localName(rel) != "Relationship" || !type.ends_with(typeEnd)) continue;
            if (std::string_view(rel.attribute("TargetMode").value()) == "External") continue;
            std::string_view target = rel.attribute("Target").value();
            while (target.starts_with("/") || target.starts_with("./")) target.remove_prefix(1);
            if (!target.empty()) return std::string(target);
        }
    }
    return {};
}

// The part a part's relationships name for a relationship type ending in
// typeEnd, as an entry name; empty when they name none. A target is relative
// to the folder of the part.
std::string relatedPartName(zip_t* archive, const std::string& partName, std::string_view typeEnd) {
    const std::size_t slash = partName.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : partName.substr(0, slash + 1);
    const std::string relsName = folder + "_rels/" + partName.substr(folder.size()) + ".rels";
    std::string rels;
    try {
        rels = readOptional(archive, relsName.c_str());
    } catch (const AutomationError&) {
        return {};
    }
    pugi::xml_document doc;
    if (rels.empty() || !doc.load_buffer(rels.data(), rels.size())) return {};
    for (pugi::xml_node rel : doc.document_element().children()) {
        const std::string_view type = rel.attribute("Type").value();
        if (localName(rel) != "Relationship" || !type.ends_with(typeEnd)) continue;
        if (std::string_view(rel.attribute("TargetMode").value()) == "External") continue;
        std::string_view target = rel.attribute("Target").value();
        if (target.starts_with("/")) {
            target.remove_prefix(1);
            return std::string(target);
        }
        while (target.starts_with("./")) target.remove_prefix(2);
        std::string name = folder;
        while (target.starts_with("../") && !name.empty()) {
            name.pop_back();
            const std::size_t up = name.rfind('/');
            name = up == std::string::npos ? "" : name.substr(0, up + 1);
            target.remove_prefix(3);
        }
        return target.empty() ? std::string() : name + std::string(target);
    }
    return {};
}

// The main part named by the package relationships; word/document.xml when they name none.
std::string mainPartName(const std::string& rels) {
    const std::string name = packagePartName(rels, "/officeDocument");
    return name.empty() ? "word/document.xml" : name;
}

constexpr const char* kCoreNamespace =
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
constexpr const char* kExtendedNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";

std::string xmlText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n" + out.str();
}

// The text of the first child element of root with the local name local.
std::string childText(pugi::xml_node root, std::string_view local) {
    for (pugi::xml_node c : root.children())
        if (c.type() == pugi::node_element && localName(c) == local) return c.child_value();
    return {};
}

// The core properties of a new document: what the template says of its
// content (title, subject, keywords, category, language) carried over; its
// description, author, history and dates not, for they tell of the template.
std::string documentCoreProperties(const std::string& templateCore, const std::string& now) {
    pugi::xml_document old;
    if (!templateCore.empty()) old.load_buffer(templateCore.data(), templateCore.size());
    const pugi::xml_node from = old.document_element();
    pugi::xml_document doc;
    pugi::xml_node core = doc.append_child("cp:coreProperties");
    core.append_attribute("xmlns:cp").set_value(kCoreNamespace);
    core.append_attribute("xmlns:dc").set_value("http://purl.org/dc/elements/1.1/");
    core.append_attribute("xmlns:dcterms").set_value("http://purl.org/dc/terms/");
    core.append_attribute("xmlns:dcmitype").set_value("http://purl.org/dc/dcmitype/");
    core.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    for (const auto& [name, local] :
         {std::pair{"dc:title", "title"}, std::pair{"dc:subject", "subject"},
          std::pair{"cp:keywords", "keywords"}, std::pair{"cp:category", "category"},
          std::pair{"dc:language", "language"}}) {
        const std::string text = childText(from, local);
        if (!text.empty()) core.append_child(name).text().set(text.c_str());
    }
    for (const char* name : {"dcterms:created", "dcterms:modified"}) {
        pugi::xml_node date = core.append_child(name);
        date.append_attribute("xsi:type").set_value("dcterms:W3CDTF");
        date.text().set(now.c_str());
    }
    core.append_child("cp:revision").text().set("1");
    return xmlText(doc);
}

// The extended properties of a new document: made by this program; of the
// template's only what is no statistic of its text and no trace of its maker.
std::string documentExtendedProperties(const std::string& templateApp) {
    pugi::xml_document old;
    if (!templateApp.empty()) old.load_buffer(templateApp.data(), templateApp.size());
    const pugi::xml_node from = old.document_element();
    pugi::xml_document doc;
    pugi::xml_node app = doc.append_child("Properties");
    app.append_attribute("xmlns").set_value(kExtendedNamespace);
    app.append_child("Application").text().set("Sorvanto");
    for (const char* name : {"Manager", "Company", "HyperlinkBase"}) {
        const std::string text = childText(from, name);
        if (!text.empty()) app.append_child(name).text().set(text.c_str());
    }
    return xmlText(doc);
}

// The time now as the core properties write it: UTC, to the second.
std::string w3cdtfNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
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
        throw AutomationError(localText("Не удалось открыть ", "cannot open ") + quote(path) +
                              ": " + std::strerror(errno));
    std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
        ::close(*f);
        delete f;
    });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw AutomationError(quote(path) + localText(" не является файлом", " is not a file"));
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        throw AutomationError(quote(path) + localText(" слишком велик", " is too large"));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw AutomationError(localText("Не удалось прочесть ", "cannot read ") + quote(path) +
                                  ": " + std::strerror(errno));
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit)
            throw AutomationError(quote(path) + localText(" слишком велик", " is too large"));
    }
}

}  // namespace

DocxPackage::DocxPackage(const std::string& path)
    : bytes_(readTemplateFile(path, kMaxPackageBytes)) {
    zip_source_t* source = nullptr;
    std::string error;
    ZipArchive archive = openArchive(bytes_, ZIP_RDONLY, source, error);
    if (!archive) {
        throw AutomationError(
            quote(path) + localText(" не является документом DOCX: ", " is not a DOCX document: ") +
            error);
    }
    const std::string rels = readOptional(archive.get(), "_rels/.rels");
    mainName_ = mainPartName(rels);
    coreName_ = packagePartName(rels, "/metadata/core-properties");
    appName_ = packagePartName(rels, "/extended-properties");
    // Properties that cannot be read are made anew all the same.
    try {
        if (!coreName_.empty()) templateCore_ = readOptional(archive.get(), coreName_.c_str());
        if (!appName_.empty()) templateApp_ = readOptional(archive.get(), appName_.c_str());
    } catch (const AutomationError&) {
    }
    const zip_int64_t index = zip_name_locate(archive.get(), mainName_.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
        throw AutomationError(localText("В " + quote(path) + " нет основной части документа",
                                        quote(path) + " has no main document part"));
    }
    mainXml_ = readEntry(archive.get(), index,
                         localText("Основная часть документа ", "the main part of ") + quote(path));
    contentTypes_ = asDocumentTypes(readOptional(archive.get(), kContentTypesName), mainName_);
    // A style sheet that cannot be read leaves the runs formatted one by one.
    stylesName_ = relatedPartName(archive.get(), mainName_, "/styles");
    try {
        if (!stylesName_.empty()) stylesXml_ = readOptional(archive.get(), stylesName_.c_str());
    } catch (const AutomationError&) {
    }
    if (stylesXml_.empty()) stylesName_.clear();
}

void DocxPackage::save(const std::string& path, std::string_view mainXml,
                       std::string_view stylesXml) const {
    save(path, std::vector<std::string_view>{mainXml}, stylesXml);
}

void DocxPackage::save(const std::string& path, const std::vector<std::string_view>& mainXmlPieces,
                       std::string_view stylesXml) const {
    const std::string failed =
        localText("Не удалось сохранить ", "cannot save ") + quote(path) + ": ";
    zip_source_t* source = nullptr;
    std::string error;
    ZipArchive archive = openArchive(bytes_, 0, source, error);
    if (!archive) throw AutomationError(failed + error);
    // The buffer holding the new package must outlive the archive's close.
    zip_source_keep(source);
    std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> keep(source, zip_source_free);

    auto replace = [&](const std::string& name, const std::vector<std::string_view>& pieces) {
        const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), ZIP_FL_NOCASE);
        // The pieces are only read: libzip takes its fragments as writable
        // bytes, and does not free or change them when told not to own them.
        std::vector<zip_buffer_fragment_t> fragments;
        for (std::string_view piece : pieces)
            if (!piece.empty())
                fragments.push_back(
                    {reinterpret_cast<zip_uint8_t*>(const_cast<char*>(piece.data())),
                     piece.size()});
        zip_source_t* part =
            zip_source_buffer_fragment(archive.get(), fragments.data(), fragments.size(), 0);
        if (index < 0 || !part ||
            zip_file_replace(archive.get(), static_cast<zip_uint64_t>(index), part, 0) != 0) {
            if (part) zip_source_free(part);
            throw AutomationError(failed + zip_strerror(archive.get()));
        }
    };
    replace(mainName_, mainXmlPieces);
    if (!stylesXml.empty() && !stylesName_.empty()) replace(stylesName_, {stylesXml});
    if (!contentTypes_.empty()) replace(kContentTypesName, {contentTypes_});
    // A new document, not the template: its own date, its own maker.
    const std::string core = documentCoreProperties(templateCore_, w3cdtfNow());
    const std::string app = documentExtendedProperties(templateApp_);
    auto present = [&](const std::string& name) {
        return !name.empty() && zip_name_locate(archive.get(), name.c_str(), ZIP_FL_NOCASE) >= 0;
    };
    if (present(coreName_)) replace(coreName_, {core});
    if (present(appName_)) replace(appName_, {app});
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
