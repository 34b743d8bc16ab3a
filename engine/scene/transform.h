#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the tree of
// objects itself: every object has exactly one Transform, which holds its ordered children.
//
// World values are derived from the chain of parents on demand. Setting a world value solves
// for the local one; under a parent with a zero scale component that local component becomes
// 0 (never a division by zero). Re-parenting keeps the world position, rotation and scale.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    std::weak_ptr<void> lifeToken() const;

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q;
        moved();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        moved();
    }

    // World values.
    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 lossyScale() const;  // product of the local scales up the chain

    Vector3 transformPoint(Vector3 local) const;
    // The map from this object's local space to world space, composed once.
    Affine3 localToWorld() const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    // Axes of this object in world space.
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

    // Moves by `delta`, given in this object's own axes (Self) or in world axes.
    void translate(Vector3 delta, Space space = Space::Self);
    // Turns by Euler degrees about this object's own axes (Self) or the world axes.
    void rotate(Vector3 eulerDegrees, Space space = Space::Self);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // First direct child of that name, hidden children included; nullptr when there is none.
    Transform* find(std::string_view name) const;
    int siblingIndex() const;
    bool isChildOf(const Transform& ancestor) const;

    // Grows whenever this transform's place in the world may have changed: its own local
    // values, an ancestor's, or its parent. A key for caches of world-space values (a
    // collider's world shape), which stay valid while nothing above them moves.
    std::uint64_t epoch() const { return epoch_; }

private:
    friend class Scene;
    void detachFromParent();
    // Marks this transform and its subtree as moved.
    void moved();

    std::uint64_t epoch_ = 1;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
