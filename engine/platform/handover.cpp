#include "engine/platform/handover.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void Handover::post(Item item) {
    const std::lock_guard guard(mutex_);
    queued_.push_back(std::move(item));
}

void Handover::drain() {
    if (draining_) {
        return;  // an item that drains again would run the batch it is part of
    }
    {
        const std::lock_guard guard(mutex_);
        if (queued_.empty()) {
            return;
        }
        running_.swap(queued_);
    }
    draining_ = true;
    for (Item& item : running_) {
        try {
            item();
        } catch (...) {
            log::error("handover: a report threw: " + describeException(std::current_exception()));
        }
    }
    running_.clear();
    draining_ = false;
}

std::size_t Handover::pending() const {
    const std::lock_guard guard(mutex_);
    return queued_.size();
}

void Handover::clear() {
    std::vector<Item> dropped;
    {
        const std::lock_guard guard(mutex_);
        dropped.swap(queued_);
    }
    // Destroyed outside the lock: an item's captures may post again as they go.
}

}  // namespace engine
