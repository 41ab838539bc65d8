// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "catalogue/catalogueline.h"
#include "export/exportwriter.h"
#include "export/recordingwriter.h"

namespace sorvanto {
namespace {

// Checks the exact texts, fonts and styles that ExportWriter sends to the word processor for
// unusual catalogues, for edits made during a run and for failing calls. WriterRun holds the list,
// the options and a recording writer; its write() runs an ExportWriter over them, and transcript()
// condenses the recorded calls into one string to compare. The writer works on the live list and
// fetches the options through a callback, so a test can change both from the pump callback between
// two lines.
const std::string kMark(trackMark);

// A track line is the shown name, the mark and the path. An album line starts with a tab and has
// no mark.
std::string track(const std::string& name, const std::string& path) {
    return name + kMark + path;
}

// What a run typed, compactly: "{Font}" for each font name put, the typed
// texts with a paragraph break as "¶", "@name" for a bookmark, joined by "|".
std::string transcript(const std::vector<std::string>& calls) {
    std::string out;
    // An empty piece still adds its bar once something precedes it, so an empty separator shows up
    // as "a||{Times New Roman}" and is not lost.
    auto add = [&](const std::string& piece) { out += (out.empty() ? "" : "|") + piece; };
    for (const std::string& call : calls) {
        // Cuts off the prefix and the closing quote and bracket. For Selection.TypeText("A"), 23
        // characters long, from is 20 and the length is 23 - 20 - 2 = 1, which leaves A. The GoTo
        // prefix happens to be 20 characters long as well.
        auto argument = [&](std::size_t from) { return call.substr(from, call.size() - from - 2); };
        if (call.starts_with("Selection.TypeText(\"")) {
            const std::string text = argument(20);
            // The log holds a line break as the escaped characters \r\n, not as the control
            // characters themselves, hence the doubled backslashes.
            add(text == "\\r\\n" ? "¶" : text);
        } else if (call.starts_with("Selection.Font.Name = \"")) {
            // The prefix has 23 characters and only a quote follows the name, so 24 characters are
            // taken off in all. The sizes, styles and alignments match no branch and stay out of
            // the transcript.
            add("{" + call.substr(23, call.size() - 24) + "}");
        } else if (call.starts_with("Selection.GoTo(-1, \"")) {
            add("@" + argument(20));
        }
    }
    return out;
}

// The log must stay declared before the writer that is built on it, because members are
// constructed in this order.
struct WriterRun {
    CallLog log;
    RecordingWriter word{log};
    CatalogueList list;
    ExportOptions options = defaultExportOptions();

