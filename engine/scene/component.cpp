#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

bool Component::isLive() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || !attached_) {
        return;  // one refused by an object pending destruction stays off
    }
    enabled_ = enabled;
    scene().refreshComponent(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    // A routine must never outlive its owner, and a teardown stops the owner's routines only
    // once: so nothing starts from the moment the destroy is asked for.
    if (destroyPending_ || gameObject().isDestroyPending()) {
        log::warning("routine not started: " + gameObject().path() + " is being destroyed");
        return {};
    }
    if (!gameObject().activeInHierarchy()) {
        log::warning("routine not started: " + gameObject().path() + " is inactive");
        return {};
    }
    return scene().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(const RoutineHandle& handle) {
    scene().scheduler().stop(handle);
}

void Behaviour::stopAllRoutines() {
    scene().scheduler().stopOwnedBy(*this);
}

}  // namespace engine
