// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/scanpage.h"
#include "app/statusstrip.h"
#include "catalogue/catalogueline.h"
#include "tempdir.h"
#include "view/cataloguemodel.h"
#include "view/listcommands.h"
#include "view/rowselection.h"
#include "windowfixture.h"

// Drives the commands of the catalogue list (re-read, sort, delete, copy as text) through their
// menu, their keys, the re-read button and direct calls. A test fills the model, selects rows,
// sets the current row, runs a command, then compares lines, selection and current row.
// PageFixture gives a scan page alone; tests that involve the status bar, a window scan or the
// focus of other controls open a whole window through WindowFixture. Re-read and scan share one
// TrackNaming, whose rereadTarget has to return to -1 after each re-read.
Q_DECLARE_METATYPE(sorvanto::LineOrder)

namespace sorvanto {

using test::listLines;
using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

namespace {

// Stands between the name and the file path in a track line, as in "old" + mark + song. The
// std::string copy lets it be joined with +. Lines that begin with a tab are albums.
const std::string mark(trackMark);

// A scan page on its own, over its own lines, with messages captured.
struct PageFixture {
    // The lines go in before the selection, because rows can be selected only once the model has
    // them. By the time this body runs the members are built, so list() can already find the view
    // in the page.
    explicit PageFixture(const Lines& lines = {}, const Rows& selected = {}) {
        model.setLines(lines);
        selectOnly(*list()->selectionModel(), selected);
    }

    // Shown and active, with the list focused, as keys and real mouse events need.
    bool show() {
        // A fixed size keeps row positions and scroll range independent of the platform's default
        // window size.
        page.resize(440, 360);
        page.show();
        page.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&page);
        // The focus is set last, once the window has had its chance to become active; the result
        // tells the caller whether it did.
        list()->setFocus();
        return active;
    }
    ListCommands& commands() { return *test::child<ListCommands>(page); }
    QListView* list() { return test::child<QListView>(page, "catalogueView"); }
    Lines lines() const { return model.list().lines(); }
    Rows selected() { return selectedRows(*list()->selectionModel()); }
    void setCurrentRow(int row) {
        // NoUpdate moves the current row without touching the selection, so a test can set the two
        // apart from each other.
        list()->selectionModel()->setCurrentIndex(model.index(row), QItemSelectionModel::NoUpdate);
    }

    // The order of these members matters. naming takes the model's list, and page takes pointers
    // to both and a callback that appends to messages, so page is declared last: built after them
    // and destroyed before them.
    CatalogueModel model;
    TrackNaming naming{model.list()};
    QStringList messages;
    ScanPage page{{&model,
                   &naming,
                   {[this](const QString& text) { messages << text; }, [](const QUrl&) {}, {}, {}},
                   [](ColourSlot) { return QColor(Qt::white); }}};
};

// Counts the key presses that reach a widget as key events; Shift itself,
// pressed on its own before the key, does not count.
class KeyCounter : public QObject {
public:
    int presses = 0;
    // Returns false, so the widget still gets each event and the filter only watches. A key taken
    // by a shortcut does not arrive as a KeyPress event, so the count shows which keys no command
    // took.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Shift)
            ++presses;
        return false;
    }
};

}  // namespace

// Each test builds its own page or window, so the tests can run in any order.
class ListCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuItems();
    void menuFollowsTheSelection_data();
    void menuFollowsTheSelection();
    void menuItemHintsReachTheStatusBar();
    void refreshButtonFollowsMouseReleases();
    void rereadOfAMixedSelection();
    void aScanAfterARereadAppendsItsLines();
    void deleteSelected_data();
    void deleteSelected();
    void sortIsOneCaseBlindSequence_data();
    void sortIsOneCaseBlindSequence();
    void shortcutsActOnlyInTheList();
};

