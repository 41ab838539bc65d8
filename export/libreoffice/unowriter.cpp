// SPDX-License-Identifier: GPL-3.0-or-later
// LibreOffice Writer driven as the export drives a word processor.
#include "libreoffice/unowriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XBookmarksSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/DateTime.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "catalogue/textutil.h"
#include "libreoffice/unooffice.h"
#include "libreoffice/unotext.h"
#include "platform/atomicfile.h"
#include "platform/messagelanguage.h"
#include "platform/scratchfolder.h"

namespace sorvanto {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

css::beans::PropertyValue property(const char* name, const Any& value) {
    css::beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

// The filter of the format a file name asks for; Word 97 unless it names another.
const char* filterFor(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    const std::string ext = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                ? std::string()
                                : upperAscii(path.substr(dot + 1));
    if (ext == "DOCX") return "MS Word 2007 XML";
    if (ext == "ODT") return "writer8";
    // The document as Writer prints it.
    if (ext == "PDF") return "writer_pdf_Export";
    return "MS Word 97";
}

// 0x00BBGGRR to UNO's 0xRRGGBB; a system colour is the automatic one.
sal_Int32 unoColour(std::uint32_t bgr) {
    if ((bgr >> 24) != 0) return -1;
    return static_cast<sal_Int32>(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
}

// A document made from the template is a new one: made now, by nobody the
// template knows, and not described as the template describes itself.
void startAsNewDocument(const Reference<css::text::XTextDocument>& document) {
    const Reference<css::document::XDocumentProperties> properties =
        Reference<css::document::XDocumentPropertiesSupplier>(document, UNO_QUERY_THROW)
            ->getDocumentProperties();
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    const css::util::DateTime made(
        0, static_cast<sal_uInt16>(utc.tm_sec), static_cast<sal_uInt16>(utc.tm_min),
        static_cast<sal_uInt16>(utc.tm_hour), static_cast<sal_uInt16>(utc.tm_mday),
        static_cast<sal_uInt16>(utc.tm_mon + 1), static_cast<sal_Int16>(utc.tm_year + 1900), true);
    properties->setCreationDate(made);
    properties->setModificationDate(made);
    properties->setDescription(OUString());
    properties->setAuthor(OUString());
    properties->setModifiedBy(OUString());
    properties->setEditingCycles(1);
}

// A path inside a message, quoted as the language quotes.
std::string quoted(const std::string& path) {
    return localText("«" + path + "»", "\"" + path + "\"");
}

// Why a file could not be written, in the user's words.
std::string writeFailure(int error) {
    if (messageLanguage() == MessageLanguage::English) return std::strerror(error);
    switch (error) {
        case ENOENT:
            return "нет такой папки";
        case ENOTDIR:
            return "в пути к нему есть файл, а не папка";
        case EISDIR:
            return "под этим именем лежит папка";
        case EACCES:
        case EPERM:
            return "нет права на запись";
        case EROFS:
            return "диск только для чтения";
        case ENOSPC:
        case EDQUOT:
            return "на диске нет места";
        case ENAMETOOLONG:
            return "слишком длинное имя";
        default:
            return std::strerror(error);
    }
}

// The office's own report of a failed save is a code of its internals; trying
// the same file ourselves tells the reason in words.
std::string whyNotWritten(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return writeFailure(errno);
    ::close(fd);
    return localText("LibreOffice не смог его записать", "LibreOffice could not write it");
}

// The same for a template the office could not open.
std::string whyNotOpened(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return localText("нет такого файла", "no such file");
        if (error == EACCES || error == EPERM)
            return localText("нет права на чтение", "permission denied");
        return writeFailure(error);
    }
    struct stat info {};
    const bool isFolder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    if (isFolder) return localText("это папка", "it is a folder");
    return localText("LibreOffice не смог его прочитать", "LibreOffice could not read it");
}

}  // namespace

UnoWriter::UnoWriter(const LibreOfficeOptions& options)
    : office_(std::make_unique<UnoOffice>(options)), headless_(options.headless) {}

UnoWriter::~UnoWriter() = default;

UnoOffice& UnoWriter::office() {
    if (!office_) throw AutomationError(localText("LibreOffice закрыт", "LibreOffice has quit"));
    return *office_;
}

pid_t UnoWriter::officeProcessGroup() const {
    return office_ ? office_->processGroup() : -1;
}

Reference<css::text::XTextViewCursor> UnoWriter::cursor() {
    office();
    if (!document_.is())
        throw AutomationError(localText("Нет открытого документа", "no document is open"));
    if (!cursor_.is()) {
        guarded([&] {
            const Reference<css::text::XTextViewCursorSupplier> supplier(
                document_->getCurrentController(), UNO_QUERY_THROW);
            cursor_ = supplier->getViewCursor();
        });
    }
    return cursor_;
}

void UnoWriter::setCursorProperty(const char* name, const Any& value) {
    const Reference<css::text::XTextViewCursor> c = cursor();
    guarded([&] {
        Reference<css::beans::XPropertySet>(c, UNO_QUERY_THROW)
            ->setPropertyValue(OUString::createFromAscii(name), value);
    });
}

void UnoWriter::showDocument(bool visible) {
    guarded([&] {
        const Reference<css::frame::XFrame> frame = document_->getCurrentController()->getFrame();
        frame->getContainerWindow()->setVisible(visible);
    });
}

void UnoWriter::setVisible(bool visible) {
    office();
    visible_ = visible;
    if (document_.is() && !headless_) showDocument(visible);
}

std::string UnoWriter::version() {
    return office().version();
}

void UnoWriter::documentsAdd(const std::string& templatePath) {
    UnoOffice& o = office();
    const OUString url = fileUrl(templatePath);
    try {
        document_ = loadTemplate(o, url, templatePath);
    } catch (const AutomationError&) {
        // An office started for this document and left with none would run on
        // unseen; one that holds other documents is left alone by quit().
        try {
            if (o.quit()) office_.reset();
        } catch (const AutomationError&) {
        }
        throw;
    }
    cursor_.clear();
}

Reference<css::text::XTextDocument> UnoWriter::loadTemplate(UnoOffice& o, const OUString& url,
                                                            const std::string& templatePath) {
    const css::beans::PropertyValue props[] = {property("AsTemplate", Any(true)),
                                               property("Hidden", Any(headless_ || !visible_))};
    const css::uno::Sequence<css::beans::PropertyValue> args(props, 2);
    Reference<css::lang::XComponent> component;
    try {
        component = guarded([&] {
            const Reference<css::frame::XComponentLoader> loader(o.desktop(), UNO_QUERY_THROW);
            return loader->loadComponentFromURL(url, "_blank", 0, args);
        });
    } catch (const AutomationError&) {
    }
    const std::string absolute = absolutePath(templatePath);
    if (!component.is())
        throw AutomationError(localText("Не удалось открыть шаблон ", "cannot open the template ") +
                              quoted(absolute) + ": " + whyNotOpened(absolute));
    return guarded([&] {
        Reference<css::text::XTextDocument> text(component, css::uno::UNO_QUERY);
        if (!text.is()) {
            Reference<css::util::XCloseable>(component, UNO_QUERY_THROW)->close(true);
            throw AutomationError(quoted(absolute) +
                                  localText(" не текстовый документ", " is not a text document"));
        }
        startAsNewDocument(text);
        return text;
    });
}

void UnoWriter::selectionGoTo(std::string_view bookmarkName) {
    const Reference<css::text::XTextViewCursor> c = cursor();
    const OUString wanted = toOUString(bookmarkName);
    guarded([&] {
        const Reference<css::container::XNameAccess> bookmarks =
            Reference<css::text::XBookmarksSupplier>(document_, UNO_QUERY_THROW)->getBookmarks();
        // Bookmark names are told apart without regard to case, as in Word.
        for (const OUString& name : bookmarks->getElementNames()) {
            if (!name.equalsIgnoreAsciiCase(wanted)) continue;
            const Reference<css::text::XTextContent> mark(bookmarks->getByName(name),
                                                          UNO_QUERY_THROW);
            c->gotoRange(mark->getAnchor()->getStart(), false);
            return;
        }
        throw AutomationError(
            localText("Закладка «" + std::string(bookmarkName) + "» не существует",
                      "no bookmark \"" + std::string(bookmarkName) + "\""));
    });
}

void UnoWriter::typeText(std::string_view utf8) {
    const Reference<css::text::XTextViewCursor> c = cursor();
    const std::string text = utf8OrCp1251(utf8);
    guarded([&] {
        const Reference<css::text::XText> body = c->getText();
        const Reference<css::text::XTextRange> at(c.get());
        std::string piece;
        auto flush = [&] {
            if (!piece.empty()) body->insertString(at, toOUString(piece), false);
            piece.clear();
        };
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto ch = static_cast<unsigned char>(text[i]);
            if (ch == '\r' || ch == '\n') {
                flush();
                if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                body->insertControlCharacter(at, css::text::ControlCharacter::PARAGRAPH_BREAK,
                                             false);
            } else if (ch >= 0x20 || ch == '\t') {
                piece += text[i];
            }
        }
        flush();
    });
}

