// SPDX-License-Identifier: GPL-3.0-or-later
// The find bar over the catalogue list, driven by its keys and buttons in
// the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include "app/scanpage.h"
#include "catalogue/catalogueline.h"
#include "view/cataloguemodel.h"
#include "view/rowselection.h"
#include "windowfixture.h"

namespace sorvanto {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

namespace {

const std::string mark(trackMark);

// Rows 1, 4 and 6 hold "song" in their names, in other letter cases and
// scripts; row 2 holds it only in its path; row 7's name is in Windows-1251.
Lines collection() {
    return {"\tMusic",
            "01 - Song" + mark + "/Music/01 - Song.mp3",
            "02 - Ballad" + mark + "/Music/song/02 - Ballad.mp3",
            "\tПесни",
            "Прощальная SONG" + mark + "/Music/Песни/a.mp3",
            "Ёлка" + mark + "/Music/Песни/b.mp3",
            "  greeting: a Song for you",
            "\xCF\xE5\xF1\xED\xFF" + mark + "/Music/c.mp3"};
}

struct FindBar {
    explicit FindBar(const MainWindow& w)
        : list(test::catalogueView(w)),
          bar(test::child<QWidget>(w, "findBar")),
          field(test::child<QLineEdit>(w, "findField")),
          inPaths(test::child<QCheckBox>(w, "findInPathsCheck")),
          count(test::child<QLabel>(w, "findCountLabel")),
          previous(test::child<QToolButton>(w, "findPreviousButton")),
          next(test::child<QToolButton>(w, "findNextButton")),
          close(test::child<QToolButton>(w, "findCloseButton")) {}
    int focus() const { return list->currentIndex().row(); }
    // Opens the bar from the list and types text, as the user does.
    void find(const QString& text) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
        test::typeText(field, text);
    }
    QListView* list;
    QWidget* bar;
    QLineEdit* field;
    QCheckBox* inPaths;
    QLabel* count;
    QToolButton *previous, *next, *close;
};

}  // namespace

class FindBarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOverTheListAndFindsAsYouType();
    void forwardBackwardAndAround_data();
    void forwardBackwardAndAround();
    void noMatch();
    void pathsOnlyWhenAsked();
    void escapeAmongTheOtherEscapes();
    void theCountFollowsTheList();
};

void FindBarTest::opensOverTheListAndFindsAsYouType() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines(collection());
    FindBar b(w);
    QVERIFY(b.bar->isHidden());
    b.list->selectionModel()->setCurrentIndex(w.catalogue()->index(2),
                                              QItemSelectionModel::NoUpdate);
    QTest::keyClick(b.list, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(b.bar->isVisible());
    QVERIFY(b.field->hasFocus());
    // Above the list, which makes room for it.
    QVERIFY(b.bar->geometry().bottom() <= b.list->geometry().top());

    // Each letter looks again from where the search began: row 2.
    test::typeText(b.field, QStringLiteral("s"));
    QCOMPARE(b.focus(), 4);
    test::typeText(b.field, QStringLiteral("ONg"));
    QCOMPARE(b.focus(), 4);
    QCOMPARE(test::selectedListRows(w), Rows{4});
    QCOMPARE(b.count->text(), QStringLiteral("2 из 3"));
    // A word in Cyrillic finds the name stored in Windows-1251 too; Ё is found as Е.
    b.field->selectAll();
    test::typeText(b.field, QStringLiteral("ПЕСН"));
    QCOMPARE(b.focus(), 3);
    QCOMPARE(b.count->text(), QStringLiteral("1 из 2"));
    QTest::keyClick(b.field, Qt::Key_F3);
    QCOMPARE(b.focus(), 7);
    b.field->selectAll();
    test::typeText(b.field, QStringLiteral("елк"));
    QCOMPARE(b.focus(), 5);
    QVERIFY(b.field->hasFocus());
    QVERIFY(f.messages.isEmpty());
}

