// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTest>

#include "app/exportpage.h"
#include "app/scanpage.h"
#include "catalogue/catalogueline.h"
#include "tempdir.h"
#include "view/cataloguemodel.h"
#include "view/colourvalue.h"
#include "view/listcommands.h"
#include "view/listeditor.h"
#include "view/rowselection.h"
#include "windowfixture.h"

namespace sorvanto {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

namespace {

// Joins a track's name to its file path, as in "one" + mark + "/m/1.mp3". An edit may change what
// stands before it, and the path after it has to survive.
const std::string mark(trackMark);

// Each slot its own colour, so that a control taking the wrong one shows.
QColor slotColour(ColourSlot slot) {
    // No default, so a compiler can point out a slot that is not handled. The invalid colour at
    // the end is reached only by a value outside the enum.
    switch (slot) {
        case ColourSlot::Album:
            return QColor(0x10, 0x20, 0x30);
        case ColourSlot::SelectedAlbum:
            return QColor(0x12, 0x34, 0x56);
        case ColourSlot::Track:
            return QColor(0x40, 0x50, 0x60);
        case ColourSlot::SelectedTrack:
            return QColor(0x70, 0x80, 0x90);
    }
    return {};
}

// A scan page on its own, over its own lines, with the messages captured.
struct PageFixture {
    // The lines are set after the page has been built on the model, so they reach it as a change
    // of the model.
    explicit PageFixture(const Lines& lines = {}) { model.setLines(lines); }

    // Shown and active, as focus and real mouse events need.
    bool show() {
        // The width matters to the tooltip test, whose 300-letter rows must not fit into the list.
        page.resize(440, 360);
        page.show();
        page.activateWindow();
        return QTest::qWaitForWindowActive(&page);
    }
    ListEditor& editor() { return *test::child<ListEditor>(page); }
    QListView* list() { return test::child<QListView>(page, "catalogueView"); }
    QLineEdit* box() { return test::child<QLineEdit>(page, "lineEditor"); }
    // Returns a copy, so a result taken before an edit does not change with the model.
    Lines lines() const { return model.list().lines(); }
    Rows selected() { return selectedRows(*list()->selectionModel()); }

