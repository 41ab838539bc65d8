// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/exportpage.h"
#include "app/fontsamplebutton.h"
#include "view/cataloguemodel.h"
#include "windowfixture.h"

// Drives the export page as a user does, with clicks, keys and typed text, and checks the widgets,
// the saved settings and the document written. Tests of the page alone build an ExportPage; the
// others open the main window through WindowFixture, which also notes the messages shown and the
// documents opened. Settings are prepared before open and compared after close. A function ending
// in _data fills a table, and Qt Test runs its namesake once for each row; declaring the types
// here lets a row carry them.
Q_DECLARE_METATYPE(sorvanto::NumberingMode)
Q_DECLARE_METATYPE(std::optional<sorvanto::NumberingMode>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace sorvanto {

using test::child;

// Qt Test finds the tests through the meta-object and runs the private slots in the order
// declared, so a new test has to be declared here to run at all.
class ExportPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void samplesOfAFirstStart_data();
    void samplesOfAFirstStart();
    void numberingAndSeparatorOfAFirstStart();
    void changingAFont();
    void aChangedFontIsSavedAtClose();
    void okInTheFontDialogChangesNoFontAndNoSetting();
    void separatorShowsBlanksAsCarets();
    void numberingAsTheExportReadsIt_data();
    void numberingAsTheExportReadsIt();
    void separatorAndStyleAsTheExportReadsThem();
    void enterOnTheExportPageExportsAndOpensTheDocument();
    void theProgressBarFollowsTheLinesTyped();
    void aDocumentNoProgramOpensIsToldWithItsFullPath_data();
    void aDocumentNoProgramOpensIsToldWithItsFullPath();
    void escapeDuringARunSavesTheDocumentAndSaysWhere();
    void aBadTemplateIsReportedAndNothingElseChanges();
};

namespace {

using FontAnswer = std::optional<std::pair<QFont, ColourValue>>;

// An export page alone whose font dialog gives whatever *answer holds.
UiServices fontDialogAnswering(const FontAnswer* answer) {
    UiServices services;
    // The pointer is read at each click, so a test can change the answer between clicks; the
    // optional must outlive the page. An empty one means that the dialog was cancelled.
    services.chooseFont = [answer](const QFont&, ColourValue) { return *answer; };
    return services;
}

// Bold counts 1 and strike-out 8 in the style bits, which is the 9 the tests below look for.
QFont boldStruckOutDejaVu() {
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(12);
    chosen.setBold(true);
    chosen.setStrikeOut(true);
    return chosen;
}

}  // namespace

void ExportPageTest::samplesOfAFirstStart_data() {
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("size");
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("hint");
    // The rows follow the defaults of the settings table. Style 5 is bold 1 and underline 4, and
    // colour 255 is red, since colours are 0x00BBGGRR.
    QTest::newRow("folder") << QByteArray("folderFontSample") << QStringLiteral("Century Gothic")
                            << 10 << ColourValue(255) << 5
                            << QStringLiteral("Сменить. Century Gothic, 10");
    // 0xFF0000 is the table's 16711680, blue in that byte order; style 3 is bold 1 and italic 2.
    QTest::newRow("album") << QByteArray("albumFontSample") << QStringLiteral("Arbat-Bold") << 8
                           << ColourValue(0xFF0000) << 3
                           << QStringLiteral("Сменить. Arbat-Bold, 8");
    QTest::newRow("track") << QByteArray("trackFontSample") << QStringLiteral("Times New Roman")
                           << 8 << ColourValue(0) << 0
                           << QStringLiteral("Сменить. Times New Roman, 8");
}

void ExportPageTest::samplesOfAFirstStart() {
    QFETCH(QByteArray, sample);
    QFETCH(QString, face);
    QFETCH(int, size);
    QFETCH(ColourValue, colour);
    QFETCH(int, style);
    QFETCH(QString, hint);
    test::WindowFixture f;
    MainWindow& w = f.open();
    const auto* button = child<FontSampleButton>(w, sample.constData());
    const SampleFont font = button->sampleFont();
    QCOMPARE(font.face, face);
    QCOMPARE(font.size, size);
    QCOMPARE(font.colour, colour);
    QCOMPARE(button->exportStyle(), style);
    QCOMPARE(button->statusTip(), hint);
    // The button's own font shows the style too: for 5 both tests give true, for 3 only the first,
    // as 3 & 4 is 0.
    QCOMPARE(button->font().bold(), bool(style & 1));
    QCOMPARE(button->font().underline(), bool(style & 4));
}

void ExportPageTest::numberingAndSeparatorOfAFirstStart() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    // The defaults turn on all three numbering keys; of the radio buttons it is the one per album
    // that ends up checked.
    QVERIFY(child<QRadioButton>(w, "numberPerAlbum")->isChecked());
    QCOMPARE(child<QLineEdit>(w, "separatorEdit")->text(), QStringLiteral(",^"));
}

