#pragma once
// The strike: a swipe over the match box. Its collider is disabled until the finger hint
// shows; a drag that has gone more than 0.5 from the press, to the right of it, strikes the
// match and disables the collider, so nothing strikes twice.

#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace camp {

class BonfireController;

namespace bonfire {

class MatchController final : public engine::Behaviour {
public:
    // A swipe strikes once it is longer than this (strictly).
    static constexpr float kStrikeLength = 0.5f;

    // --- found when the object is created
    engine::Ref<camp::BonfireController> BonfireController;
    engine::Ref<engine::BoxCollider2D> CurrentCollider;

    // --- state
    engine::Vector3 FingerStartPosition;

    void onCreated() override;
    void onPointerDown() override;
    void onPointerDrag() override;
};

}  // namespace bonfire
}  // namespace camp
