// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "catalogue/catalogueline.h"
#include "app/elidedbutton.h"
#include "app/listparts.h"
#include "view/cataloguemodel.h"
#include "view/listcommands.h"
#include "view/rowselection.h"
#include "windowfixture.h"

namespace sorvanto {

using test::listLines;
using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

namespace {

const std::string mark(trackMark);

ListCommands& commands(MainWindow& w) {
    return *w.listParts()->commands();
}
Rows selection(const MainWindow& w) {
    return test::selectedListRows(w);
}

// Counts the key presses that reach a widget as key events; Shift itself,
// pressed on its own before the key, does not count.
class KeyCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Shift)
            ++presses;
        return false;
    }
};

}  // namespace

class ListCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuItems();
    void menuFollowsTheSelection_data();
    void menuFollowsTheSelection();
    void refreshButtonFollowsMouseReleases();
    void rereadOfAMixedSelection();
    void deleteSelected_data();
    void deleteSelected();
    void sortIsOneCaseBlindSequence();
    void shortcutsActOnlyInTheList();
};

void ListCommandsTest::menuItems() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({});
    const QList<QAction*> items = w.scanPage->listMenu->actions();
    QCOMPARE(items.size(), 4);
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
    QCOMPARE(items[0]->statusTip(),
             QStringLiteral("Перечитать выделенное с новыми параметрами сканирования."));
    QCOMPARE(w.scanPage->rereadButton->text(), QStringLiteral("Перечитать"));
}

void ListCommandsTest::menuFollowsTheSelection_data() {
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("nothing") << Rows{} << QStringLiteral("Надо что-то выделить")
                             << QStringLiteral(" ") << false;
    QTest::newRow("one") << Rows{1} << QStringLiteral("Перечитать выделенное")
                         << QStringLiteral("Удалить") << true;
    QTest::newRow("three") << Rows{0, 1, 2} << QStringLiteral("Перечитать выделенное")
                           << QStringLiteral("Удалить") << true;
}

void ListCommandsTest::menuFollowsTheSelection() {
    QFETCH(Rows, selected);
    QFETCH(QString, n1);
    QFETCH(QString, n2);
    QFETCH(bool, enabled);
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({"\ta", "\tb", "\tc"}, selected);
    // Opened as the right button opens it; the right button leaves the selection alone.
    QMenu* menu = w.scanPage->listMenu;
    QListView* list = w.scanPage->catalogueView;
    const QPoint at = list->visualRect(w.catalogue()->index(2)).center();
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &request);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(selection(w), selected);
    ListCommands& c = commands(w);
    QCOMPARE(c.rereadAction->text(), n1);
    QCOMPARE(c.deleteAction->text(), n2);
    QCOMPARE(c.rereadAction->isEnabled(), enabled);
    QCOMPARE(c.deleteAction->isEnabled(), enabled);
    QCOMPARE(c.sortAction->text(), QStringLiteral("Сортировать"));
    QCOMPARE(c.textCopyAction->text(), QStringLiteral("в Блокнот"));
    QVERIFY(c.sortAction->isEnabled() && c.textCopyAction->isEnabled());
    menu->hide();
}

void ListCommandsTest::refreshButtonFollowsMouseReleases() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({"\ta", "\tb", "\tc", "\td"});
    QListView* list = w.scanPage->catalogueView;
    QPushButton* refresh = w.scanPage->rereadButton;
    auto at = [&](int row) { return list->visualRect(w.catalogue()->index(row)).center(); };
    QVERIFY(refresh->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(0));
    QVERIFY(refresh->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at(2));
    QCOMPARE(selection(w), (Rows{0, 2}));
    QVERIFY(!refresh->isHidden());
    // Keyboard selection does not update it.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selection(w), (Rows{3}));
    QVERIFY(!refresh->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(1));
    QVERIFY(refresh->isHidden());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(3));
    QVERIFY(!refresh->isHidden());
    // The re-read hides it.
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(refresh->isHidden());
}

void ListCommandsTest::rereadOfAMixedSelection() {
    test::WindowFixture f;
    const std::string one = f.dir().write("cd/01 - First_Song.mp3", "x");
    const std::string two = f.dir().write("cd/02 - Second.mp3", "x");
    const std::string three = f.dir().write("cd/sub/03 - Third.mp3", "x");
    const Lines before{"\tcd",      "01 - First Song" + mark + one, "02 - Second" + mark + two,
                       "\tsub",     "03 - Third" + mark + three,    mark + one,
                       "  greeting"};
    MainWindow& w = f.openWithLines(before, {0, 1, 3, 4, 5, 6});
    w.scanPage->catalogueView->selectionModel()->setCurrentIndex(w.catalogue()->index(2),
                                                            QItemSelectionModel::NoUpdate);
    // Other naming options: leading numbers cut.
    w.scanPage->cutNumberCheck->setChecked(true);
    commands(w).rereadSelection();
    Lines expected = before;
    expected[1] = "First Song" + mark + one;
    expected[4] = "Third" + mark + three;
    QCOMPARE(listLines(w), expected);
    QCOMPARE(selection(w), (Rows{0, 3, 5, 6}));
    QCOMPARE(w.scanPage->catalogueView->currentIndex().row(), 2);

    // The re-read target is back to -1: a scan appends its lines.
    w.scanPage->pathButton->setText(QString::fromStdString(f.dir().path() + "/cd"));
    w.rescan();
    QCOMPARE(listLines(w).size(), std::size_t(4));
}

