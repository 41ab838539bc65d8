// SPDX-License-Identifier: GPL-3.0-or-later
// A few threads that read ahead of a walk: they run the jobs the walk hands
// them, and the walk takes the results in its own order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sorvanto {

// One piece of reading: run once on a pool thread; its results are read by
// the thread that handed it over once done() says so.
class ReadAheadJob {
public:
    virtual ~ReadAheadJob() = default;
    virtual void run() = 0;

    // How long run() took, and what it threw; valid once the job is done.
    std::chrono::nanoseconds took{};
    std::exception_ptr failure;

private:
    friend class ReadAheadPool;
    bool done_ = false;  // guarded by the pool's mutex
};

class ReadAheadPool {
public:
    explicit ReadAheadPool(unsigned threads);
    // Drops the jobs not begun and waits for those running: each is a single
    // read of one file or folder, so a stop waits no longer than that.
    ~ReadAheadPool();
    ReadAheadPool(const ReadAheadPool&) = delete;
    ReadAheadPool& operator=(const ReadAheadPool&) = delete;

    // An urgent job (a folder listing the walk needs before it can go on)
    // is run before every job that is not.
    void submit(std::shared_ptr<ReadAheadJob> job, bool urgent);
    bool done(const ReadAheadJob& job);
    // Waits until job is done, at most for timeout; whether it is done.
    bool waitFor(const ReadAheadJob& job, std::chrono::milliseconds timeout);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable jobsWaiting_;
    std::condition_variable jobDone_;
    std::deque<std::shared_ptr<ReadAheadJob>> urgent_;
    std::deque<std::shared_ptr<ReadAheadJob>> jobs_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace sorvanto