    explicit WriterRun(const std::vector<std::string>& lines,
                       NumberingMode mode = NumberingMode::PerAlbum,
                       const std::string& separator = ",^") {
        for (const std::string& line : lines) list.append(line);
        options.numbering = mode;
        options.separator = separator;
        log.calls.clear();
    }
    std::string write(std::function<void()> pump = {}, std::function<bool()> closed = {}) {
        // The options callback returns a copy of the current options each time it is called, which
        // is how a font changed in a pause reaches the next line. The pump and closed callbacks
        // may be empty, as they are in the edge cases.
        ExportWriter writer(word, list,
                            {[this] { return options; }, std::move(pump), std::move(closed)});
        // Comes first, so every transcript of a run starts with "@cd1", even when nothing else is
        // typed.
        writer.goToBookmark("cd1");
        writer.writeCatalogue();
        return transcript(log.calls);
    }
};

struct EdgeCase {
    const char* name;
    std::vector<std::string> lines;
    NumberingMode mode;
    std::string separator;
    std::string typed;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

const auto kAll = NumberingMode::All;
const auto kPerAlbum = NumberingMode::PerAlbum;
const auto kNone = NumberingMode::None;

// An album line directly before another album line is a folder and gets Century Gothic; before a
// track it gets Arbat-Bold; as the last line it is not written. A name of blanks types nothing and
// uses up no number: after "1. a" the separator is typed, the blank track is passed over and "c"
// becomes 2 without a second separator. The table calls track(), so it must stay below kMark,
// since globals of a file are initialized from top to bottom.
const std::vector<EdgeCase> kEdgeCases{
    {"empty list", {}, kPerAlbum, ",^", "@cd1"},
    {"one album line only", {"\tLonely"}, kPerAlbum, ",^", "@cd1"},
    {"a last album line is not written",
     {"\tA", track("s", "/A/s.mp3"), "\tEmpty"},
     kPerAlbum,
     ",^",
     "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|1. |s"},
    {"two album lines in a row: folder font, then album font",
     {"\tRock", "\tAlbum", track("t", "/R/A/t.mp3")},
     kAll,
     ",^",
     "@cd1|{Century Gothic}|Rock|¶|{Arbat-Bold}|Album|¶|{Times New Roman}|1. |t"},
    {"first line a track: numbered 1, per album starts again after an album",
     {track("intro", "/intro.mp3"), "\tAlb", track("b", "/Alb/b.mp3")},
     kPerAlbum,
     ",^",
     "@cd1|{Times New Roman}|1. |intro|¶|{Arbat-Bold}|Alb|¶|{Times New Roman}|1. |b"},
    {"first line a track, numbering all goes on",
     {track("intro", "/intro.mp3"), "\tAlb", track("b", "/Alb/b.mp3")},
     kAll,
     ",^",
     "@cd1|{Times New Roman}|1. |intro|¶|{Arbat-Bold}|Alb|¶|{Times New Roman}|2. |b"},
    {"empty shown name: the file name without .mp3",
     {kMark + "/music/Song Name.MP3"},
     kNone,
     ",^",
     "@cd1|{Times New Roman}|Song Name"},
    {"a name of blanks types nothing; the separator before it stays",
     {"\tA", track("a", "/A/a.mp3"), track("   ", "/A/b.mp3"), track("c", "/A/c.mp3")},
     kPerAlbum,
     ",^",
     "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|1. |a|, |{Times New Roman}|2. |c"},
    {"names are trimmed",
     {"\t  Spaced\t", track("  padded  ", "/p.mp3")},
     kNone,
     ",^",
     "@cd1|{Arbat-Bold}|Spaced|¶|{Times New Roman}|padded"},
    {"separator without a caret is used as it is",
     {track("a", "/a.mp3"), track("b", "/b.mp3")},
     kNone,
     ";",
     "@cd1|{Times New Roman}|a|;|{Times New Roman}|b"},
    {"carets become blanks",
     {track("a", "/a.mp3"), track("b", "/b.mp3")},
     kNone,
     "^-^",
     "@cd1|{Times New Roman}|a| - |{Times New Roman}|b"},
    {"an empty separator types nothing between tracks",
     {track("a", "/a.mp3"), track("b", "/b.mp3")},
     kNone,
     "",
     "@cd1|{Times New Roman}|a||{Times New Roman}|b"},
    {"an empty line and other lines do not fail the run",
     {"", "  some text  ", "\tAlbum", track("x", "/p/x.mp3")},
     kPerAlbum,
     ",^",
     "@cd1|{Times New Roman}|1. |some text|¶|{Arbat-Bold}|Album|¶|{Times New Roman}|1. |x"},
    {"numbering all starts at 1 after lines that type nothing",
     {"", track("  ", "/p/blank.mp3"), track("a", "/a.mp3"), track("b", "/b.mp3")},
     kAll,
     ",^",
     "@cd1|{Times New Roman}|1. |a|, |{Times New Roman}|2. |b"},
    {"numbering per album starts at 1 after an album line of blanks first",
     {"\t  ", track("a", "/a.mp3"), track("b", "/b.mp3")},
     kPerAlbum,
     ",^",
     "@cd1|{Times New Roman}|1. |a|, |{Times New Roman}|2. |b"},
    {"an album line of blanks ends the paragraph; numbering all goes on",
     {"\tA", track("a", "/A/a.mp3"), track("a2", "/A/a2.mp3"), "\t   ", track("b", "/b.mp3")},
     kAll,
     ",^",
     "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|1. |a|, |{Times New Roman}|2. |a2|¶|"
     "{Times New Roman}|3. |b"},
    {"an album line of blanks ends the paragraph; per album starts again",
     {"\tA", track("a", "/A/a.mp3"), track("a2", "/A/a2.mp3"), "\t   ", track("b", "/b.mp3")},
     kPerAlbum,
     ",^",
     "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|1. |a|, |{Times New Roman}|2. |a2|¶|"
     "{Times New Roman}|1. |b"},
    {"an album line of blanks between two album lines types no empty heading",
     {"\tA", track("a", "/A/a.mp3"), "\t", "\tB", track("b", "/B/b.mp3")},
     kNone,
     ",^",
     "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|a|¶|{Arbat-Bold}|B|¶|{Times New Roman}|b"},
};

class WriterEdge : public testing::TestWithParam<EdgeCase> {};

// Two pairs of cases differ only in the mode. In the pair with a blank album line after two
// tracks, that line ends the paragraph without a heading; the next track is then 3 when all are
// numbered and 1 when each album starts again.
TEST_P(WriterEdge, Typed) {
    const EdgeCase& c = GetParam();
    WriterRun run(c.lines, c.mode, c.separator);
    EXPECT_EQ(run.write(), c.typed);
}

// The case names become test names, in which GoogleTest takes only letters, digits and
// underscores: "empty list" turns into "empty_list". Two names that differ only in punctuation
// would collide.
INSTANTIATE_TEST_SUITE_P(Cases, WriterEdge, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             std::string name;
                             // The cast in the loop is needed because isalnum is undefined for
                             // negative values, which a plain char can have.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// The style calls of writeLine after the four resets, and the colour put.
TEST(WriteLine, StylesTurnOnInTheirOrderAndWindowTextIsBlack) {
    struct Case {
        int style;
        std::uint32_t colour;
        std::vector<std::string> expected;
    };
    // The style is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-through, so 5 is bold
    // and underlined. Strike-through is sent before underline despite its higher bit. 16 and -1
    // turn on nothing, although -1 has all the bits set. A colour passes as a plain number,
    // 0x123456 as 1193046; only 0xFF000008 becomes 0, while its neighbour 0xFF000005 is left as it
    // is.
    const std::vector<Case> cases{
        {0, 0x123456, {"Color = 1193046"}},
        {5, 0, {"Bold = true", "Underline = true", "Color = 0"}},
        {9, 0, {"Bold = true", "StrikeThrough = true", "Color = 0"}},
        {15,
         0,
         {"Bold = true", "Italic = true", "StrikeThrough = true", "Underline = true", "Color = 0"}},
        {16, 0, {"Color = 0"}},
        {-1, 0, {"Color = 0"}},
        {0, 0xFF000008, {"Color = 0"}},
        {0, 0xFF000005, {"Color = 4278190085"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CallLog log;
        RecordingWriter word(log);
        CatalogueList list;
        ExportWriter writer(word, list);
        // The whole log is compared below, so whatever was recorded before writeLine must go.
        log.calls.clear();
        writer.writeLine("x", {"F", 12, c.colour, c.style}, true, c.style);
        // The four styles are switched off first in every case, so a line cannot inherit the style
        // of the one before.
        std::vector<std::string> expected{
            "Selection.Font.Name = \"F\"", "Selection.Font.Bold = false",
            "Selection.Font.Italic = false", "Selection.Font.StrikeThrough = false",
            "Selection.Font.Underline = false"};
        for (const std::string& e : c.expected) expected.push_back("Selection.Font." + e);
        // The text comes last, since the formatting must be set before the typing it applies to.
        expected.insert(expected.end(),
                        {"Selection.Font.Size = 12", "Selection.ParagraphFormat.Alignment = 1",
                         "Selection.TypeText(\"x\")"});
        EXPECT_EQ(log.calls, expected);
    }
}

class WriterPause : public testing::Test {
protected:
    // Rows are counted from 0: the album is row 0 and the tracks are rows 1 to 3. A pause comes
    // before each line, so pause n precedes row n - 1.
    WriterRun run{{"\tA", track("a", "/A/a.mp3"), track("b", "/A/b.mp3"), track("c", "/A/c.mp3")},
                  NumberingMode::None};
    int pumps = 0;
};

TEST_F(WriterPause, LinesDeletedInAPauseEndTheRunWithoutReadingPastTheEnd) {
    const std::string typed = run.write([&] {
        if (++pumps != 3) return;
        // In the third pause "a" and its separator are typed and row 2 is next. With rows 2 and 3
        // gone the run ends there, leaving the separator last and making no fourth pause.
        const std::size_t rows[] = {2, 3};
        run.list.removeRows(rows);
    });
    EXPECT_EQ(typed, "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|a|, ");
    EXPECT_EQ(pumps, 3);
}

TEST_F(WriterPause, ListClearedInTheFirstPauseTypesNothing) {
    EXPECT_EQ(run.write([&] { run.list.clear(); }), "@cd1");
}

TEST_F(WriterPause, AnAlbumLineLeftLastByADeletionIsNotWritten) {
    // "A" is written in the folder font while "B" still follows it. Deleting the track in the
    // second pause makes "B" the last line, and a last album line is not written.
    WriterRun folders({"\tA", "\tB", track("t", "/A/B/t.mp3")});
    const std::string typed = folders.write([&] {
        if (++pumps != 2) return;
        const std::size_t rows[] = {2};
        folders.list.removeRows(rows);
    });
    EXPECT_EQ(typed, "@cd1|{Century Gothic}|A|¶");
}

TEST_F(WriterPause, EditsAndFontChangesMadeInAPauseReachTheLinesAfterIt) {
    const std::string typed = run.write([&] {
        ++pumps;
        if (pumps == 2) run.options.separator = "+";  // read once per run: no effect
        // The third pause comes just before row 2, so both the new name and the new font show in
        // that row; row 3 takes the font as well.
        if (pumps == 3) {
            run.options.fonts[kLevelTrack].name = "Courier";
            run.list.put(2, track("renamed", "/A/b.mp3"));
        }
    });
    EXPECT_EQ(typed,
              "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|a|, |{Courier}|renamed|, |{Courier}|c");
}

TEST_F(WriterPause, ClosingTheWordProcessorStopsBeforeTheNextLine) {
    bool closed = false;
    // The closed callback is asked after the pause and before the line, so a close in the third
    // pause keeps "b" from being typed.
    run.write([&] { closed = ++pumps == 3; }, [&] { return closed; });
    EXPECT_EQ(transcript(run.log.calls), "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|a|, ");
    EXPECT_EQ(run.log.calls.back(), "Selection.TypeText(\", \")");
}

TEST(WriterFailure, AFailingSeparatorIsIgnoredAndTheRunGoesOn) {
    WriterRun run({"\tA", track("a", "/A/a.mp3"), track("b", "/A/b.mp3")}, NumberingMode::PerAlbum);
    // The call is recorded before the hook throws, so the transcript shows the separator although
    // it failed. Only the numbering gives the failure away: "b" is 1 again instead of 2.
    run.log.onCall = [](const std::string& call) {
        if (call == "Selection.TypeText(\", \")") throw AutomationError("busy");
    };
    // The number is raised only after the separator went through.
    EXPECT_EQ(run.write(),
              "@cd1|{Arbat-Bold}|A|¶|{Times New Roman}|1. |a|, |{Times New Roman}|1. |b");
}

TEST(WriterFailure, AnyOtherFailingCallEndsTheRunWithItsText) {
    WriterRun run({"\tA", track("a", "/A/a.mp3"), track("b", "/A/b.mp3")});
    int sizes = 0;
    run.log.onCall = [&](const std::string& call) {
        // The first size belongs to the heading and the second to track "a", so the run breaks off
        // while that track is being formatted.
        if (call.starts_with("Selection.Font.Size") && ++sizes == 2)
            throw AutomationError("Word closed");
    };
    try {
        run.write();
        FAIL() << "the run went on";
    } catch (const AutomationError& e) {
        EXPECT_STREQ(e.what(), "Word closed");
    }
    // write() threw and returned no transcript, so the log is read directly. Its last entry is the
    // failing call: nothing was sent after it.
    EXPECT_EQ(run.log.calls.back(), "Selection.Font.Size = 8");
}

}  // namespace
}  // namespace sorvanto
