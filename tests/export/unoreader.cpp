// SPDX-License-Identifier: GPL-3.0-or-later
// A document read back through LibreOffice.
#include "unoreader.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "libreoffice/unooffice.h"
#include "libreoffice/unotext.h"

namespace sorvanto::test {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Turns a document held by LibreOffice into plain structs that a test can compare with ==. The
// overload that takes a path loads the file hidden, hands the model to the overload that takes a
// document, then closes it. That one walks the body text, paragraphOf walks the portions of one
// paragraph, and runOf reads the character properties of one portion. Both readers do their UNO
// work inside guarded(), and the helpers rely on UNO_QUERY_THROW instead of checking references
// for null.
template <class T>
T value(const Reference<css::beans::XPropertySet>& props, const char* name) {
    // The extraction leaves this as it is when the Any is void or holds an unsuitable type, so
    // such a property reads as zero, false or an empty string.
    T out{};
    props->getPropertyValue(OUString::createFromAscii(name)) >>= out;
    return out;
}

ReadRun runOf(const Reference<css::text::XTextRange>& portion) {
    const Reference<css::beans::XPropertySet> p(portion, UNO_QUERY_THROW);
    ReadRun run;
    run.text = fromOUString(portion->getString());
    run.font = fromOUString(value<OUString>(p, "CharFontName"));
    // Word 97 files keep a stand-in beside a font ("Liberation Serif;Times New
    // Roman"); the first name is the font.
    run.font = run.font.substr(0, run.font.find(';'));
    run.size = value<float>(p, "CharHeight");
    // Weights are a float scale with NORMAL at 100, SEMIBOLD at 110 and BOLD at 150, so semi-bold
    // counts as bold.
    run.bold = value<float>(p, "CharWeight") >= css::awt::FontWeight::SEMIBOLD;
    run.italic = value<css::awt::FontSlant>(p, "CharPosture") == css::awt::FontSlant_ITALIC;
    // Any underline style counts, so single and double underlining compare equal.
    run.underline = value<sal_Int16>(p, "CharUnderline") != css::awt::FontUnderline::NONE;
    run.strikeOut = value<sal_Int16>(p, "CharStrikeout") != css::awt::FontStrikeout::NONE;
    run.colour = value<sal_Int32>(p, "CharColor");
    return run;
}

ReadParagraph paragraphOf(const Reference<css::text::XTextContent>& content) {
    ReadParagraph paragraph;
    const Reference<css::beans::XPropertySet> props(content, UNO_QUERY_THROW);
    paragraph.adjust = value<sal_Int16>(props, "ParaAdjust");
    const Reference<css::container::XEnumeration> portions =
        Reference<css::container::XEnumerationAccess>(content, UNO_QUERY_THROW)
            ->createEnumeration();
    while (portions->hasMoreElements()) {
        const Reference<css::text::XTextRange> portion(portions->nextElement(), UNO_QUERY_THROW);
        ReadRun run = runOf(portion);
        if (run.text.empty()) continue;  // bookmarks and other marks
        paragraph.text += run.text;
        // The office may split text that has one format. The copy takes over the last run's text,
        // so == compares the formatting alone: "Song " and "1" in one format become the single run
        // "Song 1".
        if (!paragraph.runs.empty()) {
            ReadRun& last = paragraph.runs.back();
            ReadRun same = run;
            same.text = last.text;
            if (same == last) {
                last.text += run.text;
                continue;
            }
        }
        paragraph.runs.push_back(std::move(run));
    }
    return paragraph;
}

}  // namespace

// GoogleTest calls this when a comparison fails. The stream goes back to decimal after the colour,
// or the next run's size and adjust would suffer; an automatic colour prints as ffffffff.
void PrintTo(const ReadRun& run, std::ostream* out) {
    *out << "{\"" << run.text << "\" " << run.font << " " << run.size << "pt"
         << (run.bold ? " bold" : "") << (run.italic ? " italic" : "")
         << (run.underline ? " underline" : "") << (run.strikeOut ? " strike" : "") << " #"
         << std::hex << run.colour << std::dec << "}";
}

void PrintTo(const ReadParagraph& paragraph, std::ostream* out) {
    *out << "\n  [adjust " << paragraph.adjust << "] ";
    for (const ReadRun& run : paragraph.runs) PrintTo(run, out);
}

std::vector<ReadParagraph> readParagraphs(const Reference<css::text::XTextDocument>& document) {
    return guarded([&] {
        std::vector<ReadParagraph> out;
        const Reference<css::container::XEnumeration> items =
            Reference<css::container::XEnumerationAccess>(document->getText(), UNO_QUERY_THROW)
                ->createEnumeration();
        while (items->hasMoreElements()) {
            const Reference<css::lang::XServiceInfo> item(items->nextElement(), UNO_QUERY_THROW);
            if (!item->supportsService("com.sun.star.text.Paragraph")) continue;  // tables
            out.push_back(paragraphOf(Reference<css::text::XTextContent>(item, UNO_QUERY_THROW)));
        }
        return out;
    });
}

std::vector<ReadParagraph> readParagraphs(UnoOffice& office, const std::string& path) {
    return guarded([&] {
        const OUString url = fileUrl(path);
        css::beans::PropertyValue hidden;
        hidden.Name = "Hidden";
        hidden.Value <<= true;
        const Reference<css::frame::XComponentLoader> loader(office.desktop(), UNO_QUERY_THROW);
        // A load may also fail by returning null, which the throwing query turns into an exception
        // here.
        const Reference<css::text::XTextDocument> document(
            loader->loadComponentFromURL(url, "_blank", 0,
                                         css::uno::Sequence<css::beans::PropertyValue>(&hidden, 1)),
            UNO_QUERY_THROW);
        // Everything is copied into standard strings and numbers before the close, since the model
        // can't be used after it.
        std::vector<ReadParagraph> out = readParagraphs(document);
        Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
        return out;
    });
}

// Empty paragraphs are kept, so an index here is the same as in the input.
std::vector<std::string> texts(const std::vector<ReadParagraph>& paragraphs) {
    std::vector<std::string> out;
    for (const ReadParagraph& p : paragraphs) out.push_back(p.text);
    return out;
}

}  // namespace sorvanto::test