    // Declared before page, which holds pointers to model and naming and a callback into messages;
    // all three must be built earlier and outlive it.
    CatalogueModel model;
    TrackNaming naming{model.list()};
    QStringList messages;
    ScanPage page{{&model,
                   &naming,
                   {[this](const QString& text) { messages << text; }, [](const QUrl&) {}, {}, {}},
                   slotColour}};
};

// QTest's double-click sends the second click only; the first comes before it.
void doubleClick(QListView* list, const QPoint& at) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// An edit opens a box over the current row, disables the list and the naming options, and ends in
// a commit or a cancel. The tests open it through openEditor(), a double-click or F2, and end it
// through the page, the keys or a click elsewhere. After that they compare the stored bytes, the
// messages and the enabled state. Tests on the page alone use PageFixture; those on the window's
// keys need a WindowFixture, since there the window decides which command a key runs.
class ListEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editAndCommit_data();
    void editAndCommit();
    void anUnchangedNameKeepsWhatTheListShows_data();
    void anUnchangedNameKeepsWhatTheListShows();
    void enterAndEscapeWhileEditing_data();
    void enterAndEscapeWhileEditing();
    void anEditedTrackIsStillFoundByARereadOfItsFile();
    void doubleClickOpensOverTheFocusRow();
    void f2OpensTheEditorOnTheFocusLine();
    void aClickBesideTheListCancels_data();
    void aClickBesideTheListCancels();
    void aClickInTheBoxKeepsItOpen();
    void theBoxTextReadsOnItsColour();
    void tooltipOfRowsWiderThanTheList();
};

void ListEditorTest::editAndCommit_data() {
    // Lines travel as byte arrays, so the comparison is on the exact bytes stored and not on
    // decoded text.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");  // the line afterwards
    QTest::addColumn<bool>("refused");
    auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
    const std::string path = "/m/Album/01 - Song.mp3";
    // An album shows its blanks in the box exactly as stored, but the commit trims them, so "
    // Best of  " is stored as "Best of" behind its tab.
    QTest::newRow("album with blanks around its name")
        << bytes("\t  Best of  ") << QStringLiteral("  Best of  ") << QByteArray()
        << QStringLiteral("  Best of  ") << bytes("\tBest of") << false;
    // A track is trimmed already when shown: the blank before the mark does not appear in the box,
    // nor does it return after the commit.
    QTest::newRow("track keeps marker and path")
        << bytes("01 - Song " + mark + path) << QStringLiteral("01 - Song") << bytes(path)
        << QStringLiteral("Песня") << bytes("Песня" + mark + path) << false;
    // A name of blanks alone is refused: the message appears, the editor closes and the old line
    // stays.
    QTest::newRow("commit of blanks only")
        << bytes("01 - Song" + mark + path) << QStringLiteral("01 - Song") << bytes(path)
        << QStringLiteral("   ") << bytes("01 - Song" + mark + path) << true;
    // An empty line is neither album nor track, so the typed text is stored bare, with no tab or
    // mark added.
    QTest::newRow("empty line opened") << QByteArray() << QString() << QByteArray()
                                       << QStringLiteral("text") << QByteArray("text") << false;
    QTest::newRow("greeting line")
        << bytes("  Начните работу ") << QStringLiteral("Начните работу") << QByteArray()
        << QStringLiteral("Своё") << bytes("Своё") << false;
}

void ListEditorTest::editAndCommit() {
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QFETCH(QByteArray, tail);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(bool, refused);
    // The second line is there to prove that a commit changes the edited row alone.
    PageFixture p({line.toStdString(), "\tNext"});
    QVERIFY(p.show());
    p.list()->setFocus();
    // Both rows are selected, so the check at the end can tell the selection of the edited row
    // from that of its neighbour.
    selectOnly(*p.list()->selectionModel(), Rows{0, 1});
    QLineEdit* box = p.box();
    QGroupBox* options = test::child<QGroupBox>(p.page, "namingBox");

    p.editor().openEditor();
    QVERIFY(p.editor().isOpen());
    QVERIFY(p.page.editorOpen());
    QCOMPARE(box->text(), shown);
    QCOMPARE(QByteArray::fromStdString(p.editor().editedPath()), tail);
    // The line being edited may be an album, a track or plain text; the box takes the selected
    // album colour for each of them.
    QCOMPARE(box->palette().color(QPalette::Base), slotColour(ColourSlot::SelectedAlbum));
    // While the box is open the list and the options are locked, so neither can change the line
    // being edited. Both commit and cancel have to unlock them.
    QVERIFY(!p.list()->isEnabled());
    QVERIFY(!options->isEnabled());
    QVERIFY(box->hasFocus());
    // The whole text is selected on opening, so the first key typed replaces the old name.
    QCOMPARE(box->selectedText(), shown);

    box->setText(typed);
    p.page.commitEdit();
    QVERIFY(!p.editor().isOpen());
    QVERIFY(!p.page.editorOpen());
    QVERIFY(p.list()->isEnabled());
    QVERIFY(options->isEnabled());
    QCOMPARE(p.lines(), (Lines{stored.toStdString(), "\tNext"}));
    QCOMPARE(p.messages,
             refused ? QStringList{QStringLiteral("Неее, так нельзя!")} : QStringList{});
    // A stored line is a new line: not selected; the other row keeps its selection.
    QCOMPARE(p.selected(), refused ? (Rows{0, 1}) : (Rows{1}));
    // The edited row stays current, whether the line was stored or refused.
    QCOMPARE(p.list()->currentIndex().row(), 0);
}

void ListEditorTest::anUnchangedNameKeepsWhatTheListShows_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shownName");
    auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
    // "Альбом" and "Песня" in Windows-1251, as old CDs and Samba shares name them.
    const std::string album = "\xC0\xEB\xFC\xE1\xEE\xEC";
    const std::string song = "\xCF\xE5\xF1\xED\xFF";
    QTest::newRow("Windows-1251 name and folder")
        << bytes(song + mark + "/m/" + album + "/" + song + ".mp3") << QStringLiteral("Песня");
    // The two parts of this line are in different encodings. Decoded as one piece, one of them
    // would come out garbled, so the name has to be read apart from the path.
    QTest::newRow("UTF-8 name, Windows-1251 folder")
        << bytes("02 - Ещё" + mark + "/m/" + album + "/02 - Ещё.mp3") << QStringLiteral("02 - Ещё");
    QTest::newRow("Windows-1251 album") << bytes("\t" + album) << QStringLiteral("Альбом");
}

