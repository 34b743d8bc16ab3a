/*
 * Works out the world box that a sprite or a mask covers. The catalog gives the size and pivot,
 * flips mirror that box, and the object's transform carries it into the world. Nothing is kept
 * between calls, so each one looks the sprite up again.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/sprite_catalog.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// A flip mirrors the box about the pivot, as the drawing does.
Bounds spriteBounds(const Transform& t, const SpriteLook& look, bool flipX = false, bool flipY = false) {
    // Puts the pivot at the local origin: size 2 x 1 with pivot 0.25 0.5 spans x from -0.5 to 1.5.
    Vector2 lo{-look.pivot.x * look.size.x, -look.pivot.y * look.size.y};
    Vector2 hi{lo.x + look.size.x, lo.y + look.size.y};
    if (flipX) {
        // Negation reverses the edges, so they trade places to keep lo below hi: -0.5..1.5 becomes
        // -1.5..0.5.
        const float left = lo.x;
        lo.x = -hi.x;
        hi.x = -left;
    }
    if (flipY) {
        const float bottom = lo.y;
        lo.y = -hi.y;
        hi.y = -bottom;
    }
    const Affine3 m = t.localToWorld();
    // Under rotation any corner may be the extreme one, so two opposite corners would not do.
    const Vector3 corners[4] = {m.apply({lo.x, lo.y, 0}), m.apply({hi.x, lo.y, 0}), m.apply({hi.x, hi.y, 0}),
                                m.apply({lo.x, hi.y, 0})};
    Vector3 mn = corners[0];
    Vector3 mx = corners[0];
    for (const Vector3& c : corners) {
        mn = {std::min(mn.x, c.x), std::min(mn.y, c.y), std::min(mn.z, c.z)};
        mx = {std::max(mx.x, c.x), std::max(mx.y, c.y), std::max(mx.z, c.z)};
    }
    return Bounds::fromMinMax(mn, mx);
}

}  // namespace

Vector2 SpriteRenderer::localSize() const {
    return scene().sprites().find(sprite_).size;
}

Bounds SpriteRenderer::bounds() const {
    if (sprite_.empty()) {
        return {transform().position(), {}};
    }
    return spriteBounds(transform(), scene().sprites().find(sprite_), flipX_, flipY_);
}

Bounds SpriteMask::bounds() const {
    if (sprite_.empty()) {
        return {transform().position(), {}};
    }
    return spriteBounds(transform(), scene().sprites().find(sprite_));
}

}  // namespace engine