void ExportPageTest::changingAFont() {
    FontAnswer answer;
    ExportPage page(fontDialogAnswering(&answer));
    page.setLevelFont(kLevelTrack, {QStringLiteral("Times New Roman"), 8, 0, 0});
    page.refreshFontHints();
    auto* trackSample = child<FontSampleButton>(page, "trackFontSample");
    answer.reset();  // the user cancels
    trackSample->click();
    QCOMPARE(trackSample->exportStyle(), 0);
    QCOMPARE(trackSample->sampleFont().face, QStringLiteral("Times New Roman"));

    answer = std::make_pair(boldStruckOutDejaVu(), ColourValue(0x0000FF));
    trackSample->click();
    QCOMPARE(trackSample->exportStyle(), 9);
    QCOMPARE(trackSample->statusTip(), QStringLiteral("Сменить. DejaVu Sans, 12"));
    // The choice has to arrive in three places: the sample, the page's level font and the options
    // the export gets.
    QCOMPARE(page.levelFont(kLevelTrack).style, 9);
    const ExportFont font = page.exportOptions().fonts[kLevelTrack];
    QCOMPARE(font.style, 9);
    QCOMPARE(font.size, 12);
    QCOMPARE(font.colour, std::uint32_t(0x0000FF));
    QCOMPARE(QString::fromStdString(font.name), QStringLiteral("DejaVu Sans"));
}

void ExportPageTest::aChangedFontIsSavedAtClose() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    f.chosenFont = std::make_pair(boldStruckOutDejaVu(), ColourValue(0x0000FF));
    child<FontSampleButton>(w, "trackFontSample")->click();
    f.close();
    // The line break in the pattern keeps a longer number such as 90 from matching.
    QVERIFY(f.settingsText().find("fon3=9\n") != std::string::npos);
}

void ExportPageTest::okInTheFontDialogChangesNoFontAndNoSetting() {
    test::WindowFixture f;
    // Opening and closing once with nothing changed writes the defaults, which are the text to
    // compare with at the end.
    f.open();
    f.close();
    const std::string firstStart = f.settingsText();
    f.realFontDialog = true;
    MainWindow& w = f.open();
    for (const char* name : {"folderFontSample", "albumFontSample", "trackFontSample"}) {
        auto* sample = child<FontSampleButton>(w, name);
        const SampleFont before = sample->sampleFont();
        const int style = sample->exportStyle();
        const QString hint = sample->statusTip();
        bool pressed = false;
        // The click below returns only when the modal dialog has closed, so OK has to be pressed
        // from inside the dialog's own event loop. The timer is set first and fires there; without
        // a dialog pressed stays false and the check names the button.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            pressed = true;
        });
        sample->click();
        QVERIFY2(pressed, name);
        const SampleFont after = sample->sampleFont();
        QCOMPARE(after.face, before.face);
        QCOMPARE(after.size, before.size);
        QCOMPARE(after.colour, before.colour);
        QCOMPARE(after.style, before.style);
        QCOMPARE(sample->exportStyle(), style);
        QCOMPARE(sample->statusTip(), hint);
    }
    f.close();
    // The fonts' keys and all else in the section of the export.
    const auto exportSection = [](const std::string& text) {
        // Cuts off what stands before [sys]. Without that section find gives npos and substr
        // throws, so two texts that both lack it cannot pass as equal.
        return QString::fromStdString(text.substr(text.find("[sys]")));
    };
    QCOMPARE(exportSection(f.settingsText()), exportSection(firstStart));
}

