/*
 * Holds the vector code kept out of the header: normalizing, and text output for streams.
 */
#include "engine/core/vector.h"

namespace engine {

// Lengths below 1e-5 give the zero vector, so a caller cannot count on length 1.
Vector3 Vector3::normalized() const {
    const float m = magnitude();
    if (m < 1e-5f) {
        return zero();
    }
    return *this / m;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
