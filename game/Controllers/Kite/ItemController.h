#pragma once
// The frame stick. Once it has slid in it may be picked up; dragged, it hangs beside the finger.
// Released within 0.2 (in x and y) of the rail being fitted it goes onto that rail; anywhere
// else it glides back to where it was picked up, with "ReturnSound", and may be picked up again
// once it is back. Presses while it slides in, glides back or is being fitted do nothing.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {
class KiteController;
}

namespace camp::kite {

class ItemController final : public engine::Behaviour {
public:
    // The world position of the rail being fitted.
    engine::Vector3 TartgetItemPosition;
    // Where the stick goes back to after a miss.
    engine::Vector3 StartPostion;
    bool IsMoving = false;
    bool isCanMoving = false;

    // --- looked up when the stick is created
    engine::Ref<KiteController> Kite;

    void onCreated() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // The stick may be picked up, and goes back here after a miss.
    void SetIsCanMoving();

private:
    engine::Routine GoBack();

    engine::RoutineSlot goBack_{*this};
};

}  // namespace camp::kite
