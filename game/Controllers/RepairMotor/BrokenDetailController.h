#pragma once
// A broken part of the engine: it smokes and sparks, and the child drags it to the hand. A
// release away from the hand sends it gliding home, where it can be taken again (without its
// smoke); once the hand has it, it takes no more input.

#include <string>

#include "engine/core/vector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp::motor {

class RepairMotorItemController;

class BrokenDetailController final : public engine::Behaviour {
public:
    // --- set by the template: two spark sprites and two spots that show them; an empty first
    // spot means no sparks at all, an empty second one leaves the first to spark alone
    std::string Spark1;
    std::string Spark2;
    engine::Ref<engine::SpriteRenderer> PlaceForSpark1;
    engine::Ref<engine::SpriteRenderer> PlaceForSpark2;

    // --- state
    engine::Ref<RepairMotorItemController> Slot;  // on the parent, found when first shown
    engine::Ref<engine::GameObject> Smoke;        // the parent's child "Smoke"
    engine::Vector3 startPosition;
    bool isCanMoved = false;
    bool isSparking = false;

    void onShown() override;
    void onStart() override;
    void onDestroyed() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // The glide home after a miss.
    void StartMoveToStartPosition();

private:
    engine::Routine ShowSpark();
    engine::Routine MoveToStartPosition();

    engine::RoutineSlot home_{*this};
};

}  // namespace camp::motor