// The box shows the name as the list shows it, and committing it unchanged
// leaves the list showing the same line over the same file.
void ListEditorTest::anUnchangedNameKeepsWhatTheListShows() {
    QFETCH(QByteArray, line);
    QFETCH(QString, shownName);
    PageFixture p({line.toStdString()});
    QVERIFY(p.show());
    const QModelIndex row = p.model.index(0);
    // Taken before the edit, as the yardstick for what the list shows after the commit.
    const QString listed = row.data(Qt::DisplayRole).toString();
    // Contains rather than equals, so the row may show more than the bare name.
    QVERIFY2(listed.contains(shownName), qPrintable(listed));
    p.editor().openEditor();
    QCOMPARE(p.box()->text(), shownName);
    p.page.commitEdit();
    QCOMPARE(p.model.index(0).data(Qt::DisplayRole).toString(), listed);
    // lines() returns a temporary, so the element is copied here and not held by reference.
    const std::string stored = p.lines().at(0);
    // The path is compared byte by byte: one converted to another encoding would look the same but
    // no longer name the file. The name is compared only as shown, so its bytes may change.
    QCOMPARE(QByteArray::fromStdString(std::string(pathPart(stored))),
             QByteArray::fromStdString(std::string(pathPart(line.toStdString()))));
    QVERIFY(p.messages.isEmpty());
}

void ListEditorTest::enterAndEscapeWhileEditing_data() {
    QTest::addColumn<int>("key");
    // The tab shown when the key is pressed: 0 for the scan page, 1 for the export page.
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("enter commits, opens no folder")
        << int(Qt::Key_Return) << 0 << QByteArray("\tNew");
    QTest::newRow("escape cancels") << int(Qt::Key_Escape) << 0 << QByteArray("\tOld");
    QTest::newRow("escape on the export page does not close word")
        << int(Qt::Key_Escape) << 1 << QByteArray("\tOld");
}

// The window's keys reach the editor of its scan page, and the box takes the
// colour picked on the export page.
void ListEditorTest::enterAndEscapeWhileEditing() {
    QFETCH(int, key);
    QFETCH(int, page);
    QFETCH(QByteArray, stored);
    test::WindowFixture f;
    // A folder different from the scan path, so an Enter that also chose a folder would show in
    // the comparison below.
    f.chosenFolder = QString::fromStdString(f.dir().mkdir("elsewhere"));
    MainWindow& w = f.openWithLines({"\tOld"});
    auto* pages = test::child<QTabWidget>(w, "pages");
    auto* scanPage = test::child<ScanPage>(w, "scanPage");
    auto* exportPage = test::child<ExportPage>(w, "exportPage");
    auto* box = test::child<QLineEdit>(w, "lineEditor");
    // The tab has to be visible before the test can switch to it.
    pages->setTabVisible(1, true);
    // Gives Escape on the export page something else to act on, so a key that went past the editor
    // would be noticed.
    exportPage->setCloseVisible(true);
    exportPage->setListColour(ColourSlot::SelectedAlbum, 0x123456);
    const std::string scanPath = scanPage->scanPath();

    test::child<ListEditor>(w)->openEditor();
    // The window works from this key state, so it has to report the open editor before Enter or
    // Escape is pressed.
    QVERIFY(w.keyState().editorOpen);
    QCOMPARE(box->palette().color(QPalette::Base),
             exportPage->listQColor(ColourSlot::SelectedAlbum));
    // Typed over the selected text, so the box holds "New" and not "OldNew".
    QTest::keyClicks(box, QStringLiteral("New"));
    // Switching pages leaves the box open.
    pages->setCurrentIndex(page);
    QVERIFY(scanPage->editorOpen());
    QTest::keyClick(box, Qt::Key(key));
    QVERIFY(!scanPage->editorOpen());
    QVERIFY(!w.keyState().editorOpen);
    QCOMPARE(test::listLines(w), Lines{stored.toStdString()});
    // The key ran the editor's command and no other: no folder was opened or
    // scanned, and the word processor was not told to close.
    QCOMPARE(scanPage->scanPath(), scanPath);
    QVERIFY(exportPage->closeVisible());
    QVERIFY(f.messages.isEmpty());
}

void ListEditorTest::anEditedTrackIsStillFoundByARereadOfItsFile() {
    const test::TempDir dir;
    const std::string file = dir.write("cd/07_Real_Name.mp3", "x");
    PageFixture p({"Old" + mark + file});
    // Cutting is off, so the number 07 must come back with the name made from the file.
    p.page.setCutNumber(false);
    p.editor().openEditor();
    p.box()->setText(QStringLiteral("Hand made"));
    p.page.commitEdit();
    QCOMPARE(p.lines(), Lines{"Hand made" + mark + file});
    // The re-read works on the selection, and a committed line is no longer selected, so it is
    // selected here first.
    p.list()->selectAll();
    test::child<ListCommands>(p.page)->rereadSelection();
    // The re-read finds the file by the path the edit left alone, and the name typed by hand gives
    // way to the one from the file.
    QCOMPARE(p.lines(), Lines{"07 Real Name" + mark + file});
}

