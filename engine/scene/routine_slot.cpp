#include "engine/scene/routine_slot.h"

#include <utility>

#include "engine/scene/component.h"

namespace engine {

const RoutineHandle& RoutineSlot::restart(Routine routine) {
    stop();
    handle_ = owner_->startRoutine(std::move(routine));
    return handle_;
}

void RoutineSlot::stop() {
    // Stopping wakes the routines that wait for this one, and they may restart the slot.
    while (handle_.isRunning()) {
        owner_->stopRoutine(std::exchange(handle_, {}));
    }
}

}  // namespace engine