void ListCommandsTest::menuItems() {
    PageFixture p;
    // Items are addressed by position: 0 to 3 are the commands, 4 the separator, 5 undo and 6
    // redo. An item added or removed fails the size check before any index goes astray.
    const QList<QAction*> items = test::child<QMenu>(p.page, "listMenu")->actions();
    QCOMPARE(items.size(), 7);
    const QStringList captions{QStringLiteral("Перечитать выделенное"),
                               QStringLiteral("Сортировать"), QStringLiteral("Удалить"),
                               QStringLiteral("в Блокнот")};
    const QList<QKeySequence> keys{QKeySequence(Qt::Key_F5), QKeySequence(Qt::SHIFT | Qt::Key_S),
                                   QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                                   QKeySequence(Qt::SHIFT | Qt::Key_N)};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i]->text(), captions[i]);
        QCOMPARE(items[i]->shortcut(), keys[i]);
        QVERIFY(items[i]->isEnabled());  // before the first opening
    }
    // Undo and redo follow, apart; with nothing done yet neither can act.
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5]->text(), QStringLiteral("Нечего отменять"));
    QCOMPARE(items[5]->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(items[6]->text(), QStringLiteral("Нечего возвращать"));
    // The lists are compared whole, so the order counts as well: Ctrl+Shift+Z is the first key of
    // redo and Ctrl+Y the second.
    QCOMPARE(items[6]->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                  QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QVERIFY(!items[5]->isEnabled() && !items[6]->isEnabled());
    QCOMPARE(items[0]->statusTip(),
             QStringLiteral("Перечитать выделенное с новыми параметрами сканирования."));
    QCOMPARE(test::child<QPushButton>(p.page, "rereadButton")->text(),
             QStringLiteral("Перечитать"));
}

void ListCommandsTest::menuFollowsTheSelection_data() {
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<QString>("rereadCaption");
    QTest::addColumn<QString>("deleteCaption");
    QTest::addColumn<bool>("enabled");
    // With nothing selected the re-read caption turns into a prompt, the delete caption into a
    // single blank, and both items are disabled.
    QTest::newRow("nothing") << Rows{} << QStringLiteral("Надо что-то выделить")
                             << QStringLiteral(" ") << false;
    QTest::newRow("one") << Rows{1} << QStringLiteral("Перечитать выделенное")
                         << QStringLiteral("Удалить") << true;
    QTest::newRow("three") << Rows{0, 1, 2} << QStringLiteral("Перечитать выделенное")
                           << QStringLiteral("Удалить") << true;
}

void ListCommandsTest::menuFollowsTheSelection() {
    QFETCH(Rows, selected);
    QFETCH(QString, rereadCaption);
    QFETCH(QString, deleteCaption);
    QFETCH(bool, enabled);
    PageFixture p({"\ta", "\tb", "\tc"}, selected);
    QVERIFY(p.show());
    // Opened as the right button opens it; the right button leaves the selection alone.
    QMenu* menu = test::child<QMenu>(p.page, "listMenu");
    QListView* list = p.list();
    // Row 2 is unselected in the first two cases, so a right press that selected it would show. In
    // the third it is one of three selected rows, and a press that selected it alone would show
    // too.
    const QPoint at = list->visualRect(p.model.index(2)).center();
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    // QTest's mouse press does not bring a context menu request with it, so the event is built by
    // hand, with the position in both viewport and screen coordinates.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &request);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(p.selected(), selected);
    ListCommands& c = p.commands();
    QCOMPARE(c.rereadAction->text(), rereadCaption);
    QCOMPARE(c.deleteAction->text(), deleteCaption);
    QCOMPARE(c.rereadAction->isEnabled(), enabled);
    QCOMPARE(c.deleteAction->isEnabled(), enabled);
    // Sorting and copying work on the whole list, so their captions and enabled state do not
    // follow the selection.
    QCOMPARE(c.sortAction->text(), QStringLiteral("Сортировать"));
    QCOMPARE(c.textCopyAction->text(), QStringLiteral("в Блокнот"));
    QVERIFY(c.sortAction->isEnabled() && c.textCopyAction->isEnabled());
    menu->hide();
}

// The menu is a window of its own; the hint of the item under the mouse
// still goes to the main window's status bar.
void ListCommandsTest::menuItemHintsReachTheStatusBar() {
    test::WindowFixture f;
    // Row 0 is selected so that the re-read item is enabled and carries its normal caption.
    MainWindow& w = f.openWithLines({"\ta", "\tb"}, {0});
    QListView* list = test::catalogueView(w);
    auto* strip = test::child<StatusStrip>(w, "statusStrip");
    QMenu* menu = test::child<QMenu>(w, "listMenu");
    ListCommands& commands = *test::child<ListCommands>(w);
    const QPoint at = list->visualRect(w.catalogue()->index(1)).center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &request);
    QTRY_VERIFY(menu->isVisible());
    // Cleared first, so that the text found below can only come from the menu.
    strip->setHint(QString());
    // The pointer goes to the sort item first, so that reaching the re-read item is a real change
    // of the item under the mouse.
    QTest::mouseMove(menu, menu->actionGeometry(commands.sortAction).center());
    QTest::mouseMove(menu, menu->actionGeometry(commands.rereadAction).center());
    QTRY_COMPARE(strip->hint(),
                 QStringLiteral("Перечитать выделенное с новыми параметрами сканирования."));
    // An item without a hint clears the bar, as the window's own controls do.
    QTest::mouseMove(menu, menu->actionGeometry(commands.sortAction).center());
    QTRY_COMPARE(strip->hint(), QString());
    menu->hide();
}

