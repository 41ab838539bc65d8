// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportwriter.h"

#include <gtest/gtest.h>

#include "catalogue/catalogueline.h"
#include "export/exportsession.h"
#include "export/recordingwriter.h"
#include "fakeui.h"
#include "workedexample.h"

namespace sorvanto {
namespace {

using Calls = std::vector<std::string>;

// Runs the catalogue export against a writer that turns its calls into lines of text, and compares
// the resulting log with an expected list. exportRun performs one export of the worked example in
// a given numbering mode and returns the log. The expected side is either spelled out literally or
// assembled by lineCalls and add from the default fonts. The comparison is of whole vectors, so a
// missing, extra or reordered call fails the test just as a wrong value does.
void add(Calls& calls, const Calls& more) {
    calls.insert(calls.end(), more.begin(), more.end());
}

// The calls of one written line, by the steps of writeLine.
Calls lineCalls(const ExportFont& font, bool album, const std::string& text, int number) {
    // The four style flags are switched off before some are switched on, so nothing carries over
    // from the line written before.
    Calls calls{"Selection.Font.Name = " + RecordingWriter::quoted(font.name),
                "Selection.Font.Bold = false", "Selection.Font.Italic = false",
                "Selection.Font.StrikeThrough = false", "Selection.Font.Underline = false"};
    // The bits are tested in the order 1, 2, 8, 4, because strike-through is logged before
    // underline although its bit is the higher one. Style 5, for instance, gives bold and then
    // underline.
    if (font.style & 1) calls.push_back("Selection.Font.Bold = true");
    if (font.style & 2) calls.push_back("Selection.Font.Italic = true");
    if (font.style & 8) calls.push_back("Selection.Font.StrikeThrough = true");
    if (font.style & 4) calls.push_back("Selection.Font.Underline = true");
    add(calls, {"Selection.Font.Color = " + std::to_string(font.colour),
                "Selection.Font.Size = " + std::to_string(font.size),
                std::string("Selection.ParagraphFormat.Alignment = ") + (album ? "1" : "3")});
    // A negative number means the line has none; zero would be written as "0. ".
    if (number >= 0) {
        // The number stands out by having the opposite boldness of its line. For a font that is
        // not bold the log reads: query, bold on, "1. ", query, bold off, and then the text
        // follows in the font's own weight.
        const bool bold = font.style & 1;
        add(calls,
            {"Selection.Font.Bold?",
             std::string("Selection.Font.Bold = ") + (bold ? "false" : "true"),
             "Selection.TypeText(\"" + std::to_string(number) + ". \")", "Selection.Font.Bold?",
             std::string("Selection.Font.Bold = ") + (bold ? "true" : "false")});
    }
    calls.push_back("Selection.TypeText(" + RecordingWriter::quoted(text) + ")");
    return calls;
}

// The doubled backslashes are intended: the log holds the line break in escaped form, as the
// characters \r\n inside quotes, and not as a real carriage return and line feed.
const std::string kBreak = "Selection.TypeText(\"\\r\\n\")";

// Performs one full export and returns its log. The outcome and the window events are checked here
// with EXPECT, so a failure is reported but the log still goes back to the caller for its own
// comparison.
Calls exportRun(NumberingMode mode) {
    CallLog log;
    test::FakeUi ui;
    ui.options.numbering = mode;
    const CatalogueList list = test::workedExample();
    // The session gets a factory for the writer, and the lambda holds log by reference. The log,
    // the window and the list are declared before the session and therefore outlive it.
    ExportSession session(
        list, ui, {[&] { return std::make_unique<RecordingWriter>(log, "11.0"); }, 9, false},
        "/opt/sorvanto/title.docx", "/tmp/temp.docx");
    EXPECT_EQ(session.exportCatalogue(), ExportOutcome::Finished);
    // The list is compared whole, so a message or error shown during the run would fail here as
    // well.
    EXPECT_EQ(ui.events, (std::vector<std::string>{"export hidden", "banner off", "exit shown",
                                                   "banner on", "export shown"}));
    return log.calls;
}

// The expected calls are literals and do not come from lineCalls, so a mistake in that helper
// cannot hide here. The places to watch are the joints between lines: ", " stands between two
// tracks, a line break before Album B ends the paragraph of tracks, and after Song 3, the last
// line, the run goes straight to cd2 with neither.
TEST(WorkedExample, NumberingAllEveryCallInOrder) {
    // clang-format off
    const Calls expected{
        "CreateObject(\"Word.Application\")",
        "Visible = true",
        "Version",
        "Documents.Add(\"/opt/sorvanto/title.docx\")",
        "Selection.GoTo(-1, \"cd1\")",
        // Rock: followed by an album line, so the folder font.
        "Selection.Font.Name = \"Century Gothic\"",
        "Selection.Font.Bold = false",
        "Selection.Font.Italic = false",
        "Selection.Font.StrikeThrough = false",
        "Selection.Font.Underline = false",
        "Selection.Font.Bold = true",
        "Selection.Font.Underline = true",
        "Selection.Font.Color = 255",
        "Selection.Font.Size = 10",
        "Selection.ParagraphFormat.Alignment = 1",
        "Selection.TypeText(\"Rock\")",
        "Selection.TypeText(\"\\r\\n\")",
        // Album A: followed by a track, so the album-folder font.
        "Selection.Font.Name = \"Arbat-Bold\"",
        "Selection.Font.Bold = false",
        "Selection.Font.Italic = false",
        "Selection.Font.StrikeThrough = false",
        "Selection.Font.Underline = false",
        "Selection.Font.Bold = true",
        "Selection.Font.Italic = true",
        "Selection.Font.Color = 16711680",
        "Selection.Font.Size = 8",
        "Selection.ParagraphFormat.Alignment = 1",
        "Selection.TypeText(\"Album A\")",
        "Selection.TypeText(\"\\r\\n\")",
        // Song 1, numbered in the opposite boldness, then the separator.
        "Selection.Font.Name = \"Times New Roman\"",
        "Selection.Font.Bold = false",
        "Selection.Font.Italic = false",
        "Selection.Font.StrikeThrough = false",
        "Selection.Font.Underline = false",
        "Selection.Font.Color = 0",
        "Selection.Font.Size = 8",
        "Selection.ParagraphFormat.Alignment = 3",
        "Selection.Font.Bold?",
        "Selection.Font.Bold = true",
        "Selection.TypeText(\"1. \")",
        "Selection.Font.Bold?",
        "Selection.Font.Bold = false",
        "Selection.TypeText(\"Song 1\")",
        "Selection.TypeText(\", \")",
        // Song 2: the next line is an album line, so no separator.
        "Selection.Font.Name = \"Times New Roman\"",
        "Selection.Font.Bold = false",
        "Selection.Font.Italic = false",
        "Selection.Font.StrikeThrough = false",
        "Selection.Font.Underline = false",
        "Selection.Font.Color = 0",
        "Selection.Font.Size = 8",
        "Selection.ParagraphFormat.Alignment = 3",
        "Selection.Font.Bold?",
        "Selection.Font.Bold = true",
        "Selection.TypeText(\"2. \")",
        "Selection.Font.Bold?",
        "Selection.Font.Bold = false",
        "Selection.TypeText(\"Song 2\")",
        // Album B closes the tracks' paragraph first.
        "Selection.TypeText(\"\\r\\n\")",
        "Selection.Font.Name = \"Arbat-Bold\"",
        "Selection.Font.Bold = false",
        "Selection.Font.Italic = false",
        "Selection.Font.StrikeThrough = false",
        "Selection.Font.Underline = false",
        "Selection.Font.Bold = true",
        "Selection.Font.Italic = true",
        "Selection.Font.Color = 16711680",
        "Selection.Font.Size = 8",
        "Selection.ParagraphFormat.Alignment = 1",
        "Selection.TypeText(\"Album B\")",
        "Selection.TypeText(\"\\r\\n\")",
        // Song 3 goes on counting across albums.
        "Selection.Font.Name = \"Times New Roman\"",
        "Selection.Font.Bold = false",
        "Selection.Font.Italic = false",
        "Selection.Font.StrikeThrough = false",
        "Selection.Font.Underline = false",
        "Selection.Font.Color = 0",
        "Selection.Font.Size = 8",
        "Selection.ParagraphFormat.Alignment = 3",
        "Selection.Font.Bold?",
        "Selection.Font.Bold = true",
        "Selection.TypeText(\"3. \")",
        "Selection.Font.Bold?",
        "Selection.Font.Bold = false",
        "Selection.TypeText(\"Song 3\")",
        "Selection.GoTo(-1, \"cd2\")",
        "Selection.TypeText(\"\\r\\n\")",
        "Selection.TypeText(\"Tеперь можно редактировать\")",  // a Latin T, then Cyrillic
    };
    // clang-format on
    EXPECT_EQ(exportRun(NumberingMode::All), expected);
}

// The other two modes differ from "all" only where the numbers go.
TEST(WorkedExample, PerAlbumAndNoneNumbering) {
    // FakeUi starts from the same defaults and exportRun changes just the numbering, so these
    // fonts are the ones the export uses.
    const ExportOptions o = defaultExportOptions();
    const ExportFont& folder = o.fonts[kLevelFolder];
    const ExportFont& album = o.fonts[kLevelAlbum];
    const ExportFont& file = o.fonts[kLevelTrack];
    for (NumberingMode mode : {NumberingMode::PerAlbum, NumberingMode::None}) {
        // Both modes share one assertion; the trace tells which of them failed.
        SCOPED_TRACE(mode == NumberingMode::None ? "none" : "per album");
        // Without numbering the tracks pass -1 to lineCalls, which leaves out the number and the
        // bold switching around it.
        const bool numbered = mode != NumberingMode::None;
        Calls expected{"CreateObject(\"Word.Application\")", "Visible = true", "Version",
                       "Documents.Add(\"/opt/sorvanto/title.docx\")",
                       "Selection.GoTo(-1, \"cd1\")"};
        add(expected, lineCalls(folder, true, "Rock", -1));
        expected.push_back(kBreak);
        add(expected, lineCalls(album, true, "Album A", -1));
        expected.push_back(kBreak);
        add(expected, lineCalls(file, false, "Song 1", numbered ? 1 : -1));
        expected.push_back("Selection.TypeText(\", \")");
        add(expected, lineCalls(file, false, "Song 2", numbered ? 2 : -1));
        // This break belongs to the album line that follows, which is why Song 2 has no ", " after
        // it.
        expected.push_back(kBreak);
        add(expected, lineCalls(album, true, "Album B", -1));
        expected.push_back(kBreak);
        // Counting per album starts again after Album B, so Song 3 gets 1 here where the "all"
        // mode gives it 3.
        add(expected, lineCalls(file, false, "Song 3", numbered ? 1 : -1));
        add(expected, {"Selection.GoTo(-1, \"cd2\")", kBreak,
                       "Selection.TypeText(" + RecordingWriter::quoted(kClosingText) + ")"});
        EXPECT_EQ(exportRun(mode), expected);
    }
}

TEST(WorkedExample, ClosingTextBeginsWithALatinT) {
    // The Latin letter is a single byte in UTF-8. The Cyrillic letter of the same shape takes two,
    // the first being 0xD0, so retyping the text on a Russian keyboard would fail here.
    EXPECT_EQ(kClosingText[0], 'T');
    // Offset 1 is right because the Latin T takes one byte; the Cyrillic letter after it takes
    // two.
    EXPECT_EQ(std::string(kClosingText).substr(1, 2), "\xd0\xb5");  // Cyrillic е
}

}  // namespace
}  // namespace sorvanto