void ExportPageTest::separatorShowsBlanksAsCarets() {
    ExportPage page{UiServices{}};
    auto* separatorEdit = child<QLineEdit>(page, "separatorEdit");
    separatorEdit->setText(QStringLiteral(","));
    separatorEdit->setCursorPosition(1);
    // One caret takes the place of one blank, so the cursor moves on by one, from 1 to 2, as with
    // a plain space.
    QTest::keyClick(separatorEdit, Qt::Key_Space);
    QCOMPARE(separatorEdit->text(), QStringLiteral(",^"));
    QCOMPARE(separatorEdit->cursorPosition(), 2);
    separatorEdit->clear();
    separatorEdit->insert(QStringLiteral("one two three"));  // as a paste does
    QCOMPARE(separatorEdit->text(), QStringLiteral("one^two^three"));
    QCOMPARE(page.separator(), QStringLiteral("one^two^three"));
}

void ExportPageTest::numberingAsTheExportReadsIt_data() {
    // The mode turned on; with none, all three are turned off.
    QTest::addColumn<std::optional<NumberingMode>>("turnedOn");
    QTest::addColumn<NumberingMode>("numbering");
    QTest::newRow("none") << std::optional(NumberingMode::None) << NumberingMode::None;
    QTest::newRow("all") << std::optional(NumberingMode::All) << NumberingMode::All;
    QTest::newRow("per album") << std::optional(NumberingMode::PerAlbum) << NumberingMode::PerAlbum;
    // An empty optional stands for all buttons off, which the export has to take as no numbering.
    QTest::newRow("no button on") << std::optional<NumberingMode>() << NumberingMode::None;
}

void ExportPageTest::numberingAsTheExportReadsIt() {
    QFETCH(std::optional<NumberingMode>, turnedOn);
    QFETCH(NumberingMode, numbering);
    ExportPage page{UiServices{}};
    const NumberingMode modes[] = {NumberingMode::All, NumberingMode::None,
                                   NumberingMode::PerAlbum};
    if (turnedOn) {
        page.setNumbering(*turnedOn, true);
    } else {
        for (NumberingMode m : modes) page.setNumbering(m, false);
    }
    // An optional equals a mode only if it holds that mode, so one loop checks both cases: the one
    // turned on with the other two off, or all three off.
    for (NumberingMode m : modes) QCOMPARE(page.numbering(m), turnedOn == m);
    QCOMPARE(int(page.exportOptions().numbering), int(numbering));
}

void ExportPageTest::separatorAndStyleAsTheExportReadsThem() {
    ExportPage page{UiServices{}};
    page.setLevelFont(kLevelFolder, {QStringLiteral("Century Gothic"), 10, 255, 5});
    page.refreshFontHints();
    child<QLineEdit>(page, "separatorEdit")->setText(QStringLiteral(";^"));
    const ExportOptions options = page.exportOptions();
    // The caret shown in the field is a blank in the document, so ";^" becomes "; ".
    QCOMPARE(exportSeparatorOf(options), std::string("; "));
    QCOMPARE(options.fonts[kLevelFolder].style, 5);
}

void ExportPageTest::enterOnTheExportPageExportsAndOpensTheDocument() {
    test::WindowFixture f;
    f.dir().write("cd/Album/01 - Song.mp3", "x");
    f.dir().write("cd/Album/02 - Tune.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    w.rescan();
    child<QTabWidget>(w, "pages")->setCurrentIndex(1);
    // The key press returns when the export is over, so the checks that follow need no waiting.
    QTest::keyClick(child<QLineEdit>(w, "separatorEdit"), Qt::Key_Return);
    const QString saved = QString::fromStdString(f.dir().path() + "/temp.docx");
    QVERIFY(QFileInfo(saved).size() > 0);
    QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(saved)});
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(child<QLabel>(w, "hintPanel")->text(), QStringLiteral("Документ сохранён: ") + saved);
    QVERIFY(!child<QToolButton>(w, "exportButton")->isHidden());
    QVERIFY(child<QToolButton>(w, "closeDocumentButton")->isHidden());
    QVERIFY(child<QTimer>(w, "bannerTimer")->isActive());
    // The line for Album and its two tracks: the export leaves the list as it was.
    QCOMPARE(w.catalogue()->list().count(), std::size_t(3));
}

