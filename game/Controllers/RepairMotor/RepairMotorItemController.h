#pragma once
// One place of the engine: its intact part, its broken part, the outline of the empty place
// (whose object name is the target of the spare that fits it) and a hint arrow. The slot
// starts intact; the set-up may make it broken, and a fitted spare makes it whole again.

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/transform.h"

namespace camp {
class RepairMotorController;
}

namespace camp::motor {

class RepairMotorItemController final : public engine::Behaviour {
public:
    // --- set by the template
    engine::Ref<engine::GameObject> DetailNotBroken;  // its sprite is named in the scale table
    engine::Ref<engine::GameObject> DetailBroken;     // a child, with a BrokenDetailController
    engine::Ref<engine::GameObject> Shadow;           // the outline of the empty place
    engine::Ref<engine::GameObject> Arrow;
    bool IsBroken = false;

    // --- state
    engine::Ref<RepairMotorController> RepairMotor;
    bool isMovingArrow = false;
    float arrowUpPosition = 0;  // world y of the bob's turning points
    float arrowDownPosition = 0;

    void onCreated() override;
    void onStart() override;
    std::span<const engine::MessageHandler> messages() const override;

    void SetBrokenDetail();
    // The intact part's sprite name, and the outline's object name.
    std::string GetSprite() const;
    std::string GetTargetName() const;
    void ShowArrow();
    void HideArrow();
    // A spare has been fitted here.
    void OpenNotBrokenDetail();

    // --- messages from the broken part
    void StartMovingBrokenDetail();
    void StopMovingBrokenDetail();
    void LetGoBrokenDetail(engine::Ref<engine::GameObject> part);

private:
    engine::Routine MovingArrow();
    engine::Routine BobTo(engine::Ref<engine::Transform> arrow, float y);

    engine::RoutineSlot bob_{*this};
};

}  // namespace camp::motor
