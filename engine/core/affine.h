#pragma once
// An affine map of 3D space: three column vectors and a translation. Composing the maps of an
// object's chain of parents once is cheaper than walking the chain for every point.

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

struct Affine3 {
    Vector3 cx{1, 0, 0};
    Vector3 cy{0, 1, 0};
    Vector3 cz{0, 0, 1};
    Vector3 t;

    // Translation * rotation * scale.
    static Affine3 trs(Vector3 translation, Quaternion rotation, Vector3 scale) {
        if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0) {  // unrotated, the common case
            return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, translation};
        }
        return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                rotation * Vector3{0, 0, scale.z}, translation};
    }

    Vector3 apply(Vector3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vector3 applyVector(Vector3 v) const { return cx * v.x + cy * v.y + cz * v.z; }

    Affine3 operator*(const Affine3& o) const {
        return {applyVector(o.cx), applyVector(o.cy), applyVector(o.cz), apply(o.t)};
    }
};

}  // namespace engine
