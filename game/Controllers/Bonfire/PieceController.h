#pragma once
// The stones and the logs: dragged with the finger, reported to the view when let go over
// their zone, otherwise flown back to the point where the finger took them.
//
// A press is taken while the piece may move; the piece then rides up and to the left of the
// finger, in front of the scene. Every release is handled, taken press or not, until the piece
// has been reported: from then on the view flies it to its place and the piece ignores the
// finger for good.

#include <string_view>

#include "engine/core/vector.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"

namespace camp {

class BonfireController;

namespace bonfire {

class PieceController : public engine::Behaviour {
public:
    // --- found when the piece is created
    engine::Ref<BonfireController> Bonfire;

    // --- state
    engine::Vector3 startPos;  // the press point (x, y) at the piece's own depth
    bool isCanMoved = false;
    bool isTriggered = false;
    engine::Ref<engine::GameObject> TriggeredObject;

    void onCreated() override;
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    // Reported to the view, which has taken the piece over.
    bool IsReported() const { return isReported_; }

protected:
    // What tells a stone from a log.
    struct Kind {
        std::string_view zone;    // the drop zone's object name
        std::string_view report;  // the message to the view, with the piece's object
        float returnSpeed;        // units a second
    };
    explicit PieceController(Kind kind) : kind_(kind) {}

private:
    engine::Routine ReturnToPlace();

    Kind kind_;
    bool isReported_ = false;
    // A release during a return starts it afresh, toward the same point.
    engine::RoutineSlot return_{*this};
};

// Where a dragged piece rides: up and to the left of the finger, in front of the scene.
engine::Vector3 HeldAt(engine::Vector3 pointer);

}  // namespace bonfire

class StoneController final : public bonfire::PieceController {
public:
    StoneController();
};

class FirewoodController final : public bonfire::PieceController {
public:
    FirewoodController();
};

}  // namespace camp
