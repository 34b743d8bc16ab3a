#pragma once
// The bus's hood: a tap flips it open (it folds up to its hinge and the open hood grows out of
// it), and the controller flips it shut at the end. Closed, its collider covers the engine.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace camp {
class RepairMotorController;
}

namespace camp::motor {

class HoodController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::GameObject> Finger;  // the finger pulsing over the closed hood
    std::string OpenHoodSprite;
    std::string ClosedHoodSprite;

    // --- state
    engine::Ref<RepairMotorController> RepairMotor;
    bool isOpen = false;

    void onStart() override;
    void onPointerDown() override;

    void Open();
    // Starts the closing flip.
    void StartClosedHood();

private:
    engine::Routine OpenHood();
    engine::Routine ClosedHood();
    // One flip: down to 0 by `shrink` a step, the new sprite, then up to 1 by `grow` a step.
    engine::Routine Flip(float shrink, std::string sprite, float grow);
};

}  // namespace camp::motor
