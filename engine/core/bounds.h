/*
 * Keeps a box as its centre and full size, and works the corners out anew on each call.
 */
#pragma once
// An axis-aligned box in world space.

#include <algorithm>

#include "engine/core/vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }

    static Bounds fromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
    // Ignores z and counts the edges as inside: centre 0 with size 2 still contains x = 1.
    bool contains(Vector2 p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

}  // namespace engine
