/*
 * Shared drag and drop for stones and logs, which differ only in the Kind their constructors pass.
 * A press stores the return point, drags move the piece, and trigger events record whether it is
 * over its zone. The release then either sends the kind's report message to the view or starts the
 * flight back. isCanMoved guards presses and drags, isReported_ guards releases.
 */
#include "game/Controllers/Bonfire/PieceController.h"

#include "engine/input/pointer.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/BonfireNames.h"
#include "game/Controllers/Bonfire/BonfireSteps.h"

namespace camp {

namespace bonfire {

namespace {

constexpr engine::Vector2 kHold{-0.15f, 0.2f};
constexpr float kHeldZ = -3;

}  // namespace

engine::Vector3 HeldAt(engine::Vector3 pointer) {
    // The pointer's own depth is dropped: a finger at (1, 1) holds the piece at (0.85, 1.2, -3).
    return {pointer.x + kHold.x, pointer.y + kHold.y, kHeldZ};
}

void PieceController::onCreated() {
    if (engine::GameObject* view = scene().find(kViewName)) {
        Bonfire = view->getComponent<BonfireController>();
    }
}

void PieceController::onStart() {
    isCanMoved = true;
}

void PieceController::onPointerDown() {
    if (!isCanMoved) {
        return;
    }
    const engine::Vector3 finger = scene().pointer().worldPosition();
    // The return point is the finger's position, not the piece's, so a piece gripped by its edge
    // comes back centred on the press.
    startPos = {finger.x, finger.y, transform().position().z};
    if (Bonfire) {
        Bonfire->ItemIsDown();
    }
}

void PieceController::onPointerDrag() {
    if (isCanMoved) {
        transform().setPosition(HeldAt(scene().pointer().worldPosition()));
    }
}

void PieceController::onPointerUp() {
    if (isReported_) {
        return;
    }
    // Withdrawn before either outcome: a press during the return would otherwise overwrite
    // startPos, and a reported piece must stay out of the finger's hold.
    isCanMoved = false;
    if (isTriggered && TriggeredObject) {
        isReported_ = true;
        // A return begun by an earlier release would otherwise go on moving the piece and make it
        // draggable again at its end.
        return_.stop();
        if (Bonfire) {
            engine::sendMessage(Bonfire->gameObject(), kind_.report,
                                engine::Ref<engine::GameObject>(gameObject()));
        }
        return;
    }
    return_.restart(ReturnToPlace());
    if (Bonfire) {
        Bonfire->ItemReturnToPlace();
    }
}

engine::Routine PieceController::ReturnToPlace() {
    const engine::Ref<engine::Transform> self = &transform();
    const engine::Vector3 home{startPos.x, startPos.y, transform().position().z};
    co_await MoveTo(self, home, kind_.returnSpeed);
    // Restores the depth the piece had at the press, since the flight ran at the held depth.
    transform().setPosition(startPos);
    isCanMoved = true;
}

void PieceController::onTriggerEnter(engine::Collider2D& other) {
    // Matched by name, so a log let go over the stones' zone counts as a miss and flies back.
    if (other.gameObject().name() == kind_.zone) {
        isTriggered = true;
        TriggeredObject = other.gameObject();
    }
}

void PieceController::onTriggerExit(engine::Collider2D& other) {
    if (other.gameObject().name() == kind_.zone) {
        isTriggered = false;
        TriggeredObject.reset();
    }
}

}  // namespace bonfire

// The last value is the return speed: over 3 units a stone takes 1.5 s, a log at speed 1 takes 3
// s.
StoneController::StoneController() : PieceController({bonfire::kStoneZone, bonfire::kRockIsTrigger, 2}) {}

FirewoodController::FirewoodController()
    : PieceController({bonfire::kLogZone, bonfire::kFirewoodsIsTrigger, 1}) {}

}  // namespace camp
