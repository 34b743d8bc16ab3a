#pragma once
// The match, once struck and lit: dragged with the finger onto the wood, otherwise flown back
// to where the finger took it. It takes presses only once the view lets it be carried.
// Dropped on the wood it is the view's: it ignores every later press and release.

#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {

class BonfireController;

namespace bonfire {

class MathController final : public engine::Behaviour {
public:
    // --- found when the match starts
    engine::Ref<BonfireController> Bonfire;

    // --- state
    engine::Vector3 startPos;      // the return point
    bool isCanMoved = false;       // may be pressed and dragged
    bool isCanTriggrered = false;  // not yet dropped on the wood
    engine::Ref<engine::GameObject> TriggreredObject;

    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    // Called when the strike has ended: the match returns here until a press says otherwise.
    void SetStartPosition();

private:
    bool MayMove() const;
    engine::Routine ReturnToPlace();

    engine::RoutineSlot return_{*this};
};

}  // namespace bonfire
}  // namespace camp
