#pragma once
// The bin. Anything that touches it marks it as touched (the view's IsBasketTriggered) and
// opens its lid, 2 degrees a frame up to 60; when a touch ends the mark goes and, a second
// later, the lid closes the same way. Each start of one motion stops the other.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"

namespace camp {
class BBQController;
}

namespace camp::bbq {

class BasketController final : public engine::Behaviour {
public:
    // The lid, the bin's first child.
    engine::Ref<engine::Transform> ShoppingCartCover;
    bool isCanOpen = false;
    bool isCanClosed = false;

    void onCreated() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    void Open();
    void Close();

private:
    engine::Routine Opening();
    engine::Routine Closing();

    engine::Ref<BBQController> view_;
    // One opening and one closing at a time: two at once would step past the end angle.
    engine::RoutineSlot opening_{*this};
    engine::RoutineSlot closing_{*this};
};

}  // namespace camp::bbq
