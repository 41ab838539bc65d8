// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportsession.h"

#include <gtest/gtest.h>

#include "catalogue/catalogueline.h"
#include "export/recordingwriter.h"
#include "fakeui.h"

namespace sorvanto {
namespace {

// Drives an ExportSession through whole runs with a recording writer and a fake user interface,
// and checks the outcome, the messages, the controls and the order of word processor calls. Every
// writer of a test records into the one CallLog, whose onCall hook can throw AutomationError to
// stage a failure at a chosen call. The ui.onPump hook runs in the middle of an export and lets a
// test close the document or ask for a second run there. A test sets savesAtEnd before make(),
// which copies it into the session's backend.
const std::string kNotInstalled = "Microsoft Word не установлен";
const std::string kTooOld = "Требуется WORD 2000/XP или выше";
const std::string kNotFound = "файл не найден";

// A session over a small catalogue with a recording word processor.
class Session : public testing::Test {
protected:
    CallLog log;
    test::FakeUi ui;
    CatalogueList list;
    std::string version = "11.0";
    // Counts the writers the factory made. A second run that really starts afresh raises it to 2,
    // while an ignored request leaves it alone.
    int created = 0;
    bool savesAtEnd = false;
    std::unique_ptr<ExportSession> session;

    void SetUp() override {
        list.append("\tAlbum");
        list.append("One" + std::string(trackMark) + "/m/Album/One.mp3");
        list.append("Two" + std::string(trackMark) + "/m/Album/Two.mp3");
    }
    // Builds a new session and destroys the previous one, so a reference from an earlier make() is
    // dead afterwards. The list, the log and the interface are shared by all sessions of a test
    // and keep their contents.
    ExportSession& make() {
        // The factory reads version when a writer is created, not when the session is made;
        // savesAtEnd is copied here and now.
        WordBackend backend{[this] {
                                ++created;
                                return std::make_unique<RecordingWriter>(log, version);
                            },
                            9, savesAtEnd};
        session =
            std::make_unique<ExportSession>(list, ui, backend, "/p/title.docx", "/p/temp.docx");
        return *session;
    }
    // The text must equal the recorded call exactly. The hook stays in force until log.onCall is
    // replaced or cleared, and it holds copies of both strings because it outlives this function.
    // A call that throws is still in the log, as its last entry.
    void failOn(const std::string& call, const std::string& text) {
        log.onCall = [=](const std::string& c) {
            if (c == call) throw AutomationError(text);
        };
    }
    bool called(const std::string& call) const {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // The controls as a run leaves them: export button, exit button, banner.
    std::tuple<bool, bool, bool> controls() const {
        return {ui.exportVisible, ui.exitVisible, ui.bannerRunning};
    }
};

TEST_F(Session, VersionTest) {
    struct Case {
        std::string version;
        bool passes;
    };
    // Blanks and tabs around the version are ignored, and only the digits before the first other
    // character count, so "16.0.4266" is 16. The limit lies between 8 and 9. An empty text or a
    // word has no number and is refused like an old version.
    for (const Case& c :
         {Case{"9.0", true}, Case{" 10.0 ", true}, Case{"11.0", true}, Case{"12.0\t", true},
          Case{"16.0.4266", true}, Case{"8.0", false}, Case{"", false}, Case{"Word", false}}) {
        SCOPED_TRACE(c.version);
        version = c.version;
        // The log and the events are shared by the cases; without clearing them the messages of
        // one refused version would be counted in the next.
        log.calls.clear();
        ui.events.clear();
        const ExportOutcome outcome = make().exportCatalogue();
        if (c.passes) {
            EXPECT_EQ(outcome, ExportOutcome::Finished);
            EXPECT_TRUE(ui.messages().empty());
        } else {
            EXPECT_EQ(outcome, ExportOutcome::Abandoned);
            EXPECT_EQ(ui.messages(), (std::vector<std::string>{
                                         "message: " + kTooOld,
                                         "message: Продолжение работы невозможно 1 " + kTooOld}));
            // A refused version ends the dialogue at once: no document is opened.
            EXPECT_EQ(log.calls.back(), "Version");
        }
    }
}

TEST_F(Session, UnusableWriterOrTemplateGivesTwoMessagesAndAbandonsOnlyTheExport) {
    struct Case {
        std::string failingCall;
        std::string message;
        int kind;
    };
    // Kind is the number shown in the second message: 1 when the writer cannot be started or
    // shown, 2 when the template cannot be opened.
    for (const Case& c : {Case{"CreateObject(\"Word.Application\")", kNotInstalled, 1},
                          Case{"Visible = true", kNotInstalled, 1},
                          Case{"Documents.Add(\"/p/title.docx\")", kNotFound, 2}}) {
        SCOPED_TRACE(c.failingCall);
        log.calls.clear();
        ui.events.clear();
        failOn(c.failingCall, "cannot");
        const CatalogueList before = list;
        ExportSession& s = make();
        EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Abandoned);
        EXPECT_EQ(ui.messages(),
                  (std::vector<std::string>{"message: " + c.message,
                                            "message: Продолжение работы невозможно " +
                                                std::to_string(c.kind) + " " + c.message}));
        EXPECT_EQ(log.calls.back(), c.failingCall);
        // The user sees the fixed message; the text of the exception is kept only as the detail.
        EXPECT_EQ(s.failureDetail(), "cannot");
        EXPECT_EQ(list.lines(), before.lines());
        // Ready again: a later export can run.
        EXPECT_EQ(controls(), std::make_tuple(true, false, true));
        // The same session runs again without the failure, which shows that nothing of the
        // abandoned run blocks it.
        log.onCall = nullptr;
        EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    }
}

TEST_F(Session, MissingFirstBookmarkReportsTheErrorAndLeavesTheRunAbandoned) {
    failOn("Selection.GoTo(-1, \"cd1\")", "Закладка не существует.");
    ExportSession& s = make();
    EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Failed);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"error: Закладка не существует."});
    // Unlike an abandoned export, this failure comes after the document was opened: the export
    // button stays hidden, the exit button is shown and the banner stands still.
    EXPECT_EQ(controls(), std::make_tuple(false, true, false));
    EXPECT_FALSE(s.running());
    // Enter can still start a run.
    log.onCall = nullptr;
    EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    EXPECT_EQ(created, 2);
}

