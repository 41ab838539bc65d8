// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over a folder tree that turns it into album lines and file names.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/cataloguelist.h"
#include "catalogue/directorylister.h"

namespace sorvanto {

class ReadAheadPool;
class ReadAheadJob;

// How far a walk reads ahead of itself where the storage answers slowly (a
// network share, a USB disk, a CD): there every request waits, while the
// storage could answer many at once.
struct ReadAhead {
    // Files and folders read at once; 1 reads one after another, on the
    // walk's own thread, as the walk goes.
    unsigned inFlight = 1;
    // Reading ahead starts once the reads take this long on average, and
    // stops once they are much quicker again: on a fast disk handing reads
    // to other threads would cost more than it saves. Zero reads ahead from
    // the start.
    std::chrono::microseconds slowRead{250};
};

class FolderScan {
public:
    using FileHandler = std::function<void(const std::string& path)>;
    using Pump = std::function<void()>;
    // The reading part of a file handler, for a walk that reads ahead: runs on
    // a pool thread, must only read the file, and returns the rest of the
    // handler's work, which the walk runs on its own thread at the file's turn.
    using FilePreparer = std::function<std::function<void()>(const std::string& path)>;

    // onFile names one file (it writes a track line or nothing); pump runs
    // after every entry so that a window can handle its events meanwhile.
    FolderScan(DirectoryLister& lister, CatalogueList& list, FileHandler onFile, Pump pump = {});
    ~FolderScan();

    // Walks the tree below path depth-first: an album line for every folder
    // before its content, onFile for every other entry. The chosen folder gets
    // no album line. Returns false when the chosen folder cannot be listed.
    bool scan(const std::string& path);
    // The two halves of scan, for a caller that keeps its old lines until the
    // chosen folder is known to open: open lists the chosen folder (false when
    // it cannot be listed), walk then walks the tree below it.
    bool open(const std::string& path);
    void walk();
    // Why the last open failed: the system's reason as the lister left it.
    std::error_code openError() const { return openError_; }
    // Ends the walk after the entry being handled (for a window that closes
    // while its scan pumps events).
    void stop() { stopped_ = true; }

    // Lets the walk read ahead: folders are then listed through the lister
    // from pool threads too, so it must allow calls from several threads at
    // once. prepare stands in for onFile's reading; without it only folders
    // are read ahead. The catalogue comes out the same, line for line.
    void setReadAhead(ReadAhead settings, FilePreparer prepare = {});
    // Whether the last walk read ahead at some point.
    bool readAheadUsed() const { return readAheadUsed_; }

private:
    struct ListingJob;
    struct FileJob;
    struct Level;
    // A line in walk order, waiting for its turn while the walk reads ahead:
    // an album line, or a file and the job reading it.
    struct Step {
        std::string text;  // the album's name, or the file's path when no job reads it
        std::shared_ptr<FileJob> file;
        bool album = false;
    };

    void walkInOrder();
    void walkAhead();
    // Runs the walk ahead as far as the window of files allows and the
    // listings at hand let it, without waiting for anything.
    void advance();
    void requestListingsAhead(Level& level);
    std::shared_ptr<ListingJob> requestListing(std::string path, std::size_t index, bool urgent);
    // Enters the folder at path once listed, unless it is already open on the
    // way down (a link back up the tree).
    void enter(bool listed, Listing& child);
    void takeStep();
    // Waits for job, handing the pump its turns meanwhile; false when the
    // walk was stopped first.
    bool waitFor(const ReadAheadJob& job);
    void noteReadTime(std::chrono::nanoseconds took);
    bool startReadingAhead();

    std::string path_;
    Listing root_;
    std::error_code openError_;

    DirectoryLister& lister_;
    CatalogueList& list_;
    FileHandler onFile_;
    Pump pump_;
    bool stopped_ = false;

    ReadAhead readAhead_;
    FilePreparer prepare_;
    std::unique_ptr<ReadAheadPool> pool_;
    std::vector<Level> stack_;
    std::deque<Step> steps_;
    std::size_t filesAhead_ = 0;
    // The listing the walk ahead waits for before it can go on.
    std::shared_ptr<ListingJob> blockedOn_;
    // The average time of a read, in nanoseconds, weighting the recent ones most.
    std::int64_t averageRead_ = 0;
    unsigned untimed_ = 0;  // files handled in order since the last one timed
    bool ahead_ = false;
    bool draining_ = false;
    bool readAheadUsed_ = false;
};

// What the user is told when the chosen folder cannot be opened: the folder
// (as its bytes) and the system's reason.
std::string openFailureMessage(const std::string& folder, std::error_code reason);

}  // namespace sorvanto
