// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "catalogue/catalogueline.h"
#include "app/elidedbutton.h"
#include "app/listparts.h"
#include "view/cataloguemodel.h"
#include "view/colourswatch.h"
#include "view/listcommands.h"
#include "view/listeditor.h"
#include "windowfixture.h"

namespace sorvanto {

using test::listLines;
using Lines = std::vector<std::string>;

namespace {

const std::string mark(trackMark);

ListEditor& editor(MainWindow& w) {
    return *w.listParts()->editor();
}

// QTest's double-click sends the second click only; the first comes before it.
void doubleClick(QListView* list, const QPoint& at) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class ListEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editAndCommit_data();
    void editAndCommit();
    void enterAndEscapeWhileEditing_data();
    void enterAndEscapeWhileEditing();
    void anEditedTrackIsStillFoundByARereadOfItsFile();
    void doubleClickOpensOverTheFocusRow();
    void aClickBesideTheListCancels();
    void tooltipOfRowsWiderThanTheList();
};

void ListEditorTest::editAndCommit_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");  // the line afterwards
    QTest::addColumn<bool>("refused");
    auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
    const std::string path = "/m/Album/01 - Song.mp3";
    QTest::newRow("album with blanks around its name")
        << bytes("\t  Best of  ") << QStringLiteral("  Best of  ") << QByteArray()
        << QStringLiteral("  Best of  ") << bytes("\tBest of") << false;
    QTest::newRow("track keeps marker and path")
        << bytes("01 - Song " + mark + path) << QStringLiteral("01 - Song") << bytes(path)
        << QStringLiteral("Песня") << bytes("Песня" + mark + path) << false;
    QTest::newRow("commit of blanks only")
        << bytes("01 - Song" + mark + path) << QStringLiteral("01 - Song") << bytes(path)
        << QStringLiteral("   ") << bytes("01 - Song" + mark + path) << true;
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
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({line.toStdString(), "\tNext"}, {0, 1});
    ScanPage* page = w.scanPage;
    w.exportPage->selectedAlbumSwatch->setColourValue(0x123456);

    editor(w).openEditor();
    QVERIFY(editor(w).isOpen());
    QVERIFY(w.keyState().editorOpen);
    QCOMPARE(page->lineEditor->text(), shown);
    QCOMPARE(QByteArray::fromStdString(editor(w).editedPath()), tail);
    QCOMPARE(page->lineEditor->palette().color(QPalette::Base), w.exportPage->selectedAlbumSwatch->colour());
    QVERIFY(!page->catalogueView->isEnabled());
    QVERIFY(!page->namingBox->isEnabled());
    QVERIFY(page->lineEditor->hasFocus());
    QCOMPARE(page->lineEditor->selectedText(), shown);

    page->lineEditor->setText(typed);
    editor(w).commitEdit();
    QVERIFY(!editor(w).isOpen());
    QVERIFY(page->catalogueView->isEnabled());
    QVERIFY(page->namingBox->isEnabled());
    QCOMPARE(listLines(w), (Lines{stored.toStdString(), "\tNext"}));
    QCOMPARE(f.messages,
             refused ? QStringList{QStringLiteral("Неее, так нельзя!")} : QStringList{});
    // A stored line is a new line: not selected; the other row keeps its selection.
    const std::vector<std::size_t> selected = test::selectedListRows(w);
    const std::vector<std::size_t> expected =
        refused ? std::vector<std::size_t>{0, 1} : std::vector<std::size_t>{1};
    QCOMPARE(selected, expected);
    QCOMPARE(page->catalogueView->currentIndex().row(), 0);
}

void ListEditorTest::enterAndEscapeWhileEditing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("enter commits, opens no folder")
        << int(Qt::Key_Return) << 0 << QByteArray("\tNew");
    QTest::newRow("escape cancels") << int(Qt::Key_Escape) << 0 << QByteArray("\tOld");
    QTest::newRow("escape on the export page does not close word")
        << int(Qt::Key_Escape) << 1 << QByteArray("\tOld");
}

void ListEditorTest::enterAndEscapeWhileEditing() {
    QFETCH(int, key);
    QFETCH(int, page);
    QFETCH(QByteArray, stored);
    test::WindowFixture f;
    f.chosenFolder = QString::fromStdString(f.dir().mkdir("elsewhere"));
    MainWindow& w = f.openWithLines({"\tOld"});
    w.pages->setTabVisible(1, true);
    w.exportPage->closeDocumentButton->show();
    const QString label = w.scanPage->pathButton->text();
    QSignalSpy forwarded(&w, &MainWindow::keyCommandRequested);

    editor(w).openEditor();
    QTest::keyClicks(w.scanPage->lineEditor, QStringLiteral("New"));
    // Switching pages leaves the box open.
    w.pages->setCurrentIndex(page);
    QVERIFY(editor(w).isOpen());
    QTest::keyClick(w.scanPage->lineEditor, Qt::Key(key));
    QVERIFY(!editor(w).isOpen());
    QCOMPARE(listLines(w), Lines{stored.toStdString()});
    QCOMPARE(w.scanPage->pathButton->text(), label);
    QCOMPARE(forwarded.size(), 1);
    const KeyCommand expected =
        key == Qt::Key_Return ? KeyCommand::CommitEdit : KeyCommand::CancelEdit;
    QCOMPARE(forwarded.at(0).at(0).value<KeyCommand>(), expected);
}