void FindBarTest::forwardBackwardAndAround_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");  // n F3, p Shift+F3, e Enter, E Shift+Enter, > and < buttons
    QTest::addColumn<QList<int>>("rows");  // the focus row after each key
    QTest::addColumn<QStringList>("counts");
    // "song" is in rows 1, 4 and 6.
    QTest::newRow("forward and around")
        << 0 << QStringLiteral("nnnn") << QList<int>{4, 6, 1, 4}
        << QStringList{QStringLiteral("2 из 3"), QStringLiteral("3 из 3"), QStringLiteral("1 из 3"),
                       QStringLiteral("2 из 3")};
    QTest::newRow("backward and around")
        << 0 << QStringLiteral("ppp") << QList<int>{6, 4, 1}
        << QStringList{QStringLiteral("3 из 3"), QStringLiteral("2 из 3"),
                       QStringLiteral("1 из 3")};
    QTest::newRow("Enter and Shift+Enter")
        << 5 << QStringLiteral("eEE") << QList<int>{1, 6, 4}
        << QStringList{QStringLiteral("1 из 3"), QStringLiteral("3 из 3"),
                       QStringLiteral("2 из 3")};
    QTest::newRow("the buttons") << 7 << QStringLiteral("><<") << QList<int>{4, 1, 6}
                                 << QStringList{QStringLiteral("2 из 3"), QStringLiteral("1 из 3"),
                                                QStringLiteral("3 из 3")};
}

void FindBarTest::forwardBackwardAndAround() {
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, counts);
    test::WindowFixture f;
    MainWindow& w = f.openWithLines(collection());
    FindBar b(w);
    b.list->selectionModel()->setCurrentIndex(w.catalogue()->index(start),
                                              QItemSelectionModel::NoUpdate);
    QTest::keyClick(b.list, Qt::Key_F, Qt::ControlModifier);
    // The first match from the focus row on takes the focus.
    b.field->setText(QStringLiteral("song"));
    for (int i = 0; i < keys.size(); ++i) {
        switch (keys[i].unicode()) {
            case 'n':
                QTest::keyClick(b.field, Qt::Key_F3);
                break;
            case 'p':
                QTest::keyClick(b.field, Qt::Key_F3, Qt::ShiftModifier);
                break;
            case 'e':
                QTest::keyClick(b.field, Qt::Key_Return);
                break;
            case 'E':
                QTest::keyClick(b.field, Qt::Key_Return, Qt::ShiftModifier);
                break;
            case '>':
                QTest::mouseClick(b.next, Qt::LeftButton);
                break;
            case '<':
                QTest::mouseClick(b.previous, Qt::LeftButton);
                break;
        }
        QCOMPARE(b.focus(), rows[i]);
        QCOMPARE(test::selectedListRows(w), Rows{std::size_t(rows[i])});
        QCOMPARE(b.count->text(), counts[i]);
    }
    // Enter in the field never opened a folder: the list is as it was.
    QCOMPARE(test::listLines(w), collection());

    // F3 in the list goes on from its focus row, with the bar closed too.
    QTest::keyClick(b.field, Qt::Key_Escape);
    QVERIFY(b.bar->isHidden());
    QVERIFY(b.list->hasFocus());
    b.list->selectionModel()->setCurrentIndex(w.catalogue()->index(2),
                                              QItemSelectionModel::NoUpdate);
    QTest::keyClick(b.list, Qt::Key_F3);
    QVERIFY(b.bar->isVisible());
    QCOMPARE(b.focus(), 4);
}

