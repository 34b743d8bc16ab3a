#pragma once
// One frame of each of the tent view's motions. Each returns true in the frame the object
// arrives, which ends the motion.

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"
#include "engine/scene/transform.h"

namespace camp::tent {

inline bool StepToward(engine::Transform& object, engine::Vector3 goal, float step) {
    object.setPosition(engine::moveTowards(object.position(), goal, step));
    return object.position() == goal;
}

inline bool ScaleToward(engine::Transform& object, engine::Vector3 goal, float step) {
    object.setLocalScale(engine::moveTowards(object.localScale(), goal, step));
    return object.localScale() == goal;
}

// Turns about the view axis by `degrees`, unless already at the goal.
inline bool TurnToward(engine::Transform& object, engine::Quaternion goal, float degrees) {
    if (object.rotation() == goal) {
        return true;
    }
    object.rotate({0, 0, degrees});
    return object.rotation() == goal;
}

}  // namespace camp::tent
