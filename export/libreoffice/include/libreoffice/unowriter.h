// SPDX-License-Identifier: GPL-3.0-or-later
// LibreOffice Writer driven as the export drives a word processor: the
// selection is Writer's view cursor, so the user watches the catalogue being
// typed and can edit it there afterwards.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>

#include "export/wordautomation.h"
#include "libreoffice/libreofficebackend.h"

namespace sorvanto {

class UnoOffice;

class UnoWriter : public WordApplication {
public:
    // Starts our office (or joins it) and connects: create "Word.Application".
    explicit UnoWriter(const LibreOfficeOptions& options);
    ~UnoWriter() override;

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
    void setParagraphAlignment(int alignment) override;
    void saveAs(const std::string& path) override;
    void documentsClose() override;
    void quit() override;

    // The office's process group, for tests that close it the hard way.
    pid_t officeProcessGroup() const;
    // The document being typed, for tests that read it back.
    css::uno::Reference<css::text::XTextDocument> document() const { return document_; }

private:
    UnoOffice& office();
    css::uno::Reference<css::text::XTextViewCursor> cursor();
    void setCursorProperty(const char* name, const css::uno::Any& value);
    void showDocument(bool visible);
    css::uno::Reference<css::text::XTextDocument> loadTemplate(UnoOffice& office,
                                                               const rtl::OUString& url,
                                                               const std::string& templatePath);

    std::unique_ptr<UnoOffice> office_;
    bool headless_ = false;
    bool visible_ = false;
    css::uno::Reference<css::text::XTextDocument> document_;
    css::uno::Reference<css::text::XTextViewCursor> cursor_;
};

}  // namespace sorvanto
