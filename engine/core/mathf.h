#pragma once
// Motion and interpolation helpers.
//
// moveTowards moves by at most the step and lands exactly on the target, so a motion that
// loops "until the position equals the target" always ends on the frame it arrives.
// lerp clamps t to 0..1; lerpUnclamped does not.

#include <algorithm>

#include "engine/core/vector.h"

namespace engine {

Vector3 moveTowards(Vector3 current, Vector3 target, float maxStep);
Vector2 moveTowards(Vector2 current, Vector2 target, float maxStep);
float moveTowards(float current, float target, float maxStep);

inline float clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

inline float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

inline Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

inline Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

inline Color lerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color lerp(Color a, Color b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

// Rounds to one or two decimal places, computed in double; a tie goes to the even neighbour
// (0.25 -> 0.2, 0.125 -> 0.12) and negative values mirror positive ones (-0.125 -> -0.12).
// Only values that are exact ties as floats tie: 2.675f is a little below 2.675 and gives 2.67.
float roundToOneDecimal(float value);
float roundToTwoDecimals(float value);

}  // namespace engine
