#pragma once
// The campfire view's motions, one step a frame. Each routine first looks whether the object
// has arrived and, if not, moves it and waits for the next frame, so what follows a motion
// runs in the frame after the arrival. A motion ends early once its object is gone.

#include "engine/core/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace camp::bonfire {

// Toward the goal at `speed` units a second.
engine::Routine MoveTo(engine::Ref<engine::Transform> object, engine::Vector3 goal, float speed);
// The local scale toward the goal at `speed` a second (as a vector).
engine::Routine ScaleTo(engine::Ref<engine::Transform> object, engine::Vector3 goal, float speed);

}  // namespace camp::bonfire
