#pragma once
// 2D colliders: box, circle, capsule, polygon.
//
// A collider's world shape follows its object's full transform (position, rotation, scale and
// the sign of the scale). Two independent switches say what a collider is for:
//   takesPointer   (default on)  it can receive a pointer press (engine/input/pointer.h);
//   takesContacts  (default off) it takes part in trigger contacts (engine/physics/physics.h).
// So a button or a full-screen tap blocker never touches game objects, and a contact-only
// trigger can be marked to let taps through with setTakesPointer(false).

#include <cstdint>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace engine {

// A convex or concave outline in world space, grown by `radius` (a circle is one point with a
// radius, a capsule a segment with a radius).
struct WorldShape {
    std::vector<Vector2> points;
    float radius = 0;
    Vector2 min;  // bounds, radius included
    Vector2 max;
};

class Collider2D : public Component {
public:
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 o) {
        offset_ = o;
        invalidateShape();
    }
    bool takesPointer() const { return takesPointer_; }
    void setTakesPointer(bool t) { takesPointer_ = t; }
    bool takesContacts() const { return takesContacts_; }
    void setTakesContacts(bool t) { takesContacts_ = t; }

    // Live: enabled, on an object active in the hierarchy, not pending destruction.
    bool isActiveCollider() const;

    // The current world shape; kept while neither its transform nor an ancestor has moved and
    // the collider is unchanged.
    const WorldShape& worldShape() const;
    bool overlapsPoint(Vector2 world) const;
    // World centre of the shape's bounds.
    Vector2 center() const;

    // Order of registration, for deterministic tie-breaks.
    std::uint64_t id() const { return id_; }

protected:
    void onAttached() override;
    void onDetached() override;
    // Local outline (before offset), in the object's own units.
    virtual void localOutline(std::vector<Vector2>& out, float& radius) const = 0;
    // Subclasses call this when their size or shape changes.
    void invalidateShape() { shapeEpoch_ = 0; }

private:
    friend class Physics2D;
    Vector2 offset_;
    bool takesPointer_ = true;
    bool takesContacts_ = false;
    std::uint64_t id_ = 0;
    mutable WorldShape shape_;
    mutable std::uint64_t shapeEpoch_ = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    // Fits the object's sprite when it is added (its size and centre). With no sprite to fit it
    // is empty, touching and catching nothing, until it is given a size: any guess would be a
    // large invisible target on a screen two units high.
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : size_(size), fitted_(true) {}

    Vector2 size() const { return size_; }
    void setSize(Vector2 s) {
        size_ = s;
        invalidateShape();
    }

protected:
    void onAttached() override;
    void localOutline(std::vector<Vector2>& out, float& radius) const override;

private:
    Vector2 size_{0, 0};
    bool fitted_ = false;
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        invalidateShape();
    }

protected:
    void localOutline(std::vector<Vector2>& out, float& radius) const override;

private:
    float radius_;
};

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
public:
    explicit CapsuleCollider2D(Vector2 size = {0.5f, 1.0f}, CapsuleDirection d = CapsuleDirection::Vertical)
        : size_(size), direction_(d) {}
    Vector2 size() const { return size_; }

protected:
    void localOutline(std::vector<Vector2>& out, float& radius) const override;

private:
    Vector2 size_;
    CapsuleDirection direction_;
};

class PolygonCollider2D final : public Collider2D {
public:
    // Without points it fits the object's sprite when it is added: the sprite's box, pivot
    // included. With no sprite to fit it is empty, as a box is.
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vector2> points) : points_(std::move(points)), fitted_(true) {}
    const std::vector<Vector2>& points() const { return points_; }

protected:
    void onAttached() override;
    void localOutline(std::vector<Vector2>& out, float& radius) const override;

private:
    std::vector<Vector2> points_;
    bool fitted_ = false;
};

}  // namespace engine
