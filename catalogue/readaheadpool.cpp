// SPDX-License-Identifier: GPL-3.0-or-later
// A few threads that read ahead of a walk.
#include "catalogue/readaheadpool.h"

namespace sorvanto {

// Runs jobs on a fixed number of threads, urgent ones before the others and each queue in order of
// submission. A job writes its results without the lock, and done_ is set under it afterwards, so
// they may be read only once done or waitFor has returned true. Closing drops the jobs not yet
// begun, and waits for those running.
ReadAheadPool::ReadAheadPool(unsigned threads) {
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

ReadAheadPool::~ReadAheadPool() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        urgent_.clear();
        jobs_.clear();
    }
    jobsWaiting_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void ReadAheadPool::submit(std::shared_ptr<ReadAheadJob> job, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        (urgent ? urgent_ : jobs_).push_back(std::move(job));
    }
    jobsWaiting_.notify_one();
}

bool ReadAheadPool::done(const ReadAheadJob& job) {
    std::lock_guard lock(mutex_);
    return job.done_;
}

bool ReadAheadPool::waitFor(const ReadAheadJob& job, std::chrono::milliseconds timeout) {
    // The wait releases the lock, so a worker can set done_; false means the time ran out first.
    std::unique_lock lock(mutex_);
    return jobDone_.wait_for(lock, timeout, [&] { return job.done_; });
}

void ReadAheadPool::work() {
    for (;;) {
        std::shared_ptr<ReadAheadJob> job;
        {
            std::unique_lock lock(mutex_);
            jobsWaiting_.wait(lock, [&] { return closing_ || !urgent_.empty() || !jobs_.empty(); });
            if (closing_) return;
            std::deque<std::shared_ptr<ReadAheadJob>>& from = urgent_.empty() ? jobs_ : urgent_;
            job = std::move(from.front());
            from.pop_front();
        }
        const auto start = std::chrono::steady_clock::now();
        try {
            job->run();
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept with
            // the job.
            job->failure = std::current_exception();
        }
        job->took = std::chrono::steady_clock::now() - start;
        {
            std::lock_guard lock(mutex_);
            job->done_ = true;
        }
        // Only the walk waits, and for one job at a time.
        jobDone_.notify_all();
    }
}

}  // namespace sorvanto
