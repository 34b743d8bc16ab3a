/*
 * Applies one frame of drift to each live transform, with the wrap rule in one helper shared by
 * world and local space.
 */
#include "game/Controllers/SkyDrift.h"

namespace camp {

namespace {

float Drifted(float x, const SkyDrift& drift) {
    switch (drift.wrap) {
        case SkyWrap::InsteadOfTheStep:
            // With bound 2.3 and step 0.001, x 2.2995 becomes 2.3005 now and restarts next frame;
            // exactly 2.3 still steps.
            return x > drift.wrapAboveX ? drift.restartX : x + drift.stepPerFrame;
        case SkyWrap::AfterTheStep:
            x += drift.stepPerFrame;
            // Here 2.2995 steps to 2.3005 and restarts at once.
            return x > drift.wrapAboveX ? drift.restartX : x;
    }
    return x;
}

}  // namespace

void DriftSkies(std::span<const engine::Ref<engine::Transform>> skies, const SkyDrift& drift) {
    for (const engine::Ref<engine::Transform>& sky : skies) {
        if (!sky) {
            continue;
        }
        if (drift.space == SkySpace::World) {
            engine::Vector3 at = sky->position();
            at.x = Drifted(at.x, drift);
            sky->setPosition(at);
        } else {
            engine::Vector3 at = sky->localPosition();
            at.x = Drifted(at.x, drift);
            sky->setLocalPosition(at);
        }
    }
}

}  // namespace camp
