#pragma once
// One frame of a motion toward a point, as every motion of the wheel change view moves.

#include "engine/core/mathf.h"
#include "engine/core/vector.h"
#include "engine/scene/transform.h"

namespace camp::repair_wheel {

// Moves the object by at most `step` toward `target`; true in the frame it arrives.
inline bool MoveToward(engine::Transform& object, engine::Vector3 target, float step) {
    object.setPosition(engine::moveTowards(object.position(), target, step));
    return object.position() == target;
}

}  // namespace camp::repair_wheel
