// SPDX-License-Identifier: GPL-3.0-or-later
// The way back from a change of the catalogue list.
#include "catalogue/listhistory.h"

#include <algorithm>
#include <utility>

namespace sorvanto {

namespace {

// Keeps changes to a catalogue list as steps that can be undone and redone, within a limit of
// steps and one of bytes. A step holds rows and lines, or an order, and lines pass between it and
// the list rather than being kept twice. The history holds its steps oldest first: those below
// done_ are in effect, those from done_ on are undone. Each step's size is kept beside it, so
// steps_, stepBytes_ and bytes_ must change together. A step is recorded after its change was
// made, because record compares the old lines with the list as it now stands.
std::size_t heapBytes(const std::string& s) {
    // The text of a short string lives inside the string itself.
    static const std::size_t kInside = std::string().capacity();
    // A buffer on the heap has one byte more than capacity() tells, for the closing NUL.
    return sizeof(std::string) + (s.capacity() > kInside ? s.capacity() + 1 : 0);
}

// Only what the selection holds on the heap; the spot itself is already within sizeof(ListStep).
std::size_t spotBytes(const ListSpot& spot) {
    return spot.selection.capacity() * sizeof(RowRange);
}

}  // namespace

// Both ends of a range belong to it: rows 2, 3, 4, 7 give {2, 4} and {7, 7}. The rows must ascend
// without duplicates, since only a row exactly one higher extends a range.
std::vector<RowRange> rowRanges(std::span<const std::size_t> ascendingRows) {
    std::vector<RowRange> ranges;
    std::size_t i = 0;
    while (i < ascendingRows.size()) {
        std::size_t j = i;
        while (j + 1 < ascendingRows.size() && ascendingRows[j + 1] == ascendingRows[j] + 1) ++j;
        ranges.push_back({static_cast<std::uint32_t>(ascendingRows[i]),
                          static_cast<std::uint32_t>(ascendingRows[j])});
        i = j + 1;
    }
    return ranges;
}

ListStep ListStep::replaced(StepKind kind, std::vector<std::size_t> ascendingRows,
                            std::vector<std::string> oldLines) {
    ListStep step(kind);
    // The longer of the two is cut, since swapLines and changesNothing index lines_ by the size of
    // rows_.
    const std::size_t n = std::min(ascendingRows.size(), oldLines.size());
    ascendingRows.resize(n);
    oldLines.resize(n);
    step.rows_ = std::move(ascendingRows);
    step.lines_ = std::move(oldLines);
    return step;
}

ListStep ListStep::removed(std::vector<std::size_t> ascendingRows, std::vector<std::string> lines) {
    ListStep step(StepKind::Delete);
    const std::size_t n = std::min(ascendingRows.size(), lines.size());
    ascendingRows.resize(n);
    lines.resize(n);
    step.rows_ = std::move(ascendingRows);
    step.lines_ = std::move(lines);
    return step;
}

ListStep ListStep::sorted(std::vector<std::uint32_t> order) {
    ListStep step(StepKind::Sort);
    step.order_ = std::move(order);
    return step;
}

ListStep ListStep::replacedWhole(std::vector<std::string> oldLines) {
    ListStep step(StepKind::Scan);
    step.lines_ = std::move(oldLines);
    return step;
}

StepShape ListStep::shape() const {
    switch (kind_) {
        case StepKind::Edit:
        case StepKind::Reread:
            return StepShape::LinesReplaced;
        case StepKind::Sort:
            return StepShape::LinesMoved;
        case StepKind::Delete:
        case StepKind::Scan:
            return StepShape::RowsChanged;
    }
    return StepShape::RowsChanged;
}

// Expects the list after the change: old lines equal to what stands there now mean that nothing
// was changed. A row past the end of the list counts as a change.
bool ListStep::changesNothing(const CatalogueList& list) const {
    switch (kind_) {
        case StepKind::Edit:
        case StepKind::Reread:
            for (std::size_t i = 0; i < rows_.size(); ++i)
                if (rows_[i] >= list.count() || list.at(rows_[i]) != lines_[i]) return false;
            return true;
        case StepKind::Sort:
            for (std::size_t i = 0; i < order_.size(); ++i)
                if (order_[i] != i) return false;
            return true;
        case StepKind::Delete:
            return rows_.empty();
        case StepKind::Scan:
            return lines_ == list.lines();
    }
    return false;
}

// One exchange serves both ways: after an undo lines_ holds the new lines, which the redo puts
// back.
void ListStep::swapLines(CatalogueList& list) {
    for (std::size_t i = 0; i < rows_.size(); ++i) list.swapLine(rows_[i], lines_[i]);
}

void ListStep::undo(CatalogueList& list) {
    // A second undo in a row would swap the new lines in again, so the step remembers which side
    // it is on.
    if (!done_) return;
    done_ = false;
    switch (kind_) {
        case StepKind::Edit:
        case StepKind::Reread:
            swapLines(list);
            return;
        case StepKind::Delete:
            list.insertRows(rows_, std::move(lines_));
            // Whatever the move left behind is emptied, so that bytes() counts no lines the list
            // now holds.
            lines_ = {};
            return;
        case StepKind::Sort: {
            // The order took row order_[i] to row i; back again is the inverse.
            std::vector<std::uint32_t> back(order_.size());
            // For order {2, 0, 1} this gives back {1, 2, 0}: a, b, c had become c, a, b, and now
            // row 0 takes row 1, which is a. The order must hold each row exactly once, or places
            // in back would stay 0.
            for (std::size_t i = 0; i < order_.size(); ++i)
                back[order_[i]] = static_cast<std::uint32_t>(i);
            list.reorder(back);
            return;
        }
        case StepKind::Scan:
            list.swapLines(lines_);
            return;
    }
}

void ListStep::redo(CatalogueList& list) {
    if (done_) return;
    done_ = true;
    switch (kind_) {
        case StepKind::Edit:
        case StepKind::Reread:
            swapLines(list);
            return;
        case StepKind::Delete:
            // The lines are taken from the list afresh, for the next undo to insert.
            lines_ = list.removeRows(rows_);
            return;
        case StepKind::Sort:
            list.reorder(order_);
            return;
        case StepKind::Scan:
            list.swapLines(lines_);
            return;
    }
}

std::size_t ListStep::bytes() const {
    std::size_t total = sizeof(ListStep) + rows_.capacity() * sizeof(std::size_t) +
                        order_.capacity() * sizeof(std::uint32_t) + spotBytes(before) +
                        spotBytes(after);
    // Only the spare places: with room for 8 lines and 5 in use, 3 are added here. The used ones
    // come with heapBytes, which includes the string object.
    total += (lines_.capacity() - lines_.size()) * sizeof(std::string);
    for (const std::string& line : lines_) total += heapBytes(line);
    return total;
}

ListHistory::ListHistory(std::size_t stepLimit, std::size_t byteLimit)
    : stepLimit_(stepLimit), byteLimit_(byteLimit) {}

void ListHistory::setStepLimit(std::size_t limit) {
    stepLimit_ = limit;
    trim();
}

bool ListHistory::record(ListStep step, const CatalogueList& list) {
    // Checked before the undone steps are dropped, so a change without effect costs no redo.
    if (step.changesNothing(list)) return false;
    // A change after undoing leaves the undone steps nothing to be redone on.
    while (steps_.size() > done_) {
        bytes_ -= stepBytes_.back();
        steps_.pop_back();
        stepBytes_.pop_back();
    }
    // Without this the step would be pushed, trimmed away at once and still reported as recorded.
    if (stepLimit_ == 0) return false;
    // Measured before the move, which takes the step's contents away.
    const std::size_t size = step.bytes();
    steps_.push_back(std::move(step));
    stepBytes_.push_back(size);
    bytes_ += size;
    ++done_;
    trim();
    return true;
}

// The step limit is strict, the byte limit is not: it spares the newest step in effect, however
// large, and waits while undone steps exist. With 5 steps, 1 of them done, and a limit of 3, the
// done one goes first, then the last undone one.
void ListHistory::trim() {
    auto dropOldest = [this] {
        bytes_ -= stepBytes_.front();
        steps_.pop_front();
        stepBytes_.pop_front();
        --done_;
    };
    while (steps_.size() > stepLimit_) {
        if (done_ > 0) {
            dropOldest();
        } else {
            // Only undone steps are left: the one redone last goes first, so
            // that what stays can still be redone in order.
            bytes_ -= stepBytes_.back();
            steps_.pop_back();
            stepBytes_.pop_back();
        }
    }
    while (bytes_ > byteLimit_ && done_ > 1 && steps_.size() == done_) dropOldest();
}

ListStep* ListHistory::nextUndo() {
    return done_ > 0 ? &steps_[done_ - 1] : nullptr;
}

ListStep* ListHistory::nextRedo() {
    return done_ < steps_.size() ? &steps_[done_] : nullptr;
}

const ListStep* ListHistory::nextUndo() const {
    return done_ > 0 ? &steps_[done_ - 1] : nullptr;
}

const ListStep* ListHistory::nextRedo() const {
    return done_ < steps_.size() ? &steps_[done_] : nullptr;
}

ListStep* ListHistory::undo(CatalogueList& list) {
    if (done_ == 0) return nullptr;
    // Lowered first, so that done_ is the index of the step being undone; redo raises it last for
    // the same reason.
    --done_;
    ListStep& step = steps_[done_];
    step.undo(list);
    // Lines move between the list and the step: a removal undone holds no lines.
    bytes_ -= stepBytes_[done_];
    // Measured again after the swap, since the lines that came from the list may be longer or
    // shorter.
    stepBytes_[done_] = step.bytes();
    bytes_ += stepBytes_[done_];
    return &step;
}

ListStep* ListHistory::redo(CatalogueList& list) {
    if (done_ == steps_.size()) return nullptr;
    ListStep& step = steps_[done_];
    step.redo(list);
    bytes_ -= stepBytes_[done_];
    stepBytes_[done_] = step.bytes();
    bytes_ += stepBytes_[done_];
    ++done_;
    return &step;
}

void ListHistory::clear() {
    steps_.clear();
    stepBytes_.clear();
    done_ = 0;
    bytes_ = 0;
}

}  // namespace sorvanto
