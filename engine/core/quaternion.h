#pragma once
// Rotations, stored as unit quaternions, never as Euler angles.
//
// Equality: two rotations are equal when the dot product of their quaternions exceeds 0.999999.
// It is sign-sensitive on purpose: q and -q describe the same rotation but compare unequal.

#include <ostream>

#include "engine/core/vector.h"

namespace engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Degrees, applied about z first, then x, then y. The angles are not wrapped.
    static Quaternion euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion angleAxis(float degrees, Vector3 axis);

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;  // rotates v

    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const;

    static float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Normalised linear interpolation, t clamped to 0..1, taking the shorter way round.
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    // Angle in degrees between two rotations.
    static float angle(Quaternion a, Quaternion b);
    // The z of this rotation's Euler angles (as `euler` applies them), in (-180, 180] degrees.
    // Worked in double and rounded to float, so a half turn made from float angles reads 180.
    float zDegrees() const;

    bool operator==(Quaternion o) const { return dot(*this, o) > 0.999999f; }
};

std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
