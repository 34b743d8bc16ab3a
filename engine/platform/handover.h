#pragma once
// The handover queue: how work from other threads (the plugin's reports, the OS's pause and
// resume) reaches the frame thread.
//
// - post() may be called from any thread, also from inside an item being run.
// - drain() runs on the frame thread, as the first phase of each frame (engine/scene/scene.h).
//   It runs the items posted before it began, in the order they were posted (for two threads,
//   each thread's items keep their order); an item posted while it runs waits for the next
//   drain, so a report that posts again cannot keep a frame from ending.
// - An item that throws is logged as an error; the ones after it still run.
// - The queue belongs to no scene: items posted before a scene load run after it.
// - A drain with nothing posted takes the lock once and allocates nothing; the two buffers
//   keep their capacity from frame to frame.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Handover {
public:
    using Item = std::function<void()>;

    void post(Item item);
    void drain();

    // Items waiting for the next drain.
    std::size_t pending() const;
    // Drops every waiting item unrun (tests, shutdown).
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Item> queued_;   // guarded by mutex_
    std::vector<Item> running_;  // the frame thread's own: the batch of the drain under way
    bool draining_ = false;
};

}  // namespace engine
