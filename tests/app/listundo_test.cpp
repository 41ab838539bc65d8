// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the main window, driven by the keys, the mouse and the
// list's menu, over real files.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "app/scanpage.h"
#include "catalogue/catalogueline.h"
#include "view/cataloguemodel.h"
#include "view/listcommands.h"
#include "view/rowselection.h"
#include "windowfixture.h"

namespace sorvanto {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

// How the user changes the list.
enum class Change {
    EditWithF2,
    EditByDoubleClick,
    Delete,
    Sort,
    Reread,
    Rescan,
    DropAFolder,
    OpenWithEnter,
};

}  // namespace sorvanto

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// namespace closes and reopens around it; the type is then usable in addColumn and QFETCH.
Q_DECLARE_METATYPE(sorvanto::Change)

namespace sorvanto {

namespace {

const std::string mark(trackMark);

// What undo must give back: the lines, the selection and the focus row.
struct ListState {
    Lines lines;
    Rows selected;
    // -1 stands for no current row, as an invalid index reports it.
    int focus = -1;
};

ListState stateOf(const MainWindow& w) {
    return {test::listLines(w), test::selectedListRows(w),
            test::catalogueView(w)->currentIndex().row()};
}

// A macro and not a function, because a failed QCOMPARE returns from the function it stands in and
// should end the test itself. Each argument is evaluated once, into a_ and e_, and the do-while
// makes the whole a single statement.
#define COMPARE_STATE(actual, expected)     \
    do {                                    \
        const ListState a_ = (actual);      \
        const ListState e_ = (expected);    \
        QCOMPARE(a_.lines, e_.lines);       \
        QCOMPARE(a_.selected, e_.selected); \
        QCOMPARE(a_.focus, e_.focus);       \
    } while (false)

void press(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(to, key, modifiers);
}

void undoKey(QListView* list) {
    press(list, Qt::Key_Z, Qt::ControlModifier);
}

// Ctrl+Shift+Z or Ctrl+Y, both redo.
void redoKey(QListView* list, bool y) {
    if (y)
        press(list, Qt::Key_Y, Qt::ControlModifier);
    else
        press(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// A folder dropped from a file manager onto the list.
void dropFolder(QListView* list, const std::string& folder) {
    // Lives on the stack: sendEvent delivers both events before it returns, so the data outlasts
    // them, but nothing that runs after this function may use it.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(folder))});
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter event goes first, as in a real drag, and both go to the viewport, the widget of a
    // view that lies under the mouse.
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
}

// A hand-corrected catalogue of a real folder, long enough to scroll.
struct Collection {
    // Writes the three files first, since the lines built in the body hold their paths; the
    // members are initialised in the order they are declared, folder first.
    explicit Collection(const test::TempDir& dir)
        : folder(dir.path() + "/cd"),
          one(dir.write("cd/1 - One.mp3", "x")),
          two(dir.write("cd/2 - Two.mp3", "x")),
          ten(dir.write("cd/10 - Ten.mp3", "x")) {
        lines = {"\tcd", "One by hand" + mark + one, "Ten by hand" + mark + ten,
                 "Two by hand" + mark + two, "\tzeta"};
        // Rows 5 to 44 are fillers, 45 lines in all, so row 44 in the delete case is the last one.
        for (int i = 0; i < 40; ++i) lines.push_back("filler " + std::to_string(i));
    }
    std::string folder, one, two, ten;
    Lines lines;
};

}  // namespace

// Drives the main window as a user does and checks what its undo history gives back. The tests
// open a window on known lines through the fixture and compare the list with copies taken earlier
// or with lines worked out beforehand. The data-driven test covers each way of changing the list
// with a single step; the others cover several steps in a row, a very long list, the limit from
// the settings and keys pressed outside the list.
class ListUndoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStepUndoneAndRedone_data();
    void everyStepUndoneAndRedone();
    void stepsGoBackOneByOneThroughTheMenu();
    void aBigDeleteComesBackWhole();
    void theSettingsBoundTheHistory();
    void otherControlsKeepTheirKeys();
};

void ListUndoTest::everyStepUndoneAndRedone_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("undoCaption");
    QTest::newRow("edit with F2") << Change::EditWithF2 << Rows{0, 2, 7} << 2
                                  << QStringLiteral("Отменить правку");
    QTest::newRow("edit by double-click")
        << Change::EditByDoubleClick << Rows{3} << 3 << QStringLiteral("Отменить правку");
    QTest::newRow("delete") << Change::Delete << Rows{0, 2, 3, 9, 10, 11, 44} << 10
                            << QStringLiteral("Отменить удаление");
    QTest::newRow("sort") << Change::Sort << Rows{1, 4, 30} << 30
                          << QStringLiteral("Отменить сортировку");
    QTest::newRow("re-read") << Change::Reread << Rows{0, 1, 3, 20} << 1
                             << QStringLiteral("Отменить перечитывание");
    // Focus row 6 no longer exists in the three-line list after the scan, so undo has to restore
    // it and not merely keep it.
    QTest::newRow("rescan") << Change::Rescan << Rows{5, 6} << 6
                            << QStringLiteral("Отменить сканирование");
    // Nothing is selected while row 8 has the focus, so the empty selection and the focus have to
    // be restored apart from each other.
    QTest::newRow("folder dropped")
        << Change::DropAFolder << Rows{} << 8 << QStringLiteral("Отменить сканирование");
    // -1 tells the test to leave the current row where opening the window put it; it is not an
    // expected value.
    QTest::newRow("folder opened")
        << Change::OpenWithEnter << Rows{2} << -1 << QStringLiteral("Отменить сканирование");
}

// Makes one change, then undoes and redoes it twice, comparing lines, selection and focus with the
// states taken before and after. The history holds that single step, so one undo leaves nothing
// more to undo.
void ListUndoTest::everyStepUndoneAndRedone() {
    QFETCH(Change, change);
    QFETCH(Rows, selected);
    QFETCH(int, focus);
    QFETCH(QString, undoCaption);
    test::WindowFixture f;
    const Collection c(f.dir());
    MainWindow& w = f.openWithLines(c.lines, selected);
    QListView* list = test::catalogueView(w);
    auto* scanPage = test::child<ScanPage>(w, "scanPage");
    ListCommands& commands = *test::child<ListCommands>(w);
    // NoUpdate moves the focus row and leaves the selection as openWithLines made it.
    if (focus >= 0)
        list->selectionModel()->setCurrentIndex(w.catalogue()->index(focus),
                                                QItemSelectionModel::NoUpdate);
    const ListState before = stateOf(w);
    QVERIFY(!commands.undoAction->isEnabled());

    switch (change) {
        case Change::EditWithF2:
            press(list, Qt::Key_F2);
            test::typeText(test::child<QLineEdit>(w, "lineEditor"), QStringLiteral("Десять"));
            press(test::child<QLineEdit>(w, "lineEditor"), Qt::Key_Return);
            // The editor takes only the name; the mark and the path behind it must survive.
            QCOMPARE(test::listLines(w)[2], "Десять" + mark + c.ten);
            break;
        case Change::EditByDoubleClick:
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(w.catalogue()->index(3)).center());
            QVERIFY(scanPage->editorOpen());
            test::typeText(test::child<QLineEdit>(w, "lineEditor"), QStringLiteral("Two"));
            press(test::child<QLineEdit>(w, "lineEditor"), Qt::Key_Return);
            break;
        case Change::Delete:
            press(list, Qt::Key_Delete, Qt::ShiftModifier);
            QCOMPARE(test::listLines(w).size(), c.lines.size() - selected.size());
            break;
        case Change::Sort:
            press(list, Qt::Key_S, Qt::ShiftModifier);
            QCOMPARE(test::listLines(w)[1], "\tzeta");
            // The whole list is sorted, not just the three selected rows: the headings cd and zeta
            // come first, then filler before One, which plain byte order would reverse.
            QCOMPARE(test::listLines(w)[2], "filler 0");
            break;
        case Change::Reread:
            press(list, Qt::Key_F5);
            QCOMPARE(test::listLines(w)[1], "1 - One" + mark + c.one);
            break;
        case Change::Rescan:
            scanPage->setScanPath(c.folder);
            press(list, Qt::Key_R, Qt::ControlModifier);
            // The scanned folder gets no heading of its own, so its three files make three lines
            // in place of the former 45.
            QCOMPARE(test::listLines(w).size(), std::size_t(3));
            break;
        case Change::DropAFolder:
            dropFolder(list, c.folder);
            // Polls, because the scan may finish after the drop event has been handled.
            QTRY_COMPARE(test::listLines(w).size(), std::size_t(3));
            break;
        case Change::OpenWithEnter:
            f.chosenFolder = QString::fromStdString(c.folder);
            press(list, Qt::Key_Return);
            QCOMPARE(test::listLines(w).size(), std::size_t(3));
            break;
    }
    const ListState after = stateOf(w);
    // A scan hides the list and the focus leaves it; the user comes back to it.
    list->setFocus();
    // Without a real change, comparing the states below would prove nothing.
    QVERIFY(after.lines != before.lines);
    QCOMPARE(commands.undoAction->text(), undoCaption);
    QVERIFY(commands.undoAction->isEnabled() && !commands.redoAction->isEnabled());

