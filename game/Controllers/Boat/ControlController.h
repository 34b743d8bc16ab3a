#pragma once
// The swipe area of the boat race, a collider over the water. A press arms it; the first drag
// event of that press that has gone more than 0.25 up or down asks the view's controller for
// one lane change that way. Nothing more comes of the press, whichever way it goes on.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class ControlController final : public engine::Behaviour {
public:
    static constexpr float kSwipe = 0.25f;  // world units, more than this

    // The view's object, found by name ("Boat(Clone)") when the area is made.
    engine::Ref<engine::GameObject> Boat;
    // Where the press began, in the world.
    engine::Vector3 StartPosition;
    // This press may still ask for a lane change.
    bool inCan = false;

    void onCreated() override;
    void onPointerDown() override;
    void onPointerDrag() override;
};

}  // namespace camp