// The button shows when a mouse release leaves more than one row selected and hides when it leaves
// one. Its state is therefore that of the last release, not of the present selection.
void ListCommandsTest::refreshButtonFollowsMouseReleases() {
    PageFixture p({"\ta", "\tb", "\tc", "\td"});
    QVERIFY(p.show());
    QListView* list = p.list();
    auto* refresh = test::child<QPushButton>(p.page, "rereadButton");
    auto at = [&](int row) { return list->visualRect(p.model.index(row)).center(); };
    QVERIFY(refresh->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(0));
    QVERIFY(refresh->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at(2));
    QCOMPARE(p.selected(), (Rows{0, 2}));
    QVERIFY(!refresh->isHidden());
    // Keyboard selection does not update it.
    QTest::keyClick(list, Qt::Key_Down);
    // Down moves from row 2 to row 3 and selects that row alone. One row would hide the button
    // after a click, but a key press leaves it shown.
    QCOMPARE(p.selected(), (Rows{3}));
    QVERIFY(!refresh->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(1));
    QVERIFY(refresh->isHidden());
    // Shift extends from row 1, clicked just before, to row 3, which makes three selected rows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(3));
    QVERIFY(!refresh->isHidden());
    // The re-read hides it.
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(refresh->isHidden());
}

// Every kind of line is in the selection: albums, named tracks, a track with an empty name and a
// greeting. Just the named tracks are rewritten; the rest have to pass through unchanged.
void ListCommandsTest::rereadOfAMixedSelection() {
    const test::TempDir dir;
    const std::string one = dir.write("cd/01 - First_Song.mp3", "x");
    const std::string two = dir.write("cd/02 - Second.mp3", "x");
    const std::string three = dir.write("cd/sub/03 - Third.mp3", "x");
    const Lines before{"\tcd",      "01 - First Song" + mark + one, "02 - Second" + mark + two,
                       "\tsub",     "03 - Third" + mark + three,    mark + one,
                       "  greeting"};
    PageFixture p(before, {0, 1, 3, 4, 5, 6});
    // Switched off first, so that ticking the box below is a real change whatever the default is.
    p.page.setCutNumber(false);
    // The current row is a track outside the selection, so the test can tell whether the re-read
    // moves it.
    p.setCurrentRow(2);
    // The options on the page at the moment of the re-read: leading numbers cut.
    test::child<QCheckBox>(p.page, "cutNumberCheck")->setChecked(true);
    p.commands().rereadSelection();
    // Starts as a copy, so whatever is not set below must stay as it was: row 2 keeps its number
    // because it is not selected, and row 5 keeps its empty name.
    Lines expected = before;
    // The name is made from the file name again: "01 - First_Song" loses its number, and the
    // underscore becomes a space.
    expected[1] = "First Song" + mark + one;
    expected[4] = "Third" + mark + three;
    QCOMPARE(p.lines(), expected);
    // Rewritten lines lose their selection, as new lines do. Of 0, 1, 3, 4, 5 and 6, rows 1 and 4
    // were rewritten and drop out.
    QCOMPARE(p.selected(), (Rows{0, 3, 5, 6}));
    QCOMPARE(p.list()->currentIndex().row(), 2);
    QCOMPARE(p.naming.rereadTarget, -1);
}

