/*
 * Gives each collider type a local outline and turns it into a cached world shape for point tests.
 * A subclass's localOutline() supplies points and a radius, worldShape() maps them through the
 * offset and the transform, and overlapsPoint() and center() work from the result. Attaching
 * registers the collider with the scene's physics; a box or polygon made without a shape first
 * tries to fit a sprite.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

bool Collider2D::isActiveCollider() const {
    return isLive() && !gameObject().isDestroyPending();
}

void Collider2D::onAttached() {
    scene().physics().add(*this);
}

void Collider2D::onDetached() {
    scene().physics().remove(*this);
}

const WorldShape& Collider2D::worldShape() const {
    // invalidateShape() zeroes shapeEpoch_ to force a rebuild. The returned reference is to the
    // cache itself, so a later rebuild changes what its holder sees.
    if (shapeEpoch_ == transform().epoch()) {
        return shape_;
    }
    shapeEpoch_ = transform().epoch();
    // The outline is written in local units and mapped to the world in place.
    std::vector<Vector2>& points = shape_.points;
    points.clear();
    float radius = 0;
    localOutline(points, radius);
    const Affine3 m = transform().localToWorld();
    Vector2 lo{0, 0};
    Vector2 hi{0, 0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The offset is in local units, so it scales and turns with the object: point (0.5, 0.5)
        // with offset (1, 0), scale 2 and position (10, 0) lands at (13, 1).
        const Vector2 local = points[i] + offset_;
        const Vector2 p{m.cx.x * local.x + m.cy.x * local.y + m.t.x,
                        m.cx.y * local.x + m.cy.y * local.y + m.t.y};
        points[i] = p;
        if (i == 0) {
            lo = hi = p;
        } else {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    if (points.empty()) {
        lo = hi = m.t.xy();
    }
    // The larger axis scale wins, so a circle stays round: radius 0.5 under scale (2, 3) becomes
    // 1.5. Taking lengths also drops the sign of a mirrored scale.
    shape_.radius = radius * std::max(m.cx.xy().magnitude(), m.cy.xy().magnitude());
    shape_.min = lo;
    shape_.max = hi;
    shape_.min -= Vector2{shape_.radius, shape_.radius};
    shape_.max += Vector2{shape_.radius, shape_.radius};
    return shape_;
}

bool Collider2D::overlapsPoint(Vector2 world) const {
    const WorldShape& s = worldShape();
    if (world.x < s.min.x || world.x > s.max.x || world.y < s.min.y || world.y > s.max.y) {
        return false;
    }
    return geometry::distanceToOutline(s.points, world) <= s.radius;
}

Vector2 Collider2D::center() const {
    const WorldShape& s = worldShape();
    return (s.min + s.max) * 0.5f;
}

namespace {

// The look of the object's current sprite, or none when it shows no sprite.
const SpriteLook* currentSprite(const GameObject& object) {
    const auto* sprite = object.getComponent<SpriteRenderer>();
    if (sprite == nullptr || sprite->sprite().empty()) {
        return nullptr;
    }
    return &object.scene().sprites().find(sprite->sprite());
}

}  // namespace

void BoxCollider2D::onAttached() {
    if (!fitted_) {
        // Set even when no sprite is found, so the fit is tried at the first attach only and a
        // size set afterwards survives attaching again.
        fitted_ = true;
        if (const SpriteLook* look = currentSprite(gameObject())) {
            size_ = look->size;
            // Moves the box centre from the pivot to the sprite's middle: size (2, 1) with pivot
            // (0, 0) gives offset (1, 0.5).
            setOffset({(0.5f - look->pivot.x) * look->size.x, (0.5f - look->pivot.y) * look->size.y});
        }
    }
    Collider2D::onAttached();
}

void BoxCollider2D::localOutline(std::vector<Vector2>& out, float& radius) const {
    radius = 0;
    if (size_.x <= 0 || size_.y <= 0) {
        return;  // an empty box: no outline, so no point and no other collider touches it
    }
    const Vector2 h = size_ * 0.5f;
    out.insert(out.end(), {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
    radius = 0;
}

void CircleCollider2D::localOutline(std::vector<Vector2>& out, float& radius) const {
    out.push_back({0, 0});
    radius = radius_;
}

void CapsuleCollider2D::localOutline(std::vector<Vector2>& out, float& radius) const {
    const bool vertical = direction_ == CapsuleDirection::Vertical;
    const float length = vertical ? size_.y : size_.x;
    const float thickness = vertical ? size_.x : size_.y;
    radius = thickness * 0.5f;
    // The round ends count towards the length: a vertical (0.5, 1) gives radius 0.25 and half
    // 0.25, 1 unit in all. A vertical (1, 0.5) would come out negative, so it becomes a circle of
    // radius 0.5.
    const float half = std::max(0.0f, length * 0.5f - radius);
    if (half <= 0) {
        out.push_back({0, 0});
    } else if (vertical) {
        out.insert(out.end(), {{0, -half}, {0, half}});
    } else {
        out.insert(out.end(), {{-half, 0}, {half, 0}});
    }
}

void PolygonCollider2D::onAttached() {
    if (!fitted_) {
        fitted_ = true;
        if (const SpriteLook* look = currentSprite(gameObject())) {
            const Vector2 lo{-look->pivot.x * look->size.x, -look->pivot.y * look->size.y};
            const Vector2 size = look->size;
            // The corners go round in order, since edges join neighbours. The pivot is already in
            // the points, so the offset is left alone.
            points_ = {lo, {lo.x + size.x, lo.y}, lo + size, {lo.x, lo.y + size.y}};
        }
        invalidateShape();
    }
    Collider2D::onAttached();
}

void PolygonCollider2D::localOutline(std::vector<Vector2>& out, float& radius) const {
    out.insert(out.end(), points_.begin(), points_.end());
    radius = 0;
}

}  // namespace engine
