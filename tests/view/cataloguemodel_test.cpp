// SPDX-License-Identifier: GPL-3.0-or-later
// The list model under Qt's model checker: every change is told to the views
// in a way they can follow, and the roles hold the line's text and bytes.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "catalogue/catalogueline.h"
#include "view/cataloguemodel.h"

namespace sorvanto {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

namespace {

const std::string mark(trackMark);

// The lines as the views read them, through the line role.
Lines viewedLines(const CatalogueModel& model) {
    Lines lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines.push_back(
            model.data(model.index(row), CatalogueModel::LineRole).toByteArray().toStdString());
    return lines;
}

// The rows of each insertion told to the views, as {first, last}.
QList<QPair<int, int>> insertedRanges(const QSignalSpy& inserted) {
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant>& signal : inserted)
        ranges << qMakePair(signal.at(1).toInt(), signal.at(2).toInt());
    return ranges;
}

// The rows of each change told to the views, as {first, last}.
QList<QPair<int, int>> changedRanges(const QSignalSpy& changed) {
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant>& signal : changed)
        ranges << qMakePair(signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row());
    return ranges;
}

}  // namespace

class CatalogueModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rolesOfALine_data();
    void rolesOfALine();
    void appendedLinesShowWhenPublished();
    void aListShrunkBehindTheModelStartsTheViewsAfresh();
    void putLine();
    void linesChangedByAWriter();
    void removeLines();
    void sortLines();
    void clearAndStartAgain();
    void undoAndRedoTellTheViews();
    void linesPutInFromOutsideStartTheHistoryAfresh();
    void movedLinesTakeTheirIndexesAlong();
    void aRereadOfRowsApartTellsOfThemAll();

private:
    std::unique_ptr<CatalogueModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

void CatalogueModelTest::init() {
    model_ = std::make_unique<CatalogueModel>();
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void CatalogueModelTest::cleanup() {
    tester_.reset();
    model_.reset();
}

void CatalogueModelTest::rolesOfALine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("album") << QByteArray("\tBest of") << QStringLiteral("\tBest of");
    QTest::newRow("track with marker and path")
        << QByteArray::fromStdString("Song" + mark + "/m/a.mp3")
        << QString::fromStdString("Song" + mark + "/m/a.mp3");
    QTest::newRow("UTF-8") << QByteArray("Песня") << QStringLiteral("Песня");
    // Names from old CDs: not UTF-8, read as Windows-1251; the bytes stay as they are.
    QTest::newRow("Windows-1251") << QByteArray("\xCF\xE5\xF1\xED\xFF") << QStringLiteral("Песня");
    // A UTF-8 file name under a folder named in Windows-1251: each part is read
    // in its own encoding, not the whole line as Windows-1251.
    QTest::newRow("UTF-8 name, Windows-1251 folder")
        << QByteArray::fromStdString("02 - Ещё" + mark + "/m/\xC0\xEB\xFC\xE1\xEE\xEC/02 - Ещё.mp3")
        << QString::fromStdString("02 - Ещё" + mark + "/m/Альбом/02 - Ещё.mp3");
    QTest::newRow("Windows-1251 name, UTF-8 folder")
        << QByteArray::fromStdString("\xCF\xE5\xF1\xED\xFF" + mark + "/m/Альбом/x.mp3")
        << QString::fromStdString("Песня" + mark + "/m/Альбом/x.mp3");
    // Bytes that begin a UTF-8 sequence but do not finish it are Windows-1251
    // letters, and so are the lead byte of an overlong form and of a surrogate.
    QTest::newRow("sequence cut by the end") << QByteArray("Ё\xD0") << QStringLiteral("ЁР");
    QTest::newRow("sequence cut by a blank") << QByteArray("\xE0\x80 a") << QStringLiteral("аЂ a");
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QStringLiteral("АЇ");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("н\u00A0Ђ");
    QTest::newRow("empty") << QByteArray() << QString();
}

