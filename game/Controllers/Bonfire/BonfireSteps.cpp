/*
 * Coroutines that step a transform's position or local scale to a goal by frame time, for callers
 * to await.
 */
#include "game/Controllers/Bonfire/BonfireSteps.h"

#include "engine/core/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace camp::bonfire {

engine::Routine MoveTo(engine::Ref<engine::Transform> object, engine::Vector3 goal, float speed) {
    // The exact comparison ends the loop because moveTowards stops on the goal, never past it.
    while (object && object->position() != goal) {
        const float step = speed * object->gameObject().scene().deltaTime();
        object->setPosition(engine::moveTowards(object->position(), goal, step));
        co_await engine::nextFrame();
    }
}

engine::Routine ScaleTo(engine::Ref<engine::Transform> object, engine::Vector3 goal, float speed) {
    while (object && object->localScale() != goal) {
        // The step runs along the whole vector: (1, 1, 1) to zero at speed 1 takes about 1.73 s.
        const float step = speed * object->gameObject().scene().deltaTime();
        object->setLocalScale(engine::moveTowards(object->localScale(), goal, step));
        co_await engine::nextFrame();
    }
}

}  // namespace camp::bonfire
