#pragma once
// One coin of the boat race. While the magnet's mark is on it, each frame in which the coin is
// within 1 unit of the boat (in x and y) starts one more pull toward the boat, at 1 unit a
// second each, so the pulls add up: after n such frames the coin closes in at n units a second.
// The pulls end when the coin touches the boat, whose own contact collects it.
//
// The pulls under way are kept as a count moved by one routine, not as one routine each: the
// same motion, without a routine made every frame.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"

namespace camp::boat {

class CoinController final : public engine::Behaviour {
public:
    static constexpr float kPullRange = 1;  // units, in x and y
    static constexpr float kPullSpeed = 1;  // units per second, each pull

    // The magnet's mark, set and cleared by the view's controller.
    bool IsCanMove = false;
    // The boat's transform, given with the mark.
    engine::Ref<engine::Transform> Boat;
    // Cleared once the coin touches the boat: no pull moves it from then on.
    bool isCanTriggered = false;
    // Collected: the view's controller lets it rise and destroys it; later contacts are ignored.
    bool IsPicked = false;

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // The pulls under way.
    int Pulls() const { return pulls_; }

private:
    engine::Routine MoveToBoat();

    int pulls_ = 0;
    engine::RoutineSlot pull_{*this};
};

}  // namespace camp::boat
