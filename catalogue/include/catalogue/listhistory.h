// SPDX-License-Identifier: GPL-3.0-or-later
// The way back from a change of the catalogue list: every change is one step
// that can be taken back and made again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "catalogue/cataloguelist.h"

namespace sorvanto {

struct RowRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;  // included
    bool operator==(const RowRange&) const = default;
};

// Where the user stood in the list: the selected rows and the focus row
// (-1: none).
struct ListSpot {
    std::vector<RowRange> selection;
    int focus = -1;
    bool operator==(const ListSpot&) const = default;
};

// Ascending rows, each once, as ranges of neighbours.
std::vector<RowRange> rowRanges(std::span<const std::size_t> ascendingRows);

enum class StepKind { Edit, Delete, Sort, Reread, Scan };

// What undoing or redoing a step does to the rows, for the views to be told.
enum class StepShape {
    LinesReplaced,  // the same rows hold other lines
    LinesMoved,     // the same lines stand in other rows
    RowsChanged,    // rows come or go
};

// One change. A step holds what the change took away, not a copy of the list:
// the lines it replaced or removed, or the order it sorted into; only a
// step that replaced the whole list holds a whole list. Each step is made
// after its change, from what that change handed back.
class ListStep {
public:
    // Lines replaced at rows (ascending), oldLines being what they held.
    static ListStep replaced(StepKind kind, std::vector<std::size_t> ascendingRows,
                             std::vector<std::string> oldLines);
    // Rows (ascending) removed, with the lines they held.
    static ListStep removed(std::vector<std::size_t> ascendingRows, std::vector<std::string> lines);
    // A sort into order (as CatalogueList::reorder takes it).
    static ListStep sorted(std::vector<std::uint32_t> order);
    // The whole list replaced; oldLines is the list before.
    static ListStep replacedWhole(std::vector<std::string> oldLines);

    StepKind kind() const { return kind_; }
    StepShape shape() const;
    // The first and last row a LinesReplaced step touches.
    std::size_t firstRow() const { return rows_.empty() ? 0 : rows_.front(); }
    std::size_t lastRow() const { return rows_.empty() ? 0 : rows_.back(); }
    // A sort's order, as CatalogueList::reorder takes it; empty for other steps.
    std::span<const std::uint32_t> order() const { return order_; }
    // Whether the step changed nothing (a sort of sorted lines, an edit that
    // typed the same text); such a step is not worth keeping.
    bool changesNothing(const CatalogueList& list) const;

    void undo(CatalogueList& list);
    void redo(CatalogueList& list);

    // The memory the step holds, lines and spots included.
    std::size_t bytes() const;

    ListSpot before;  // restored by undo
    ListSpot after;   // restored by redo

private:
    explicit ListStep(StepKind kind) : kind_(kind) {}
    // Exchanges the lines held with those at rows_: undo and redo of a replacement.
    void swapLines(CatalogueList& list);

    StepKind kind_;
    bool done_ = true;
    std::vector<std::size_t> rows_;
    // Replaced: the lines not in the list. Removed: the removed lines while
    // the step is done. Whole: the other list.
    std::vector<std::string> lines_;
    std::vector<std::uint32_t> order_;
};

// The steps, oldest first, with the undone ones after the done ones. A new
// step drops the undone ones. The history keeps at most stepLimit steps and,
// beyond the latest step, at most byteLimit bytes; the oldest go first.
class ListHistory {
public:
    static constexpr std::size_t kDefaultStepLimit = 100;
    static constexpr std::size_t kDefaultByteLimit = std::size_t{256} << 20;

    explicit ListHistory(std::size_t stepLimit = kDefaultStepLimit,
                         std::size_t byteLimit = kDefaultByteLimit);

    void setStepLimit(std::size_t limit);
    std::size_t stepLimit() const { return stepLimit_; }

    // Keeps step unless it changed nothing in list; true when it was kept.
    bool record(ListStep step, const CatalogueList& list);

    // The step undo or redo would take, or nullptr.
    ListStep* nextUndo();
    ListStep* nextRedo();
    const ListStep* nextUndo() const;
    const ListStep* nextRedo() const;
    // Takes back the latest done step, or makes the next undone one again,
    // and returns it (for its spots); nullptr when there is none.
    ListStep* undo(CatalogueList& list);
    ListStep* redo(CatalogueList& list);

    std::size_t size() const { return steps_.size(); }
    std::size_t bytes() const { return bytes_; }
    void clear();

private:
    void trim();

    std::deque<ListStep> steps_;
    std::deque<std::size_t> stepBytes_;
    std::size_t done_ = 0;  // steps_[0, done_) are done
    std::size_t bytes_ = 0;
    std::size_t stepLimit_;
    std::size_t byteLimit_;
};

}  // namespace sorvanto
