#pragma once
// The fishing view's tap area: a collider over the water. A press casts at the pressed point
// (it sends "Tapped" to the view's controller); a pulsing finger invites the first one.
// The collider takes no taps until the controller enables it.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"

namespace camp {

class FishingController;

class FishingControlController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::Transform> Finger;

    // --- looked up before the first frame
    engine::Ref<FishingController> Fishing;
    engine::Ref<engine::BoxCollider2D> Collider;

    // --- state: the hint runs
    bool IsAnimation = false;

    void onShown() override;
    void onStart() override;
    void onPointerDown() override;

    // Takes taps or not; turning it off also ends the hint. The object itself stays active.
    void SetActive(bool value);
    void ShowHint();

private:
    engine::Routine CurrentCoroutineShowHint();

    engine::RoutineSlot hint_{*this};  // CurrentCoroutineShowHintFinger
};

}  // namespace camp