// The window's scan writes through the naming a re-read used: its target
// must be back to -1, or the scan would overwrite lines instead of appending.
void ListCommandsTest::aScanAfterARereadAppendsItsLines() {
    test::WindowFixture f;
    const std::string one = f.dir().write("cd/01 - First_Song.mp3", "x");
    const std::string two = f.dir().write("cd/sub/02 - Second.mp3", "x");
    MainWindow& w = f.openWithLines({"\tcd", "Old name" + mark + one}, {1});
    test::child<ListCommands>(w)->rereadSelection();
    // The old name gives way to one made from the file. The number stays, since cutting is not
    // switched on here.
    QCOMPARE(listLines(w)[1], "01 - First Song" + mark + one);
    test::child<ScanPage>(w, "scanPage")->setScanPath(f.dir().path() + "/cd");
    w.rescan();
    // Two lines stood here before the scan. An overwriting scan would put its result into the
    // re-read line instead of adding a third.
    QCOMPARE(listLines(w).size(), std::size_t(3));
}

void ListCommandsTest::deleteSelected_data() {
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<Lines>("after");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("nothing") << Rows{} << 2 << Lines{"\ta", "1", "2", "\tb", "3"} << 2;
    // The album line goes, its tracks stay under the album above.
    QTest::newRow("some") << Rows{0, 3} << 4 << Lines{"1", "2", "3"} << 2;
    // The current row moves up by the number of deleted rows above it: 4 becomes 2 when rows 0 and
    // 3 go. If it is deleted itself, the first line left below takes its place: with rows 1 and 2
    // gone, row 2 becomes 1, where "\tb" now stands.
    QTest::newRow("current deleted") << Rows{1, 2} << 2 << Lines{"\ta", "\tb", "3"} << 1;
    // An emptied list has no current row, and an invalid index reports row -1.
    QTest::newRow("all") << Rows{0, 1, 2, 3, 4} << 1 << Lines{} << -1;
}

void ListCommandsTest::deleteSelected() {
    QFETCH(Rows, selected);
    QFETCH(int, current);
    QFETCH(Lines, after);
    QFETCH(int, currentAfter);
    PageFixture p({"\ta", "1", "2", "\tb", "3"}, selected);
    p.setCurrentRow(current);
    p.commands().deleteSelection();
    QCOMPARE(p.lines(), after);
    QVERIFY(p.selected().empty());
    QCOMPARE(p.list()->currentIndex().row(), currentAfter);
    // Deletion is silent, even when nothing is selected.
    QVERIFY(p.messages.isEmpty());
}

void ListCommandsTest::sortIsOneCaseBlindSequence_data() {
    QTest::addColumn<LineOrder>("order");
    QTest::addColumn<Lines>("head");  // the sorted lines before the fillers
    QTest::addColumn<Lines>("tail");  // and after them
    // The empty line comes first, then the lines with a tab, as tab sorts before letters. Albums
    // are thus not kept together with their tracks. Where two names match but for case, the path
    // decides: /x before /y, /a before /z.
    const Lines letters{"",
                        "\talpha",
                        "\tZeta",
                        "a" + mark + "/x/a.mp3",
                        "A" + mark + "/y/a.mp3",
                        "abc",
                        "ABC",
                        "b" + mark + "/a/b.mp3",
                        "b" + mark + "/z/b.mp3"};
    // Letters outside ASCII and Cyrillic sort after both; lines equal but for
    // letter case keep their order.
    QTest::newRow("plain") << LineOrder::Plain << letters << Lines{"Арбуз", "яблоко", "Éclair"};
    // Other letters by their code points; lines equal but for letter case by
    // their bytes, capitals first.
    Lines natural = letters;
    // Positions 5 and 6 are "abc" and "ABC". By bytes the capital A (0x41) comes before the small
    // a (0x61), so natural order turns them round; plain order keeps them as they stood in the
    // input.
    std::swap(natural[5], natural[6]);
    // É is U+00C9 and Cyrillic А is U+0410, so by code point É comes before the Cyrillic words;
    // plain order puts it after them.
    QTest::newRow("natural") << LineOrder::Natural << natural << Lines{"Éclair", "Арбуз", "яблоко"};
}