namespace {

// A window over a collection of two folders, five tracks in three albums.
MainWindow& windowOverACollection(test::WindowFixture& f) {
    for (const char* file : {"cd/Rock/Album A/01 - One.mp3", "cd/Rock/Album A/02 - Two.mp3",
                             "cd/Rock/Album B/01 - Three.mp3", "cd/Jazz/Album C/01 - Four.mp3",
                             "cd/Jazz/Album C/02 - Five.mp3"})
        f.dir().write(file, "x");
    // The path has to be in the settings before the window opens; the rescan then reads the
    // collection from it. The fixture must outlive the window reference returned.
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    w.rescan();
    child<QTabWidget>(w, "pages")->setCurrentIndex(1);
    return w;
}

// Sets PATH while it lives.
class SearchPath {
public:
    // The old value is taken in the initialiser, before the body replaces it. Processes started
    // meanwhile inherit the new PATH.
    explicit SearchPath(const QByteArray& path) : old_(qgetenv("PATH")) { qputenv("PATH", path); }
    ~SearchPath() { qputenv("PATH", old_); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    QByteArray old_;
};

}  // namespace

void ExportPageTest::theProgressBarFollowsTheLinesTyped() {
    test::WindowFixture f;
    MainWindow& w = windowOverACollection(f);
    const int lines = static_cast<int>(w.catalogue()->list().count());
    auto* progress = child<QProgressBar>(w, "exportProgress");
    QCOMPARE(progress->text(), QString());  // nothing shown before a run
    // The spy has to be in place before the key press, or the first steps are missed.
    QSignalSpy moves(progress, &QProgressBar::valueChanged);
    QTest::keyClick(child<QLineEdit>(w, "separatorEdit"), Qt::Key_Return);
    QList<int> seen;
    for (const QList<QVariant>& move : moves) seen << move.at(0).toInt();
    // One step a line, from none to all.
    QList<int> everyLine;
    // Both ends count: 3 lines would give 0, 1, 2, 3. Comparing the whole list catches a step left
    // out, doubled or out of order.
    for (int i = 0; i <= lines; ++i) everyLine << i;
    QCOMPARE(seen, everyLine);
    QCOMPARE(progress->maximum(), lines);

    // The next run starts from none again.
    moves.clear();
    QTest::keyClick(child<QLineEdit>(w, "separatorEdit"), Qt::Key_Return);
    // The bar stood at its maximum, and valueChanged comes only on a change, so lines + 1 signals
    // mean that it went back to 0 and through each line again.
    QCOMPARE(moves.size(), lines + 1);
    QCOMPARE(moves.first().at(0).toInt(), 0);
    QCOMPARE(progress->value(), lines);
}

void ExportPageTest::aDocumentNoProgramOpensIsToldWithItsFullPath_data() {
    // What stands in PATH as xdg-open: nothing, or a script that notes what it
    // was given and ends with the status the real one gives.
    QTest::addColumn<std::optional<int>>("openerStatus");
    QTest::addColumn<bool>("told");
    QTest::newRow("no xdg-open") << std::optional<int>() << true;
    QTest::newRow("no program for the type") << std::optional(3) << true;
    QTest::newRow("the action failed") << std::optional(4) << true;
    QTest::newRow("a program takes it") << std::optional(0) << false;
}

void ExportPageTest::aDocumentNoProgramOpensIsToldWithItsFullPath() {
    QFETCH(std::optional<int>, openerStatus);
    QFETCH(bool, told);
    test::WindowFixture f;
    f.realDocumentOpener = true;
    const QString bin = QString::fromStdString(f.dir().mkdir("bin"));
    const QString given = bin + QStringLiteral("/given");
    if (openerStatus) {
        // Written beside and renamed, so that the test never reads half of it.
        const std::string note = given.toStdString();
        // The script notes its first argument without a line break, so the file can be compared
        // with the path as it is. mv is called by its full path because PATH will hold only the
        // test's folder.
        const std::string script = "#!/bin/sh\nprintf %s \"$1\" > \"" + note + ".part\"\n" +
                                   "/bin/mv \"" + note + ".part\" \"" + note + "\"\nexit " +
                                   std::to_string(*openerStatus) + "\n";
        f.dir().write("bin/xdg-open", script);
        QFile::setPermissions(bin + QStringLiteral("/xdg-open"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // PATH is narrowed before the window opens and holds nothing else, so an xdg-open installed on
    // the machine is not found.
    const SearchPath onlyBin(QFile::encodeName(bin));
    MainWindow& w = windowOverACollection(f);
    QTest::keyClick(child<QLineEdit>(w, "separatorEdit"), Qt::Key_Return);
    const QString saved = QString::fromStdString(f.dir().path() + "/temp.docx");
    QVERIFY(QFileInfo(saved).size() > 0);
    QCOMPARE(child<QLabel>(w, "hintPanel")->text(), QStringLiteral("Документ сохранён: ") + saved);
    if (openerStatus) {
        // The opener is a separate process and may write its note after the export has returned,
        // so the test waits for the file.
        QTRY_VERIFY(QFileInfo::exists(given));
        QFile note(given);
        QVERIFY(note.open(QIODevice::ReadOnly));
        QCOMPARE(QFile::decodeName(note.readAll()), saved);
    }
    const QStringList expected{QStringLiteral("Документ сохранён: ") + saved +
                               QStringLiteral("\n\nНе нашлось программы, которая его откроет.")};
    if (told) {
        QTRY_COMPARE(f.messages, expected);
    } else {
        // The opener has ended: its answer has had its chance to arrive.
        QTest::qWait(300);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(u'|')));
    }
}

void ExportPageTest::escapeDuringARunSavesTheDocumentAndSaysWhere() {
    test::WindowFixture f;
    MainWindow& w = windowOverACollection(f);
    auto* progress = child<QProgressBar>(w, "exportProgress");
    // Pressed in the pause before the second line.
    QObject::connect(progress, &QProgressBar::valueChanged, &w, [&w](int typed) {
        // The signal is sent while the run is going on, so the key reaches the window in the
        // middle of the export. The bar then stays at 2, as checked at the end.
        if (typed == 2) QTest::keyClick(&w, Qt::Key_Escape);
    });
    QTest::keyClick(child<QLineEdit>(w, "separatorEdit"), Qt::Key_Return);
    const QString saved = QString::fromStdString(f.dir().path() + "/temp.docx");
    QVERIFY(QFileInfo(saved).size() > 0);
    QCOMPARE(child<QLabel>(w, "hintPanel")->text(), QStringLiteral("Документ сохранён: ") + saved);
    // Stopped by the user: saved, not opened, nothing to answer.
    QVERIFY(f.opened.isEmpty());
    QVERIFY(f.messages.isEmpty());
    QVERIFY(child<QToolButton>(w, "closeDocumentButton")->isHidden());
    QCOMPARE(progress->value(), 2);
}

void ExportPageTest::aBadTemplateIsReportedAndNothingElseChanges() {
    test::WindowFixture f;
    f.dir().write("broken.docx", "this is no zip");
    f.templatePath = QString::fromStdString(f.dir().path() + "/broken.docx");
    f.dir().write("cd/a.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.rescan();
    auto* exportButton = child<QToolButton>(w, "exportButton");
    exportButton->click();
    // Two messages, in this order. The parentheses keep the macro from splitting the list at its
    // comma.
    QCOMPARE(f.messages,
             (QStringList{QStringLiteral("файл не найден"),
                          QStringLiteral("Продолжение работы невозможно 2 файл не найден")}));
    QVERIFY(f.opened.isEmpty());
    QCOMPARE(w.catalogue()->list().count(), std::size_t(1));
    QVERIFY(!exportButton->isHidden());
    QVERIFY(w.isEnabled());
    // Cleared so that the check after close sees only messages from the closing.
    f.messages.clear();
    f.close();  // the settings are still written
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.settingsText().find("path=") != std::string::npos);
}

}  // namespace sorvanto

// Makes a main that creates the application and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in this source, not in a header.
QTEST_MAIN(sorvanto::ExportPageTest)
#include "exportpage_test.moc"
