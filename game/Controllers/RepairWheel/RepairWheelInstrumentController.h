#pragma once
// The behaviour on everything of the wheel change view that the child presses or drags: the
// jack icon, the wrench, the rotating arrows, the wheel and the bolts of the bolt panel. It
// tells them apart by the object's name (and, for the wrench and the panel bolts, its tag),
// turns presses, drags, releases and trigger contacts into messages and calls to the view's
// controller, and moves its own object where a drop needs it: onto a bolt, or back to its start
// after a miss. A press, drag or release whose condition fails does nothing beyond the sound
// that the press plays first.

#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {

class RepairWheelController;

class RepairWheelInstrumentController final : public engine::Behaviour {
public:
    // Found by the view object's name when this object is created.
    engine::Ref<RepairWheelController> RepairWheel;
    // The finger's last world point on the rotating arrows.
    engine::Vector3 oldMousePos;
    // Where a miss goes back to: the position at creation, for the wrench the one SetStartPostion
    // takes, for a panel bolt the one it had when last pressed.
    engine::Vector3 StartPosition;
    // The object of the last accepted trigger contact, until that contact ends.
    engine::Ref<engine::GameObject> CollisionObject;
    // A panel bolt takes presses, drags and releases; not while it glides back.
    bool isCanMoving = true;
    bool isSetStartPosition = false;
    // The wrench icon's first tap has been passed on; it is passed on once only.
    bool isCanClickedWrenchIcon = false;

    void onCreated() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    void SetStartPostion();

private:
    bool IsNamed(std::string_view name) const { return gameObject().name() == name; }
    bool IsTagged(std::string_view tag) const { return gameObject().compareTag(tag); }
    void Send(std::string_view message) const;
    void ReleaseTheWrench();
    void ReleaseThePanelBolt();
    bool IsAcceptedContact(const engine::GameObject& other) const;

    // The three glides; a new one takes the place of the one running.
    engine::Routine GlideOntoContact();
    engine::Routine GlideToTheBoltToTighten();
    engine::Routine GlideBack();

    engine::RoutineSlot glide_{*this};
};

}  // namespace camp