void ListEditorTest::doubleClickOpensOverTheFocusRow() {
    PageFixture p;
    QVERIFY(p.show());
    QListView* list = p.list();
    doubleClick(list, QPoint(5, 5));
    QVERIFY(!p.editor().isOpen());  // nothing to edit in an empty list

    p.model.setLines(Lines{"\tA", "\tB", "\tC"});
    // Measured after the lines are set, as the rows have no place in the view before.
    const QRect second = list->visualRect(p.model.index(1));
    doubleClick(list, second.center());
    QVERIFY(p.editor().isOpen());
    QCOMPARE(p.box()->text(), QStringLiteral("B"));
    p.page.cancelEdit();
    QVERIFY(!p.editor().isOpen());
    QCOMPARE(p.lines(), (Lines{"\tA", "\tB", "\tC"}));

    // Below the last line: the focus row is edited, and the box lies over it.
    const QPoint below(5, list->visualRect(p.model.index(2)).bottom() + 40);
    // Makes sure that the point 40 pixels below the last row really hits none.
    QVERIFY(!list->indexAt(below).isValid());
    doubleClick(list, below);
    QVERIFY(p.editor().isOpen());
    const QRect focusRow = list->visualRect(list->currentIndex());
    // The box is placed in page coordinates, so the row's centre is mapped from the viewport to
    // the page before the two are compared.
    const QPoint rowCentre = list->viewport()->mapTo(&p.page, focusRow.center());
    // Row 1 is still current from the first double-click; a click on the empty area does not move
    // it.
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(p.box()->text(), QStringLiteral("B"));
    // The x coordinate is taken from the box itself, so only the height is tested: the middle of
    // the row must lie between the box's top and bottom.
    QVERIFY(p.box()->geometry().contains(QPoint(p.box()->x() + 1, rowCentre.y())));
}

// The keyboard's way to a double-click: F2 edits the focus line, wherever the
// mouse or the arrow keys left it; Enter still commits.
void ListEditorTest::f2OpensTheEditorOnTheFocusLine() {
    test::WindowFixture f;
    const Lines lines{"\tAlbum", "one" + mark + "/m/1.mp3", "two" + mark + "/m/2.mp3"};
    MainWindow& w = f.openWithLines(lines);
    QListView* list = test::catalogueView(w);
    auto* box = test::child<QLineEdit>(w, "lineEditor");
    auto* scanPage = test::child<ScanPage>(w, "scanPage");

    // The click makes row 1 the current one, and F2 goes by that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(w.catalogue()->index(1)).center());
    QTest::keyClick(list, Qt::Key_F2);
    QVERIFY(scanPage->editorOpen());
    QCOMPARE(box->text(), QStringLiteral("one"));
    QTest::keyClicks(box, QStringLiteral("uno"));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!scanPage->editorOpen());
    QCOMPARE(test::listLines(w)[1], "uno" + mark + "/m/1.mp3");

    // After the commit the list is enabled again with row 1 still current, so Down leads to row 2.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_F2);
    QVERIFY(scanPage->editorOpen());
    QCOMPARE(box->text(), QStringLiteral("two"));
    // A second F2 in the box changes nothing; Escape throws the edit away.
    QTest::keyClick(box, Qt::Key_F2);
    QVERIFY(scanPage->editorOpen());
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!scanPage->editorOpen());
    // The first edit stays and the second leaves no trace: Escape undoes only the edit in
    // progress.
    QCOMPARE(test::listLines(w), (Lines{"\tAlbum", "uno" + mark + "/m/1.mp3", lines[2]}));
    QVERIFY(f.messages.isEmpty());
}

void ListEditorTest::aClickBesideTheListCancels_data() {
    QTest::addColumn<QString>("target");  // the object name; empty for the page itself
    QTest::newRow("page") << QString();
    QTest::newRow("naming options") << QStringLiteral("namingBox");
    QTest::newRow("list, disabled while editing") << QStringLiteral("catalogueView");
}

void ListEditorTest::aClickBesideTheListCancels() {
    QFETCH(QString, target);
    PageFixture p({"\tOld"});
    QVERIFY(p.show());
    // An empty target keeps this default; the other two replace it below.
    QWidget* clicked = &p.page;
    if (target == QStringLiteral("namingBox"))
        clicked = test::child<QGroupBox>(p.page, "namingBox");
    else if (target == QStringLiteral("catalogueView"))
        clicked = p.list()->viewport();
    p.editor().openEditor();
    // Changed but not committed, so a click that stored the text instead of dropping it would
    // leave "\tNew".
    p.box()->setText(QStringLiteral("New"));
    // The list is disabled during the edit and does not handle the click itself, so the cancel
    // cannot depend on the clicked widget.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!p.editor().isOpen());
    QCOMPARE(p.lines(), Lines{"\tOld"});
}

