/*
 * Derives world placement by recursing up the parent chain, solves world setters back into local
 * values, and edits the object tree. No world value is stored; the setters and setParent instead
 * end in moved(), which raises the epoch of the whole subtree. Re-parenting updates the parent
 * link and both child lists together, and tells the scene when an object joins or leaves its
 * roots.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
float safeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}
Vector3 safeDivide(Vector3 a, Vector3 b) {
    return {safeDivide(a.x, b.x), safeDivide(a.y, b.y), safeDivide(a.z, b.z)};
}
}  // namespace

std::weak_ptr<void> Transform::lifeToken() const {
    return owner_->lifeToken();
}

// Each level scales, rotates, then translates. Unrotated, with scale 2 and position (5,0,0), local
// (1,0,0) becomes (7,0,0) in the parent's space.
Vector3 Transform::transformPoint(Vector3 local) const {
    const Vector3 p = localRotation_ * Vector3::scale(localScale_, local) + localPosition_;
    return parent_ != nullptr ? parent_->transformPoint(p) : p;
}

Affine3 Transform::localToWorld() const {
    const Affine3 local = Affine3::trs(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorld() * local : local;
}

// Undoes transformPoint in reverse, outermost ancestor first: in the same example 7 - 5 = 2, then
// 2 / 2 = 1.
Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
    p = localRotation_.inverse() * (p - localPosition_);
    return safeDivide(p, localScale_);
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
    moved();
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion world) {
    // World rotation is parent * local, so the parent's inverse must stand on the left.
    // Normalizing keeps rounding errors from building up.
    localRotation_ = parent_ != nullptr ? (parent_->rotation().inverse() * world).normalized() : world;
    moved();
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::translate(Vector3 delta, Space space) {
    // The delta is rotated but not scaled, so its length is in world units in both spaces.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left for world axes.
        localRotation_ = (localRotation_ * turn).normalized();
        moved();
    } else {
        setRotation((turn * rotation()).normalized());
    }
}

void Transform::moved() {
    ++epoch_;
    for (Transform* c : children_) {
        c->moved();
    }
}

Transform* Transform::find(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name() == name) {
            return c;
        }
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    // A root searches an empty list and gets 0, the same answer as a first child.
    const auto& list = parent_ != nullptr ? parent_->children_ : std::vector<Transform*>{};
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The walk starts at this transform, so it counts as its own child; setParent relies on that to
// refuse itself as parent.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p != nullptr; p = p->parent_) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::detachFromParent() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        owner_->scene().leftRoots(*owner_);
    }
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    if (newParent != nullptr && newParent->isChildOf(*this)) {
        log::warning("setParent: " + owner_->path() + " cannot become a child of its own descendant");
        return;
    }
    // In the destroy flush the subtrees that go are already taken: none may leave or join one.
    if (owner_->dying_ || (newParent != nullptr && newParent->owner_->dying_)) {
        log::warning("setParent: " + owner_->path() + (owner_->dying_ ? " is" : "'s new parent is") +
                     " being deleted");
        return;
    }
    // Taken before detaching, because these values are derived through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    detachFromParent();
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(this);
    } else {
        owner_->scene().becameRoot(*owner_);
    }

    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // World scale 3 under a parent of scale 2 gives local 1.5.
        localScale_ = newParent != nullptr ? safeDivide(worldScale, newParent->lossyScale()) : worldScale;
    }
    // Needed even when the local values are kept, since a new parent changes the world values.
    moved();
    owner_->scene().refreshPending(*owner_);
    owner_->scene().refreshActivity(*owner_);
}

}  // namespace engine
