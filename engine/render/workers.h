#pragma once
// A small fixed set of threads for the renderer's work that splits into independent parts:
// the rows of a picture, the bitmaps a frame or the next screen needs. Parts run in no fixed
// order and at once, so each writes only what is its own; what they make is the same whatever
// the number of threads.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Workers {
public:
    // No threads at all runs everything on the caller. Background threads run at a lower
    // priority (where the system has one), so that they take only what the others leave.
    explicit Workers(int threads, bool background = false);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int threads() const { return static_cast<int>(threads_.size()); }

    // Runs f(0) .. f(n - 1) over the threads and the caller; returns once every one is done.
    // One caller at a time. f is called where it stands, never copied: a frame's batch
    // allocates nothing.
    template <class F>
    void forEach(int n, const F& f) {
        runBatch(n, &f, [](const void* callable, int part) { (*static_cast<const F*>(callable))(part); });
    }
    // Runs f on a thread later (on the caller at once when there are none). Queued jobs run in
    // the order posted; the threads take forEach's parts first.
    void post(std::function<void()> f);

private:
    using PartCall = void (*)(const void* callable, int part);
    void runBatch(int n, const void* callable, PartCall call);
    void run(const std::stop_token& stop, bool background);
    // Takes and runs parts of the current forEach while any are left; false when none were.
    bool helpBatch(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable batchDone_;
    std::deque<std::function<void()>> jobs_;
    const void* batch_ = nullptr;  // the callable of the current forEach
    PartCall batchCall_ = nullptr;
    int batchSize_ = 0;
    int batchNext_ = 0;
    int batchLeft_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
