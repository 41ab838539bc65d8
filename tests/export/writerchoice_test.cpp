// SPDX-License-Identifier: GPL-3.0-or-later
#include "libreoffice/writerchoice.h"

#include <gtest/gtest.h>

#include "export/exportsession.h"
#include "export/recordingwriter.h"
#include "fakeui.h"
#include "workedexample.h"

namespace sorvanto {
namespace {

// Checks how the text of the writer setting is read, which kind of writer a setting leads to, and
// what each kind's WordBackend brings to an ExportSession. The mappings are compared directly. The
// version bound and the build without LibreOffice go through a whole session over the worked
// example, with a FakeUi gathering the messages. Where the result depends on the build or the
// machine, the tests ask libreOfficeBuiltIn() and libreOfficeAvailable() instead of fixing an
// answer.
TEST(WriterChoice, SettingTextsReadAnyCaseAndAnythingElseIsAuto) {
    struct Case {
        std::string text;
        WriterSetting setting;
    };
    for (const Case& c :
         {Case{"auto", WriterSetting::Auto}, Case{"docx", WriterSetting::Docx},
          Case{"DocX", WriterSetting::Docx}, Case{" libreoffice ", WriterSetting::LibreOffice},
          Case{"LIBREOFFICE", WriterSetting::LibreOffice}, Case{"word", WriterSetting::Auto},
          Case{"", WriterSetting::Auto}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(writerSettingFromText(c.text), c.setting);
        // The round trip starts from the setting, not from c.text: "word" is read as Auto, so it
        // is Auto's own text that has to read back.
        EXPECT_EQ(writerSettingFromText(writerSettingText(c.setting)), c.setting);
    }
    EXPECT_EQ(writerSettingText(WriterSetting::LibreOffice), "libreoffice");
}

TEST(WriterChoice, AutoTakesLibreOfficeOnlyWhereItIsAvailableAndAChoiceStands) {
    EXPECT_EQ(chooseWriter(WriterSetting::Docx), WriterKind::Docx);
    EXPECT_EQ(chooseWriter(WriterSetting::LibreOffice), WriterKind::LibreOffice);
    EXPECT_EQ(chooseWriter(WriterSetting::Auto),
              libreOfficeAvailable() ? WriterKind::LibreOffice : WriterKind::Docx);
    // Checked in one direction: a build with LibreOffice may still run on a machine where it is
    // not available.
    if (!libreOfficeBuiltIn()) {
        EXPECT_FALSE(libreOfficeAvailable());
    }
}

TEST(WriterChoice, EachKindSavesItsOwnDocumentAndOnlyTheDocxWriterSavesAtTheEnd) {
    const WordBackend docx = writerBackend(WriterKind::Docx);
    const WordBackend office = writerBackend(WriterKind::LibreOffice);
    EXPECT_TRUE(docx.savesAtEnd);
    EXPECT_EQ(docx.lowestMajorVersion, 0);
    EXPECT_FALSE(office.savesAtEnd);
    EXPECT_EQ(office.lowestMajorVersion, 7);
    EXPECT_EQ(savedDocumentName(WriterKind::Docx), "temp.docx");
    EXPECT_EQ(savedDocumentName(WriterKind::LibreOffice), "temp.doc");
}

// LibreOffice's version bound on a stand-in that answers with the version text.
TEST(WriterChoice, LibreOfficeFromVersion7On) {
    struct Case {
        std::string version;
        bool passes;
    };
    const CatalogueList list = test::workedExample();
    for (const Case& c : {Case{"7.0.4.2", true}, Case{"7.4.7.2", true}, Case{"24.2.1.2", true},
                          Case{"6.4.7.2", false}, Case{"5.0", false}}) {
        SCOPED_TRACE(c.version);
        CallLog log;
        test::FakeUi ui;
        WordBackend backend = writerBackend(WriterKind::LibreOffice);
        // Just the factory is replaced, so the lowest major version of 7 still comes from the real
        // backend. The lambda refers to log and c, which both outlive this round's session.
        backend.create = [&] { return std::make_unique<RecordingWriter>(log, c.version); };
        ExportSession session(list, ui, backend, "/p/title.docx", "/p/temp.doc");
        EXPECT_EQ(session.exportCatalogue(),
                  c.passes ? ExportOutcome::Finished : ExportOutcome::Abandoned);
        // A refused version must leave a message for the user, and a finished export must leave
        // none.
        EXPECT_EQ(ui.messages().empty(), c.passes) << testing::PrintToString(ui.messages());
    }
}

TEST(WriterChoice, LibreOfficeChosenInABuildWithoutItIsAWordProcessorNotInstalled) {
    if (libreOfficeBuiltIn()) GTEST_SKIP() << "this build has LibreOffice";
    const CatalogueList list = test::workedExample();
    test::FakeUi ui;
    // The backend keeps its own factory here, which is why a build with LibreOffice skips the
    // test.
    ExportSession session(list, ui, writerBackend(WriterKind::LibreOffice), "/p/title.docx",
                          "/p/temp.doc");
    EXPECT_EQ(session.exportCatalogue(), ExportOutcome::Abandoned);
    EXPECT_EQ(ui.messages(),
              (std::vector<std::string>{
                  "message: Microsoft Word не установлен",
                  "message: Продолжение работы невозможно 1 Microsoft Word не установлен"}));
}

}  // namespace
}  // namespace sorvanto
