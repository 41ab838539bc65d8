// SPDX-License-Identifier: GPL-3.0-or-later
// Making word-processing packages for tests and reading them back.
#include "docxfixture.h"

#include <zip.h>

#include <pugixml.hpp>
#include <stdexcept>

namespace sorvanto::test {

// Builds small word-processing packages with libzip and turns saved ones back into plain values
// that tests can compare. documentXml() wraps a body in a main part, docxEntries() adds the parts
// around it, and writeZip() stores them in the order given. On the way back, readZip() and
// zipEntry() fetch the parts, and paragraphsOf() and runsOf() parse them with pugixml into
// structs. Failures to open or parse are thrown as std::runtime_error. The readers match the
// literal prefix "w:", so they suit only parts that use it.
void writeZip(const std::string& path, const ZipEntries& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create " + path);
    for (const auto& [name, data] : entries) {
        // The last argument, 0, leaves the buffer with the caller: libzip does not copy it and
        // reads it when the archive is closed, so entries must stay alive and unchanged until
        // zip_close().
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        // The archive takes over the source only when the add succeeds. On failure it is still
        // ours to free, and the archive is dropped without writing a file.
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name);
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

// Entries come back in archive order, which lets tests compare the order of parts as well as their
// content.
ZipEntries readZip(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) throw std::runtime_error("not a zip: " + path);
    ZipEntries entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        std::string data;
        char buffer[65536];
        zip_int64_t n = 0;
        while (file && (n = zip_fread(file, buffer, sizeof buffer)) > 0)
            data.append(buffer, static_cast<std::size_t>(n));
        if (file) zip_fclose(file);
        entries.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0), data);
    }
    // Nothing was changed, so the archive is discarded rather than closed.
    zip_discard(archive);
    return entries;
}

// Throws for an absent part, so a test can tell it from one that is present but empty.
std::string zipEntry(const std::string& path, const std::string& name) {
    for (const auto& [entry, data] : readZip(path))
        if (entry == name) return data;
    throw std::runtime_error(name + " not in " + path);
}

// The body is inserted as it stands, so it must be well-formed. The closing w:sectPr has to be the
// last child of w:body, after whatever the caller passes.
std::string documentXml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\"><w:body>" +
           body +
           "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" "
           "w:right=\"1134\" "
           "w:bottom=\"1134\" w:left=\"1134\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/>"
           "</w:sectPr></w:body></w:document>";
}

// Callers reach parts by position: 0 is the content types, 1 the package relationships, 2 the main
// part. Keep that order when adding parts.
ZipEntries docxEntries(const std::string& body) {
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
        {"word/document.xml", documentXml(body)},
        {"word/_rels/document.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/styles\" Target=\"styles.xml\"/></Relationships>"},
        {"word/styles.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
         "w:val=\"Normal\"/>"
         "</w:style><w:style w:type=\"paragraph\" w:styleId=\"Catalogue\"><w:name "
         "w:val=\"Catalogue\"/>"
         "<w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing "
         "w:after=\"60\"/></w:pPr></w:style></w:styles>"},
    };
}

