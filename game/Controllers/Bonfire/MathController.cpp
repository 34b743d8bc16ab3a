/*
 * Carries the match by pointer events and settles each release in one of two ways: MathOnPlace on
 * the view, or a flight back. Trigger events keep TriggreredObject current, and the release reads
 * it to choose. Moving needs two permissions at once: isCanMoved, which is withdrawn for the
 * length of a return, and the view's isCanMovingMatch.
 */
#include "game/Controllers/Bonfire/MathController.h"

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/BonfireNames.h"
#include "game/Controllers/Bonfire/BonfireSteps.h"
#include "game/Controllers/Bonfire/PieceController.h"

namespace camp::bonfire {

namespace {

constexpr float kReturnSpeed = 2;

}  // namespace

void MathController::onStart() {
    if (engine::GameObject* view = scene().find(kViewName)) {
        Bonfire = view->getComponent<BonfireController>();
    }
    isCanMoved = true;
    isCanTriggrered = true;
}

bool MathController::MayMove() const {
    return isCanMoved && Bonfire && Bonfire->isCanMovingMatch;
}

void MathController::onPointerDown() {
    if (!MayMove()) {
        return;
    }
    const engine::Vector3 finger = scene().pointer().worldPosition();
    startPos = {finger.x, finger.y, transform().position().z};
}

void MathController::onPointerDrag() {
    if (MayMove()) {
        transform().setPosition(HeldAt(scene().pointer().worldPosition()));
    }
}

void MathController::onPointerUp() {
    // On the wood the match is the view's: a tap on it as it flies would light the fire twice.
    if (!isCanTriggrered || !Bonfire || !Bonfire->isCanMovingMatch || startPos.x == 0) {
        return;
    }
    // Locked until the return ends, so a press during the flight can't replace startPos with a
    // point in mid-air. After a drop on the wood nothing here unlocks it.
    isCanMoved = false;
    if (TriggreredObject) {
        // An earlier return may still be running when the release comes; left alone, it would pull
        // the match off the wood and set isCanMoved again.
        return_.stop();
        Bonfire->MathOnPlace();
        isCanTriggrered = false;
        return;
    }
    return_.restart(ReturnToPlace());
}

engine::Routine MathController::ReturnToPlace() {
    const engine::Ref<engine::Transform> self = &transform();
    // The flight keeps the match's present depth, which is the held one after a drag; the depth in
    // startPos comes back only on landing.
    const engine::Vector3 home{startPos.x, startPos.y, transform().position().z};
    co_await MoveTo(self, home, kReturnSpeed);
    transform().setPosition(startPos);
    isCanMoved = true;
}

void MathController::SetStartPosition() {
    startPos = transform().position();
}

void MathController::onTriggerEnter(engine::Collider2D& other) {
    if (isCanTriggrered && other.gameObject().name() == kMatchZone) {
        TriggreredObject = other.gameObject();
    }
}

void MathController::onTriggerExit(engine::Collider2D& other) {
    if (isCanTriggrered && TriggreredObject == &other.gameObject()) {
        TriggreredObject.reset();
    }
}

}  // namespace camp::bonfire
