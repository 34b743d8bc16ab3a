#pragma once
// The behaviour that turns the child's touches in the tent view into messages for the view's
// controller. It sits on the folded tent "Tent1", where a press counts as a tap, and on the
// instrument "Instument" (tag "Instrument") that the child drags off the panel: a pole, then a
// peg, and at last, with no sprite any more, the hammer, which only watches the held pointer.
//
// Every release of the instrument runs its drop test, dragged or not. A refused instrument
// hides itself and tells the controller, which puts it back on the panel at once.

#include <string>
#include <string_view>

#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/Controllers/Tent/InstrumentType.h"

namespace camp {

class TentController;

class TentItemController final : public engine::Behaviour {
public:
    // A pole rides this far left of and above the finger, a peg farther.
    static constexpr float kKolOffset = -0.05f;
    static constexpr float kPegOffset = -0.13f;
    // A peg (or the hammer) dropped nearer than this to its target is taken.
    static constexpr float kDropReach = 0.6f;
    // A finger held nearer than this to the current peg target drives it in.
    static constexpr float kHammerReach = 0.5f;

    // --- looked up when the object is created
    engine::Ref<TentController> Tent;
    engine::Ref<engine::SpriteRenderer> CurrentSpriteRenderer;
    engine::Ref<engine::BoxCollider2D> CurrentBoxCollider;

    // --- state
    // Kol at creation whatever the template holds; changed by SetType only.
    InstrumentType InstType = InstrumentType::Kol;
    bool isMoved = false;
    engine::Vector3 TartgetItem;  // x and y used
    bool isTriggeredHint = false;

    void onCreated() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    // --- called by the controller
    // Stores the type, resets the scale and replaces the collider by one fitted to the sprite
    // the object shows now (a default-size one when it shows none).
    void SetType(InstrumentType type);
    void SetSprite(std::string sprite);
    void SetTargetItem(engine::Vector3 position);
    // Moves the object to this world position and enables its collider.
    void GoToStartPosition(engine::Vector3 position);

private:
    bool IsFoldedTent() const;
    bool IsInstrument() const;
    // Whether the drop at the object's current place is taken (the type's own test).
    bool IsDropTaken() const;
    void Send(std::string_view message);
    void SetColliderEnabled(bool enabled);
};

}  // namespace camp
