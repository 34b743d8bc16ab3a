/*
 * Steps a value or point a bounded distance along the line to its target, and rounds by scaling
 * up, rounding to a whole number and scaling back.
 */
#include "engine/core/mathf.h"

#include <cfenv>
#include <cmath>

namespace engine {

Vector3 moveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 d = target - current;
    const float sqr = d.sqrMagnitude();
    // The zero test guards the division below. The sign test is needed because squaring would hide
    // a negative maxStep, which moves away from the target.
    if (sqr == 0 || (maxStep >= 0 && sqr <= maxStep * maxStep)) {
        return target;
    }
    return current + d / std::sqrt(sqr) * maxStep;
}

Vector2 moveTowards(Vector2 current, Vector2 target, float maxStep) {
    const Vector2 d = target - current;
    const float sqr = d.sqrMagnitude();
    if (sqr == 0 || (maxStep >= 0 && sqr <= maxStep * maxStep)) {
        return target;
    }
    return current + d / std::sqrt(sqr) * maxStep;
}

float moveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) {
        return target;
    }
    // From 0 to 10 with a step of 4 the calls give 4, 8, then 10.
    return current + (target > current ? maxStep : -maxStep);
}

float roundToOneDecimal(float value) {
    // nearbyint follows the default rounding mode, round-half-to-even.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

float roundToTwoDecimals(float value) {
    // A float times 100 is exact in double, so ties are found exactly.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace engine