void UnoWriter::setFontName(std::string_view name) {
    setCursorProperty("CharFontName", Any(toOUString(name)));
    // Set by name alone, the font keeps the character set of the one it
    // replaces: the paragraph style's where the names are the same. The
    // office's DOCX filter leaves off a run the font that equals its
    // paragraph style's, character set and all, and writes it on the
    // paragraph mark only, so a reader that follows the format takes the
    // text's font from elsewhere. A font that names no character set of its
    // own is never the style's, and every run names it.
    setCursorProperty("CharFontCharSet", Any(static_cast<sal_Int16>(RTL_TEXTENCODING_DONTKNOW)));
}

void UnoWriter::setFontBold(bool on) {
    setCursorProperty("CharWeight",
                      Any(on ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
}

bool UnoWriter::fontBold() {
    const Reference<css::text::XTextViewCursor> c = cursor();
    return guarded([&] {
        float weight = css::awt::FontWeight::NORMAL;
        Reference<css::beans::XPropertySet>(c, UNO_QUERY_THROW)->getPropertyValue("CharWeight") >>=
            weight;
        return weight >= css::awt::FontWeight::SEMIBOLD;
    });
}

void UnoWriter::setFontItalic(bool on) {
    setCursorProperty("CharPosture",
                      Any(on ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
}

void UnoWriter::setFontStrikeThrough(bool on) {
    setCursorProperty("CharStrikeout",
                      Any(on ? css::awt::FontStrikeout::SINGLE : css::awt::FontStrikeout::NONE));
}

void UnoWriter::setFontUnderline(bool on) {
    setCursorProperty("CharUnderline",
                      Any(on ? css::awt::FontUnderline::SINGLE : css::awt::FontUnderline::NONE));
}

void UnoWriter::setFontColor(std::uint32_t bgr) {
    setCursorProperty("CharColor", Any(unoColour(bgr)));
}

void UnoWriter::setFontSize(int points) {
    setCursorProperty("CharHeight", Any(static_cast<float>(points)));
}

void UnoWriter::setParagraphAlignment(int alignment) {
    using css::style::ParagraphAdjust;
    // Word's left, centre, right, justify and distribute.
    static const ParagraphAdjust kAdjust[] = {
        ParagraphAdjust::ParagraphAdjust_LEFT, ParagraphAdjust::ParagraphAdjust_CENTER,
        ParagraphAdjust::ParagraphAdjust_RIGHT, ParagraphAdjust::ParagraphAdjust_BLOCK,
        ParagraphAdjust::ParagraphAdjust_BLOCK};
    if (alignment < 0 || alignment > 4) {
        throw AutomationError(localText("Значение вне допустимого диапазона: выравнивание ",
                                        "value out of range: alignment ") +
                              std::to_string(alignment));
    }
    setCursorProperty("ParaAdjust", Any(static_cast<sal_Int16>(kAdjust[alignment])));
    // Distribute spreads the last line too; justify leaves it at the left.
    const ParagraphAdjust last = alignment == 4 ? ParagraphAdjust::ParagraphAdjust_BLOCK
                                                : ParagraphAdjust::ParagraphAdjust_LEFT;
    setCursorProperty("ParaLastLineAdjust", Any(static_cast<sal_Int16>(last)));
}

void UnoWriter::saveAs(const std::string& path) {
    cursor();
    const std::string target = absolutePath(path);
    // Stored in a folder of our own first, then written where it goes as
    // every file of the program is: whole or not at all, through a link to
    // where it leads, onto a device directly, never renamed over one.
    const ScratchFolder scratch("sorvanto-save");
    if (scratch.path().empty()) throw AutomationError(scratch.error());
    const std::string partial = scratch.path() + "/document";
    const OUString url = fileUrl(partial);
    const css::beans::PropertyValue props[] = {
        property("FilterName", Any(OUString::createFromAscii(filterFor(path)))),
        property("Overwrite", Any(true))};
    const css::uno::Sequence<css::beans::PropertyValue> args(props, 2);
    try {
        guarded([&] {
            Reference<css::frame::XStorable>(document_, UNO_QUERY_THROW)->storeToURL(url, args);
        });
    } catch (const AutomationError&) {
        // The office's own report is a code of its internals; trying the file
        // ourselves tells the reason in words.
        throw AutomationError(localText("Не удалось сохранить ", "cannot save ") + quoted(target) +
                              ": " + whyNotWritten(partial));
    }
    std::error_code reason;
    if (!copyFileAtomically(partial, target, reason))
        throw AutomationError(writeFailureMessage(target, reason));
}

void UnoWriter::documentsClose() {
    office();
    if (!document_.is()) return;
    guarded([&] { Reference<css::util::XCloseable>(document_, UNO_QUERY_THROW)->close(true); });
    document_.clear();
    cursor_.clear();
}

void UnoWriter::quit() {
    office().quit();
    office_.reset();
    document_.clear();
    cursor_.clear();
}

}  // namespace sorvanto
