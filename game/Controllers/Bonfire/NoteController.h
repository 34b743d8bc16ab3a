#pragma once
// A note: it grows to 1.2 while it is in the guitar's zone and shrinks back to 1 when it has
// left. The zone is the one collider it answers to, and a note a tap has taken answers to none:
// it shrinks and fades as the view tells it.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp::bonfire {

class NoteController final : public engine::Behaviour {
public:
    static constexpr float kInZoneScale = 1.2f;
    static constexpr float kOutOfZoneScale = 1;

    // --- state
    engine::RoutineSlot currentCoroutineChangeScale{*this};
    bool isScaling = false;

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

private:
    bool AnswersTo(const engine::Collider2D& other) const;
    void StartScale(float value);
    engine::Routine ChangedScale(float value);
};

}  // namespace camp::bonfire
