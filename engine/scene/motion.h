#pragma once
// Moves that take frames, one frame at a time: an object goes toward a target at a speed in
// units per second of the scene's frame time, and lands exactly on it (moveTowards,
// engine/core/mathf.h), so "until it is there" loops end.

#include "engine/core/vector.h"

namespace engine {

class Transform;

// One frame of a walk on the ground: the object moves toward (target.x, target.y) by at most
// speed times the frame time, keeping its own z, which others may change between frames (a
// depth sort). True when it then stands at the target's x and y.
bool stepTowards(Transform& object, Vector2 target, float speed);

}  // namespace engine