    // The first round redoes with Ctrl+Shift+Z, the second with Ctrl+Y; the second also shows that
    // a redone step can be undone again.
    for (const bool y : {false, true}) {
        undoKey(list);
        COMPARE_STATE(stateOf(w), before);
        QVERIFY(!commands.undoAction->isEnabled() && commands.redoAction->isEnabled());
        QCOMPARE(
            commands.redoAction->text(),
            QString(undoCaption).replace(QStringLiteral("Отменить"), QStringLiteral("Вернуть")));
        redoKey(list, y);
        COMPARE_STATE(stateOf(w), after);
    }
    QVERIFY(f.messages.isEmpty());
}

// Three steps, taken back and made again one at a time; the menu names each.
void ListUndoTest::stepsGoBackOneByOneThroughTheMenu() {
    test::WindowFixture f;
    const Collection c(f.dir());
    // Row 4 is the heading zeta, the one line the first step deletes.
    MainWindow& w = f.openWithLines(c.lines, {4});
    QListView* list = test::catalogueView(w);
    QMenu* menu = test::child<QMenu>(w, "listMenu");
    ListCommands& commands = *test::child<ListCommands>(w);
    const Lines start = test::listLines(w);
    press(list, Qt::Key_Delete, Qt::ShiftModifier);
    const Lines deleted = test::listLines(w);
    press(list, Qt::Key_S, Qt::ShiftModifier);
    const Lines sorted = test::listLines(w);
    list->selectionModel()->setCurrentIndex(w.catalogue()->index(0), QItemSelectionModel::NoUpdate);
    press(list, Qt::Key_F2);
    test::typeText(test::child<QLineEdit>(w, "lineEditor"), QStringLiteral("Диск"));
    press(test::child<QLineEdit>(w, "lineEditor"), Qt::Key_Return);
    const Lines edited = test::listLines(w);
    // The leading tab that makes the line a heading is kept though only the name was typed.
    QCOMPARE(edited[0], "\tДиск");

    // Clicks on the menu's items, the menu opened as the right button opens it.
    auto clickItem = [&](QAction* item, const QString& caption) {
        const QPoint at = list->visualRect(w.catalogue()->index(0)).center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &request);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(item->text(), caption);
        QVERIFY(item->isEnabled());
        // Clicks where the item is drawn instead of triggering the action, so the item must really
        // be in the menu and reachable by mouse.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    };
    clickItem(commands.undoAction, QStringLiteral("Отменить правку"));
    QCOMPARE(test::listLines(w), sorted);
    clickItem(commands.undoAction, QStringLiteral("Отменить сортировку"));
    QCOMPARE(test::listLines(w), deleted);
    // Two steps are back and the deletion still stands: undo names the oldest step, redo the one
    // taken back last.
    QCOMPARE(commands.undoAction->text(), QStringLiteral("Отменить удаление"));
    QCOMPARE(commands.redoAction->text(), QStringLiteral("Вернуть сортировку"));
    undoKey(list);
    QCOMPARE(test::listLines(w), start);
    QCOMPARE(commands.undoAction->text(), QStringLiteral("Нечего отменять"));
    QVERIFY(!commands.undoAction->isEnabled());
    // With nothing to undo the key does nothing more.
    undoKey(list);
    QCOMPARE(test::listLines(w), start);

    clickItem(commands.redoAction, QStringLiteral("Вернуть удаление"));
    QCOMPARE(test::listLines(w), deleted);
    redoKey(list, true);
    QCOMPARE(test::listLines(w), sorted);
    redoKey(list, false);
    QCOMPARE(test::listLines(w), edited);
    QCOMPARE(commands.redoAction->text(), QStringLiteral("Нечего возвращать"));
    QVERIFY(!commands.redoAction->isEnabled());

    // A new change after an undo leaves nothing to redo.
    undoKey(list);
    // The edit taken back just above waits for redo; this new deletion has to drop it.
    selectOnly(*list->selectionModel(), Rows{1});
    press(list, Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(!commands.redoAction->isEnabled());
    QCOMPARE(commands.undoAction->text(), QStringLiteral("Отменить удаление"));
}

// Half of a 100,000-line list deleted, row by row apart, comes back whole:
// every line in its place, the 50,000 rows selected again, the focus row kept.
void ListUndoTest::aBigDeleteComesBackWhole() {
    test::WindowFixture f;
    Lines lines;
    lines.reserve(100'000);
    for (int i = 0; i < 100'000; ++i) {
        if (i % 10 == 0)
            lines.push_back("\tAlbum " + std::to_string(i));
        else
            lines.push_back(std::to_string(i % 10) + " - Song " + std::to_string(i) + mark +
                            "/music/" + std::to_string(i) + ".mp3");
    }
    Rows everyOther;
    // Odd rows only, so no two deleted rows touch: 50,000 separate pieces have to go back to their
    // places.
    for (std::size_t r = 1; r < lines.size(); r += 2) everyOther.push_back(r);
    MainWindow& w = f.openWithLines(lines, everyOther);
    QListView* list = test::catalogueView(w);
    // An odd row, so the focus row itself is deleted and has to return with the rest.
    list->selectionModel()->setCurrentIndex(w.catalogue()->index(77'777),
                                            QItemSelectionModel::NoUpdate);
    const ListState before = stateOf(w);
    press(list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(test::listLines(w).size(), std::size_t(50'000));
    undoKey(list);
    COMPARE_STATE(stateOf(w), before);
    redoKey(list, false);
    QCOMPARE(test::listLines(w).size(), std::size_t(50'000));
    QCOMPARE(test::listLines(w)[0], lines[0]);
    // The survivors are the even rows, survivor k from row 2k: 49,999 comes from 99,998.
    QCOMPARE(test::listLines(w)[49'999], lines[99'998]);
}

// Three deletions take a, b and c with room for two steps. The third undo finds nothing, so only c
// and b come back and a stays lost.
void ListUndoTest::theSettingsBoundTheHistory() {
    test::WindowFixture f;
    f.writeSettings("[sys]\nundo=2\n");
    MainWindow& w = f.openWithLines({"a", "b", "c", "d"});
    QListView* list = test::catalogueView(w);
    for (int i = 0; i < 3; ++i) {
        selectOnly(*list->selectionModel(), Rows{0});
        press(list, Qt::Key_Delete, Qt::ShiftModifier);
    }
    QCOMPARE(test::listLines(w), Lines{"d"});
    for (int i = 0; i < 3; ++i) undoKey(list);
    // The oldest deletion is beyond reach.
    QCOMPARE(test::listLines(w), (Lines{"b", "c", "d"}));
}

// The keys belong to the list: in a text field they are the field's own undo.
void ListUndoTest::otherControlsKeepTheirKeys() {
    test::WindowFixture f;
    const Collection c(f.dir());
    MainWindow& w = f.openWithLines(c.lines, {5});
    QListView* list = test::catalogueView(w);
    // Puts a step into the list's history first; a Ctrl+Z that leaked through to the list would
    // bring row 5 back and show in the lines.
    press(list, Qt::Key_Delete, Qt::ShiftModifier);
    const Lines deleted = test::listLines(w);

    list->selectionModel()->setCurrentIndex(w.catalogue()->index(1), QItemSelectionModel::NoUpdate);
    press(list, Qt::Key_F2);
    auto* box = test::child<QLineEdit>(w, "lineEditor");
    test::typeText(box, QStringLiteral("xyz"));
    press(box, Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back all the typed text and returns the name the editor opened with.
    QCOMPARE(box->text(), QStringLiteral("One by hand"));
    QCOMPARE(test::listLines(w), deleted);
    press(box, Qt::Key_Escape);

    auto* combo = test::child<QComboBox>(w, "nameSourceCombo");
    combo->setFocus();
    // A combo box has no undo of its own, and still the key must not reach the list's.
    press(combo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::listLines(w), deleted);

    list->setFocus();
    press(list, Qt::Key_F, Qt::ControlModifier);
    auto* field = test::child<QLineEdit>(w, "findField");
    QVERIFY(field->hasFocus());
    test::typeText(field, QStringLiteral("filler"));
    press(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QString());
    QCOMPARE(test::listLines(w), deleted);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListUndoTest)
#include "listundo_test.moc"
