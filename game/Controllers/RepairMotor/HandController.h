#pragma once
// The hand that reaches in from the left for a broken part. It comes in when a part is picked
// up and goes out again after the release, carrying the part if it took it; the part is hidden
// once the hand is out and destroyed when the hand next comes in.

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp::motor {

class HandController final : public engine::Behaviour {
public:
    // --- state
    engine::Vector3 startPosition;
    engine::Vector3 handFinishPosition;
    // Which of the two motions may go on.
    bool isCanShow = false;
    bool isCanHide = false;

    void onStart() override;

    // Starts the come-in, or the go-out.
    void StartShow();
    void StartHide();
    // Takes the part and carries it out.
    void SetDeatil(engine::GameObject& part);

private:
    engine::Routine ShowHand();
    engine::Routine Hide();

    // One motion of each kind at a time.
    engine::RoutineSlot comeIn_{*this};
    engine::RoutineSlot goOut_{*this};
};

}  // namespace camp::motor
