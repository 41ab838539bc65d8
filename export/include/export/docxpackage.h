// SPDX-License-Identifier: GPL-3.0-or-later
// A word-processing package (a zip of XML parts) made from a template: its
// main document part to work on, everything else carried over untouched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanto {

class DocxPackage {
public:
    // The most a package, and its main part unpacked, may take: a template
    // is small, and a zip that claims more is refused rather than inflated.
    static constexpr std::size_t kMaxPackageBytes = 256u << 20;
    static constexpr std::size_t kMaxPartBytes = 64u << 20;

    // Reads the package at path and its main document part; throws an
    // AutomationError naming what is wrong when it is not a usable document.
    explicit DocxPackage(const std::string& path);

    const std::string& mainPartXml() const { return mainXml_; }
    // The style sheet of the main part; empty when it has none.
    const std::string& stylesPartXml() const { return stylesXml_; }

    // Writes the package with mainXml as its main part to path, whole or
    // not at all; throws an AutomationError when it cannot. The properties
    // of the package become those of a new document made now by this
    // program; a template without them gives a document without them.
    // A non-empty stylesXml replaces the style sheet.
    void save(const std::string& path, std::string_view mainXml,
              std::string_view stylesXml = {}) const;
    // The same with the main part given as pieces to be joined in order.
    void save(const std::string& path, const std::vector<std::string_view>& mainXmlPieces,
              std::string_view stylesXml = {}) const;

private:
    std::string bytes_;     // the template file as read
    std::string mainName_;  // entry name of the main part
    std::string mainXml_;
    std::string stylesName_;  // entry name of the style sheet; empty when there is none
    std::string stylesXml_;
    // A template's content types, rewritten so that the copy is a document.
    std::string contentTypes_;
    // The package's core and extended properties parts (empty names when it
    // has none) and what the template holds in them.
    std::string coreName_;
    std::string appName_;
    std::string templateCore_;
    std::string templateApp_;
};

}  // namespace sorvanto
