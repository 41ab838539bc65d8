// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listhistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sorvanto {
namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::size_t>;

CatalogueList listOf(const Lines& lines) {
    CatalogueList list;
    for (const std::string& l : lines) list.append(l);
    return list;
}

// Seven rows chosen so that the two sorts differ ("2" and "10") and that letter case has something
// to settle ("B" and "b").
const Lines kStart{"\tb", "2", "10", "\ta", "1", "B", "b"};

// A change made on a list the way the window makes it, handing back its step.
struct ChangeCase {
    const char* what;
    // Changes the list first and then returns the step that describes it. The step must hold
    // whatever the change destroyed, since undo has nothing else to work from.
    std::function<ListStep(CatalogueList&)> change;
    Lines after;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.what;
}

class EveryStep : public testing::TestWithParam<ChangeCase> {};

// Undone, the list is as it was; redone, as the change left it; and again.
TEST_P(EveryStep, UndoesAndRedoes) {
    const ChangeCase& c = GetParam();
    CatalogueList list = listOf(kStart);
    ListHistory history;
    ASSERT_TRUE(history.record(c.change(list), list));
    ASSERT_EQ(list.lines(), c.after);
    // The second round shows that undoing and redoing leave the step usable, for lines may move
    // between it and the list.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(history.undo(list), nullptr);
        EXPECT_EQ(list.lines(), kStart);
        EXPECT_EQ(history.undo(list), nullptr);
        ASSERT_NE(history.redo(list), nullptr);
        EXPECT_EQ(list.lines(), c.after);
        EXPECT_EQ(history.redo(list), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EveryStep,
    testing::Values(ChangeCase{"edit",
                               [](CatalogueList& list) {
                                   // Copied before put, which overwrites the text that undo needs.
                                   std::string old = list.at(2);
                                   list.put(2, "ten");
                                   return ListStep::replaced(StepKind::Edit, {2}, {old});
                               },
                               {"\tb", "2", "ten", "\ta", "1", "B", "b"}},
                    ChangeCase{"re-read of some rows",
                               [](CatalogueList& list) {
                                   // In the order of the rows {1, 4}: each old text belongs to the
                                   // row at the same index.
                                   Lines old{list.at(1), list.at(4)};
                                   list.put(1, "two");
                                   list.put(4, "one");
                                   return ListStep::replaced(StepKind::Reread, {1, 4}, old);
                               },
                               {"\tb", "two", "10", "\ta", "one", "B", "b"}},
                    ChangeCase{"delete of scattered rows",
                               [](CatalogueList& list) {
                                   const Rows rows{0, 2, 3, 6};
                                   // removeRows hands back the lines it took, here those of rows
                                   // 0, 2, 3 and 6, and they become what the step puts back.
                                   return ListStep::removed(rows, list.removeRows(rows));
                               },
                               {"2", "1", "B"}},
                    ChangeCase{"delete of every row",
                               [](CatalogueList& list) {
                                   // Leaves no line at all, so undo has to rebuild the list from
                                   // the step alone.
                                   const Rows rows{0, 1, 2, 3, 4, 5, 6};
                                   return ListStep::removed(rows, list.removeRows(rows));
                               },
                               {}},
                    ChangeCase{"natural sort",
                               [](CatalogueList& list) {
                                   // sortedOrder works out the order and reorder applies it, so
                                   // the same order both changes the list and describes the change
                                   // to the history.
                                   std::vector<std::uint32_t> order =
                                       list.sortedOrder(LineOrder::Natural);
                                   list.reorder(order);
                                   return ListStep::sorted(order);
                               },
                               {"\ta", "\tb", "1", "2", "10", "B", "b"}},
                    ChangeCase{"plain sort",
                               [](CatalogueList& list) {
                                   std::vector<std::uint32_t> order =
                                       list.sortedOrder(LineOrder::Plain);
                                   list.reorder(order);
                                   return ListStep::sorted(order);
                               },
                               {"\ta", "\tb", "1", "10", "2", "B", "b"}},
                    ChangeCase{"scan",
                               [](CatalogueList& list) {
                                   Lines old;
                                   // Swapping with the empty old empties the list and takes over
                                   // all seven lines, ready for the step.
                                   list.swapLines(old);
                                   list.append("\tnew");
                                   return ListStep::replacedWhole(old);
                               },
                               {"\tnew"}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::to_string(info.index); });

TEST(ListHistory, StepsGoBackInTurnAndANewStepDropsTheUndoneOnes) {
    CatalogueList list = listOf({"a", "b", "c"});
    ListHistory history;
    auto edit = [&](std::size_t row, const std::string& text) {
        std::string old = list.at(row);
        list.put(row, text);
        return history.record(ListStep::replaced(StepKind::Edit, {row}, {old}), list);
    };
    ASSERT_TRUE(edit(0, "A"));
    ASSERT_TRUE(edit(1, "B"));
    ASSERT_TRUE(edit(2, "C"));
    history.undo(list);
    history.undo(list);
    EXPECT_EQ(list.lines(), (Lines{"A", "b", "c"}));
    ASSERT_NE(history.nextRedo(), nullptr);
    // Recorded with the steps for "B" and "C" undone. Their redo no longer fits the list, so both
    // go and the history holds two steps: "A" and "z".
    ASSERT_TRUE(edit(2, "z"));
    EXPECT_EQ(history.nextRedo(), nullptr);
    EXPECT_EQ(history.size(), 2u);
    history.undo(list);
    history.undo(list);
    EXPECT_EQ(list.lines(), (Lines{"a", "b", "c"}));
    EXPECT_EQ(history.undo(list), nullptr);
}

TEST(ListHistory, ChangesThatChangeNothingAreNoSteps) {
    CatalogueList list = listOf({"1", "2", "10"});
    ListHistory history;
    // 1, 2, 10 is in natural order already, so the order is 0, 1, 2 and moves nothing.
    EXPECT_FALSE(history.record(ListStep::sorted(list.sortedOrder(LineOrder::Natural)), list));
    EXPECT_FALSE(history.record(ListStep::replaced(StepKind::Edit, {1}, {"2"}), list));
    EXPECT_FALSE(history.record(ListStep::removed({}, {}), list));
    EXPECT_FALSE(history.record(ListStep::replacedWhole(list.lines()), list));
    EXPECT_EQ(history.size(), 0u);
}

// The oldest steps go once there are more than the limit, and the memory
// beyond the latest step is bounded too.
TEST(ListHistory, KeepsWithinItsLimits) {
    CatalogueList list = listOf({"x"});
    ListHistory history(3);
    for (int i = 0; i < 5; ++i) {
        std::string old = list.at(0);
        list.put(0, std::to_string(i));
        // The steps hold the old texts x, 0, 1, 2 and 3. With room for three, the first two go and
        // the undos below stop at "1".
        history.record(ListStep::replaced(StepKind::Edit, {0}, {old}), list);
    }
    EXPECT_EQ(history.size(), 3u);
    // Runs until undo returns nullptr, so afterwards the three steps are all waiting to be redone.
    while (history.undo(list) != nullptr) {
    }
    EXPECT_EQ(list.at(0), "1");  // the edits to "0" and "1" are beyond reach

    // With everything undone, the later steps are the ones to go. The step from "1" to "2" stays,
    // as it is the one that fits the list now.
    history.setStepLimit(1);
    EXPECT_EQ(history.size(), 1u);
    ASSERT_NE(history.redo(list), nullptr);
    EXPECT_EQ(list.at(0), "2");  // what is left redoes in order

    ListHistory none(0);
    list.put(0, "y");
    // A real change, "2" to "y", yet a limit of zero steps keeps none.
    EXPECT_FALSE(none.record(ListStep::replaced(StepKind::Edit, {0}, {"2"}), list));

    const std::string big(1000, 'z');
    // Room for a hundred steps but only 3000 bytes. Each removal holds a line of 1000, and three
    // of them with any bookkeeping exceed the bound, so at most two remain.
    ListHistory small(100, 3000);
    CatalogueList lines = listOf({big, big, big, big});
    for (int i = 0; i < 4; ++i) {
        const Rows rows{0};
        small.record(ListStep::removed(rows, lines.removeRows(rows)), lines);
        EXPECT_LE(small.size(), 2u);
    }
    EXPECT_LE(small.bytes(), 3000u);
    // The latest step stays whatever it holds.
    ListHistory tiny(100, 10);
    CatalogueList one = listOf({big});
    // The step is far beyond the 10 bytes; were it dropped, the change just made could not be
    // undone.
    EXPECT_TRUE(tiny.record(ListStep::removed({0}, one.removeRows(Rows{0})), one));
    EXPECT_EQ(tiny.size(), 1u);
}

// A removal holds the removed lines while it is done and gives them back
// when undone; memory moves with them instead of being copied.
TEST(ListHistory, AStepHoldsWhatItTookAway) {
    // Long enough for each string to keep its text on the heap, so that moving a line moves its
    // memory.
    const std::string line(200, 'q');
    CatalogueList list;
    for (int i = 0; i < 100; ++i) list.append(line);
    ListHistory history;
    Rows rows;
    for (std::size_t r = 0; r < 100; r += 2) rows.push_back(r);
    history.record(ListStep::removed(rows, list.removeRows(rows)), list);
    const std::size_t done = history.bytes();
    EXPECT_GE(done, 50 * line.size());
    history.undo(list);
    // Undone, the step has handed its fifty lines of 200 characters back to the list and falls
    // below their 10000 bytes.
    EXPECT_LT(history.bytes(), 50 * line.size());
    history.redo(list);
    EXPECT_EQ(history.bytes(), done);

    std::vector<std::uint32_t> order(list.count());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(order.size() - 1 - i);
    // The fifty lines left are all equal; without one that differs, the reversal would not show in
    // the list.
    list.put(0, "first");
    // Drops the removal step, so that bytes() below counts the sort alone.
    history.clear();
    list.reorder(order);
    // Fifty indices of four bytes come to 200, far under the allowed 50 * 200 / 4 = 2500.
    history.record(ListStep::sorted(order), list);
    // A sort holds its order, not the lines.
    EXPECT_LT(history.bytes(), list.count() * line.size() / 4);
}

TEST(CatalogueList, InsertRowsPutsBackWhatRemoveRowsTook) {
    const Lines start{"a", "b", "c", "d", "e", "f"};
    for (const Rows& rows : {Rows{}, Rows{0}, Rows{5}, Rows{1, 2, 4}, Rows{0, 1, 2, 3, 4, 5}}) {
        CatalogueList list = listOf(start);
        // The rows count in the full list, not in the shortened one. Taking {1, 2, 4} out of a to
        // f leaves a, d, f; then b, c and e go back in ascending order, each landing at its old
        // row.
        list.insertRows(rows, list.removeRows(rows));
        EXPECT_EQ(list.lines(), start);
    }
    CatalogueList list = listOf({"a", "b"});
    // Rows beyond the longer list are left out; rows out of order change nothing.
    list.insertRows(Rows{1, 9}, {"x", "y"});
    EXPECT_EQ(list.lines(), (Lines{"a", "x", "b"}));
    list.insertRows(Rows{2, 1}, {"p", "q"});
    EXPECT_EQ(list.lines(), (Lines{"a", "x", "b"}));
    // An order that is not one of the list's rows changes nothing either.
    list.reorder(std::vector<std::uint32_t>{0, 0, 1});
    // Two entries for three lines. The order before it has the right length but names row 0 twice
    // and row 2 not at all.
    list.reorder(std::vector<std::uint32_t>{1, 0});
    EXPECT_EQ(list.lines(), (Lines{"a", "x", "b"}));
}

// The rows the ranges stand for, to check that nothing was lost on the way.
std::vector<std::size_t> rowsOf(std::span<const RowRange> ranges) {
    std::vector<std::size_t> rows;
    // Both ends belong to the range: {5, 5} stands for row 5 alone.
    for (const RowRange& r : ranges)
        for (std::size_t row = r.first; row <= r.last; ++row) rows.push_back(row);
    return rows;
}

TEST(RowRanges, NeighboursMakeOneRange) {
    const Rows rows{0, 1, 2, 5, 7, 8};
    // The rows are given in ascending order; a gap, as between 2 and 5, starts a new range.
    const std::vector<RowRange> ranges = rowRanges(rows);
    EXPECT_EQ(ranges, (std::vector<RowRange>{{0, 2}, {5, 5}, {7, 8}}));
    EXPECT_EQ(rowsOf(ranges), rows);
    EXPECT_TRUE(rowRanges({}).empty());
}

}  // namespace
}  // namespace sorvanto