void FindBarTest::noMatch() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines(collection(), {2, 3});
    FindBar b(w);
    b.list->selectionModel()->setCurrentIndex(w.catalogue()->index(3),
                                              QItemSelectionModel::NoUpdate);
    b.find(QStringLiteral("zq"));
    QCOMPARE(b.count->text(), QStringLiteral("Не найдено"));
    QTest::keyClick(b.field, Qt::Key_F3);
    QTest::keyClick(b.field, Qt::Key_Return);
    QTest::keyClick(b.field, Qt::Key_F3, Qt::ShiftModifier);
    // Nothing found moves nothing: the focus row and the selection stay.
    QCOMPARE(b.focus(), 3);
    QCOMPARE(test::selectedListRows(w), (Rows{2, 3}));
    // The empty text finds nothing and says nothing.
    QTest::keyClick(b.field, Qt::Key_Backspace);
    QTest::keyClick(b.field, Qt::Key_Backspace);
    QTest::keyClick(b.field, Qt::Key_F3);
    QCOMPARE(b.focus(), 3);
    QCOMPARE(b.count->text(), QString());
    // A text that is there finds again, round past the end.
    test::typeText(b.field, QStringLiteral("ballad"));
    QCOMPARE(b.focus(), 2);
    QCOMPARE(b.count->text(), QStringLiteral("1 из 1"));
}

void FindBarTest::pathsOnlyWhenAsked() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines(collection());
    FindBar b(w);
    b.find(QStringLiteral("music/"));
    QCOMPARE(b.count->text(), QStringLiteral("Не найдено"));
    QTest::mouseClick(b.inPaths, Qt::LeftButton);
    QVERIFY(b.inPaths->isChecked());
    // Every track line's path holds it; the album "Music" has no slash.
    QCOMPARE(b.focus(), 1);
    QCOMPARE(b.count->text(), QStringLiteral("1 из 5"));
    b.field->selectAll();
    test::typeText(b.field, QStringLiteral("/song/"));
    QCOMPARE(b.focus(), 2);
    QCOMPARE(b.count->text(), QStringLiteral("1 из 1"));
}

// Escape closes the bar, after what it closed before: an edit is cancelled first.
void FindBarTest::escapeAmongTheOtherEscapes() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines(collection());
    FindBar b(w);
    auto* scanPage = test::child<ScanPage>(w, "scanPage");
    b.find(QStringLiteral("ballad"));
    QCOMPARE(b.focus(), 2);
    // F2 from the field edits the line found.
    QTest::keyClick(b.field, Qt::Key_F2);
    QVERIFY(scanPage->editorOpen());
    auto* box = test::child<QLineEdit>(w, "lineEditor");
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!scanPage->editorOpen());
    QVERIFY(b.bar->isVisible());
    QTest::keyClick(b.list, Qt::Key_Escape);
    QVERIFY(b.bar->isHidden());
    QVERIFY(b.list->hasFocus());
    // Opened again, the bar keeps the text, selected for typing over.
    QTest::keyClick(b.list, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(b.field->selectedText(), QStringLiteral("ballad"));
    QTest::mouseClick(b.close, Qt::LeftButton);
    QVERIFY(b.bar->isHidden());
    // Elsewhere on the page Ctrl+F is no find key.
    auto* combo = test::child<QComboBox>(w, "nameSourceCombo");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(b.bar->isHidden());
    QCOMPARE(test::listLines(w), collection());
}

void FindBarTest::theCountFollowsTheList() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines(collection());
    FindBar b(w);
    b.find(QStringLiteral("song"));
    QCOMPARE(b.count->text(), QStringLiteral("1 из 3"));
    // The focus row moved off the match: only the number stays.
    b.list->selectionModel()->setCurrentIndex(w.catalogue()->index(0),
                                              QItemSelectionModel::NoUpdate);
    QTRY_COMPARE(b.count->text(), QStringLiteral("Найдено: 3"));
    selectOnly(*b.list->selectionModel(), Rows{1});
    b.list->setFocus();
    QTest::keyClick(b.list, Qt::Key_Delete, Qt::ShiftModifier);
    QTRY_COMPARE(b.count->text(), QStringLiteral("Найдено: 2"));
    QTest::keyClick(b.list, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(b.count->text(), QStringLiteral("Найдено: 3"));
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::FindBarTest)
#include "findbar_test.moc"
