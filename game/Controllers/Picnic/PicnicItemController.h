#pragma once
// A slot of the picnic's panel, or a cake dish made on the panel: what the child drags onto
// the table while it is laid.
//
// A slot is one object with its picture as first child; the controller loads it with a
// tablecloth, a plate, a glass or a bottle (SetTargetItem). Released near its target (under
// 0.15; a dish under 0.2) the item glides onto the table and reports there by message;
// released anywhere else it goes back to where it was pressed and shrinks to its panel scale.
// A slot glides only its picture and then waits, reset and hidden, for the next phase; a dish
// moves as a whole.
//
// Input is taken only while isCanMoving and the controller's isCanMovingItems both hold, and
// the drag and the release only of a press the item took.

#include <array>
#include <string>

#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/Controllers/Picnic/PicnicTypes.h"

namespace camp {

class PicnicController;

class PicnicItemController final : public engine::Behaviour {
public:
    // Drop distances, in x and y, strictly below.
    static constexpr float kReach = 0.15f;
    static constexpr float kDishReach = 0.2f;
    // Where a tablecloth goes.
    static constexpr engine::Vector3 kTableClothTarget{0, -0.3f, -2};
    // A dish rests on the panel at this scale and shrinks back to it after a miss.
    static constexpr float kDishPanelScale = 0.7f;

    engine::Ref<PicnicController> Picnic;
    engine::Ref<engine::GameObject> FirstItem;  // the picture; a dish's plate
    PlateType Type = PlateType::TableСloth;
    bool isDish = false;
    engine::Vector3 targetPosition;
    engine::Vector3 newScale{1, 1, 1};  // the picture's scale in the panel
    engine::Vector3 StartPostion;
    engine::Vector3 FirstItemStartPosition;
    float PosZ = 0;  // the depth while dragged
    bool isCanMoving = false;

    void onCreated() override;
    void onStart() override;
    void onShown() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // A tablecloth: its target is the table's middle (the position is not used).
    void SetTargetItem(PlateType type, const std::string& sprite, engine::Vector3 position,
                       engine::Vector3 scale);
    // A plate, glass or bottle for that target (the item position is not used).
    void SetTargetItem(PlateType type, const std::string& sprite, engine::Vector3 target,
                       engine::Vector3 scale, engine::Vector3 itemPosition);
    // A cake dish: made from the template beside the slot, carrying the three cake pictures.
    // The dish keeps its template's resting scale; the scale given is not used.
    void SetTargetItem(PlateType type, const engine::Template& dish, engine::Vector3 target,
                       engine::Vector3 scale, engine::Vector3 itemPosition,
                       const std::array<std::string, 3>& sprites);

private:
    bool TakesInput() const;
    // What a press scales to 1 and a miss shrinks: a slot's picture, or the dish itself.
    engine::Transform* Dragged() const;
    engine::Routine GlideOntoTable();
    engine::Routine WayBack();
    engine::Routine Shrink();

    bool isHeld_ = false;  // this item took the pointer's current press
};

}  // namespace camp
