#pragma once
// A product on the grill, made from the template ItemInGrill when a shelf product is dropped
// over free places. Its first child is the timer bar (the fill is the bar's first child), its
// second child the icon that shows the task or a sign.
//
// It goes through two tasks with a flip between them, each against the timer bar:
//   placed -> task 1 -> pause 1 -> flip sign -> flipping -> task 2 -> pause 2 -> finished
// A tool that arrives pauses it; 2 s after the tool is back home the next step comes. A timer
// that runs out on a task, the flip sign or task 2 burns it (the bin sign). A finished product
// goes to a plate that ordered it; any product that can be dragged goes into the bin.

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "game/Controllers/BBQ/BBQModels.h"

namespace camp {
class BBQController;
}

namespace camp::bbq {

class PlateController;

class ItemOnGrill final : public engine::Behaviour {
public:
    // The fill's x scale when the timer is full, and what each 0.1 s takes off it.
    static constexpr float kFullBar = 1.75f;
    static constexpr float kBarStep = 0.009f;

    // --- set by the template
    engine::Ref<engine::GameObject> ProgressBar;

    // --- taken by the product
    // The bar's fill, taken again each time frying starts; unset before that.
    engine::Ref<engine::GameObject> SomeProgressBar;
    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::SpriteRenderer> IconSpriteRender;
    engine::Ref<engine::AudioSource> AudioSource;
    engine::Ref<engine::BoxCollider2D> BoxCollider;

    // --- state
    std::optional<TaskModel> Task1;
    std::optional<TaskModel> Task2;
    // The tool the product accepts now; empty when it accepts none.
    std::string CurrentTargetItemName;
    // The timer is meant to run.
    bool isMoveingPreggressBar = true;
    // Shows the flip sign and waits for the flip.
    bool isTurn = false;
    // The first task is done.
    bool isTurned = false;
    // Both tasks are done: the finished sign, ready for a plate.
    bool isFinished = false;
    // Burnt, or released over the bin.
    bool isBasket = false;
    bool isCanMoving = false;
    bool isCanShowIcon = false;
    // The flip has started; a product flips once.
    bool isStartAnimationTurn = false;
    // Home on the grill: where it was when frying started (or at a press, while still unset).
    engine::Vector3 StartPosition;
    float DragPositionZ = -8.5f;
    // The plate the finished product is over.
    engine::Ref<PlateController> TriggeredPlaceController;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    void SetStaks(const TaskModel& t1, const TaskModel& t2);
    // Frying starts: the timer runs from full, and this is home now.
    void StartFrying();
    // A tool has reached the product: the timer stops without burning it.
    void RefreshProgressBar();
    // The step after a tool: the flip sign after the first task, the finished sign after the
    // second.
    void ProggressBarPlay();

    // The sprite the product shows.
    std::string Sprite() const;

private:
    engine::Routine Timer();
    engine::Routine Flip();
    engine::Routine GoBack();
    void Burn();

    // The fill as the bar holds it now, taken when it is not known yet.
    engine::GameObject* TakeFill();
    void SetFillFull();
    void ShowIcon(bool shown);
    void ShowBar(bool shown);
    // Only a fill that is known: before frying the fill is the template's, and hiding it then
    // would keep frying from ever starting.
    void ShowFill(bool shown);
    void SetColliderEnabled(bool enabled);
    bool ShowsSign(const char* sign) const;
    void RecordPlate(engine::Collider2D& other);

    engine::Ref<BBQController> view_;
    engine::RoutineSlot timer_{*this};
    engine::RoutineSlot goBack_{*this};
};

}  // namespace camp::bbq
