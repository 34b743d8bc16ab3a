#pragma once
// A fish of the fishing view. It swims from one random point below the ship to the next, and
// bites when it touches the free hook: it hangs on, a child of the hook, until the cast brings
// it in. Only Startmoving sends it swimming again, after its trip to the bucket.
//
// The sprite faces left at a positive x scale: (1.3, 1.3, 1) swimming left, (-1.3, 1.3, 1)
// swimming right.

#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace camp {

class FishingController;

class FishController final : public engine::Behaviour {
public:
    static constexpr float kSwimScale = 1.3f;

    // --- looked up when the fish is created
    engine::Ref<FishingController> Fishing;

    // --- state: the swim routine runs while this holds
    bool isMoving = false;

    void onCreated() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void Startmoving();

private:
    engine::Routine MoveFishesCoroutine();
    engine::Vector3 NextTarget();
};

}  // namespace camp
