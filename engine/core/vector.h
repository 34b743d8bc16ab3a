/*
 * Provides small value types for points, directions and colours, whose arithmetic works component
 * by component and returns new values. Vector lengths, distances and equality all build on
 * sqrMagnitude, and equality stays on squares to spare the root. A Vector2 becomes a Vector3
 * implicitly, with z = 0, while the way back takes an explicit xy().
 */
#pragma once
// Vectors and colours as the game's engine treats them.
//
// Equality is tolerant: two vectors (or colours) are equal when the squared length of their
// difference is below 1e-10. Motions in the game end "when the position equals the target",
// so every move must land exactly on its target (see moveTowards) or come within that tolerance.

#include <cmath>
#include <ostream>

namespace engine {

// A squared length, so it stands for a distance of 1e-5: near zero, x values 0.000005 apart are
// equal and 0.00002 apart are not.
inline constexpr float kEqualitySquaredTolerance = 1e-10f;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Does not check for zero, which gives infinities or NaN; normalized and moveTowards test the
    // length before they divide.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

    // Not transitive: a can equal b and b equal c while a and c differ, so it does not suit lookup
    // keys. A NaN component makes a vector unequal even to itself.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < kEqualitySquaredTolerance; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Lets Vector3 + Vector2 compile and keep the left side's z. Vector2 + Vector3 does not
    // compile, as no conversion drops z silently.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's own

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const;

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping a and b negates the result: x cross y, (1, 0, 0) and (0, 1,
    // 0), gives (0, 0, 1). Rotating a vector by a quaternion relies on this sign.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }

    // z counts too, so two points that agree in x and y but differ in depth are unequal.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < kEqualitySquaredTolerance; }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// RGBA, floats, stored as given (never clamped on store).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    // Three numbers give an opaque colour, whereas a default-constructed one has alpha 0 and
    // equals clear().
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(Color o) const {
        // Alpha weighs as much as the other channels, so black() and clear() differ although their
        // red, green and blue match.
        const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        return dr * dr + dg * dg + db * db + da * da < kEqualitySquaredTolerance;
    }
};

std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
