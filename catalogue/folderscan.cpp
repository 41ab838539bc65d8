// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over a folder tree that turns it into album lines and file names.
#include "catalogue/folderscan.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "catalogue/catalogueline.h"
#include "catalogue/readaheadpool.h"

namespace sorvanto {

namespace {

bool isDotName(const std::string& name) {
    return name == "." || name == "..";
}

// How long the walk waits for a read before the pump gets a turn.
constexpr std::chrono::milliseconds kWaitSlice{10};
// A new read weighs 1/32 in the average: one read held up by other work on
// the machine does not start the read-ahead, a share that answers slowly
// starts it at its first file.
constexpr std::int64_t kAverageWeight = 32;
// Reading ahead stops once the reads take less than this part of slowRead.
constexpr std::int64_t kFastFraction = 8;
// In order, one file in this many is timed (and every folder): the clock is
// not free, and a fast disk would pay for it on every file.
constexpr unsigned kTimedEvery = 8;

}  // namespace

struct FolderScan::ListingJob : ReadAheadJob {
    ListingJob(DirectoryLister& lister, std::string path, std::size_t index)
        : lister(lister), path(std::move(path)), index(index) {}
    void run() override { listed = lister.list(path, listing); }

    DirectoryLister& lister;
    const std::string path;
    const std::size_t index;  // of the folder's entry in its parent's listing
    Listing listing;
    bool listed = false;
};

struct FolderScan::FileJob : ReadAheadJob {
    FileJob(const FilePreparer& prepare, std::string path)
        : prepare(prepare), path(std::move(path)) {}
    void run() override { rest = prepare(path); }