void ListEditorTest::aClickInTheBoxKeepsItOpen() {
    PageFixture p({"\tOld"});
    QVERIFY(p.show());
    p.editor().openEditor();
    QTest::mouseClick(p.box(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(p.editor().isOpen());
}

// The box takes the selected album colour the user picked; its text takes
// whichever of the palette's text colours reads on it, as the rows' text does.
void ListEditorTest::theBoxTextReadsOnItsColour() {
    PageFixture p({"\tAlbum"});
    // The palette is set before the editor opens, with fixed black and white, so the result does
    // not depend on the desktop theme.
    QPalette light = p.page.palette();
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::HighlightedText, Qt::white);
    p.page.setPalette(light);
    QVERIFY(p.show());
    p.editor().openEditor();
    const QPalette box = p.box()->palette();
    QCOMPARE(box.color(QPalette::Base), slotColour(ColourSlot::SelectedAlbum));
    QCOMPARE(box.color(QPalette::Text), QColor(Qt::white));
    // 4.5 is the WCAG minimum for normal text. On 12 34 56, white reaches about 12.7 and black
    // about 1.7, so white has to be chosen.
    QVERIFY(contrastRatio(box.color(QPalette::Text), box.color(QPalette::Base)) >= 4.5);
}

void ListEditorTest::tooltipOfRowsWiderThanTheList() {
    // 300 letters in the folder or the name make a row wider than the 440-pixel page.
    const std::string longPath = "/music/" + std::string(300, 'd') + "/Some track.mp3";
    PageFixture p({"Short" + mark + "/a.mp3", "Long" + mark + longPath,
                   "\t" + std::string(300, 'n') + " album", "Long2" + mark + longPath + "x.mp3"});
    QVERIFY(p.show());
    QListView* list = p.list();
    ListEditor& e = p.editor();
    auto rowPoint = [&](int row) { return list->visualRect(p.model.index(row)).center(); };
    const QString editHint = QStringLiteral("Левой мышью пару раз - редактирование");

    // The point is in viewport coordinates. Row 0 fits, so it becomes the hovered row but gets
    // neither tooltip nor status tip.
    e.updateRowHint(rowPoint(0));
    QCOMPARE(e.hoveredRow(), 0);
    QVERIFY(list->toolTip().isEmpty());
    QVERIFY(list->statusTip().isEmpty());

    e.updateRowHint(rowPoint(1));
    QCOMPARE(e.hoveredRow(), 1);
    QCOMPARE(list->toolTip(), editHint);
    // For a track the status tip is the file name without folder or extension, not the name shown
    // in the list.
    QCOMPARE(list->statusTip(), QStringLiteral("Some track"));

    // Along the same row the hint is built once.
    list->setStatusTip(QStringLiteral("untouched"));
    // 30 pixels further along the same row. The text set by hand would be overwritten if the hint
    // were built again.
    e.updateRowHint(rowPoint(1) + QPoint(30, 0));
    QCOMPARE(list->statusTip(), QStringLiteral("untouched"));
    // Below the last line nothing changes.
    e.updateRowHint(QPoint(5, list->visualRect(p.model.index(3)).bottom() + 30));
    QCOMPARE(e.hoveredRow(), 1);

    e.updateRowHint(rowPoint(2));
    QCOMPARE(list->toolTip(), editHint);
    // An album has no file, so its full name is shown, without the leading tab.
    QCOMPARE(list->statusTip(), QString(300, QLatin1Char('n')) + QStringLiteral(" album"));

    // Through a real mouse move event on the list.
    QMouseEvent move(QEvent::MouseMove, QPointF(rowPoint(3)),
                     list->viewport()->mapToGlobal(QPointF(rowPoint(3))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &move);
    QCOMPARE(e.hoveredRow(), 3);
    // The file is "Some track.mp3x.mp3", and only the last extension is cut.
    QCOMPARE(list->statusTip(), QStringLiteral("Some track.mp3x"));

    // New lines under the pointer: the hint is built afresh.
    p.model.setLines(Lines{"Short" + mark + "/a.mp3"});
    // After a reset the old row number may stand for another line. With -1 the next move over any
    // row counts as a new one and builds its hint again.
    QCOMPARE(e.hoveredRow(), -1);
    QVERIFY(list->toolTip().isEmpty());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListEditorTest)
#include "listeditor_test.moc"
