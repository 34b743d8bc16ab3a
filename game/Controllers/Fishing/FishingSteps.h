#pragma once
// One frame of the fishing view's motions. Each tests before it moves: it returns false, and
// moves nothing, once the object is there. So
//     while (MoveToward(t, goal, speed * dt)) co_await engine::nextFrame();
// ends in the frame after the one that arrived, and whatever follows starts in that frame.

#include "engine/core/mathf.h"
#include "engine/core/vector.h"
#include "engine/scene/transform.h"

namespace camp::fishing {

// A hook that follows the line rides at this world depth.
inline constexpr float kHookZ = -3;

inline bool MoveToward(engine::Transform& object, engine::Vector3 goal, float step) {
    if (object.position() == goal) {
        return false;
    }
    object.setPosition(engine::moveTowards(object.position(), goal, step));
    return true;
}

inline bool ScaleToward(engine::Transform& object, engine::Vector3 goal, float step) {
    if (object.localScale() == goal) {
        return false;
    }
    object.setLocalScale(engine::moveTowards(object.localScale(), goal, step));
    return true;
}

}  // namespace camp::fishing
