#pragma once
// The barbecue view's one kind of motion: a straight step toward a target, at most `maxStep`
// long, landing exactly on it.

#include "engine/core/mathf.h"
#include "engine/core/vector.h"
#include "engine/scene/transform.h"

namespace camp::bbq {

// One frame of a move; true in the frame the position equals the target.
inline bool StepToward(engine::Transform& object, engine::Vector3 target, float maxStep) {
    object.setPosition(engine::moveTowards(object.position(), target, maxStep));
    return object.position() == target;
}

inline engine::Vector3 WithZ(engine::Vector3 p, float z) {
    return {p.x, p.y, z};
}

}  // namespace camp::bbq
