// SPDX-License-Identifier: GPL-3.0-or-later
// The document writer of this program: makes a DOCX file from a template in
// memory, typing at an insertion point as a word processor would. Nothing is
// shown on screen; the document is seen once it is saved.
#pragma once

#include <memory>
#include <string>

#include "export/wordautomation.h"

namespace sorvanto {

class DocxDocument;
class DocxPackage;
class RunStyles;

class DocxWriter : public WordApplication {
public:
    DocxWriter();
    ~DocxWriter() override;

    void setVisible(bool visible) override;
    std::string version() override;
    void documentsAdd(const std::string& templatePath) override;
    void selectionGoTo(std::string_view bookmarkName) override;
    void typeText(std::string_view utf8) override;
    void setFontName(std::string_view name) override;
    void setFontBold(bool on) override;
    bool fontBold() override;
    void setFontItalic(bool on) override;
    void setFontStrikeThrough(bool on) override;
    void setFontUnderline(bool on) override;
    void setFontColor(std::uint32_t bgr) override;
    void setFontSize(int points) override;
    void nameFormat(std::string_view name) override;
    void setParagraphAlignment(int alignment) override;
    void saveAs(const std::string& path) override;
    void documentsClose() override;
    void quit() override;

private:
    void checkRunning() const;
    DocxDocument& document();

    std::unique_ptr<DocxPackage> package_;
    std::unique_ptr<RunStyles> styles_;
    std::unique_ptr<DocxDocument> document_;
    bool quit_ = false;
};

// The DOCX writer as a backend of the export: always there, no version to
// test, and a run ends by saving the document and opening it.
WordBackend docxBackend();

}  // namespace sorvanto
