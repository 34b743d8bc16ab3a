/*
 * Moves a transform one frame toward a 2D point and reports arrival.
 */
#include "engine/scene/motion.h"

#include "engine/core/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

bool stepTowards(Transform& object, Vector2 target, float speed) {
    const Vector3 p = object.position();
    const float step = speed * object.gameObject().scene().deltaTime();
    // The goal borrows p.z, so the step is spent on x and y alone.
    object.setPosition(moveTowards(p, {target.x, target.y, p.z}, step));
    return object.position().xy() == target;
}

}  // namespace engine