void ListEditorTest::anEditedTrackIsStillFoundByARereadOfItsFile() {
    test::WindowFixture f;
    const std::string file = f.dir().write("cd/07_Real_Name.mp3", "x");
    MainWindow& w = f.openWithLines({"Old" + mark + file});
    editor(w).openEditor();
    w.scanPage->lineEditor->setText(QStringLiteral("Hand made"));
    editor(w).commitEdit();
    QCOMPARE(listLines(w), Lines{"Hand made" + mark + file});
    w.scanPage->catalogueView->selectAll();
    w.listParts()->commands()->rereadSelection();
    QCOMPARE(listLines(w), Lines{"07 Real Name" + mark + file});
}

void ListEditorTest::doubleClickOpensOverTheFocusRow() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({});
    QListView* list = w.scanPage->catalogueView;
    doubleClick(list, QPoint(5, 5));
    QVERIFY(!editor(w).isOpen());  // nothing to edit in an empty list

    w.catalogue()->setLines(Lines{"\tA", "\tB", "\tC"});
    const QRect second = list->visualRect(w.catalogue()->index(1));
    doubleClick(list, second.center());
    QVERIFY(editor(w).isOpen());
    QCOMPARE(w.scanPage->lineEditor->text(), QStringLiteral("B"));
    editor(w).cancelEdit();
    QCOMPARE(listLines(w), (Lines{"\tA", "\tB", "\tC"}));

    // Below the last line: the focus row is edited, and the box lies over it.
    const QPoint below(5, list->visualRect(w.catalogue()->index(2)).bottom() + 40);
    QVERIFY(!list->indexAt(below).isValid());
    doubleClick(list, below);
    QVERIFY(editor(w).isOpen());
    const QRect focusRow = list->visualRect(list->currentIndex());
    const QPoint rowCentre = list->viewport()->mapTo(w.scanPage, focusRow.center());
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(w.scanPage->lineEditor->text(), QStringLiteral("B"));
    QVERIFY(w.scanPage->lineEditor->geometry().contains(
        QPoint(w.scanPage->lineEditor->x() + 1, rowCentre.y())));
}

void ListEditorTest::aClickBesideTheListCancels() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({"\tOld"});
    for (QWidget* target :
         {static_cast<QWidget*>(w.scanPage), static_cast<QWidget*>(w.scanPage->namingBox),
          static_cast<QWidget*>(w.scanPage->catalogueView->viewport())}) {
        editor(w).openEditor();
        w.scanPage->lineEditor->setText(QStringLiteral("New"));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY2(!editor(w).isOpen(), qPrintable(target->objectName()));
        QCOMPARE(listLines(w), Lines{"\tOld"});
    }
    // A click in the box itself keeps it open.
    editor(w).openEditor();
    QTest::mouseClick(w.scanPage->lineEditor, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(editor(w).isOpen());
}

void ListEditorTest::tooltipOfRowsWiderThanTheList() {
    test::WindowFixture f;
    const std::string longPath = "/music/" + std::string(300, 'd') + "/Some track.mp3";
    MainWindow& w = f.openWithLines({"Short" + mark + "/a.mp3", "Long" + mark + longPath,
                                 "\t" + std::string(300, 'n') + " album",
                                 "Long2" + mark + longPath + "x.mp3"});
    QListView* list = w.scanPage->catalogueView;
    ListEditor& e = editor(w);
    auto rowPoint = [&](int row) { return list->visualRect(w.catalogue()->index(row)).center(); };
    const QString editHint = QStringLiteral("Левой мышью пару раз - редактирование");

    e.updateRowHint(rowPoint(0));
    QCOMPARE(e.hoveredRow(), 0);
    QVERIFY(list->toolTip().isEmpty());
    QVERIFY(list->statusTip().isEmpty());

    e.updateRowHint(rowPoint(1));
    QCOMPARE(e.hoveredRow(), 1);
    QCOMPARE(list->toolTip(), editHint);
    QCOMPARE(list->statusTip(), QStringLiteral("Some track"));

    // Along the same row the hint is built once.
    list->setStatusTip(QStringLiteral("untouched"));
    e.updateRowHint(rowPoint(1) + QPoint(30, 0));
    QCOMPARE(list->statusTip(), QStringLiteral("untouched"));
    // Below the last line nothing changes.
    e.updateRowHint(QPoint(5, list->visualRect(w.catalogue()->index(3)).bottom() + 30));
    QCOMPARE(e.hoveredRow(), 1);

    e.updateRowHint(rowPoint(2));
    QCOMPARE(list->toolTip(), editHint);
    QCOMPARE(list->statusTip(), QString(300, QLatin1Char('n')) + QStringLiteral(" album"));

    // Through a real mouse move event on the list.
    QMouseEvent move(QEvent::MouseMove, QPointF(rowPoint(3)),
                     list->viewport()->mapToGlobal(QPointF(rowPoint(3))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &move);
    QCOMPARE(e.hoveredRow(), 3);
    QCOMPARE(list->statusTip(), QStringLiteral("Some track.mp3x"));

    // New lines under the pointer: the hint is built afresh.
    w.catalogue()->setLines(Lines{"Short" + mark + "/a.mp3"});
    QCOMPARE(e.hoveredRow(), -1);
    QVERIFY(list->toolTip().isEmpty());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ListEditorTest)
#include "listeditor_test.moc"
