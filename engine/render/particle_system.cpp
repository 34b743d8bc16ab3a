/*
 * Keeps a flag and a start time; whether a burst still plays is worked out from the scene's clock
 * when asked.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

void ParticleSystem::play() {
    if (!isLive()) {
        return;
    }
    playing_ = true;
    startTime_ = scene().time();
    // Unsigned arithmetic, so the seed wraps with a defined result.
    seed_ = seed_ * 1664525u + 1013904223u + static_cast<std::uint32_t>(scene().frame());
}

void ParticleSystem::stop() {
    playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_ || !isLive()) {
        return false;
    }
    return loop_ || scene().time() - startTime_ < duration_;
}

double ParticleSystem::age() const {
    return isPlaying() ? scene().time() - startTime_ : -1.0;
}

}  // namespace engine
