/*
 * Shares work between a fixed set of threads and the calling thread, with one mutex guarding both
 * the current batch and the job queue. A batch is published as a callable and counters, from which
 * the threads and the caller claim part numbers until none are left. Posted jobs are taken when no
 * part is waiting.
 */
#include "engine/render/workers.h"

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace engine {

namespace {

// On Linux a thread has a niceness of its own.
void lowerThisThreadsPriority() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, 0, 10);
#endif
}

}  // namespace

Workers::Workers(int threads, bool background) {
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this, background](const std::stop_token& stop) { run(stop, background); });
    }
}

Workers::~Workers() {
    // Every thread is asked to stop before the first join, so they wind down together. Each
    // finishes the call it is in; jobs still queued are dropped.
    for (std::jthread& t : threads_) {
        t.request_stop();
    }
    wake_.notify_all();
    threads_.clear();  // joins
}

// Enters and returns with the lock held, but releases it around each call so that other threads
// can claim parts meanwhile.
bool Workers::helpBatch(std::unique_lock<std::mutex>& lock) {
    bool helped = false;
    while (batch_ != nullptr && batchNext_ < batchSize_) {
        const int part = batchNext_++;
        const void* callable = batch_;
        const PartCall call = batchCall_;
        lock.unlock();
        call(callable, part);
        lock.lock();
        helped = true;
        // Counts finished parts, not claimed ones, so whichever thread finishes last wakes the
        // caller.
        if (--batchLeft_ == 0) {
            batchDone_.notify_all();
        }
    }
    return helped;
}

void Workers::runBatch(int n, const void* callable, PartCall call) {
    if (n <= 0) {
        return;
    }
    if (threads_.empty() || n == 1) {
        for (int i = 0; i < n; ++i) {
            call(callable, i);
        }
        return;
    }
    std::unique_lock lock(mutex_);
    batch_ = callable;
    batchCall_ = call;
    batchSize_ = n;
    batchNext_ = 0;
    batchLeft_ = n;
    wake_.notify_all();
    helpBatch(lock);
    // The last parts may still be running elsewhere, and they use the caller's own callable, so
    // returning earlier would leave them a dangling pointer.
    batchDone_.wait(lock, [this] { return batchLeft_ == 0; });
    batch_ = nullptr;
    batchCall_ = nullptr;
}

void Workers::post(std::function<void()> f) {
    if (threads_.empty()) {
        f();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(f));
    }
    wake_.notify_one();
}

void Workers::run(const std::stop_token& stop, bool background) {
    if (background) {
        lowerThisThreadsPriority();
    }
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (helpBatch(lock)) {
            continue;
        }
        if (!jobs_.empty()) {
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
            continue;
        }
        // Also wakes on a stop request, which the loop condition then sees.
        wake_.wait(lock, stop,
                   [this] { return !jobs_.empty() || (batch_ != nullptr && batchNext_ < batchSize_); });
    }
}

}  // namespace engine