void CatalogueModelTest::rolesOfALine() {
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    model_->setLines(Lines{"\tbefore", line.toStdString(), "after"});
    QCOMPARE(model_->rowCount(), 3);
    const QModelIndex index = model_->index(1);
    QCOMPARE(model_->data(index, Qt::DisplayRole).toString(), shown);
    QCOMPARE(model_->data(index, CatalogueModel::LineRole).toByteArray(), line);
    QVERIFY(!model_->data(model_->index(3), Qt::DisplayRole).isValid());
}

// A scan appends to the list and publishes now and then: the views learn of
// the new rows in one insertion each time, and of nothing before.
void CatalogueModelTest::appendedLinesShowWhenPublished() {
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);
    for (const char* line : {"\tAlbum", "a", "b"}) model_->list().append(line);
    QCOMPARE(model_->rowCount(), 0);
    model_->publishAppended();
    QCOMPARE(model_->rowCount(), 3);
    model_->publishAppended();  // nothing new
    for (const char* line : {"c", "d"}) model_->list().append(line);
    QCOMPARE(model_->rowCount(), 3);
    model_->publishAppended();
    // One line appended through the model shows at once.
    model_->append("e");
    QCOMPARE(insertedRanges(inserted), (QList<QPair<int, int>>{{0, 2}, {3, 4}, {5, 5}}));
    QCOMPARE(viewedLines(*model_), (Lines{"\tAlbum", "a", "b", "c", "d", "e"}));
    QCOMPARE(model_->data(model_->index(4), Qt::DisplayRole).toString(), QStringLiteral("d"));
}

void CatalogueModelTest::aListShrunkBehindTheModelStartsTheViewsAfresh() {
    model_->setLines(Lines{"a", "b", "c"});
    QSignalSpy reset(model_.get(), &QAbstractItemModel::modelReset);
    model_->list().clear();
    model_->list().append("x");
    model_->publishAppended();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(viewedLines(*model_), Lines{"x"});
}

void CatalogueModelTest::putLine() {
    model_->setLines(Lines{"\tA", "one" + mark + "/m/1.mp3", "two"});
    // A row the views do not know of yet is not theirs to change.
    model_->list().append("unpublished");
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    model_->putLine(1, "Один" + mark + "/m/1.mp3");
    for (int outside : {-1, 3, 4}) model_->putLine(outside, "outside");
    QCOMPARE(changedRanges(changed), (QList<QPair<int, int>>{{1, 1}}));
    QCOMPARE(model_->data(model_->index(1), Qt::DisplayRole).toString(),
             QString::fromStdString("Один" + mark + "/m/1.mp3"));
    QCOMPARE(model_->list().lines(),
             (Lines{"\tA", "Один" + mark + "/m/1.mp3", "two", "unpublished"}));
}

// A re-read replaces lines in the list itself and then tells the views,
// which hear of the published rows only.
void CatalogueModelTest::linesChangedByAWriter() {
    model_->setLines(Lines{"a", "b", "c", "d"});
    model_->list().append("unpublished");
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    model_->list().put(2, "C");
    model_->lineChanged(2);
    model_->list().put(0, "A");
    model_->list().put(3, "D");
    model_->linesChanged(0, 3);
    model_->linesChanged(-5, 99);
    model_->linesChanged(3, 4);
    model_->linesChanged(4, 9);  // unpublished rows only: nothing to tell
    model_->linesChanged(2, 1);
    QCOMPARE(changedRanges(changed), (QList<QPair<int, int>>{{2, 2}, {0, 3}, {0, 3}, {3, 3}}));
    QCOMPARE(viewedLines(*model_), (Lines{"A", "b", "C", "D"}));
}