void ListCommandsTest::sortIsOneCaseBlindSequence() {
    QFETCH(LineOrder, order);
    QFETCH(Lines, head);
    QFETCH(Lines, tail);
    Lines lines{"b" + mark + "/z/b.mp3",
                "\tZeta",
                "A" + mark + "/y/a.mp3",
                "\talpha",
                "a" + mark + "/x/a.mp3",
                "Éclair",
                "яблоко",
                "Арбуз",
                "",
                "abc",
                "ABC",
                "b" + mark + "/a/b.mp3"};
    // Sixty fillers make the list long enough to scroll. The numbers 100 to 159 all have three
    // digits, so sorting by characters and sorting by value agree on them.
    for (int i = 0; i < 60; ++i) lines.push_back("filler " + std::to_string(100 + i));
    PageFixture p(lines, {0, 3, 7});
    p.page.setLineOrder(order);
    QVERIFY(p.show());
    QListView* list = p.list();
    p.setCurrentRow(40);
    // Scrolled after the current row is set, because a change of the current row can itself scroll
    // the view.
    list->verticalScrollBar()->setValue(20);
    // The top row is read back instead of being taken for 20, so the comparison does not depend on
    // how the scroll bar counts.
    const int firstVisible = list->indexAt(QPoint(2, 2)).row();
    QVERIFY(firstVisible > 0);
    p.commands().sortLines();
    Lines expected = head;
    for (int i = 0; i < 60; ++i) expected.push_back("filler " + std::to_string(100 + i));
    expected.insert(expected.end(), tail.begin(), tail.end());
    QCOMPARE(p.lines(), expected);
    QVERIFY(p.selected().empty());
    // The row number is kept, not the line. Row 40 was "filler 128" (12 lines stood before the
    // fillers) and is now "filler 131" (9 do).
    QCOMPARE(list->currentIndex().row(), 40);
    QCOMPARE(list->indexAt(QPoint(2, 2)).row(), firstVisible);
}

// The commands' keys in the whole window: they act while the list has the
// focus, and go no further than the command.
void ListCommandsTest::shortcutsActOnlyInTheList() {
    test::WindowFixture f;
    const std::string song = f.dir().write("cd/05_Tune.mp3", "x");
    const test::WorkingDir cwd(QString::fromStdString(f.dir().path()));
    MainWindow& w = f.openWithLines({"\tb", "old" + mark + song, "\ta"}, {1});
    QListView* list = test::catalogueView(w);
    auto* nameSource = test::child<QComboBox>(w, "nameSourceCombo");
    // One counter watches both widgets, so presses is a running total for the whole test.
    KeyCounter counter;
    list->installEventFilter(&counter);
    nameSource->installEventFilter(&counter);

    // Elsewhere the keys are ordinary keys.
    nameSource->setFocus();
    QTest::keyClick(nameSource, Qt::Key_F5);
    QCOMPARE(listLines(w)[1], "old" + mark + song);
    // The combo box got F5 as an ordinary key press, which shows that the shortcut does not reach
    // beyond the list.
    QCOMPARE(counter.presses, 1);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_F5);
    QCOMPARE(listLines(w)[1], "05 Tune" + mark + song);
    QTest::keyClick(list, Qt::Key_S, Qt::ShiftModifier);
    QCOMPARE(listLines(w), (Lines{"\ta", "\tb", "05 Tune" + mark + song}));
    QTest::keyClick(list, Qt::Key_N, Qt::ShiftModifier);
    QCOMPARE(f.opened.size(), 1);
    // The sort dropped the selection and moved the track to row 2, so it is selected anew before
    // the delete.
    selectOnly(*list->selectionModel(), Rows{2});
    QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(listLines(w), (Lines{"\ta", "\tb"}));
    // None of them reached the list, nor the window, as a key press.
    QCOMPARE(counter.presses, 1);

    // A disabled item does not react: the menu was last opened with nothing selected.
    list->selectionModel()->clearSelection();
    // Stands in for opening the menu: the enabled state is worked out here, and the later
    // selection of row 0 does not refresh it.
    test::child<ListCommands>(w)->updateMenu();
    selectOnly(*list->selectionModel(), Rows{0});
    QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(listLines(w).size(), std::size_t(2));
    // The disabled shortcut did not take the key, so this time it arrived at the list as a normal
    // press and the total rose from 1 to 2.
    QCOMPARE(counter.presses, 2);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListCommandsTest)
#include "listcommands_test.moc"
