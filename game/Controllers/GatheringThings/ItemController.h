#pragma once
// A draggable item of the backpack view. Pressed, it tells the view and the blackboard; dragged,
// it follows the finger, a little left of and above it; released, it asks the bag through
// GameCore::MouseUp and, when the bag does not take it, glides home.
//
// States: at rest, held, on its way home (presses and drags ignored), carried into the bag
// (tagged "Busy", no more input), gone (inactive).

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {
class GatheringThingsController;
}

namespace camp::backpack {

class ItemController final : public engine::Behaviour {
public:
    engine::Ref<GatheringThingsController> GatheringThings;
    // Home: where the item stands before its first frame.
    engine::Vector3 startPos;
    // False while the item is on its way home.
    bool isCanMoving = true;

    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    engine::Routine MoveToStartPosition();
    bool IsBusy() const;

    engine::RoutineSlot wayHome_{*this};
};

}  // namespace camp::backpack