void CatalogueModelTest::removeLines() {
    model_->setLines(Lines{"\ta", "1", "2", "\tb", "3"});
    QSignalSpy reset(model_.get(), &QAbstractItemModel::modelReset);
    model_->removeLines(Rows{});
    QCOMPARE(reset.size(), 0);
    model_->removeLines(Rows{0, 3, 4});
    QCOMPARE(reset.size(), 1);
    QCOMPARE(viewedLines(*model_), (Lines{"1", "2"}));
    model_->removeLines(Rows{0, 1});
    QCOMPARE(model_->rowCount(), 0);
}

void CatalogueModelTest::sortLines() {
    model_->setLines(Lines{"b", "\tZeta", "A", "\talpha", "a", "Арбуз", ""});
    QSignalSpy layout(model_.get(), &QAbstractItemModel::layoutChanged);
    model_->sortLines(LineOrder::Plain);
    QCOMPARE(layout.size(), 1);
    QCOMPARE(viewedLines(*model_), (Lines{"", "\talpha", "\tZeta", "A", "a", "b", "Арбуз"}));
    QCOMPARE(model_->data(model_->index(6), Qt::DisplayRole).toString(), QStringLiteral("Арбуз"));
}

// Each kind of step, taken back and made again under the model checker: the
// views hear of rows that change in place, move, or come and go.
void CatalogueModelTest::undoAndRedoTellTheViews() {
    const Lines start{"10", "\tb", "2", "\ta"};
    model_->setLines(start);
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy moved(model_.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(model_.get(), &QAbstractItemModel::modelReset);
    ListHistory& history = model_->history();

    std::vector<std::uint32_t> order = model_->sortLines(LineOrder::Natural);
    QVERIFY(history.record(ListStep::sorted(std::move(order)), model_->list()));
    const Lines sorted{"\ta", "\tb", "2", "10"};
    QCOMPARE(viewedLines(*model_), sorted);
    model_->putLine(2, "two");
    QVERIFY(history.record(ListStep::replaced(StepKind::Edit, {2}, {"2"}), model_->list()));
    const Rows rows{0, 3};
    std::vector<std::string> removed = model_->removeLines(rows);
    QVERIFY(history.record(ListStep::removed(rows, std::move(removed)), model_->list()));
    QCOMPARE(viewedLines(*model_), (Lines{"\tb", "two"}));
    changed.clear();
    moved.clear();
    reset.clear();

    QCOMPARE(model_->undo()->kind(), StepKind::Delete);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(viewedLines(*model_), (Lines{"\ta", "\tb", "two", "10"}));
    QCOMPARE(model_->undo()->kind(), StepKind::Edit);
    QCOMPARE(changedRanges(changed), (QList<QPair<int, int>>{{2, 2}}));
    QCOMPARE(viewedLines(*model_), sorted);
    QCOMPARE(model_->undo()->kind(), StepKind::Sort);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(viewedLines(*model_), start);
    QCOMPARE(model_->undo(), nullptr);

    QCOMPARE(model_->redo()->kind(), StepKind::Sort);
    QCOMPARE(moved.size(), 2);
    QCOMPARE(model_->redo()->kind(), StepKind::Edit);
    QCOMPARE(model_->redo()->kind(), StepKind::Delete);
    QCOMPARE(reset.size(), 2);
    QCOMPARE(viewedLines(*model_), (Lines{"\tb", "two"}));
    QCOMPARE(model_->redo(), nullptr);

    // A scan takes the lines out and fills the list anew.
    std::vector<std::string> old = model_->takeLines();
    QCOMPARE(model_->rowCount(), 0);
    model_->list().append("\tscanned");
    model_->publishAppended();
    QVERIFY(history.record(ListStep::replacedWhole(std::move(old)), model_->list()));
    QCOMPARE(model_->undo()->kind(), StepKind::Scan);
    QCOMPARE(viewedLines(*model_), (Lines{"\tb", "two"}));
    QCOMPARE(model_->redo()->kind(), StepKind::Scan);
    QCOMPARE(viewedLines(*model_), Lines{"\tscanned"});
}

// What a view holds on to (its focus row, an open editor) stays on its line
// when a sort, its undo or its redo moves the lines.
void CatalogueModelTest::movedLinesTakeTheirIndexesAlong() {
    model_->setLines(Lines{"10", "\tb", "2", "\ta"});
    const QPersistentModelIndex ten(model_->index(0));
    const QPersistentModelIndex albumA(model_->index(3));
    const auto lineAt = [](const QPersistentModelIndex& index) {
        return index.data(CatalogueModel::LineRole).toByteArray().toStdString();
    };
    QVERIFY(model_->history().record(ListStep::sorted(model_->sortLines(LineOrder::Natural)),
                                     model_->list()));
    QCOMPARE(viewedLines(*model_), (Lines{"\ta", "\tb", "2", "10"}));
    QCOMPARE(ten.row(), 3);
    QCOMPARE(albumA.row(), 0);

    QCOMPARE(model_->undo()->kind(), StepKind::Sort);
    QCOMPARE(ten.row(), 0);
    QCOMPARE(albumA.row(), 3);
    QCOMPARE(lineAt(ten), "10");

    QCOMPARE(model_->redo()->kind(), StepKind::Sort);
    QCOMPARE(ten.row(), 3);
    QCOMPARE(albumA.row(), 0);
    QCOMPARE(lineAt(albumA), "\ta");
}

// A re-read of rows far apart: undo and redo tell the views of every row
// between, not of the first alone.
void CatalogueModelTest::aRereadOfRowsApartTellsOfThemAll() {
    model_->setLines(Lines{"a", "b", "c", "d", "e"});
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    model_->putLine(1, "B");
    model_->putLine(3, "D");
    QVERIFY(model_->history().record(ListStep::replaced(StepKind::Reread, {1, 3}, {"b", "d"}),
                                     model_->list()));
    changed.clear();
    QCOMPARE(model_->undo()->kind(), StepKind::Reread);
    QCOMPARE(viewedLines(*model_), (Lines{"a", "b", "c", "d", "e"}));
    QCOMPARE(changedRanges(changed), (QList<QPair<int, int>>{{1, 3}}));
    QCOMPARE(model_->redo()->kind(), StepKind::Reread);
    QCOMPARE(viewedLines(*model_), (Lines{"a", "B", "c", "D", "e"}));
    QCOMPARE(changedRanges(changed), (QList<QPair<int, int>>{{1, 3}, {1, 3}}));
}

void CatalogueModelTest::linesPutInFromOutsideStartTheHistoryAfresh() {
    model_->setLines(Lines{"b", "a"});
    model_->history().record(ListStep::sorted(model_->sortLines(LineOrder::Natural)),
                             model_->list());
    QVERIFY(model_->history().nextUndo() != nullptr);
    model_->setLines(Lines{"d", "c"});
    QCOMPARE(model_->undo(), nullptr);
    QCOMPARE(viewedLines(*model_), (Lines{"d", "c"}));
    QVERIFY(model_->history().record(ListStep::sorted(model_->sortLines(LineOrder::Plain)),
                                     model_->list()));
    model_->clear();
    QCOMPARE(model_->undo(), nullptr);
    QCOMPARE(model_->rowCount(), 0);
}

void CatalogueModelTest::clearAndStartAgain() {
    model_->setLines(Lines{"a", "b"});
    model_->clear();
    QCOMPARE(model_->rowCount(), 0);
    QVERIFY(model_->list().empty());
    // A scan after the clear publishes its lines from the first row.
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);
    model_->list().append("new");
    model_->publishAppended();
    QCOMPARE(insertedRanges(inserted), (QList<QPair<int, int>>{{0, 0}}));
    QCOMPARE(viewedLines(*model_), Lines{"new"});
}

}  // namespace sorvanto

QTEST_GUILESS_MAIN(sorvanto::CatalogueModelTest)
#include "cataloguemodel_test.moc"