TEST_F(Session, MissingSecondBookmarkKeepsTheCatalogueAndTheControlsOfANormalEnd) {
    // The second bookmark is sought after the catalogue was typed, so "Two" is already in the
    // document and only the closing text is lost. The outcome is Failed, yet both buttons are
    // visible.
    failOn("Selection.GoTo(-1, \"cd2\")", "Закладка не существует.");
    EXPECT_EQ(make().exportCatalogue(), ExportOutcome::Failed);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"error: Закладка не существует."});
    EXPECT_TRUE(called("Selection.TypeText(\"Two\")"));
    EXPECT_EQ(controls(), std::make_tuple(true, true, true));
}

TEST_F(Session, CloseDuringTheRunSavesStopsAndSkipsTheClosingText) {
    ExportSession& s = make();
    int pumps = 0;
    ui.onPump = [&] {
        // The second pause comes after the heading "Album" and its paragraph break but before the
        // first track. That is why the break is the last text typed before the save.
        if (++pumps == 2) s.closeDocument();
    };
    EXPECT_EQ(s.exportCatalogue(), ExportOutcome::StoppedByUser);
    const std::vector<std::string> tail(log.calls.end() - 4, log.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Selection.TypeText(\"\\r\\n\")",
                                              "ActiveDocument.SaveAs(\"/p/temp.docx\")",
                                              "Documents.Close", "Quit"}));
    EXPECT_EQ(controls(), std::make_tuple(true, false, true));
    EXPECT_TRUE(s.connection().documentClosed());
}

TEST_F(Session, ASecondRequestDuringARunIsIgnored) {
    ExportSession& s = make();
    // Starts as the wrong value, so the check below fails if the hook never ran.
    ExportOutcome nested = ExportOutcome::Finished;
    ui.onPump = [&] { nested = s.exportCatalogue(); };
    EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    EXPECT_EQ(nested, ExportOutcome::Ignored);
    EXPECT_EQ(created, 1);
}

TEST_F(Session, CloseAfterTheWordProcessorWentAwayReportsAndKeepsTheButton) {
    ExportSession& s = make();
    ASSERT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    failOn("ActiveDocument.SaveAs(\"/p/temp.docx\")", "Сервер RPC недоступен.");
    s.closeDocument();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"error: Сервер RPC недоступен."});
    EXPECT_TRUE(ui.exitVisible);
    // The connection counts as closed even though the save failed, while the exit button remains.
    EXPECT_TRUE(s.connection().documentClosed());
}

TEST_F(Session, AnExportAfterClosingStartsANewWriterAndDocument) {
    ExportSession& s = make();
    ASSERT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    s.closeDocument();
    EXPECT_FALSE(ui.exitVisible);
    log.calls.clear();
    EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(log.calls[0], "CreateObject(\"Word.Application\")");
    // The document is opened in the fourth call, after the writer was created, shown and asked for
    // its version, so the new run goes through the full start again.
    EXPECT_EQ(log.calls[3], "Documents.Add(\"/p/title.docx\")");
    EXPECT_TRUE(ui.exitVisible);
}

TEST_F(Session, AWriterThatShowsNothingSavesAndOpensTheDocumentAtTheEnd) {
    savesAtEnd = true;
    ExportSession& s = make();
    EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Finished);
    // The order matters: the file is saved and closed and the writer has quit before the interface
    // opens it. Nothing is left to close, so the exit button is hidden.
    const std::vector<std::string> tail(log.calls.end() - 4, log.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Selection.TypeText(\"Tеперь можно редактировать\")",
                                              "ActiveDocument.SaveAs(\"/p/temp.docx\")",
                                              "Documents.Close", "Quit"}));
    EXPECT_EQ(ui.events.back(), "open /p/temp.docx");
    EXPECT_EQ(controls(), std::make_tuple(true, false, true));
    EXPECT_TRUE(s.connection().documentClosed());
}

TEST_F(Session, ASaveThatFailsAtTheEndIsReportedAndNothingOpens) {
    savesAtEnd = true;
    failOn("ActiveDocument.SaveAs(\"/p/temp.docx\")", "disk full");
    ExportSession& s = make();
    EXPECT_EQ(s.exportCatalogue(), ExportOutcome::Failed);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"error: disk full"});
    // The last event is the error message, so no attempt to open the unsaved file followed it.
    EXPECT_NE(ui.events.back().substr(0, 5), "open ");
    EXPECT_TRUE(ui.exitVisible);
}

// Without a leading digit the result is -1, below every limit. Twenty nines would overflow an int,
// so the value stops at 1000000 and still counts as a new version.
TEST(LeadingVersionNumber, DigitsUpToTheFirstOtherCharacter) {
    EXPECT_EQ(leadingVersionNumber("11.0"), 11);
    EXPECT_EQ(leadingVersionNumber("9"), 9);
    EXPECT_EQ(leadingVersionNumber("7.6.4.1"), 7);
    EXPECT_EQ(leadingVersionNumber(".5"), -1);
    EXPECT_EQ(leadingVersionNumber("99999999999999999999"), 1000000);
}

}  // namespace
}  // namespace sorvanto
