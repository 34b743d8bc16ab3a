#pragma once
// On each depth-sorted character of the camp map, beside its trigger collider: every frame of a
// contact with another character (tagged "Character") re-sorts the depth of all of them.
// Switched off until the family has arrived.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace camp {

class CharacterController final : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
};

}  // namespace camp
