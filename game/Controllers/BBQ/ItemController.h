#pragma once
// A raw product on a shelf spot. Pressed, it grows and follows the finger; released over the
// bin it goes in (and comes back to its spot), over free grill places it leaves a copy on the
// grill and is back home at once, anywhere else it glides home. The shelf never runs out.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {
class BBQController;
}

namespace camp::bbq {

class ItemController final : public engine::Behaviour {
public:
    // Home on the shelf, taken at each press.
    engine::Vector3 StartPostion;
    float DragPositionZ = -8;
    bool isCanMoving = false;

    void onCreated() override;
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // Back home at once, at full size and shown.
    void GoBackFast();

private:
    engine::Routine GoBack();

    engine::Ref<BBQController> view_;
    engine::RoutineSlot goBack_{*this};
};

}  // namespace camp::bbq
