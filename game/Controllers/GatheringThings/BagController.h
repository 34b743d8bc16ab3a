#pragma once
// The backpack. It answers every release of an item (GameCore::MouseUp): the item it wants now,
// released closer than 0.5 to the bag's middle, is carried in over the bag's top; anything else
// is left to go home.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {
class GatheringThingsController;
}

namespace camp::backpack {

class BagController final : public engine::Behaviour {
public:
    engine::Ref<GatheringThingsController> GatheringThings;
    // The item the bag takes now.
    engine::Ref<engine::GameObject> TargetItem;
    // Where an accepted item enters, above the bag's middle; zero until the first carry-in.
    engine::Vector3 TopPosition;

    void onCreated() override;
    void onStart() override;
    void onHidden() override;
    void onDestroyed() override;

    void SetTargetItem(engine::Ref<engine::GameObject> target);
    // Handler of GameCore::MouseUp.
    void MouseUp();

private:
    engine::Routine MoveTargetItem();
    engine::Routine ShowSparkle();
    void Unsubscribe();

    engine::RoutineSlot carryIn_{*this};
    bool subscribed_ = false;
};

}  // namespace camp::backpack
