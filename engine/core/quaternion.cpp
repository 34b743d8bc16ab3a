/*
 * Builds rotations from angles, combines and blends them, and reads angles back. Angles are
 * degrees at the interface and radians inside. The product defines the order in which euler
 * applies its axes, and zDegrees depends on that same order.
 */
#include "engine/core/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    // Half the angle, because rotating a vector applies the quaternion twice: 90 degrees about z
    // gives about (0, 0, 0.707, 0.707).
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) {
    // z first, then x, then y: q = qy * qx * qz.
    const Quaternion qx = angleAxis(xDegrees, {1, 0, 0});
    const Quaternion qy = angleAxis(yDegrees, {0, 1, 0});
    const Quaternion qz = angleAxis(zDegrees, {0, 0, 1});
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// The product q * v * inverse(q) expanded into two cross products; it holds only for a unit
// quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * w + Vector3::cross(u, t);
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(dot(*this, *this));
    if (m < 1e-12f) {
        return identity();
    }
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Flipping b's sign keeps its rotation but puts it on the same side as a.
    const float sign = dot(a, b) < 0 ? -1.0f : 1.0f;
    const Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                       a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
    return r.normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q zero degrees apart, and the cap keeps rounding from taking
    // acos out of its domain.
    const float d = std::min(std::fabs(dot(a, b)), 1.0f);
    // Angles below about 0.16 degrees read as 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f / kDegToRad;
}

float Quaternion::zDegrees() const {
    // Row 1 of the matrix of qy * qx * qz is (cos x sin z, cos x cos z, -sin x).
    const double sinZ = 2.0 * (double{x} * y + double{w} * z);
    const double cosZ = 1.0 - 2.0 * (double{x} * x + double{z} * z);
    const auto degrees = static_cast<float>(std::atan2(sinZ, cosZ) * (180.0 / std::numbers::pi));
    return degrees <= -180.0f ? 180.0f : degrees;
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