void ListCommandsTest::deleteSelected_data() {
    QTest::addColumn<Rows>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<Lines>("after");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("nothing") << Rows{} << 2 << Lines{"\ta", "1", "2", "\tb", "3"} << 2;
    // The album line goes, its tracks stay under the album above.
    QTest::newRow("some") << Rows{0, 3} << 4 << Lines{"1", "2", "3"} << 2;
    QTest::newRow("current deleted") << Rows{1, 2} << 2 << Lines{"\ta", "\tb", "3"} << 1;
    QTest::newRow("all") << Rows{0, 1, 2, 3, 4} << 1 << Lines{} << -1;
}

void ListCommandsTest::deleteSelected() {
    QFETCH(Rows, selected);
    QFETCH(int, current);
    QFETCH(Lines, after);
    QFETCH(int, currentAfter);
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({"\ta", "1", "2", "\tb", "3"}, selected);
    w.scanPage->catalogueView->selectionModel()->setCurrentIndex(w.catalogue()->index(current),
                                                            QItemSelectionModel::NoUpdate);
    commands(w).deleteSelection();
    QCOMPARE(listLines(w), after);
    QVERIFY(selection(w).empty());
    QCOMPARE(w.scanPage->catalogueView->currentIndex().row(), currentAfter);
    QVERIFY(f.messages.isEmpty());
}

void ListCommandsTest::sortIsOneCaseBlindSequence() {
    test::WindowFixture f;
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
    for (int i = 0; i < 60; ++i) lines.push_back("filler " + std::to_string(100 + i));
    MainWindow& w = f.openWithLines(lines, {0, 3, 7});
    QListView* list = w.scanPage->catalogueView;
    list->selectionModel()->setCurrentIndex(w.catalogue()->index(40),
                                            QItemSelectionModel::NoUpdate);
    list->verticalScrollBar()->setValue(20);
    const int firstVisible = list->indexAt(QPoint(2, 2)).row();
    commands(w).sortLines();
    Lines expected{"",
                   "\talpha",
                   "\tZeta",
                   "a" + mark + "/x/a.mp3",
                   "A" + mark + "/y/a.mp3",
                   "abc",
                   "ABC",
                   "b" + mark + "/a/b.mp3",
                   "b" + mark + "/z/b.mp3"};
    for (int i = 0; i < 60; ++i) expected.push_back("filler " + std::to_string(100 + i));
    // Letters outside ASCII and Cyrillic sort after both.
    for (const char* l : {"Арбуз", "яблоко", "Éclair"}) expected.push_back(l);
    QCOMPARE(listLines(w), expected);
    QVERIFY(selection(w).empty());
    QCOMPARE(list->currentIndex().row(), 40);
    QCOMPARE(list->indexAt(QPoint(2, 2)).row(), firstVisible);
}

void ListCommandsTest::shortcutsActOnlyInTheList() {
    test::WindowFixture f;
    const std::string song = f.dir().write("cd/05_Tune.mp3", "x");
    const test::WorkingDir cwd(QString::fromStdString(f.dir().path()));
    MainWindow& w = f.openWithLines({"\tb", "old" + mark + song, "\ta"}, {1});
    QListView* list = w.scanPage->catalogueView;
    KeyCounter counter;
    list->installEventFilter(&counter);
    w.scanPage->nameSourceCombo->installEventFilter(&counter);

    // Elsewhere the keys are ordinary keys.
    w.scanPage->nameSourceCombo->setFocus();
    QTest::keyClick(w.scanPage->nameSourceCombo, Qt::Key_F5);
    QCOMPARE(listLines(w)[1], "old" + mark + song);
    QCOMPARE(counter.presses, 1);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_F5);
    QCOMPARE(listLines(w)[1], "05 Tune" + mark + song);
    QTest::keyClick(list, Qt::Key_S, Qt::ShiftModifier);
    QCOMPARE(listLines(w), (Lines{"\ta", "\tb", "05 Tune" + mark + song}));
    QTest::keyClick(list, Qt::Key_N, Qt::ShiftModifier);
    QCOMPARE(f.opened.size(), 1);
    selectOnly(*list->selectionModel(), Rows{2});
    QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(listLines(w), (Lines{"\ta", "\tb"}));
    // None of them reached the list, nor the window, as a key press.
    QCOMPARE(counter.presses, 1);

    // A disabled item does not react: the menu was last opened with nothing selected.
    list->selectionModel()->clearSelection();
    commands(w).updateMenu();
    selectOnly(*list->selectionModel(), Rows{0});
    QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(listLines(w).size(), std::size_t(2));
    QCOMPARE(counter.presses, 2);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListCommandsTest)
#include "listcommands_test.moc"