    const FilePreparer& prepare;
    const std::string path;
    std::function<void()> rest;
};

struct FolderScan::Level {
    Listing listing;
    std::size_t next = 0;
    std::size_t pathLength = 0;  // length of the folder's path within the shared path text
    // Entries before this one were looked at for folders to list ahead.
    std::size_t lookedAt = 0;
    // Listings of this folder's sub-folders requested ahead, in entry order
    // (a vector: a deque would cost an allocation for every folder walked).
    std::vector<std::shared_ptr<ListingJob>> listed;
};

FolderScan::FolderScan(DirectoryLister& lister, CatalogueList& list, FileHandler onFile, Pump pump)
    : lister_(lister), list_(list), onFile_(std::move(onFile)), pump_(std::move(pump)) {}

FolderScan::~FolderScan() = default;

void FolderScan::setReadAhead(ReadAhead settings, FilePreparer prepare) {
    readAhead_ = settings;
    prepare_ = std::move(prepare);
}

bool FolderScan::scan(const std::string& path) {
    if (!open(path)) return false;
    walk();
    return true;
}

bool FolderScan::open(const std::string& path) {
    root_ = {};
    if (!lister_.list(path, root_)) {
        openError_ = std::error_code(errno, std::generic_category());
        return false;
    }
    openError_ = {};
    // Entries are joined with one "/": a folder given as "cd/" or as the root
    // "/" gives "cd/a.mp3" and "/a.mp3", not "cd//a.mp3".
    path_ = path;
    while (!path_.empty() && path_.back() == '/') path_.pop_back();
    return true;
}

// One explicit stack instead of a recursion per level: trees of any depth are
// walked without exhausting the call stack, and only the folders on the way
// down are held open (as listings) at any time.
void FolderScan::walk() {
    // However the walk ends, the pool's threads are stopped before the
    // listings and lines they would read into go away.
    struct Cleanup {
        FolderScan& scan;
        ~Cleanup() {
            scan.pool_.reset();
            scan.steps_.clear();
            scan.stack_.clear();
            scan.blockedOn_.reset();
        }
    } cleanup{*this};
    readAheadUsed_ = false;
    filesAhead_ = 0;
    averageRead_ = 0;
    ahead_ = draining_ = false;
    stack_.push_back({std::move(root_), 0, path_.size(), 0, {}});
    if (readAhead_.slowRead.count() == 0) startReadingAhead();
    while (!stopped_ && (!stack_.empty() || !steps_.empty())) {
        if (ahead_ || !steps_.empty())
            walkAhead();
        else
            walkInOrder();
    }
}

void FolderScan::walkInOrder() {
    Level& level = stack_.back();
    if (level.next == level.listing.entries.size()) {
        stack_.pop_back();
        return;
    }
    const std::size_t index = level.next++;
    const std::string& name = level.listing.entries[index].name;
    if (isDotName(name)) return;
    path_.resize(level.pathLength);
    path_ += '/';
    path_ += name;
    const bool folder = level.listing.entries[index].isDirectory;
    const bool timed = folder || ++untimed_ == kTimedEvery;
    if (timed) untimed_ = 0;
    const auto start =
        timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    if (folder) {
        list_.append(albumLine(name));
        Listing child;
        bool listed = false;
        if (!level.listed.empty() && level.listed.front()->index == index) {
            // Requested while the walk read ahead.
            const std::shared_ptr<ListingJob> job = std::move(level.listed.front());
            level.listed.erase(level.listed.begin());
            if (!waitFor(*job)) return;
            if (job->failure) std::rethrow_exception(job->failure);
            listed = job->listed;
            child = std::move(job->listing);
        } else {
            listed = lister_.list(path_, child);
        }
        enter(listed, child);
    } else if (onFile_) {
        onFile_(path_);
    }
    if (timed) noteReadTime(std::chrono::steady_clock::now() - start);
    if (pump_) pump_();
}

void FolderScan::enter(bool listed, Listing& child) {
    // A folder already open on the way down (a link back up the tree)
    // keeps its album line but is not entered again.
    const bool entered = listed && std::none_of(stack_.begin(), stack_.end(), [&](const Level& l) {
                             return l.listing.identity == child.identity;
                         });
    if (entered) stack_.push_back({std::move(child), 0, path_.size(), 0, {}});
}

void FolderScan::walkAhead() {
    if (!steps_.empty()) {
        takeStep();
        return;
    }
    if (draining_) {
        // Everything read ahead is taken: the walk goes on in order.
        ahead_ = draining_ = false;
        return;
    }
    advance();
    if (steps_.empty() && blockedOn_) waitFor(*blockedOn_);
}

std::shared_ptr<FolderScan::ListingJob> FolderScan::requestListing(std::string path,
                                                                   std::size_t index, bool urgent) {
    auto job = std::make_shared<ListingJob>(lister_, std::move(path), index);
    pool_->submit(job, urgent);
    return job;
}

// A few of the sub-folders coming next in each open folder are listed ahead,
// so that the walk finds their listings ready when it gets there.
void FolderScan::requestListingsAhead(Level& level) {
    const std::size_t wanted = std::clamp<std::size_t>(readAhead_.inFlight / 4, 1, 8);
    std::size_t i = std::max(level.lookedAt, level.next);
    const std::vector<DirEntry>& entries = level.listing.entries;
    for (; i < entries.size() && level.listed.size() < wanted; ++i) {
        if (!entries[i].isDirectory || isDotName(entries[i].name)) continue;
        std::string path = path_.substr(0, level.pathLength);
        path += '/';
        path += entries[i].name;
        level.listed.push_back(requestListing(std::move(path), i, true));
    }
    level.lookedAt = i;
}

void FolderScan::advance() {
    blockedOn_.reset();
    // Album lines cost little to hold, but a tree of empty folders must not
    // let the walk run ahead without end either.
    const std::size_t mostSteps = std::size_t{4} * readAhead_.inFlight;
    while (!draining_ && !stack_.empty() && filesAhead_ < readAhead_.inFlight &&
           steps_.size() < mostSteps) {
        Level& level = stack_.back();
        requestListingsAhead(level);
        if (level.next == level.listing.entries.size()) {
            stack_.pop_back();
            continue;
        }
        const std::size_t index = level.next;
        const DirEntry& entry = level.listing.entries[index];
        if (isDotName(entry.name)) {
            ++level.next;
            continue;
        }
        std::string path = path_.substr(0, level.pathLength);
        path += '/';
        path += entry.name;
        if (entry.isDirectory) {
            if (level.listed.empty() || level.listed.front()->index != index)
                level.listed.insert(level.listed.begin(),
                                    requestListing(std::move(path), index, true));
            const std::shared_ptr<ListingJob> job = level.listed.front();
            if (!pool_->done(*job)) {
                blockedOn_ = job;
                return;
            }
            level.listed.erase(level.listed.begin());
            ++level.next;
            noteReadTime(job->took);
            if (job->failure) std::rethrow_exception(job->failure);
            steps_.push_back({entry.name, nullptr, true});
            path_ = job->path;
            enter(job->listed, job->listing);
            continue;
        }
        ++level.next;
        ++filesAhead_;
        if (!prepare_) {
            steps_.push_back({std::move(path), nullptr, false});
            continue;
        }
        auto job = std::make_shared<FileJob>(prepare_, std::move(path));
        pool_->submit(job, false);
        steps_.push_back({{}, std::move(job), false});
    }
}

void FolderScan::takeStep() {
    Step& front = steps_.front();
    if (front.album) {
        list_.append(albumLine(front.text));
        steps_.pop_front();
        if (pump_) pump_();
        return;
    }
    if (front.file) {
        if (!pool_->done(*front.file)) {
            advance();
            if (!waitFor(*front.file)) return;
        }
        noteReadTime(front.file->took);
        if (front.file->failure) std::rethrow_exception(front.file->failure);
    }
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    --filesAhead_;
    // The freed place goes to the next file before this one is handled.
    advance();
    if (step.file) {
        if (step.file->rest) step.file->rest();
    } else if (onFile_) {
        onFile_(step.text);
    }
    if (pump_) pump_();
}

bool FolderScan::waitFor(const ReadAheadJob& job) {
    while (!pool_->waitFor(job, kWaitSlice)) {
        if (pump_) pump_();
        if (stopped_) return false;
    }
    return true;
}

void FolderScan::noteReadTime(std::chrono::nanoseconds took) {
    averageRead_ += (took.count() - averageRead_) / kAverageWeight;
    const std::int64_t slow = std::chrono::nanoseconds(readAhead_.slowRead).count();
    if (readAhead_.inFlight <= 1 || slow == 0) return;
    if (!ahead_ && averageRead_ > slow)
        startReadingAhead();
    else if (ahead_ && !draining_ && averageRead_ < slow / kFastFraction)
        draining_ = true;
}

bool FolderScan::startReadingAhead() {
    if (readAhead_.inFlight <= 1) return false;
    if (!pool_) {
        try {
            pool_ = std::make_unique<ReadAheadPool>(readAhead_.inFlight);
        } catch (const std::system_error&) {
            // No threads to be had: the walk goes on in order.
            return false;
        }
    }
    readAheadUsed_ = ahead_ = true;
    draining_ = false;
    return true;
}

std::string openFailureMessage(const std::string& folder, std::error_code reason) {
    return "cannot open folder \"" + folder + "\": " + reason.message();
}

}  // namespace sorvanto