namespace {

// Goes down through wrappers such as hyperlinks, insertions and content controls, so their text
// counts as the paragraph's. Properties are left out because w:pPr can hold tab stops, which are
// also called w:tab and would be read as typed tabs.
std::string textOf(pugi::xml_node n) {
    std::string text;
    for (pugi::xml_node c : n.children()) {
        const std::string_view name = c.name();
        if (name == "w:t")
            text += c.text().get();
        else if (name == "w:tab")
            text += '\t';
        else if (name != "w:pPr" && name != "w:rPr")
            text += textOf(c);
    }
    return text;
}

pugi::xml_document parsed(const std::string& xml) {
    pugi::xml_document doc;
    // By default pugixml drops text made only of white space. The extra flag keeps it where it is
    // an element's only child, so a w:t holding a single blank is still read as a blank.
    if (!doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw std::runtime_error("document part is not XML");
    return doc;
}

// The element's presence alone turns the property on: <w:b/> has no w:val, reads as an empty value
// and is on, while w:val="0" is off.
bool on(pugi::xml_node toggle) {
    if (!toggle) return false;
    const std::string_view v = toggle.attribute("w:val").value();
    return v != "0" && v != "false" && v != "off";
}

}  // namespace

// A missing child gives an empty pugixml node, whose attributes read as "", so a paragraph without
// properties needs no special case. Paragraphs in table cells are found too, in document order.
std::vector<ParagraphInfo> paragraphsOf(const std::string& xml) {
    const pugi::xml_document doc = parsed(xml);
    std::vector<ParagraphInfo> out;
    for (pugi::xpath_node p : doc.select_nodes("//w:p")) {
        const pugi::xml_node props = p.node().child("w:pPr");
        out.push_back({textOf(p.node()), props.child("w:jc").attribute("w:val").value(),
                       props.child("w:pStyle").attribute("w:val").value()});
    }
    return out;
}

std::vector<std::string> paragraphTexts(const std::string& xml) {
    std::vector<std::string> out;
    for (const ParagraphInfo& p : paragraphsOf(xml)) out.push_back(p.text);
    return out;
}

std::vector<RunInfo> runsOf(const std::string& xml, const std::string& stylesXml) {
    const pugi::xml_document doc = parsed(xml);
    pugi::xml_document styles;
    if (!stylesXml.empty() && !styles.load_string(stylesXml.c_str()))
        throw std::runtime_error("style sheet is not XML");
    auto styleProps = [&](std::string_view id) {
        for (pugi::xml_node style : styles.document_element().children("w:style"))
            if (id == style.attribute("w:styleId").value()) return style;
        return pugi::xml_node{};
    };
    std::vector<RunInfo> out;
    for (pugi::xpath_node r : doc.select_nodes("//w:r")) {
        const pugi::xml_node direct = r.node().child("w:rPr");
        // A property from the run itself, else from its style's chain.
        auto prop = [&](const char* name) {
            // The run's own element wins even when it switches the property off, so w:val="0" on
            // the run overrides a bold style.
            if (pugi::xml_node own = direct.child(name)) return own;
            std::string id = direct.child("w:rStyle").attribute("w:val").value();
            // The limit of 16 ends the walk if styles are based on each other in a circle.
            // Otherwise it ends at a style that names no base, or at an id the sheet lacks, since
            // both leave id empty.
            for (int depth = 0; !id.empty() && depth < 16; ++depth) {
                const pugi::xml_node style = styleProps(id);
                if (pugi::xml_node inherited = style.child("w:rPr").child(name)) return inherited;
                id = style.child("w:basedOn").attribute("w:val").value();
            }
            return pugi::xml_node{};
        };
        // The letters are always added in the order b, i, s, u, so expected values must use it
        // too: "bu", not "ub".
        std::string flags;
        if (on(prop("w:b"))) flags += 'b';
        if (on(prop("w:i"))) flags += 'i';
        if (on(prop("w:strike"))) flags += 's';
        // Underline is not an on/off toggle like the others: its value names a line style, and
        // only "none" or no value means off.
        const std::string_view u = prop("w:u").attribute("w:val").value();
        if (!u.empty() && u != "none") flags += 'u';
        out.push_back({textOf(r.node()), prop("w:rFonts").attribute("w:ascii").value(),
                       prop("w:sz").attribute("w:val").value(),
                       prop("w:color").attribute("w:val").value(), flags});
    }
    return out;
}

// A package without a style sheet is still read, with the runs' own properties alone, but one
// without a main part throws.
std::vector<RunInfo> runsOfPackage(const std::string& path) {
    std::string styles;
    for (const auto& [name, data] : readZip(path))
        if (name == "word/styles.xml") styles = data;
    return runsOf(zipEntry(path, "word/document.xml"), styles);
}

}  // namespace sorvanto::test
